// What a screen can put into a cell of a table or a grid.
#pragma once

#include <string>
#include <variant>

#include "host/figure.h"

namespace perlan::host {

// An empty name leaves that state's image as it is.
struct ButtonImages {
  std::string normal;
  std::string down = {};
  std::string selected = {};
  std::string disabled = {};
};

// Position and anchor are fractions of the cell. A width or height of 0 is the object's own.
struct Placement {
  Number x = 0.5;
  Number y = 0.5;
  Number anchorX = 0.5;
  Number anchorY = 0.5;
  Number width = 0;
  Number height = 0;
  Number scale = 1;
};

enum class Align { LEFT, CENTER, RIGHT };

struct TextStyle {
  std::string color = "#FFFFFF";
  int font = 1;
  Align align = Align::LEFT;
};

struct CellImage {
  std::string image;
};

struct CellText {
  std::string text;
  TextStyle style;
};

struct CellButton {
  ButtonImages images;
  std::string label;
};

struct CellProgress {
  std::string image;
  Number fraction = 0;
};

using CellObject = std::variant<CellImage, ImageStack, CellText, CellButton, CellProgress, AvatarPartList>;

}  // namespace perlan::host
