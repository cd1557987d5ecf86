// Sharing pictures to outside apps.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/group.h"
#include "core/share/record.h"

namespace perlan::client {

// The picture and text of a shared magazine cover.
struct ShareComment {
  std::string sPic;
  std::optional<std::string> sPicFore;
  std::string sDesc;
};

class Share final : public Group {
 public:
  using Group::Group;

  // One of the theme's comments, chosen at random; nothing for a theme without comments.
  std::optional<ShareComment> GetEstimateComment(int themeId);
  // The game's download link, and the picture of its QR code for a channel.
  std::string ShareUrl() const;
  std::string Get2DCodePath(std::string_view channel) const;
  // Claims the day's next reward of that kind. False once they are used up.
  bool ShareDailyReward(core::ShareKind kind);
};

}  // namespace perlan::client
