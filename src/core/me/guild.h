// The current player's place in an academy.
#pragma once

#include "core/group.h"

namespace perlan::core {

struct GuildMembership;

class MeGuild : public Rules<MeGuild, CorePart> {
 public:
  using Rules::Rules;

  // Null until the save or the server has said something of it.
  const GuildMembership* GetPlayerGuildInfo() const;
};

}  // namespace perlan::core
