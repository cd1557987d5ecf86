// The current player's party coins, and the marks that the party club keeps for a day.
#pragma once

#include <string>
#include <string_view>

#include "base/lists.h"
#include "core/group.h"

namespace perlan::core {

class MeBee : public Rules<MeBee, CorePart> {
 public:
  using Rules::Rules;

  // The members whose figures the player has chosen to show in the venue: every mark, today's, or one of today's.
  const TextMap<TimeStamp>& GetBeeShow() const;
  TextMap<TimeStamp> GetBeeShow(TimeStamp now) const;
  bool GetBeeShow(TimeStamp now, std::string_view account) const;
  // Without a time the mark is removed; with one, the marks of other days go too.
  void SetBeeShow(std::optional<TimeStamp> time, const std::string& account);

  int GetBeeCoin() const;
  void AddBeeCoin(int count);
  // Takes nothing when there are too few.
  void CostBeeCoin(int count);

  // A venue is open to the player only on the day of joining its party.
  bool InvalidBeeScene(TimeStamp now) const;
};

}  // namespace perlan::core
