// The lessons' mini-games: the driver that runs one game from entry to result. The game screens only draw and report
// right and wrong answers through `CurGame`; time, score keeping, hints, money and messages are the driver's.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/time_stamp.h"
#include "client/casual_game/windows.h"
#include "client/group.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/handles.h"
#include "core/stage/record.h"
#include "core/stage/settings.h"

namespace perlan::core {
struct StageDrop;
struct QuickStageAnswer;
}  // namespace perlan::core

namespace perlan::client {

class CasualGame;

// One difficulty of a game: the rank rows of the stage rules and the game's clock and scores.
struct GameDifficultySetting {
  std::map<int, core::StageRankSetting> ranks;  // 1 to 3, with their score thresholds
  Number timeLimit = 0;
  Number rightScore = 0;
  Number wrongTime = 0;
};

// A lesson that both the stage rules and the client's games know.
struct GameSetting {
  int id = 0;
  int req_lv = 1;
  int daily_tip = 0;
  std::array<int, 2> unlock{};
  std::map<int, GameDifficultySetting> stage;  // by difficulty
  std::string name;
  std::string uiName;  // the game screen's window
  bool cdOnResume = false;
  std::string icon;
  std::string bonusIcon;
  std::string bonusDesc;

  GameWindowId window() const { return GameWindowId{uiName}; }
};

// The one game object: the game current, and what its screens report to.
struct CurGame {
  int id = 0;
  const GameSetting* gameSetting = nullptr;
  int difficulty = 1;
  const GameDifficultySetting* difficultySetting = nullptr;
  core::StageHistory gameInfo;  // as it was before the entry
  bool firstTime = false;
  bool running = false;
  bool pausing = false;
  Number curTime = 0;
  Number curScore = 0;
  int hintUsed = 0;
  int remainingHints = 0;
  bool pass = false;
  std::optional<TimeStamp> endTime;
  std::shared_ptr<GameWindow> gameUI;
  std::shared_ptr<CasualGameCommonApi> commonUI;
  TimerId timer;
  CasualGame* commonLogic = nullptr;

  // A right answer: the score star flies from `control` of the game's screen. After the end it counts nothing.
  void incScore(Number score, std::string_view control);
  // A wrong answer takes its seconds; the driver's tick is `internal`. At 0 the game is lost.
  void decTime(Number time, bool internal = false);
};

// The first attribute of wisdom, beauty, elegance and acting that a reward raises, as the reward pop-up shows it.
std::optional<BonusEntry> AttributeBonus(const GameResult::Bonus& bonus);

class CasualGame final : public Group {
 public:
  static constexpr int SLOT = 34;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnLeaveGame() override;

  // Null for a stage that the mini-games don't have.
  const GameSetting* getGameSettings(int stageId) const;
  const std::map<int, GameSetting>& getGameSettings() const { return settings_; }
  const CurGame& curGame() const { return game_; }

  // `fnCallback` runs when the game's overlay closes.
  void enterGame(int id, Callback fnCallback = {});
  void startGame();
  void pauseGame(bool showPauseWindow);
  void resumeGame(bool checkCD);
  void doResumeGame();
  void endGame(bool pass);
  void exitGame();
  void quitGame();
  // At logout nothing is posted: the rules refund the game at the next login.
  void doQuitGame(bool bLeaveGame = false);
  void onHaltGame();
  void useHint();
  void passGame();
  void QuickStage(int nStageId, int nType);

  // The model game's tutorial is due from a first game on until the player has tapped through it or leaves the game.
  bool IsModelTutorialDue() const { return modelTutorialDue_; }
  void SetModelTutorialDue(bool due) { modelTutorialDue_ = due; }

 private:
  // Both show nothing when the rule refused the answer.
  void OnLeaveStage(const std::optional<core::StageDrop>& drop, Outcome<bool> accepted);
  void OnQuickStage(const core::QuickStageAnswer& answer, Outcome<bool> accepted);
  void StartClock();
  void RefreshList();

  std::map<int, GameSetting> settings_;
  CurGame game_;
  bool modelTutorialDue_ = false;
};

}  // namespace perlan::client
