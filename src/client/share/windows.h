// The windows of sharing.
#pragma once

#include <optional>
#include <string>

#include "client/ui/window_id.h"
#include "core/news/record.h"

namespace perlan::client {

// A five-star magazine cover from its news, or, opened by the recruitment screen, the player's invitation.
struct EstimateShareArgs {
  std::optional<core::NewsRecord> tbNewsInfo;
  std::string sWnd;  // the opener
};
inline constexpr WindowId<EstimateShareArgs> UI_ESTIMATESHARE{"UI_ESTIMATESHARE"};
inline constexpr WindowId<> UI_OTHERSHARE{"UI_OTHERSHARE"};
// The screen to open again when the studio closes, and the outfit slot it showed.
struct ShareArgs {
  std::optional<WindowKey> sLastUI;
  std::optional<int> nSlot;
};
inline constexpr WindowId<ShareArgs> UI_SHARE{"UI_SHARE"};
inline constexpr WindowId<> UI_SHARE_EVENT{"UI_SHARE_EVENT"};
inline constexpr WindowId<> UI_SHARE_EVENT2{"UI_SHARE_EVENT2"};
inline constexpr WindowId<> UI_SHARE_PLATFORM{"UI_SHARE_PLATFORM"};

}  // namespace perlan::client
