// The current player's magazine shoots.
#pragma once

#include <map>

#include "core/group.h"

namespace perlan::core {

struct EstimateCount;
struct EstimateHistory;
struct EstimateInfo;
struct EstimateShoot;

class MeShoots : public Rules<MeShoots, CorePart> {
 public:
  using Rules::Rules;

  // The live record, for the shoot rules; null until the first booking or deposit.
  EstimateInfo* GetEstimateInfo();
  const EstimateInfo* GetEstimateInfo() const;
  EstimateInfo& SetEstimateInfo(EstimateInfo info);

  const EstimateShoot* GetCurrentEstimate() const;
  const EstimateCount* GetEstimateCountInfo() const;
  const EstimateHistory* GetEstimateHistory(int themeId) const;
  const std::map<int, EstimateHistory>& GetEstimateHistoryList() const;
  std::optional<int> GetLastEstimateId() const;
  bool IsEstimateDeposit() const;
};

}  // namespace perlan::core
