// Star parties at home.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/group.h"

namespace perlan::client {

class Party final : public Group {
 public:
  using Group::Group;

  std::string_view GetPartyScene(int partyId) const;
  std::string GetPartyDesc(int partyId) const;
  // The party under way, else the first that the player may join.
  std::optional<int> GetOrderedParty() const;
};

}  // namespace perlan::client
