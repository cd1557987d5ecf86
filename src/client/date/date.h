// Dates with stars.
#pragma once

#include <string_view>

#include "client/group.h"

namespace perlan::client {

class Date final : public Group {
 public:
  using Group::Group;

  std::string_view GetSpotScene(int spotId) const;
};

}  // namespace perlan::client
