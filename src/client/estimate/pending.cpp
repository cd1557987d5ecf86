#include "client/estimate/estimate.h"

namespace perlan::client {

ShootScenes Estimate::GetShootScenes(int) const { return {}; }

}  // namespace perlan::client
