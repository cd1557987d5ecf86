// The player's record of the garden.
#pragma once

namespace perlan::core {

struct GardenState {};

}  // namespace perlan::core
