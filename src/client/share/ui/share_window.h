// What every share window has: the picture it saves with the QR code and the long-press hint, the text it sends, the
// hand-over to the phone's share and the one read of its outcome, and the bonus line of the next daily share reward.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "client/reward/windows.h"
#include "client/share/windows.h"
#include "client/ui/screen.h"
#include "core/share/record.h"
#include "core/share/settings.h"

namespace perlan::client {

enum SharePlatform : int { WECHAT_CHAT = 0, WECHAT_MOMENTS = 1, NIXA_APP = 2, WEIBO = 3 };

// The one amount that a share reward's pop-up shows: the first there is of cash, diamonds and energy.
RewardRecord ShownReward(const core::ShareRewardSetting& reward);

class ShareWindow : public Window, public ShareSource {
 public:
  using Window::Window;

  ShareContent GenerateShareContent(std::string_view channel, int platform) override;

 protected:
  // At opening. An outcome that no window has read belongs to no share of this one and is dropped. `kind` is the daily
  // reward that this window's shares earn, if any; a window with a picture hides what only the saved picture shows.
  void BeginShare(std::optional<core::ShareKind> kind, bool picture = true);
  std::string snapshot(std::string_view channel, int platform);
  // A target button of the window's own.
  void ShareTo(int platform);
  // The picture and the text handed to the phone's share, whose outcome is read in a later frame.
  void Send(int platform);
  // The four targets' buttons and the close button.
  void BindTargets();
  // Hidden when the day's rewards are used up, or when the window's shares earn none.
  void DrawBonusLine();
  // Claims the next reward: what its pop-up shows, or nothing when none was granted.
  std::optional<RewardRecord> ClaimReward();
  std::optional<core::ShareKind> kind() const { return kind_; }

  // The text before the link.
  virtual std::string Comment() const = 0;
  // The places of the QR code beside the long-press hint and without it.
  virtual std::pair<Point, Point> CodePlaces() const;
  // A finished share of this window's own buttons: by default the box, then OnShared after a success.
  virtual void OnOutcome(bool shared);
  virtual void OnShared() {}
  // On the maker's own edition a press claims the next reward of this kind first, by default the kind of the window's
  // shares; a granted claim ends the press, unless the window sends the share on.
  virtual std::optional<core::ShareKind> PressClaimKind() const { return kind_; }
  virtual void OnPressClaimed(const core::ShareRewardSetting& reward, int platform);

 private:
  void Poll();

  std::optional<core::ShareKind> kind_;
  bool awaiting_ = false;
};

}  // namespace perlan::client
