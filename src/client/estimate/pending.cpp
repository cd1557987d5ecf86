#include "client/estimate/estimate.h"

namespace perlan::client {

ShootScenes Estimate::GetShootScenes(int) const { return {}; }

std::string Estimate::GetEstimateDesc(int) const { return {}; }

}  // namespace perlan::client
