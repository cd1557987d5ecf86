#include "client/casual_game/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// Opened in `state` for a rich player.
template <class Args, class Api>
WindowCase OpenedIn(WindowId<Args, Api> id, std::string state, Args args) {
  return RowOpenedBy(id, std::move(state), [id, args](EveryWindow& test) {
    test.Login();
    test.Open(id, args);
  });
}

}  // namespace

WINDOW_ROWS(
    CasualGame,
    // No star: failed, whether shown for the first time or not.
    OpenedIn(UI_CASUALGAME_RESULT, "Failed",
             {.result = {.id = 4, .score = 40, .highScore = 300, .stars = 0}, .first = true}),
    // The first showing of a pass below the best, with an attribute, energy and items to collect.
    OpenedIn(UI_CASUALGAME_RESULT, "FirstPassBelowBest",
             {.result = {.id = 4,
                         .score = 200,
                         .highScore = 300,
                         .stars = 2,
                         .item = {{.id = 1, .count = 2}, {.id = 3, .count = 1}},
                         .bonus = GameResult::Bonus{.beauty = 3, .energy = 5}},
              .first = true}),
    // Shown again: a perfect result that is still the best, and a pass below it.
    OpenedIn(UI_CASUALGAME_RESULT, "AgainPerfectAndBest",
             {.result = {.id = 4, .score = 300, .highScore = 300, .stars = 3}}),
    OpenedIn(UI_CASUALGAME_RESULT, "AgainBelowBest", {.result = {.id = 4, .score = 120, .highScore = 300, .stars = 1}}),
    // The attribute first, then the energy; and the energy step alone.
    OpenedIn(UI_CASUALGAME_BONUS, "AttributeThenEnergy",
             {.result = {.id = 4, .stars = 2, .bonus = GameResult::Bonus{.wisdom = 2, .energy = 3}}}),
    OpenedIn(UI_CASUALGAME_BONUS, "Energy",
             {.result = {.id = 4, .stars = 2, .bonus = GameResult::Bonus{.elegance = 1, .energy = 4}}, .step = 2}));

}  // namespace perlan::client
