/*
 * Registers the windows of the lesson games as rows for WINDOW_ROWS. A window that can open on its
 * own comes with its arguments; one that needs a game under way comes with a function that logs in
 * and enters a lesson, so that the window opens as it does in play. EnterLesson does this for the
 * three rows that share lesson 4.
 */
#include "client/casual_game/windows.h"
#include "client/casual_game/casual_game.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// The frame of a game opens with the game: the lesson that the sample settings have.
void EnterLesson(EveryWindow& test) {
  test.Login();
  test.game().Get<Ui>().CloseOtherWindow();
  test.game().Get<CasualGame>().enterGame(4);
  test.host.Wait(5);
}

}  // namespace

WINDOW_ROWS(Stage, Row(UI_CASUALGAME_LIST, {.tbStageIds = {4}}), Row(UI_CASUALGAME_BG, {.showFloor = true}),
            RowOpenedBy(UI_CASUALGAME_COMMON, EnterLesson), RowOpenedBy(UI_GAME6_MOVE_SLIDER, EnterLesson),
            RowOpenedBy(UI_GAME1_QUESTION,
                        [](EveryWindow& test) {
                          test.Login();
                          test.game().Get<CasualGame>().enterGame(1);
                        }),
            RowOpenedBy(UI_GAME2_FIND_BY_SHADOW,
                        [](EveryWindow& test) {
                          test.Login();
                          test.game().Get<CasualGame>().enterGame(2);
                        }),
            RowOpenedBy(UI_GAME3_FIND_BY_MODEL,
                        [](EveryWindow& test) {
                          test.Login();
                          test.game().Get<CasualGame>().enterGame(9300);
                        }),
            RowOpenedBy(UI_GAME5_TICK_BUBBLES,
                        [](EveryWindow& test) {
                          test.Login();
                          test.game().Get<CasualGame>().enterGame(3);
                        }),
            Row(UI_CASUALGAME_RESULT, {.result = {.id = 4, .score = 300, .highScore = 300, .stars = 3}, .first = true}),
            Row(UI_CASUALGAME_BONUS, {.result = {.id = 4, .stars = 2, .bonus = GameResult::Bonus{.acting = 2}}}),
            RowOpenedBy(UI_CASUALGAME_PAUSE, [](EveryWindow& test) {
              // The tap needs BtnPause on the screen, so the lesson has to be running first.
              EnterLesson(test);
              test.Tap("BtnPause");
            }));

}  // namespace perlan::client
