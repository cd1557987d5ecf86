// The bubble game: waves of bubbles drift up from the sides and the player taps them. Good and normal ones score,
// bad ones cost seconds; the hint freezes them all for a while and makes the bad ones vanish.
#include <array>
#include <map>
#include <set>

#include "base/text.h"
#include "client/casual_game/casual_game.h"
#include "client/casual_game/ui/screens.h"
#include "client/game.h"
#include "client/runtime/timer.h"
#include "client/ui/screen.h"
#include "client/ui/ui.h"
#include "common/settings.h"
#include "core/view.h"
#include "host/config.h"
#include "host/widgets.h"

namespace perlan::client {
namespace {

constexpr Number DEAD_LINE = 0.86;
constexpr Number FLASH_TIME = 0.4;
constexpr Number FROZEN_TIME = 3;
constexpr Number Y_MIN = 0.1;
constexpr Number Y_MAX = 0.5;
// For a row with direction "both", a draw above this starts a bubble on the left, any other on the
// right.
constexpr Number RIGHT_RATE = 0.5;
constexpr Number BUBBLE4_RATE = 0.5;
constexpr Number SCALE_TIME = 1;
constexpr Number SCALE_X_MIN = 0.9;
constexpr Number SCALE_X_MAX = 1.1;
constexpr Number SCALE_Y_MIN = 0.9;
constexpr Number SCALE_Y_MAX = 1.1;
// The window must have controls Bubble_1 to Bubble_30. This is also the most bubbles that can be
// in play at once.
constexpr int BUBLE_MAX = 30;

// A bubble goes from free to flying, then to boomed while its burst plays, then back to free. A
// hint turns flying into frozen and the thaw turns it back; a tap during the freeze gives
// boomed-frozen.
enum BubbleStatus { BS_FREE = 0, BS_FLYING = 1, BS_BOOMED = 2, BS_FROZEN = 3, BS_BOOMED_FROZEN = 4 };

struct BubbleRow {
  int diffcult = 1;
  std::string type;
  Number timeMin = 0;
  Number timeMax = 0;
  // The count is drawn between these bounds and cut to a whole number: with 2 and 5, a draw of 0.9
  // gives 4.7, so 4 bubbles.
  Number countMin = 0;
  Number countMax = 0;
  // "left" sends the whole wave from the left and "both" draws a side for each bubble; with
  // another value the wave is empty.
  std::string direction;
  Number speedXMin = 0;
  Number speedXMax = 0;
  Number speedYMin = 0;
  Number speedYMax = 0;
  Number aX = 0;
  Number aY = 0;
  // Points for a good or normal bubble, but the time taken off for a bad one.
  Number score = 0;

  void Describe(Fields& io) {
    io.Required("diffcult", diffcult);
    io.Required("type", type);
    io.Required("timeMin", timeMin);
    io.Required("timeMax", timeMax);
    io.Required("countMin", countMin);
    io.Required("countMax", countMax);
    io.Required("direction", direction);
    io.Required("speedXMin", speedXMin);
    io.Required("speedXMax", speedXMax);
    io.Required("speedYMin", speedYMin);
    io.Required("speedYMax", speedYMax);
    io.Required("aX", aX);
    io.Required("aY", aY);
    io.Required("score", score);
  }
};

struct Look {
  const char* bubble;
  const char* face;
};
// By look: 1 good, 2 bad, 3 and 4 normal.
constexpr std::array<Look, 4> LOOKS = {{{"image/ui/stage/stage_pop_purple", "image/ui/stage/lolita_smug"},
                                        {"image/ui/stage/stage_pop_blue_purple", "image/ui/stage/lolita_dizzy"},
                                        {"image/ui/stage/stage_pop_red", "image/ui/stage/lolita_mahogany"},
                                        {"image/ui/stage/stage_pop_yellow", "image/ui/stage/lolita_anger"}}};
// The position is the kind number that the chains use, and the text is the row type looked up in
// settings_. The length must match chains_.
constexpr std::array<const char*, 3> KINDS = {"normal", "good", "bad"};

// Reuses a fixed pool of bubble controls. One timer chain a kind takes names from bubbles_ into
// usedBubbles_, and Free brings them back after a burst, an exit from the screen or a hint. The
// maps keyed by control name hold what each bubble is at the moment.
class GameTickBubbles final : public Window, public GameWindow {
 public:
  using Window::Window;

  // The handlers are attached once, for controls that are reused throughout, so Tap and Out must
  // check for themselves whether the bubble is in play.
  void OnOpen() {
    for (int bubble = 1; bubble <= BUBLE_MAX; ++bubble) {
      const std::string name = Text("Bubble_", bubble);
      OnClick(name, [this, name] { Tap(name); });
      Bind<FlyingBubble>(name).OnOutOfScreen(Keep([this, name] { Out(name); }));
    }
  }

  void OnClose() override {
    // The pending callbacks use this window, so both the thaw timers and the waves are ended with
    // it.
    for (TimerId& freeze : freezeTimers_) game.Get<Timer>().EndTimer(freeze);
    for (TimerId& chain : chains_) game.Get<Timer>().EndTimer(chain);
  }

  void onShow(CurGame& curGame) override {
    game_ = &curGame;
    over_ = false;
    settings_.clear();
    core.settings.ForEachRow<BubbleRow>("/client/casualgame/game5.csv", [&](BubbleRow row, const Place&) {
      // Keeps one row a type for the current difficulty; a later row of the same type replaces an
      // earlier one.
      if (row.diffcult == curGame.difficulty) settings_[row.type] = row;
    });
    Hide("Flash");
    Idle();
    usedBubbles_.clear();
    bubbleType_.clear();
    bubbleImage_.clear();
    bubbles_.clear();
    status_.clear();
    for (int bubble = 1; bubble <= BUBLE_MAX; ++bubble) {
      const std::string name = Text("Bubble_", bubble);
      Bind<FlyingBubble>(name).SetDeadLine(DEAD_LINE);
      // Fills the emptied pool again and hides the control, also for names that the last game's
      // end left in neither set.
      Free(name);
    }
    isFrozen_ = false;
  }

  void onStart() override {
    for (int kind = 0; kind < Count(KINDS); ++kind) spawnBubbles(kind);
    running_ = true;
  }

  void onUseItem() override {
    const Image flash = Bind<Image>("Flash");
    flash.Show();
    flash.SetOpacity(1);
    flash.FadeOut(FLASH_TIME, Keep([this] { Hide("Flash"); }));
    // Walks a copy, because Free erases from usedBubbles_ and would invalidate both the loop's
    // iterator and the name it was given.
    for (const std::string& name : std::set(usedBubbles_)) {
      // A bad bubble goes even if it is already bursting, while good and normal ones in a burst
      // are left to finish it.
      if (bubbleType_[name] == "bad") {
        Free(name);
      } else if (status_[name] == BS_FLYING) {
        status_[name] = BS_FROZEN;
        Bind<FlyingBubble>(name).SetFrozze(true, "image/ui/stage/stage_pop_frozen");
      }
    }
    isFrozen_ = true;
    running_ = false;
    // The waves stop now, so that the thaw starts the only chains there are.
    for (TimerId& chain : chains_) game.Get<Timer>().EndTimer(chain);
    // Each hint has its own timer, and any of them ends the freeze that is on when it fires.
    freezeTimers_.push_back(game.Get<Timer>().SetTimer(FROZEN_TIME, Keep([this] { unFreeze(); })));
  }

  void onEnd() override {
    // Set first, so that wave timers, burst ends and the girl's animation that finish later do
    // nothing. The names are not put back into the pool here; onShow does that.
    over_ = true;
    for (const std::string& name : std::set(usedBubbles_)) {
      const FlyingBubble bubble = Bind<FlyingBubble>(name);
      bubble.SetPause(true);
      bubble.Hide();
    }
    usedBubbles_.clear();
    bubbleType_.clear();
    bubbleImage_.clear();
    running_ = false;
  }

 private:
  // Scales a draw into the range: from 0.1 to 0.5, a draw of 0.25 gives 0.2.
  Number Uniform(Number low, Number high) { return low + (high - low) * game.random.Random(); }

  void Idle() {
    const Image girl = Bind<Image>("Avatar");
    girl.SetImage("image/ui/stage/lolita_wait");
    girl.PlayLooped();
  }

  // Sets a timer for one wave, and the timer's callback calls this again, so each gap gets a new
  // random length. A kind without a row at this difficulty has no chain.
  void spawnBubbles(int kind) {
    const auto found = settings_.find(KINDS[kind]);
    if (found == settings_.end()) return;
    chains_[kind] =
        game.Get<Timer>().SetTimer(Uniform(found->second.timeMin, found->second.timeMax), Keep([this, kind] {
                                     // Returning before the next call is what ends the chain;
                                     // nothing else would start it again but onStart or the thaw.
                                     if (!running_ || over_) return;
                                     popupBubble(kind);
                                     spawnBubbles(kind);
                                   }));
  }

  void popupBubble(int kind) {
    const BubbleRow& row = settings_.at(KINDS[kind]);
    const int count = static_cast<int>(Uniform(row.countMin, row.countMax));
    if (row.direction != "left" && row.direction != "both") return;
    // The side is drawn only for "both", since "left" settles the condition first.
    for (int i = 0; i < count; ++i) popupOne(row, row.direction == "left" || game.random.Random() > RIGHT_RATE);
  }

  void popupOne(const BubbleRow& row, bool fromLeft) {
    // With the pool empty the bubble is dropped, not postponed, so a wave can come out smaller
    // than its count.
    if (bubbles_.empty()) return;
    // The set is in text order, so Bubble_10 is taken before Bubble_2.
    const std::string name = *bubbles_.begin();
    bubbles_.erase(bubbles_.begin());
    usedBubbles_.insert(name);
    bubbleType_[name] = row.type;
    status_[name] = BS_FLYING;
    // Good and bad have one look each; a normal bubble draws between looks 3 and 4. The number
    // starts at 1, hence the subtraction wherever LOOKS is read.
    const int look = row.type == "good" ? 1 : row.type == "bad" ? 2 : game.random.Random() > BUBBLE4_RATE ? 3 : 4;
    bubbleImage_[name] = look;
    const FlyingBubble bubble = Bind<FlyingBubble>(name);
    bubble.SetImages({.normal = LOOKS[look - 1].bubble});
    const Size screen = game.Get<Ui>().GetResolution();
    const host::DisplayConfig& display = game.host.config.display;
    // The design's aspect ratio divided by the screen's; 1 when they agree. It places the two
    // screen edges around the middle of the design area. With a 1600 by 900 design on a 2000 by
    // 900 screen, s is 0.8, so the left edge is at -200 and the right one at 1800.
    const Number s = screen.height * display.resource_design_width / (screen.width * display.resource_design_height);
    const Number y = screen.height * Uniform(Y_MIN, Y_MAX);
    const Number x = (fromLeft ? s / 2 - 0.5 : s / 2 + 0.5) * screen.width;
    // From the right the range is negated and its ends swapped, so 100 to 200 becomes -200 to -100
    // and the bubble moves inwards.
    const Number vx = fromLeft ? Uniform(row.speedXMin, row.speedXMax) : Uniform(-row.speedXMax, -row.speedXMin);
    bubble.Show();
    bubble.SpawnBubble({.x = x,
                        .y = y,
                        .vx = vx,
                        .vy = Uniform(row.speedYMin, row.speedYMax),
                        .ax = row.aX,
                        .ay = row.aY,
                        .scale = SCALE_TIME,
                        .scaleXMin = SCALE_X_MIN,
                        .scaleXMax = SCALE_X_MAX,
                        .scaleYMin = SCALE_Y_MIN,
                        .scaleYMax = SCALE_Y_MAX});
  }

  // A bubble that is already bursting has been counted.
  void Tap(const std::string& name) {
    // A freed bubble has no type or look to read, and there is no game to report to before the
    // first onShow.
    if (!usedBubbles_.contains(name) || !game_) return;
    const int status = status_[name];
    if (status == BS_BOOMED || status == BS_BOOMED_FROZEN) return;
    const Image girl = Bind<Image>("Avatar");
    girl.SetImage(LOOKS[bubbleImage_[name] - 1].face);
    girl.PlayOnce(Keep([this] {
      if (!over_) Idle();
    }));
    // The reference is into settings_, so it stays valid even if the report ends the game and
    // clears the bubble maps.
    const BubbleRow& row = settings_.at(bubbleType_[name]);
    if (row.type == "bad")
      game_->decTime(row.score);
    else
      game_->incScore(row.score, name);
    if (!usedBubbles_.contains(name)) return;  // the game ended on that tap
    const bool frozen = isFrozen_;
    status_[name] = frozen ? BS_BOOMED_FROZEN : BS_BOOMED;
    Boom(name, frozen ? "image/ui/stage/stage_pop_ice_fragment" : "image/ui/stage/stage_pop_explode", "");
  }

  // A flying bubble that leaves bursts without changing score or time, and shows the miss mark
  // unless it was bad. One in another state goes straight back to the pool.
  void Out(const std::string& name) {
    if (!usedBubbles_.contains(name)) return;
    if (status_[name] != BS_FLYING) return Free(name);
    status_[name] = BS_BOOMED;
    Boom(name, "image/ui/stage/stage_pop_explode", bubbleType_[name] == "bad" ? "" : "image/ui/stage/stage_miss_text");
  }

  void Boom(const std::string& name, std::string_view burst, std::string_view mark) {
    Bind<FlyingBubble>(name).BoomBubble(burst, mark, Keep([this, name] {
                                          if (over_) return;
                                          // A hint may have freed the bubble during its burst, and
                                          // the name may even be flying again; only one still
                                          // marked as burst is freed.
                                          if (status_[name] == BS_BOOMED || status_[name] == BS_BOOMED_FROZEN)
                                            Free(name);
                                        }));
  }

  // The one way back into the pool. The status entry stays, as free, while type and look are
  // erased.
  void Free(const std::string& name) {
    status_[name] = BS_FREE;
    usedBubbles_.erase(name);
    bubbles_.insert(name);
    bubbleType_.erase(name);
    bubbleImage_.erase(name);
    Bind<FlyingBubble>(name).Hide();
  }

  void unFreeze() {
    for (const std::string& name : std::set(usedBubbles_)) {
      // Bubbles tapped during the freeze keep their status, so their burst still ends in Free.
      if (status_[name] != BS_FROZEN) continue;
      status_[name] = BS_FLYING;
      Bind<FlyingBubble>(name).SetFrozze(false);
    }
    isFrozen_ = false;
    thawBubbles();
  }

  // The freeze ended every chain of waves: one new chain a kind, unless the game is over.
  void thawBubbles() {
    // With hints at 0 and 1 the first timer thaws at 3 and sets running_; the second, at 4, stops
    // here instead of adding a second set of chains.
    if (over_ || running_) return;
    for (int kind = 0; kind < Count(KINDS); ++kind) spawnBubbles(kind);
    running_ = true;
  }

  CurGame* game_ = nullptr;
  std::map<std::string, BubbleRow> settings_;
  std::set<std::string> bubbles_;
  // A name is in this set or in bubbles_, not both; after onEnd the names that were in play are in
  // neither.
  std::set<std::string> usedBubbles_;
  std::map<std::string, std::string> bubbleType_;
  std::map<std::string, int> bubbleImage_;
  std::map<std::string, int> status_;
  std::array<TimerId, 3> chains_;
  std::vector<TimerId> freezeTimers_;
  // True while waves may follow one another; a hint and the end of the game clear it.
  bool running_ = false;
  bool isFrozen_ = false;
  bool over_ = true;
};

}  // namespace

void RegisterGameTickBubbles(Ui& ui) { ui.AddClass<GameTickBubbles>(UI_GAME5_TICK_BUBBLES); }

}  // namespace perlan::client
