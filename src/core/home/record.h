// The player's record of homes and furniture.
#pragma once

namespace perlan::core {

struct HomeState {};

}  // namespace perlan::core
