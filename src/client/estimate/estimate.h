// Magazine shoots.
#pragma once

#include <string>
#include <string_view>

#include "client/group.h"

namespace perlan::client {

struct ShootScenes {
  std::string_view entry;  // whose locked door leads to the studio during a shoot
  std::string_view studio;
};

class Estimate final : public Group {
 public:
  using Group::Group;

  ShootScenes GetShootScenes(int themeId) const;
  std::string GetEstimateDesc(int themeId) const;
};

}  // namespace perlan::client
