// The windows of the academy.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "client/ui/window_id.h"
#include "core/guild/constants.h"

namespace perlan::client {

// The finder, on its ladder (0), search (1) or creation page (2).
class GuildFinderApi {
 public:
  virtual ~GuildFinderApi() = default;
  // A join request for that academy went through.
  virtual void CallBackRefreshLadder(const std::string& guildId) = 0;
};
inline constexpr WindowId<int, GuildFinderApi> UI_GUILD{"UI_GUILD"};

// With the adviser to select.
class GuildAdviserApi {
 public:
  virtual ~GuildAdviserApi() = default;
  virtual void ReloadDate() = 0;
};
inline constexpr WindowId<std::optional<core::AdviserType>, GuildAdviserApi> UI_GUILD_ADVISER{"UI_GUILD_ADVISER"};
inline constexpr WindowId<core::AdviserType> UI_GUILD_ADVISER_BAD{"UI_GUILD_ADVISER_BAD"};
inline constexpr WindowId<core::AdviserType> UI_GUILD_ADVISER_HISTORY{"UI_GUILD_ADVISER_HISTORY"};
// The favour item dialog; the target academy of a lowering.
struct GuildAdviserItemArgs {
  int nItemId = 0;
  core::AdviserType nType = core::ADVISER_REWARD_ESTIMATE;
  std::optional<std::string> sGuildId;
};
inline constexpr WindowId<GuildAdviserItemArgs> UI_GUILD_ADVISER_ITEM{"UI_GUILD_ADVISER_ITEM"};
inline constexpr WindowId<core::AdviserType> UI_GUILD_ADVISER_LADDER{"UI_GUILD_ADVISER_LADDER"};
// The page: 1 the player's own deeds, 2 the academy's, 3 the attacks.
struct GuildAdviserRecordArgs {
  core::AdviserType nType = core::ADVISER_REWARD_ESTIMATE;
  int nPage = 1;
};
inline constexpr WindowId<GuildAdviserRecordArgs> UI_GUILD_ADVISER_RECORD{"UI_GUILD_ADVISER_RECORD"};
// The shared rename dialog: what is named, and who takes the name.
inline constexpr char TYPE_GUILD_NAME[] = "guild";
inline constexpr char TYPE_SUIT[] = "suit";
inline constexpr char TYPE_REMARK[] = "remark";
inline constexpr char TYPE_BESTIE[] = "bestie";
inline constexpr char TYPE_BESTIE_PHOTO[] = "bestie_photo";

struct GuildChangeNameArgs {
  std::string nType = TYPE_GUILD_NAME;
  bool bGuildRename = false;  // the academy's free rename is used up
  // With the name and, for the bestie tree, the renames made so far.
  std::function<void(const std::string& name, int renames)> fnCallback;
  std::optional<std::string> sLastName;
};
inline constexpr WindowId<GuildChangeNameArgs> UI_GUILD_CHANGENAME{"UI_GUILD_CHANGENAME"};
inline constexpr WindowId<> UI_GUILD_EXCHANGE_LIST{"UI_GUILD_EXCHANGE_LIST"};

// The hall's views, and the adviser whose contributions it shows.
enum GuildHallView { SHOW_TYPE_ACTIVE = 1, SHOW_TYPE_WELFARE, SHOW_TYPE_ADVISER };
struct GuildHallArgs {
  int nShowType = SHOW_TYPE_ACTIVE;
  std::optional<core::AdviserType> nType;
  std::string sName;
  bool bTotal = false;
};
inline constexpr WindowId<GuildHallArgs> UI_GUILD_HALL{"UI_GUILD_HALL"};
inline constexpr WindowId<> UI_GUILD_HOME{"UI_GUILD_HOME"};

enum GuildManagePage { PAGE_MANAGE_MEMBER, PAGE_MANAGE_APPPLY };
struct GuildManageArgs {
  int nPage = PAGE_MANAGE_MEMBER;
  int nApplyCount = 0;
};
class GuildManageApi {
 public:
  virtual ~GuildManageApi() = default;
  virtual void UpdateGuildInfo(int page, bool setCurIndex) = 0;
};
inline constexpr WindowId<GuildManageArgs, GuildManageApi> UI_GUILD_MANAGE{"UI_GUILD_MANAGE"};

// The academy's interviews finished today and yesterday.
struct GuildViewArgs {
  int nCount = 0;
  std::optional<int> nYesterdayCount;
};
class GuildViewApi {
 public:
  virtual ~GuildViewApi() = default;
  virtual void UpdateData() = 0;
};
inline constexpr WindowId<GuildViewArgs, GuildViewApi> UI_GUILD_VIEW{"UI_GUILD_VIEW"};
inline constexpr WindowId<> UI_GUILD_WELFARE{"UI_GUILD_WELFARE"};

}  // namespace perlan::client
