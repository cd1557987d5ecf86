// The windows of the mini-games.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/number.h"
#include "client/ui/window_id.h"

namespace perlan::client {

struct CurGame;

// The background under a game.
struct CasualGameBgArgs {
  bool showFloor = false;
};
inline constexpr WindowId<CasualGameBgArgs> UI_CASUALGAME_BG{"UI_CASUALGAME_BG"};

// The overlay over a game: countdown, clock, score bar and buttons. `fnCallback` runs when it closes.
struct CasualGameCommonArgs {
  CurGame* game = nullptr;
  Callback fnCallback;
};
class CasualGameCommonApi {
 public:
  virtual ~CasualGameCommonApi() = default;
  virtual void beginCountDown(Callback then) = 0;
  // `wrong` for a penalty.
  virtual void onTimer(bool wrong, Number decTime) = 0;
  // The star flies from control `control` of window `window`.
  virtual void onScore(Number score, std::string_view window, std::string_view control) = 0;
  virtual void onRefreshHints() = 0;
  virtual void onRefreshDiamond() = 0;
};
inline constexpr WindowId<CasualGameCommonArgs, CasualGameCommonApi> UI_CASUALGAME_COMMON{"UI_CASUALGAME_COMMON"};

// The lessons listed first; the callback runs when the list closes, unless the player went into a lesson from it.
struct CasualGameListArgs {
  std::vector<int> tbStageIds;
  Callback fnCallback;
};
class CasualGameListApi {
 public:
  virtual ~CasualGameListApi() = default;
  virtual void onRefreshData() = 0;
};
inline constexpr WindowId<CasualGameListArgs, CasualGameListApi> UI_CASUALGAME_LIST{"UI_CASUALGAME_LIST"};
inline constexpr WindowId<> UI_CASUALGAME_PAUSE{"UI_CASUALGAME_PAUSE"};

// The outcome of one lesson.
struct GameResult {
  struct Item {
    int id = 0;
    int count = 0;
  };
  // What the rank earned; absent at 0 stars.
  struct Bonus {
    int wisdom = 0;
    int beauty = 0;
    int elegance = 0;
    int acting = 0;
    Number energy = 0;
  };
  int id = 0;
  Number score = 0;
  Number highScore = 0;
  int stars = 0;
  std::vector<Item> item;
  std::optional<Bonus> bonus;
};
struct CasualGameResultArgs {
  GameResult result;
  bool first = false;  // the result's first showing
};
inline constexpr WindowId<CasualGameResultArgs> UI_CASUALGAME_RESULT{"UI_CASUALGAME_RESULT"};
// The attribute (step 1) and then the energy (step 2) that a result earned.
struct CasualGameBonusArgs {
  GameResult result;
  int step = 1;
};
inline constexpr WindowId<CasualGameBonusArgs> UI_CASUALGAME_BONUS{"UI_CASUALGAME_BONUS"};

// What every game screen supplies to the driver.
class GameWindow {
 public:
  virtual ~GameWindow() = default;
  // Right after the screen opens; the screen keeps `game` and reports to it.
  virtual void onShow(CurGame& game) = 0;
  // The countdown is over: play begins.
  virtual void onStart() = 0;
  // The player used a hint.
  virtual void onUseItem() = 0;
  virtual void onPause() {}
  // Before the clock restarts.
  virtual void onResume() {}
  // Time out, pass or quit, also the quit at logout.
  virtual void onEnd() {}
};
// Settings name the game screens' windows; these are the screens there are.
using GameWindowId = WindowId<NoArgs, GameWindow>;
inline constexpr GameWindowId UI_GAME1_QUESTION{"UI_GAME1_QUESTION"};
inline constexpr GameWindowId UI_GAME2_FIND_BY_SHADOW{"UI_GAME2_FIND_BY_SHADOW"};
inline constexpr GameWindowId UI_GAME3_FIND_BY_MODEL{"UI_GAME3_FIND_BY_MODEL"};
inline constexpr GameWindowId UI_GAME5_TICK_BUBBLES{"UI_GAME5_TICK_BUBBLES"};
inline constexpr GameWindowId UI_GAME6_MOVE_SLIDER{"UI_GAME6_MOVE_SLIDER"};
inline constexpr GameWindowId GAME_WINDOWS[] = {UI_GAME1_QUESTION, UI_GAME2_FIND_BY_SHADOW, UI_GAME3_FIND_BY_MODEL,
                                                UI_GAME5_TICK_BUBBLES, UI_GAME6_MOVE_SLIDER};

}  // namespace perlan::client
