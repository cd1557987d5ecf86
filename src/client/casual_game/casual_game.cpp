/*
 * Runs a mini-game from entry to result. Loading joins two tables with the stage rules into the
 * settings; entering checks level and price, then fills the one `game_` object, from which a
 * repeating timer takes time once the countdown is over. Screens report through `CurGame`, which
 * calls back into the driver by `commonLogic`, while the driver reaches them by `gameUI` and
 * `commonUI`. Ending a game sends its score, and the answer builds the result window. `gameUI`
 * also marks a game in progress: quitting and the answer to leaving both do nothing without it and
 * both reset it.
 */
#include "client/casual_game/casual_game.h"

#include <set>

#include "base/error.h"
#include "base/text.h"
#include "client/casual_game/ui/screens.h"
#include "client/casual_game/windows.h"
#include "client/game.h"
#include "client/guide/guide.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/runtime/timer.h"
#include "client/scene/scene.h"
#include "client/stage/stage.h"
#include "client/ui/ui.h"
#include "client/ui/window_list.h"
#include "client/ui/windows.h"
#include "common/settings.h"
#include "core/activity/activity.h"
#include "core/me/me.h"
#include "core/stage/stage.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The lesson of the newbie guide, and the only one played on a floor.
constexpr int GUIDE_STAGE = 3;
constexpr int GUIDE_LESSON_STEP = 46;

struct GameRow {
  int id = 0;
  std::string ui_class;
  std::string name;
  std::string ui_name;
  // Only its presence counts: `Init` turns it into `cdOnResume` and never reads the text.
  std::optional<std::string> countdown_onresume;
  std::string icon;
  std::string bonus_icon;
  std::string bonus;

  void Describe(Fields& io) {
    io.Required("id", id);
    io.Required("ui_class", ui_class);
    io.Required("name", name);
    io.Required("ui_name", ui_name);
    io.Optional("countdown_onresume", countdown_onresume);
    io.Optional("icon", icon);
    io.Optional("bonus_icon", bonus_icon);
    io.Optional("bonus", bonus);
  }
};

// The clock and scores of one stage at one difficulty; `id` and `difficulty` together are the key.
struct DifficultyRow {
  int id = 0;
  int difficulty = 0;
  Number time = 0;
  Number right_score = 0;
  Number wrong_time = 0;

  void Describe(Fields& io) {
    io.Required("id", id);
    io.Required("difficulty", difficulty);
    io.Required("time", time);
    io.Required("right_score", right_score);
    io.Required("wrong_time", wrong_time);
  }
};

// Ties a field of the bonus to its picture and label. The member pointer lets one loop read a
// different field on each pass.
struct AttributeShown {
  int GameResult::Bonus::*points;
  const char* image;
  const char* title;
};
// The order is the priority: with wisdom 0, beauty 3 and acting 5, the entry made is beauty's.
// Energy isn't here; `OnQuickStage` adds it by itself.
constexpr AttributeShown ATTRIBUTES_SHOWN[] = {
    {&GameResult::Bonus::wisdom, "image/ui/common/wisdom_reward_size_2", "智慧 +"},
    {&GameResult::Bonus::beauty, "image/ui/common/beauty_reward_size_2", "颜值 +"},
    {&GameResult::Bonus::elegance, "image/ui/common/elegance_reward_size_2", "气质 +"},
    {&GameResult::Bonus::acting, "image/ui/common/acting_reward_size_2", "演技 +"},
};

// The window of the game screen whose class a lesson names; none when that class is no game screen, which supplies
// none of the game's operations.
const WindowRow* FindGameScreen(const Ui& ui, std::string_view uiClass) {
  for (const GameWindowId id : GAME_WINDOWS) {
    const WindowRow& row = GetWindowRow(id.name);
    // The class must be registered as well as named, so the game screens have to be registered
    // with `ui` before `Init` runs.
    if (row.ClassName == uiClass && ui.HasClass(id)) return &row;
  }
  return nullptr;
}

// Used for the result of a played game and for the answer to a quick finish, so both read a rank
// row alike.
GameResult::Bonus BonusOf(const core::StageRankSetting& row) {
  return {.wisdom = row.wisdom,
          .beauty = row.beauty,
          .elegance = row.elegance,
          .acting = row.acting,
          .energy = row.reward_energy};
}

}  // namespace

std::optional<BonusEntry> AttributeBonus(const GameResult::Bonus& bonus) {
  for (const AttributeShown& shown : ATTRIBUTES_SHOWN) {
    const int points = bonus.*shown.points;
    if (points > 0)
      return BonusEntry{.type = BonusType::Custom, .image = shown.image, .title = Text(shown.title, points)};
  }
  // No attribute is above 0, as with a rank that gives energy only.
  return std::nullopt;
}

void CurGame::incScore(Number score, std::string_view control) {
  // The score was reported when the game ended: the result must show that one.
  if (endTime) return;
  // The overlay gets the points just added, not the total; that is already in `curScore` when it
  // is told.
  curScore += score;
  if (commonUI) commonUI->onScore(score, gameSetting->uiName, control);
}

void CurGame::decTime(Number time, bool internal) {
  // A game ends once: what still reaches it after the end neither takes time nor ends it again.
  if (endTime) return;
  // Held at 0 so that the test for the end is exact: a wrong answer of 5 with 3 left gives 0, not
  // -2.
  curTime = std::max<Number>(0, curTime - time);
  // The flag is turned round: the overlay gets true for a wrong answer and false for the driver's
  // tick. It hears of the last loss before the game ends.
  if (commonUI) commonUI->onTimer(!internal, time);
  if (curTime == 0) commonLogic->endGame(false);
}

void CasualGame::Register() {
  game.Get<Protocol>().Add(core::message::LEAVE_STAGE, this, &CasualGame::OnLeaveStage);
  game.Get<Protocol>().Add(core::message::QUICK_STAGE, this, &CasualGame::OnQuickStage);
  RegisterCasualGameScreens(game.Get<Ui>());
  // The review of the nixa edition is shown the mini-games once an account.
  game.Get<Scene>().AddIdleCheck(IdleCheck::NIXA_LOTTERY, [this] {
    if (!game.Get<Client>().IsNixaAudit() || game.Get<Ui>().CheckGuideRecord("goto_lottery")) return;
    game.Get<Ui>().OpenWindow(UI_CASUALGAME_LIST);
    game.Get<Ui>().SaveGuideRecord("goto_lottery");
  });
}

void CasualGame::Init() {
  const SettingsReader& files = core.settings;
  // Emptied first, or a second load would find its own earlier rows and fail them as duplicates.
  settings_.clear();
  files.ForEachRow<GameRow>("/client/casualgame/casualgames.csv", [&](GameRow row, const Place& place) {
    // Every row is checked, also one that the stage rules don't know; the screen opened is the class checked.
    const WindowRow* screen = FindGameScreen(game.Get<Ui>(), row.ui_class);
    Ensure(screen, "游戏接口未实现：onShow");
    if (screen->id != row.ui_name) place.Member("ui_name").Fail(Text("not the window of ", row.ui_class));
    const core::StageSetting* stage = core.Get<core::Stage>().GetStageSetting(row.id);
    if (!stage) return;
    GameSetting setting{.id = row.id,
                        .req_lv = stage->req_lv,
                        .daily_tip = stage->daily_tip,
                        .unlock = stage->unlock,
                        .name = std::move(row.name),
                        .uiName = std::move(row.ui_name),
                        .cdOnResume = row.countdown_onresume.has_value(),
                        .icon = std::move(row.icon),
                        .bonusIcon = std::move(row.bonus_icon),
                        .bonusDesc = std::move(row.bonus)};
    // Fills in the rank rows only; clock and scores stay 0 until the second table is read.
    for (const auto& [difficulty, ranks] : stage->stage) setting.stage[difficulty].ranks = ranks;
    // Tested before the insertion, which would replace the first row without a word.
    if (settings_.contains(setting.id)) place.Member("id").Fail("a second row");
    settings_.insert_or_assign(setting.id, std::move(setting));
  });
  const std::string_view difficulties = "/client/casualgame/gamedifficulty.csv";
  // The pairs that got a row. A `timeLimit` of 0 couldn't tell a missing row from one that says 0.
  std::set<std::pair<int, int>> timed;
  files.ForEachRow<DifficultyRow>(difficulties, [&](DifficultyRow row, const Place& place) {
    const auto setting = settings_.find(row.id);
    // A stage that the first table didn't bring in is passed over, while an unknown difficulty of
    // a known stage is an error.
    if (setting == settings_.end()) return;
    const auto difficulty = setting->second.stage.find(row.difficulty);
    if (difficulty == setting->second.stage.end()) return place.Member("difficulty").Fail("not one of the stage's");
    difficulty->second.timeLimit = row.time;
    difficulty->second.rightScore = row.right_score;
    difficulty->second.wrongTime = row.wrong_time;
    timed.insert({row.id, row.difficulty});
  });
  // A game's clock starts from its difficulty's time: a lesson without one would be entered, paid and lost at once.
  for (const int id : Keys(settings_)) {
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
      // A pair gets into `timed` only after its difficulty was found in the stage's settings, so
      // passing this also proves that the stage rules have difficulties 1, 2 and 3.
      Ensure(timed.contains({id, difficulty}),
             Text(difficulties, ": stage ", id, " has no row of difficulty ", difficulty));
    }
  }
  // The old game may point into the settings just replaced, through `gameSetting` and
  // `difficultySetting`, so it is dropped whole. The driver's pointer has to be set again after
  // that.
  game_ = {};
  game_.commonLogic = this;
}

// A running game is quit without a word to the server. An unfinished tutorial belongs to the player who broke it off:
// her next first game raises it again.
void CasualGame::OnLeaveGame() {
  doQuitGame(true);
  // `doQuitGame` returns before it ends the timer when no game screen is held, so the timer is
  // ended here too.
  game.Get<Timer>().EndTimer(game_.timer);
  modelTutorialDue_ = false;
}

const GameSetting* CasualGame::getGameSettings(int stageId) const {
  const auto setting = settings_.find(stageId);
  // The pointer leads into `settings_` and holds until the next `Init` clears the map.
  return setting == settings_.end() ? nullptr : &setting->second;
}

void CasualGame::enterGame(int id, Callback fnCallback) {
  const core::StageHistory* history = core.Get<core::Me>().GetStageHistory(id);
  const GameSetting* setting = getGameSettings(id);
  if (!history || !setting) return;
  // A copy, so that difficulty, finishes and used hints below are those before the entry, whatever
  // `EnterStage` does to the record.
  const core::StageHistory before = *history;
  if (core.Get<core::Me>().GetBaseAttrib().nLevel < setting->req_lv) return;
  const TimeStamp now = game.Now();
  const std::optional<core::StageCost> price = core.Get<core::Stage>().GetStageCost(id, now);
  if (!price || !game.Get<Player>().CheckMoney(price->cash, price->diamonds)) return;
  // Comes after the checks of level and money, so that a player who fails them never enters the
  // stage.
  if (!game.Get<Stage>().EnterStage(id)) return;

  const auto difficulty = setting->stage.find(before.nDifficulty);
  Ensure(difficulty != setting->stage.end(), Text("stage ", id, ": no difficulty ", before.nDifficulty));
  // Assigned as a whole, so that score, used hints, `endTime` and the windows of the last game
  // fall back to their defaults. The hints left are the daily number less those used today: 3 a
  // day with 1 used leaves 2. `firstTime` needs both difficulty 1 and no finish so far. `running`
  // stays false until the countdown is over.
  game_ = {.id = id,
           .gameSetting = setting,
           .difficulty = before.nDifficulty,
           .difficultySetting = &difficulty->second,
           .gameInfo = before,
           .firstTime = before.nDifficulty == 1 && before.nTotalFinish == 0,
           .curTime = difficulty->second.timeLimit,
           .remainingHints = setting->daily_tip - before.TipsOn(now),
           .commonLogic = this};

  game.Get<Ui>().OpenWindow(UI_CASUALGAME_BG, {.showFloor = id == GUIDE_STAGE});
  game.Get<Ui>().OpenWindow(setting->window());
  game_.gameUI = game.Get<Ui>().FindOpenWindow(setting->window());
  // The overlay opens only after this, so `commonUI` is still null while the screen handles
  // `onShow`.
  if (game_.gameUI) game_.gameUI->onShow(game_);
  // The overlay gets the address of `game_`, which stays the same from game to game while its
  // contents are replaced.
  game.Get<Ui>().OpenWindow(UI_CASUALGAME_COMMON, {.game = &game_, .fnCallback = std::move(fnCallback)});
  game_.commonUI = game.Get<Ui>().FindOpenWindow(UI_CASUALGAME_COMMON);
  // The clock starts from the countdown's callback, so the time spent counting down costs the
  // player nothing.
  if (game_.commonUI) game_.commonUI->beginCountDown([this] { startGame(); });
}

void CasualGame::startGame() {
  // Started first, so that `running` is already set when the screen gets `onStart`.
  StartClock();
  if (game_.gameUI) game_.gameUI->onStart();
}

void CasualGame::StartClock() {
  game_.running = true;
  // Ends a clock that may still run; two at once would take the time twice as fast.
  game.Get<Timer>().EndTimer(game_.timer);
  game_.timer = game.Get<Timer>().SetTimer(1, [this] {
    game_.decTime(1, true);
    return true;
  });
}

void CasualGame::pauseGame(bool showPauseWindow) {
  // With `running` off, `useHint` refuses until the game goes on.
  game_.running = false;
  game_.pausing = true;
  game.Get<Timer>().EndTimer(game_.timer);
  if (game_.gameUI) game_.gameUI->onPause();
  if (showPauseWindow) game.Get<Ui>().OpenWindow(UI_CASUALGAME_PAUSE);
}

void CasualGame::resumeGame(bool checkCD) {
  if (checkCD && game_.gameSetting && game_.gameSetting->cdOnResume && game_.commonUI) {
    // The game stays paused through the countdown: `pausing` is cleared and the clock restarted
    // only in `doResumeGame`.
    return game_.commonUI->beginCountDown([this] { doResumeGame(); });
  }
  doResumeGame();
}

void CasualGame::doResumeGame() {
  // The screen is told first, while `pausing` is still set and the clock still stands.
  if (game_.gameUI) game_.gameUI->onResume();
  game_.pausing = false;
  StartClock();
}

void CasualGame::endGame(bool pass) {
  if (game_.endTime) return;
  game_.pass = pass;
  game_.running = false;
  game.Get<Timer>().EndTimer(game_.timer);
  // Set before the screen gets `onEnd`: from here on `incScore` and `decTime` ignore what it still
  // reports, so the score sent below is the one the result shows.
  game_.endTime = game.Now();
  if (game_.gameUI) game_.gameUI->onEnd();
  if (!game.Get<Stage>().LeaveStage(pass, game_.curScore, game_.hintUsed)) return;
  if (game_.commonUI) game_.commonUI->onRefreshDiamond();
  // `OnLeaveStage` takes this down again, so it is shown only when `LeaveStage` returned true.
  game.Get<Ui>().ShowWaiting();
}

void CasualGame::OnLeaveStage(const std::optional<core::StageDrop>& drop, Outcome<bool> accepted) {
  game.Get<Ui>().CloseWaiting();
  // Without a game screen the game has been quit in the meantime, and there is no result to show.
  if (!accepted || !game_.gameUI) return;
  GameResult result{.id = game_.id, .score = game_.curScore};
  if (const core::StageHistory* history = core.Get<core::Me>().GetStageHistory(game_.id))
    result.highScore = history->nTopScore;
  // No rank counts as 0 stars, which also rules out the event items below.
  result.stars =
      core.Get<core::Stage>().CalcStageRank(game_.id, game_.difficulty, game_.pass, game_.curScore).value_or(0);
  if (drop && drop->id) result.item.push_back({.id = *drop->id, .count = drop->count.value_or(0)});
  if (result.stars > 0) {
    // The time the game ended, not the time of the answer, decides which event items drop, so a
    // slow answer doesn't cost the player an event that has just closed.
    const TimeStamp at = game_.endTime.value_or(game.Now());
    for (const auto& [id, count] : core.Get<core::Activity>().GetStageEventItemDrop(game_.id, result.stars, at)) {
      result.item.push_back({.id = id, .count = count});
    }
  }
  if (game_.difficultySetting) {
    // The ranks are keyed 1 to 3, so 0 stars finds none and the bonus stays at its default.
    const auto rank = game_.difficultySetting->ranks.find(result.stars);
    if (rank != game_.difficultySetting->ranks.end()) result.bonus = BonusOf(rank->second);
  }
  game_.endTime.reset();
  if (game_.gameSetting) game.Get<Ui>().CloseWindow(game_.gameSetting->window());
  game.Get<Ui>().OpenWindow(UI_CASUALGAME_RESULT, {.result = std::move(result), .first = true});
  // Released last; a further answer or a quit after this finds no game and does nothing.
  game_.gameUI.reset();
}

void CasualGame::exitGame() {
  game.Get<Ui>().CloseWindow(UI_CASUALGAME_BG);
  const core::StageHistory* lesson = core.Get<core::Me>().GetStageHistory(GUIDE_STAGE);
  // This looks at the guide stage's record, whichever game was just played: the main screen is
  // shown while that stage is at difficulty 1 with at least one finish.
  if (lesson && lesson->nDifficulty == 1 && lesson->nTotalFinish >= 1) {
    // Only the guide's own lesson step moves on: later lessons leave the guide where it is.
    if (core.Get<core::Me>().GetGuideInfo() == GUIDE_LESSON_STEP) game.Get<Guide>().GuideNext();
    game.Get<Ui>().ShowMainUi();
  }
  // The overlay was given the callback of `enterGame`, with which the list opens itself again, so
  // the refresh comes after its closing.
  game.Get<Ui>().CloseWindow(UI_CASUALGAME_COMMON);
  RefreshList();
}

void CasualGame::RefreshList() {
  if (auto list = game.Get<Ui>().FindWindow(UI_CASUALGAME_LIST)) list->onRefreshData();
}

void CasualGame::quitGame() {
  game.Get<Ui>().MsgBox(
      "明星课堂", "退出游戏无法获得奖励，您确定要退出游戏吗？",
      {.nType = MB_OKCANCEL, .tbLabel = {"确定", "取消"}, .nBtnColor = BTN_COLOR_OO, .fnCallback = [this](int button) {
         // Button 1 is the first label, 确定. Any other answer leaves the pause window and the game
         // as they are.
         if (button != 1) return;
         game.Get<Ui>().CloseWindow(UI_CASUALGAME_PAUSE);
         doQuitGame();
       }});
}

void CasualGame::doQuitGame(bool bLeaveGame) {
  // Also guards the use of `gameSetting` below, which `enterGame` sets before `gameUI`.
  if (!game_.gameUI) return;
  game_.running = false;
  game.Get<Timer>().EndTimer(game_.timer);
  game_.gameUI->onEnd();
  if (!bLeaveGame) game.Get<Stage>().QuitStage(game_.hintUsed);
  game.Get<Ui>().CloseWindow(game_.gameSetting->window());
  game.Get<Ui>().CloseWindow(UI_CASUALGAME_BG);
  game.Get<Ui>().CloseWindow(UI_CASUALGAME_COMMON);
  RefreshList();
  game_.gameUI.reset();
}

// Stops the clock alone: `running` and `pausing` keep their values, so hints can still be used.
void CasualGame::onHaltGame() { game.Get<Timer>().EndTimer(game_.timer); }

void CasualGame::useHint() {
  if (!game_.running || game_.remainingHints <= 0) return;
  if (game_.gameUI) game_.gameUI->onUseItem();
  // The count goes out with `LeaveStage` or `QuitStage`. Both numbers change before the overlay
  // redraws, so it shows the new ones.
  ++game_.hintUsed;
  --game_.remainingHints;
  if (game_.commonUI) game_.commonUI->onRefreshHints();
}

void CasualGame::passGame() {
  // Paused before anything is asked, so that no time runs out behind the message box. With too
  // little money, or on cancelling, the game stays paused behind its pause window.
  pauseGame(true);
  if (!game.Get<Player>().CheckMoney(0, core::STAGE_FINISH_COST_MONEY2)) return;
  game.Get<Ui>().MsgBox("立即完成", Text("您确定花费", core::STAGE_FINISH_COST_MONEY2, "钻石直接完美通关吗？"),
                        {.nType = MB_OKCANCEL, .tbLabel = {"确定", "取消"}, .fnCallback = [this](int button) {
                           if (button != 1) return;
                           game.Get<Ui>().CloseWindow(UI_CASUALGAME_PAUSE);
                           // The score stays as played; the bought finish is told by `pass` alone.
                           endGame(true);
                         }});
}

void CasualGame::QuickStage(int nStageId, int nType) {
  // Needs no entered game and leaves `game_` alone; the answer opens the reward window directly.
  if (game.Get<Client>().PostSync(core::action::QUICK_STAGE, {.stage = nStageId, .type = nType}, Send::Now))
    game.Get<Ui>().ShowWaiting();
}

void CasualGame::OnQuickStage(const core::QuickStageAnswer& answer, Outcome<bool> accepted) {
  game.Get<Ui>().CloseWaiting();
  if (!accepted) return;
  // Gathered first but appended last, so the window lists attribute, energy, random drop and then
  // event items.
  std::vector<BonusEntry> items;
  if (answer.random_drop) items.push_back(ItemBonus(answer.random_drop->id, answer.random_drop->count));
  for (const core::ItemStack& item : answer.event_item) items.push_back(ItemBonus(item.id, item.count));
  std::vector<BonusEntry> list;
  if (answer.attr_add) {
    const GameResult::Bonus bonus = BonusOf(*answer.attr_add);
    // One attribute at most: if the rank raises several, the first in the table's order is shown.
    if (std::optional<BonusEntry> attribute = AttributeBonus(bonus)) list.push_back(std::move(*attribute));
    if (bonus.energy > 0) list.push_back(AmountBonus(BonusType::Energy, bonus.energy));
  }
  list.insert(list.end(), items.begin(), items.end());
  game.Get<Ui>().OpenWindow(UI_BONUS, {.tbList = std::move(list), .fnCallback = [this] { RefreshList(); }});
}

}  // namespace perlan::client
