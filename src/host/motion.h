// Places, sizes and timed changes, shared by windows and scenes. Lengths are fractions of the design screen, x to the
// right and y upwards; times are seconds and angles degrees.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/number.h"

namespace perlan::host {

struct Point {
  Number x = 0;
  Number y = 0;

  bool operator==(const Point&) const = default;
};

struct Size {
  Number width = 0;
  Number height = 0;

  bool operator==(const Size&) const = default;
};

struct Rect {
  Number x = 0;
  Number y = 0;
  Number width = 0;
  Number height = 0;

  bool operator==(const Rect&) const = default;
};

// One leg of a move.
struct MoveStage {
  Point to;
  Number seconds = 0;
};

// Those that end in _TO take their time; the others apply at once.
enum class Act { SHOW, HIDE, POS, SCALE, SCALE_TO, OPACITY, FADE_TO, ROTATE, ROTATE_TO, MOVE_TO, SKEW_TO };

struct ActionStep {
  std::string control;
  Act action = Act::SHOW;
  Number delay = 0;  // from the start of the list
  Number time = 0;
  Number param1 = 0;                  // x, a scale, an opacity from 0 to 1 or an angle
  std::optional<Number> param2 = {};  // y; a scale without it holds for both axes
};

// The steps run side by side, each after its own delay.
using ActionList = std::vector<ActionStep>;

}  // namespace perlan::host
