// The windows of sharing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/ui/window_id.h"
#include "core/news/record.h"

namespace perlan::client {

// A five-star magazine cover from its news, or, opened by the recruitment screen, the player's invitation.
struct EstimateShareArgs {
  std::optional<core::NewsRecord> tbNewsInfo;
  std::string sWnd;  // the opener
};
inline constexpr WindowId<EstimateShareArgs> UI_ESTIMATESHARE{"UI_ESTIMATESHARE"};
// A job news, or a date news with its spot's scene and its star.
struct OtherShareArgs {
  core::NewsType nType = core::NEWS_JOB;
  std::optional<int> nJobId;
  std::optional<int> nStarId;
  std::string sScene;
};
inline constexpr WindowId<OtherShareArgs> UI_OTHERSHARE{"UI_OTHERSHARE"};
// The screen to open again when the studio closes, and the outfit slot it showed.
struct ShareArgs {
  std::optional<WindowKey> sLastUI;
  std::optional<int> nSlot;
};
inline constexpr WindowId<ShareArgs> UI_SHARE{"UI_SHARE"};
// The share screen of a share event; `fnShared` runs after a successful share.
struct ShareEventArgs {
  std::string sPicture;
  bool bShowPlayer = false;
  std::string sShareContent;
  Callback fnShared;
};
inline constexpr WindowId<ShareEventArgs> UI_SHARE_EVENT{"UI_SHARE_EVENT"};
// One of the client's own pictures.
struct ShareEvent2Args {
  std::string sImage;
  std::string sShareContent;
  Callback fnShared;
};
inline constexpr WindowId<ShareEvent2Args> UI_SHARE_EVENT2{"UI_SHARE_EVENT2"};
// What a window that can be shared hands the share target: its screenshot file and the text, for a platform (0 WeChat
// chat, 1 WeChat moments, 2 the nixa app, 3 Weibo).
struct ShareContent {
  std::string file;
  std::string text;
};
class ShareSource {
 public:
  virtual ~ShareSource() = default;
  virtual ShareContent GenerateShareContent(std::string_view channel, int platform) = 0;
  // The chooser claimed the next daily reward at a press, on the edition that does so.
  virtual void OnRewardClaimed() {}
};
// The share target chooser; the callback hears whether the share went out.
struct SharePlatformArgs {
  std::shared_ptr<ShareSource> source;
  std::function<void(bool shared)> fnCallback;
};
inline constexpr WindowId<SharePlatformArgs> UI_SHARE_PLATFORM{"UI_SHARE_PLATFORM"};

}  // namespace perlan::client
