// The rules of the single-player star party: fixed groups of bubbles with an NPC's talk between them. Its end makes
// the host a contact.
#pragma once

#include "core/group.h"
#include "core/party/protocol.h"
#include "core/party/record.h"
#include "core/party/settings.h"

namespace perlan::core {

class Party final : public Rules<Party> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 10;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  // HOOKS

  const std::map<int, PartyEntry>& GetPartyList() const { return entries_; }
  const PartyEntry* GetPartyList(int partyId) const;
  const PartySetting* GetPartySetting(int partyId) const;
  bool CanJoinParty(int partyId) const;
  // The progress of a full party.
  Number CalcMaxStar(int partyId) const;

 private:
  bool c2sBeginParty(int partyId);
  bool c2sDoParty(TimeStamp now, int popId);
  bool c2sChatPartyNpc(TimeStamp now, bool right);
  bool c2sEndParty(TimeStamp now);

  PartyRecord& Hold(PartyRecord party);
  void RefreshPop(PartyRecord& party) const;
  const PartySetting& ContentOf(int partyId) const;

  PartyState& state();
  const PartyState& state() const;

  std::map<int, PartyEntry> entries_;
  std::map<int, PartySetting> contents_;
};

}  // namespace perlan::core
