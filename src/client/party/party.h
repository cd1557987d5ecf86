// Star parties at home.
#pragma once

#include <string>
#include <string_view>

#include "client/group.h"

namespace perlan::client {

class Party final : public Group {
 public:
  using Group::Group;

  std::string_view GetPartyScene(int partyId) const;
  std::string GetPartyDesc(int partyId) const;
};

}  // namespace perlan::client
