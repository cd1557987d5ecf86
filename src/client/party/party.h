// Star parties at home on the client: the party texts and scenes, which party is offered, and the party actions.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/group.h"
#include "client/scene/settings.h"

namespace perlan::client {

// What a party host says: on the first party, on later ones, to a guest who is a stranger, and to a guest of the
// same or the other sex.
enum PartyChatKind {
  PARTY_CHAT_FIRST,
  PARTY_CHAT_NORMAL,
  PARTY_CHAT_UNFAMILIAR,
  PARTY_CHAT_SAME_SEX,
  PARTY_CHAT_DIFFERENT_SEX
};

struct PartyDesc {
  int partyid = 0;
  std::string desc;
  std::string scene;
  std::optional<std::string> news_title;
  std::optional<std::string> news_content;

  void Describe(Fields& io);
};

class Party final : public Group {
 public:
  static constexpr int SLOT = 20;
  using Group::Group;

  void Register() override;
  void Init() override;

  const PartyDesc* FindPartyDesc(int partyId) const;
  // Empty for a party without a row.
  std::string_view GetPartyScene(int partyId) const;
  std::string GetPartyDesc(int partyId) const;
  // The party under way, else the first that may be joined.
  std::optional<int> GetOrderedParty() const;
  // Where the receptionist stands in a party's scene.
  const NpcRow* GetWaitress(std::string_view scene) const;
  // A line of that kind for a host star that has none of its own.
  std::string RandomStarChat(PartyChatKind kind);

  // Each gives the rule's answer; a refusal shows nothing here.
  bool BeginParty();
  bool DoParty(int popId);
  bool ChatNpc(bool right);
  bool EndParty();

 private:
  std::optional<int> FirstJoinable() const;

  std::map<int, PartyDesc> descs_;
  std::map<std::string, NpcRow, std::less<>> waitresses_;
  std::array<std::vector<std::string>, 5> chats_;
};

}  // namespace perlan::client
