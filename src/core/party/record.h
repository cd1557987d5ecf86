// The player's record of star parties.
#pragma once

#include <optional>
#include <set>

#include "core/shared/bubbles.h"

namespace perlan::core {

// Counts as finished once any party is, for the tasks that name none.
inline constexpr int ANY_PARTY = 0;

// The running party. It has bubbles while a group is open, none while an NPC's talk is due, and neither group nor
// event once it only waits for its end.
struct PartyRecord {
  int nPartyId = 0;
  std::optional<int> nStarId;  // the host
  Number nStar = 0;            // the progress picked up
  Number nMaxStar = 0;
  std::optional<int> nGroup;  // open or last finished
  std::optional<int> nEvent;  // due or last held
  std::optional<PopMap> tbPop;

  void Describe(Fields& io);
};

struct PartyState {
  std::optional<PartyRecord> tbCurrentParty;
  std::set<int> tbPartyHistory;  // ended since the login
};

}  // namespace perlan::core
