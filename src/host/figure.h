// What the host draws a dressed figure or a costume's icon from, in windows, cells and scenes alike.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/motion.h"

namespace perlan::host {

// One image of a figure. With a moving image the part stands still for its delay, plays once and reports that it has.
struct ActionPart {
  std::string sStaticImg;
  std::string sActionImg = {};  // empty for a part that cannot move
  Number fDalay = 0;

  bool Moves() const { return !sActionImg.empty(); }
  bool operator==(const ActionPart&) const = default;
};

// Bottom first. Parts count from 0.
using AvatarPartList = std::vector<ActionPart>;

// Still images over one another, bottom first, cropped and then scaled.
struct ImageStack {
  std::vector<std::string> images;
  std::optional<Rect> rect = {};
  Number scale = 1;
};

}  // namespace perlan::host
