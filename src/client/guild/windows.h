// The windows of the academy.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_GUILD{"UI_GUILD"};
inline constexpr WindowId<> UI_GUILD_ADVISER{"UI_GUILD_ADVISER"};
inline constexpr WindowId<> UI_GUILD_ADVISER_BAD{"UI_GUILD_ADVISER_BAD"};
inline constexpr WindowId<> UI_GUILD_ADVISER_HISTORY{"UI_GUILD_ADVISER_HISTORY"};
inline constexpr WindowId<> UI_GUILD_ADVISER_ITEM{"UI_GUILD_ADVISER_ITEM"};
inline constexpr WindowId<> UI_GUILD_ADVISER_LADDER{"UI_GUILD_ADVISER_LADDER"};
inline constexpr WindowId<> UI_GUILD_ADVISER_RECORD{"UI_GUILD_ADVISER_RECORD"};
// The shared rename dialog: what is named, and who takes the name.
inline constexpr char TYPE_GUILD[] = "guild";
inline constexpr char TYPE_SUIT[] = "suit";
inline constexpr char TYPE_REMARK[] = "remark";
inline constexpr char TYPE_BESTIE[] = "bestie";
inline constexpr char TYPE_BESTIE_PHOTO[] = "bestie_photo";

struct GuildChangeNameArgs {
  std::string nType = TYPE_GUILD;
  bool bGuildRename = false;  // the academy's free rename is used up
  // With the name and, for the bestie tree, the renames made so far.
  std::function<void(const std::string& name, int renames)> fnCallback;
  std::optional<std::string> sLastName;
};
inline constexpr WindowId<GuildChangeNameArgs> UI_GUILD_CHANGENAME{"UI_GUILD_CHANGENAME"};
inline constexpr WindowId<> UI_GUILD_EXCHANGE_LIST{"UI_GUILD_EXCHANGE_LIST"};
inline constexpr WindowId<> UI_GUILD_HALL{"UI_GUILD_HALL"};
inline constexpr WindowId<> UI_GUILD_HOME{"UI_GUILD_HOME"};
inline constexpr WindowId<> UI_GUILD_MANAGE{"UI_GUILD_MANAGE"};
inline constexpr WindowId<> UI_GUILD_VIEW{"UI_GUILD_VIEW"};
inline constexpr WindowId<> UI_GUILD_WELFARE{"UI_GUILD_WELFARE"};

}  // namespace perlan::client
