// The current player's place in an academy.
#pragma once

#include "core/group.h"

namespace perlan::core {

struct GuildMembership;

class MeGuild : public CorePart {
 public:
  using CorePart::CorePart;

  // Null until the save or the server has said something of it.
  const GuildMembership* GetPlayerGuildInfo() const;
};

}  // namespace perlan::core
