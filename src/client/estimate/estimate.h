// Magazine shoots.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  // Hands the outfits in for the shoot in progress; without an outfit the player's own is taken. False when refused.
  bool DoEstimate(const std::optional<std::vector<int>>& outfit, const std::optional<std::vector<int>>& babyOutfit);
  std::string GetEstimateDesc(int themeId) const;
};

}  // namespace perlan::client
