// The current player's shared pictures, recruitment rewards and fixed-time welfare.
#pragma once

#include "core/group.h"

namespace perlan::core {

struct RecruitInfo;
struct ShareState;

class MeSharing : public Rules<MeSharing, CorePart> {
 public:
  using Rules::Rules;

  const ShareState& GetShareInfo() const;
  const RecruitInfo& GetRecruitInfo() const;
  // The diamonds received from a welfare that was claimed.
  std::optional<Number> GetFixedTimeWelfareInfo(int welfareId) const;
};

}  // namespace perlan::core
