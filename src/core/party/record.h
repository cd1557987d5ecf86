// The player's record of star parties.
#pragma once

namespace perlan::core {

struct PartyState {};

}  // namespace perlan::core
