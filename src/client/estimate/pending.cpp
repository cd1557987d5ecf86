/*
 * Answers with empty values whatever the arguments: no shoot scenes, a refused outfit and an empty
 * description.
 */
#include "client/estimate/estimate.h"

namespace perlan::client {

ShootScenes Estimate::GetShootScenes(int) const { return {}; }

bool Estimate::DoEstimate(const std::optional<std::vector<int>>&, const std::optional<std::vector<int>>&) {
  return false;
}

std::string Estimate::GetEstimateDesc(int) const { return {}; }

}  // namespace perlan::client
