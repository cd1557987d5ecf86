/*
 * Reads and updates the party under way and the history of finished ones, both held in the
 * player's party state.
 */
#include "core/me/parties.h"

#include "core/party/record.h"
#include "core/rules.h"

namespace perlan::core {

const PartyRecord* MeParties::GetCurrentParty() const { return Peek(player().party->tbCurrentParty); }

bool MeParties::IsPartyFinished(int partyId) const { return player().party->tbPartyHistory.contains(partyId); }

void MeParties::ClearPartyFinish(int partyId) { player().party->tbPartyHistory.erase(partyId); }

bool MeParties::AddPartyStar(Number amount) {
  Ensure(amount >= 0, "negative party progress");
  std::optional<PartyRecord>& party = player().party->tbCurrentParty;
  // Without a current party the progress is dropped, though a negative amount fails the check
  // above even then.
  if (amount == 0 || !party) return false;
  party->nStar += amount;
  return true;
}

}  // namespace perlan::core
