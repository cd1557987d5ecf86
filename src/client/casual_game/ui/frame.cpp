// What frames every lesson game: the background under it, the overlay over it with countdown, clock, score bar and
// buttons, and the pause window.
#include <array>
#include <utility>

#include "base/text.h"
#include "client/casual_game/casual_game.h"
#include "client/casual_game/ui/screens.h"
#include "client/game.h"
#include "client/scene/scene.h"
#include "client/scene/settings.h"
#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/stage/settings.h"
#include "core/view.h"
#include "host/sound.h"

namespace perlan::client {
namespace {

// The ids of the overlay's animations.
enum Spawn { SPAWN_COUNTDOWN = 1, SPAWN_TIME_ALERT, SPAWN_DEC_TIME, SPAWN_STAR, SPAWN_HIGH_SCORE, SPAWN_CLOCK };

constexpr char WHITE[] = "#FFFFFF";
constexpr char HIGHLIGHT[] = "#F0D019";
// This comes to 512. Both backdrops multiply it by the width factor for their horizontal scale and
// keep 1 as the vertical one.
constexpr Number BG_WIDTH = 2048.0 / 4;

// The cast drops the fraction, so 5.9 shows as "05" and 12.3 as "12".
std::string TwoDigits(Number seconds) {
  const int whole = static_cast<int>(seconds);
  return whole < 10 ? Text("0", whole) : Text(whole);
}

// A figure that appears at 1.7 times its size and a little opacity, then settles.
void AddCount(ActionList& list, const std::string& image, Number start) {
  // The first three entries carry no time and set the starting look; the two that follow animate
  // from it. Their order at the same delay therefore matters.
  list.push_back({.control = image, .action = Act::SHOW, .delay = start});
  list.push_back({.control = image, .action = Act::SCALE, .delay = start, .param1 = 1.7});
  list.push_back({.control = image, .action = Act::OPACITY, .delay = start, .param1 = 0.15});
  list.push_back({.control = image, .action = Act::SCALE_TO, .delay = start, .time = 0.5, .param1 = 1});
  list.push_back({.control = image, .action = Act::FADE_TO, .delay = start, .time = 0.5, .param1 = 1});
  // The figure goes 0.8 seconds after it came, which is when CountdownList starts the next one, so
  // two figures don't overlap.
  list.push_back({.control = image, .action = Act::HIDE, .delay = start + 0.8});
}

// Builds the countdown as one timeline in seconds: 3 at 0, 2 at 0.8, 1 at 1.6 and the go sign at
// 2.4. The delays count from the start of the list, so changing one step means moving those after
// it as well.
ActionList CountdownList() {
  ActionList list;
  AddCount(list, "ImgCount3", 0);
  AddCount(list, "ImgCount2", 0.8);
  AddCount(list, "ImgCount1", 1.6);
  const std::string go = "ImgGo";
  list.push_back({.control = go, .action = Act::SHOW, .delay = 2.4});
  list.push_back({.control = go, .action = Act::SCALE, .delay = 2.4, .param1 = 1.7});
  list.push_back({.control = go, .action = Act::OPACITY, .delay = 2.4, .param1 = 0.15});
  // The go sign shrinks to 0.4 by 2.6, springs up by 2.8, settles at 1 by 2.9, then stretches flat
  // and fades out by 3.2. Each delay is the sum of the delay and time before it.
  list.push_back({.control = go, .action = Act::SCALE_TO, .delay = 2.4, .time = 0.2, .param1 = 0.4});
  list.push_back({.control = go, .action = Act::FADE_TO, .delay = 2.4, .time = 0.2, .param1 = 1});
  list.push_back({.control = go, .action = Act::SCALE_TO, .delay = 2.6, .time = 0.2, .param1 = 1.1, .param2 = 1.5});
  list.push_back({.control = go, .action = Act::SCALE_TO, .delay = 2.8, .time = 0.1, .param1 = 1});
  list.push_back({.control = go, .action = Act::SCALE_TO, .delay = 2.9, .time = 0.3, .param1 = 2.2, .param2 = 0.1});
  list.push_back({.control = go, .action = Act::FADE_TO, .delay = 2.9, .time = 0.3, .param1 = 0});
  const std::string stars = "ImgCDStars";
  for (const Number start : {0.0, 0.8, 1.6, 2.4}) {
    list.push_back({.control = stars, .action = Act::SCALE, .delay = start, .param1 = 1.7, .param2 = 1.36});
    // The first three bursts settle after 0.7 seconds, shortly before the next one resets the
    // scale. The last starts at 2.4 and takes 0.6, so it ends at 3.0, just as the stars are
    // hidden.
    list.push_back(
        {.control = stars, .action = Act::SCALE_TO, .delay = start, .time = start < 2.4 ? 0.7 : 0.6, .param1 = 1});
  }
  list.push_back({.control = stars, .action = Act::HIDE, .delay = 3.0});
  // The list lasts 3.2 seconds in all.
  list.push_back({.control = stars, .action = Act::OPACITY, .delay = 3.2, .param1 = 1});
  return list;
}

// Swells the control by 15 percent and brings it back within 0.2 seconds. The end scale is a plain
// 1, so this suits controls that rest at that scale.
ActionList Pulse(const std::string& control) {
  return {{.control = control, .action = Act::SCALE_TO, .time = 0.1, .param1 = 1.15},
          {.control = control, .action = Act::SCALE_TO, .delay = 0.1, .time = 0.1, .param1 = 1}};
}

class CasualGameBg final : public Window {
 public:
  using Window::Window;

  void OnOpen(const CasualGameBgArgs& args) {
    const Image backdrop = Bind<Image>("Image_2");
    // With the anchor in the middle, the widened image grows evenly to both sides.
    backdrop.SetAnchor({0.5, 0.5});
    backdrop.SetScale(BG_WIDTH * game.Get<Ui>().GetWidthFactor(), 1);
    SetVisible("Image_7", args.showFloor);
    game.host.sound.PlayMusic("audio/music/bgm_login_scene", true);
  }

 private:
  // The scene gets its own music back.
  void OnClose() override {
    const SceneSetting* scene = game.Get<Scene>().GetCurrentSetting();
    // With no current scene setting, or one without music, the code falls through to StopMusic, so
    // that the lesson's track doesn't play on.
    if (scene && scene->music) return game.host.sound.PlayMusic("audio/music/" + *scene->music, true);
    game.host.sound.StopMusic();
  }
};

// Passes button presses to the game's commonLogic and shows what comes in through
// CasualGameCommonApi. Time, hints and difficulty are read from the CurGame behind game_, but the
// score on display is counted here, because points appear later than they are earned.
class CasualGameCommon final : public Window, public CasualGameCommonApi {
 public:
  using Window::Window;

  void OnOpen(const CasualGameCommonArgs& args) {
    game_ = args.game;
    callback_ = args.fnCallback;
    shownScore_ = 0;
    const GameDifficultySetting& difficulty = *game_->difficultySetting;
    // Ranks count from 1 and the array from 0. A rank without a row gets 0, which doScore can't
    // reach from below, so it brings no star. This loop must run before Layout, which places the
    // star marks by these thresholds.
    for (int rank = 1; rank <= core::STAGE_RANK_MAX; ++rank) {
      const auto row = difficulty.ranks.find(rank);
      thresholds_[rank - 1] = row == difficulty.ranks.end() ? 0 : row->second.score;
    }
    Layout();
    Fill();
    Hide("ImgCount3", "ImgCount2", "ImgCount1", "ImgGo");
    OnClick("BtnPause", [this] { WhileRunning([this] { game_->commonLogic->pauseGame(true); }); });
    OnClick("BtnUseItem", [this] { WhileRunning([this] { game_->commonLogic->useHint(); }); });
    OnClick("BtnPass", [this] { WhileRunning([this] { game_->commonLogic->passGame(); }); });
  }

  // Plays the countdown with the buttons disabled, then enables them and runs `then`, which may be
  // empty.
  void beginCountDown(Callback then) override {
    afterCountdown_ = std::move(then);
    EnableButtons(false);
    Show("PnlCountDown", "ImgCountDown", "ImgCDStars");
    Hide("ImgCount3", "ImgCount2", "ImgCount1", "ImgGo");
    Bind<Control>("PnlCountDown").SpawnActions(CountdownList(), Keep([this] {
                                                 Hide("PnlCountDown");
                                                 EnableButtons(true);
                                                 // The member is emptied before the callback runs, so
                                                 // it runs once, and a countdown begun from inside it
                                                 // keeps its own callback.
                                                 if (afterCountdown_) std::exchange(afterCountdown_, {})();
                                               }));
  }

  // Refreshes the clock, and flashes the alert when time is short or an answer was wrong.
  // `decTime` matters only when `wrong` is set.
  void onTimer(bool wrong, Number decTime) override {
    SetTxt("TxtTime", TwoDigits(game_->curTime));
    // The limit matches the shown digits: 5.9 reads "05" and flashes, while 6.0 reads "06" and
    // doesn't.
    if (game_->curTime < 6 || wrong) {
      const Image alert = Bind<Image>("ImgTimeAlert");
      // A flash still under way is stopped first, or its pending HIDE would cut the new one short.
      alert.StopActions();
      alert.SpawnActions({{.control = alert.name(), .action = Act::SHOW},
                          {.control = alert.name(), .action = Act::OPACITY, .param1 = 1},
                          {.control = alert.name(), .action = Act::SCALE, .param1 = 1},
                          {.control = alert.name(), .action = Act::FADE_TO, .time = 0.4, .param1 = 0},
                          {.control = alert.name(), .action = Act::SCALE_TO, .time = 0.4, .param1 = 1.25},
                          {.control = alert.name(), .action = Act::HIDE, .delay = 0.4}});
    }
    // The rest is for a wrong answer: the clock pulses, and the penalty, such as "-3", drifts and
    // fades for 0.7 seconds.
    if (!wrong) return;
    time_.SpawnActions(Pulse(time_.name()));
    const Label penalty = Bind<Label>("TxtDecTime");
    penalty.SetTxt(Text("-", decTime));
    penalty.StopActions();
    penalty.SpawnActions(
        {{.control = penalty.name(), .action = Act::SHOW},
         {.control = penalty.name(), .action = Act::OPACITY, .param1 = 1},
         {.control = penalty.name(), .action = Act::POS, .param1 = 0.7, .param2 = 0.8},
         {.control = penalty.name(), .action = Act::MOVE_TO, .time = 0.7, .param1 = 0.7, .param2 = 0.9},
         {.control = penalty.name(), .action = Act::FADE_TO, .time = 0.7, .param1 = 0},
         {.control = penalty.name(), .action = Act::HIDE, .delay = 0.7}});
  }

  void onScore(Number score, std::string_view window, std::string_view control) override {
    // The points are added when FlyStar runs the callback, not now. Several stars may be in
    // flight, each carrying its own score.
    bar_.FlyStar(WindowKey{window}, control, "image/ui/stage/stage_prg_star", Keep([this, score] { doScore(score); }));
  }

  void onRefreshHints() override { SetTxt("TxtItemCount", game_->remainingHints); }

  void onRefreshDiamond() override {
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    SetTxt("TxtDiamond", base.Diamonds());
  }

 private:
  // The game is halted before the opener's callback runs. The callback is taken out of the member
  // first, so it runs at most once.
  void OnClose() override {
    if (game_) game_->commonLogic->onHaltGame();
    if (callback_) std::exchange(callback_, {})();
  }

  // Drops a press that comes while the game isn't running. EnableButtons covers just the
  // countdown, so this check is needed besides it.
  void WhileRunning(const Callback& press) const {
    if (game_ && game_->running) press();
  }

  void EnableButtons(bool enabled) const {
    for (const char* button : {"BtnPause", "BtnUseItem", "BtnPass"}) Bind<Control>(button).SetEnabled(enabled);
  }

  // Places the parts that depend on the screen's width or on the thresholds, so thresholds_ must
  // be filled first.
  void Layout() {
    const Number scaleX = game.Get<Ui>().GetWidthFactor();
    for (const char* bar : {"ImgTopBg", "ImgBottom"}) Bind<Control>(bar).SetSize({scaleX, 0.14});
    for (const char* bar : {"ImgScorePrgBg", "PrgScore"}) Bind<Control>(bar).SetSize({0.55 * scaleX, 0.046875});
    const Number top = thresholds_[2];
    for (int mark = 1; mark <= 2; ++mark) {
      // A mark stands at its threshold's share of the top one. With thresholds 100, 200 and 400,
      // the first is at 0.166 + 0.5293 * 0.25, about 0.298, and the second at about 0.431. A top
      // of 0 would divide by zero, so both then stay at 0.166.
      const Number x = 0.166 + (top > 0 ? 0.5293125 * thresholds_[mark - 1] / top : 0);
      Bind<Control>("ImgStarBg", mark).SetPosition({x, 0.4});
    }
    Bind<Control>("ImgStarBg3").SetPosition({0.7, 0.4});
    // Half the width factor left of the middle is the left edge: a factor of 1 gives 0, and 1.2
    // gives -0.1. A wide screen moves the menu 0.04 inwards.
    const Number left = 0.5 - 0.5 * scaleX + (game.Get<Ui>().IsWideScreen() ? 0.04 : 0);
    Bind<Control>("ImgMenu").SetPosition({left, 0.86});
  }

  void Fill() {
    for (int star = 1; star <= core::STAGE_RANK_MAX; ++star) Hide(Text("ImgStar", star), Text("ImgStar", star, "_0"));
    SetTxt("TxtScore", 0);
    bar_.SetProgress(0);
    highScore_.SetTxt(game_->gameInfo.nTopScore);
    highScore_.SetColor(WHITE);
    SetTxt("TxtTime", game_->curTime);
    Hide("ImgTimeAlert", "TxtDecTime");
    onRefreshDiamond();
    // The hint button's picture is chosen by the game's id, with "_hl" added for the pressed look.
    const std::string hint = Text("image/ui/stage/stage_remind_icon_style_", game_->id);
    Bind<Button>("BtnUseItem").SetImages({.normal = hint, .down = hint + "_hl"});
    onRefreshHints();
    SetTxt("TxtCost", core::STAGE_FINISH_COST_MONEY2);
  }

  // One scoring shows at most one star: the first threshold that it reaches from below.
  void doScore(Number score) {
    for (int star = 1; star <= core::STAGE_RANK_MAX; ++star) {
      const Number threshold = thresholds_[star - 1];
      // With a threshold of 100 and 80 shown, a score of 30 makes 110 and brings the star. At 110
      // shown, the first test fails, so the same star doesn't play again.
      if (shownScore_ < threshold && shownScore_ + score >= threshold) {
        ShowStar(star);
        break;
      }
    }
    // Added after the loop, which needs the total from before this score.
    shownScore_ += score;
    const Number top = thresholds_[2];
    // The bar and the figure both run for 0.5 seconds, so they arrive together.
    bar_.RunTo(top > 0 ? shownScore_ / top : 0, 0.5);
    Bind<Label>("TxtScore").RollTo(shownScore_, 0.5);
    // Compared with the best score as the game info holds it; equalling it is not enough. Each
    // later score above it pulses the label again.
    if (shownScore_ > game_->gameInfo.nTopScore) {
      highScore_.SetColor(HIGHLIGHT);
      // The highlight ends with the pulse after 0.2 seconds, while the figure rolls on for 0.5.
      highScore_.SpawnActions(Pulse(highScore_.name()), Keep([this] { highScore_.SetColor(WHITE); }));
      highScore_.RollTo(shownScore_, 0.5);
    }
  }

  // One list drives two controls: the star fades in and stays, while its glow swells, fades and is
  // hidden after 0.5 seconds.
  void ShowStar(int star) const {
    const std::string image = Text("ImgStar", star);
    const std::string glow = image + "_0";
    Bind<Control>(image).SpawnActions({{.control = image, .action = Act::SHOW},
                                       {.control = image, .action = Act::OPACITY, .param1 = 0.1},
                                       {.control = image, .action = Act::FADE_TO, .time = 0.2, .param1 = 1},
                                       {.control = glow, .action = Act::SHOW},
                                       {.control = glow, .action = Act::SCALE, .param1 = 1},
                                       {.control = glow, .action = Act::OPACITY, .param1 = 0.9},
                                       {.control = glow, .action = Act::SCALE_TO, .time = 0.5, .param1 = 2.13},
                                       {.control = glow, .action = Act::FADE_TO, .time = 0.5, .param1 = 0.1},
                                       {.control = glow, .action = Act::HIDE, .delay = 0.5}});
  }

  // Not owned. It is null until OnOpen, which is why OnClose and WhileRunning test it.
  CurGame* game_ = nullptr;
  Callback callback_;
  // Held from beginCountDown until the countdown ends.
  Callback afterCountdown_;
  // The score for each rank, at rank - 1; 0 where the difficulty has no such rank.
  std::array<Number, core::STAGE_RANK_MAX> thresholds_{};
  // The points whose stars have landed, which lags behind the game's score while stars are in
  // flight.
  Number shownScore_ = 0;
  Progress bar_ = Bind<Progress>("PrgScore");
  Label highScore_ = Bind<Label>("TxtHighScore");
  Label time_ = Bind<Label>("TxtTime");
};

// Offers to go on or to quit. Continue resumes the game and closes this window; Quit just calls
// quitGame and doesn't close the window itself.
class CasualGamePause final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    const Image backdrop = Bind<Image>("ImgBg");
    backdrop.SetAnchor({0.5, 0.5});
    backdrop.SetScale(BG_WIDTH * game.Get<Ui>().GetWidthFactor(), 1);
    OnClick("BtnContinue", [this] {
      game.Get<CasualGame>().resumeGame(true);
      Close();
    });
    OnClick("BtnQuit", [this] { game.Get<CasualGame>().quitGame(); });
  }
};

}  // namespace

void RegisterCasualGameFrame(Ui& ui) {
  ui.AddClass<CasualGameBg>(UI_CASUALGAME_BG);
  ui.AddClass<CasualGameCommon>(UI_CASUALGAME_COMMON);
  ui.AddClass<CasualGamePause>(UI_CASUALGAME_PAUSE);
}

}  // namespace perlan::client
