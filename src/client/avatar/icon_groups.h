// How a costume's icon is made: cut out of a figure, or its own image on a showcase.
#pragma once

#include <array>
#include <optional>

#include "client/group.h"
#include "core/constants.h"
#include "host/motion.h"

namespace perlan::client {

// In these lists 0 is an empty place.
struct CropGroup {
  std::array<int, 3> tbClass{};
  host::Rect tbRect;
  std::array<int, 2> tbCostume{};  // the head model under the piece
};

struct ShowcaseGroup {
  std::array<int, 6> tbClass{};
  const char* sImage = nullptr;
  std::optional<host::Rect> tbRectS = {};
};

const CropGroup* FindCropGroup(core::Sex sex, int classId);
const ShowcaseGroup* FindShowcaseGroup(int classId);

}  // namespace perlan::client
