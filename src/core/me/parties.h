// The current player's star parties.
#pragma once

#include "core/group.h"

namespace perlan::core {

struct PartyRecord;

class MeParties : public Rules<MeParties, CorePart> {
 public:
  using Rules::Rules;

  const PartyRecord* GetCurrentParty() const;
  // Since the login.
  bool IsPartyFinished(int partyId) const;
  void ClearPartyFinish(int partyId);

  // For picked-up progress.
  bool AddPartyStar(Number amount);
};

}  // namespace perlan::core
