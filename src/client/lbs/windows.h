// The windows of profiles, the album and nearby players.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/ui/window_id.h"
#include "core/player/profile_protocol.h"

namespace perlan::client {

// Player search: the search page by player number, and nearby players.
inline constexpr WindowId<> UI_LBS{"UI_LBS"};

// Another player's card; it never shows the own player.
struct LbsDetailInfoArgs {
  std::string sAccount;
  Callback fnClose;   // after its own close button closed it
  Callback fnChange;  // after a relation changed on it: friend deleted, follow, unfollow, black list
};
inline constexpr WindowId<LbsDetailInfoArgs> UI_LBSDETAILINFO{"UI_LBSDETAILINFO"};

// The own profile.
inline constexpr WindowId<> UI_PERSONALINFO{"UI_PERSONALINFO"};

// Editing the own address, signature, birthday and portrait.
struct ModifyInfoArgs {
  std::optional<std::string> sPortrait;  // a "?" where the size goes
  core::PlayerProfile tbProfile;
  Callback fnCallback;  // at closing, after a save, an upload or a change in the photo viewer
};
inline constexpr WindowId<ModifyInfoArgs> UI_MODIFYINFO{"UI_MODIFYINFO"};

// One photo of the viewer; its position from 1 is the album slot plus 1.
struct PhotoViewEntry {
  std::string sUrl;  // a "?" where the size goes
  bool bPortrait = false;
  bool bAudit = false;
};

// In edit mode, on the own album, a photo can become the portrait or be deleted.
struct PhotoViewArgs {
  bool bEdit = false;
  int nIndex = 1;                      // the photo shown first, from 1
  std::vector<PhotoViewEntry> tbList;  // at least one
  Callback fnCallback;                 // at closing, after a portrait was set or a photo deleted
};
inline constexpr WindowId<PhotoViewArgs> UI_PHOTOVIEW{"UI_PHOTOVIEW"};

}  // namespace perlan::client
