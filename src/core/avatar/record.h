// The player's record of costumes and outfits.
#pragma once

namespace perlan::core {

struct AvatarState {};

}  // namespace perlan::core
