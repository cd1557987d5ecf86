/*
 * Works out card counts, icon sizes and animation lists from its arguments alone, keeping no
 * state, so the caller must spawn the lists itself.
 */
#include "client/casual_game/ui/game_parts.h"

#include "host/config.h"

namespace perlan::client {

int CardCount(int difficulty) {
  switch (difficulty) {
    case 2:
      return 6;
    case 3:
      return 10;
    default:
      return 4;
  }
}

// Takes fixed shares of the design resolution: 1280 by 960 gives a box of 175 by 250.
Size IconBox(const host::DisplayConfig& display) {
  constexpr Number WIDTH = 35.0 / 256;
  constexpr Number HEIGHT = 25.0 / 96;
  return {WIDTH * display.resource_design_width, HEIGHT * display.resource_design_height};
}

ActionList HintFlash(const std::string& mark, const std::string& answer, Number scale) {
  return {{.control = mark, .action = Act::SHOW},
          {.control = mark, .action = Act::OPACITY, .param1 = 0.6},
          {.control = mark, .action = Act::SCALE, .param1 = scale},
          {.control = mark, .action = Act::SCALE_TO, .time = 0.4, .param1 = 1},
          {.control = mark, .action = Act::HIDE, .delay = 0.4},
          {.control = answer, .action = Act::SCALE, .param1 = scale},
          {.control = answer, .action = Act::SCALE_TO, .time = 0.4, .param1 = 1}};
}

// The button tilts to 3, swings to -3 and returns to 0 in steps of 0.2 seconds, so it is level
// again at 0.6, when the mark is hidden.
ActionList WrongRock(const std::string& mark, const std::string& button) {
  return {{.control = mark, .action = Act::SHOW},
          {.control = mark, .action = Act::HIDE, .delay = 0.6},
          {.control = button, .action = Act::ROTATE_TO, .time = 0.2, .param1 = 3},
          {.control = button, .action = Act::ROTATE_TO, .delay = 0.2, .time = 0.2, .param1 = -3},
          {.control = button, .action = Act::ROTATE_TO, .delay = 0.4, .time = 0.2, .param1 = 0}};
}

}  // namespace perlan::client
