// The current player's guild.
#pragma once

#include "core/group.h"

namespace perlan::core {

class MeGuild : public CorePart {
 public:
  using CorePart::CorePart;
};

}  // namespace perlan::core
