/*
 * Exposes the membership inside the live record, for reading only.
 */
#include "core/me/guild.h"

#include "core/guild/record.h"
#include "core/player/player_info.h"

namespace perlan::core {

const GuildMembership* MeGuild::GetPlayerGuildInfo() const { return Peek(player().guild->tbGuildInfo); }

}  // namespace perlan::core
