/*
 * Gives read access to the player's share, recruitment and welfare records.
 */
#include "core/recruit/record.h"
#include "core/red_envelope/record.h"
#include "core/rules.h"
#include "core/share/record.h"

namespace perlan::core {

const ShareState& MeSharing::GetShareInfo() const { return *player().share; }

const RecruitInfo& MeSharing::GetRecruitInfo() const { return player().recruit->tbRecuitInfo; }

std::optional<Number> MeSharing::GetFixedTimeWelfareInfo(int welfareId) const {
  const Number* diamonds = Find(player().red_envelope->tbFixedTimeWelfare, welfareId);
  // An empty result means no entry for that welfare, which differs from an entry of 0 diamonds.
  return diamonds ? std::optional(*diamonds) : std::nullopt;
}

}  // namespace perlan::core
