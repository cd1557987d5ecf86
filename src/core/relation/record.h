// The player's record of friends and encounters.
#pragma once

namespace perlan::core {

struct RelationState {};

}  // namespace perlan::core
