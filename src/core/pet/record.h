// The player's record of pets.
#pragma once

namespace perlan::core {

struct PetState {};

}  // namespace perlan::core
