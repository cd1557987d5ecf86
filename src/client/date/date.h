// Dates with stars.
#pragma once

#include <optional>
#include <string_view>

#include "client/group.h"
#include "core/date/protocol.h"

namespace perlan::client {

class Date final : public Group {
 public:
  using Group::Group;

  std::string_view GetSpotScene(int spotId) const;
  // The date spot that this scene is the entrance of.
  std::optional<int> GetSceneSpot(std::string_view scene) const;
  // The friend who vouched for the player at the spot, once one has.
  const core::DateHelper* GetHelperInfo() const;
  // Lets the player pick a friend of a higher rank than the spot asks, to vouch at that receptionist.
  void PickHelper(int spotId, int receptionistNpcId, int spotRank);
};

}  // namespace perlan::client
