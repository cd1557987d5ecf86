// Star parties at home.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/group.h"

namespace perlan::client {

// What a party host says: on the first party, on later ones, and to a guest who is a stranger.
enum PartyChatKind { PARTY_CHAT_FIRST, PARTY_CHAT_NORMAL, PARTY_CHAT_UNFAMILIAR };

class Party final : public Group {
 public:
  using Group::Group;

  std::string_view GetPartyScene(int partyId) const;
  std::string GetPartyDesc(int partyId) const;
  // The party under way, else the first that may be joined.
  std::optional<int> GetOrderedParty() const;
  bool BeginParty();
  // A line of that kind for a host star that has none of its own.
  std::string RandomStarChat(PartyChatKind kind);
};

}  // namespace perlan::client
