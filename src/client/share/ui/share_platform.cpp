// The share target chooser, for a window without target buttons of its own: it shares that window's picture and text
// and tells it how the share went. The window claims the reward of a success itself.
#include "client/runtime/client.h"
#include "client/share/share.h"
#include "client/share/ui/screens.h"
#include "client/share/ui/share_window.h"

namespace perlan::client {
namespace {

class ShareTargets final : public ShareWindow {
 public:
  using ShareWindow::ShareWindow;

  void OnOpen(const SharePlatformArgs& args) {
    args_ = args;
    BeginShare(core::SHARE_DAILY_REWARD_SHARE, false);
    if (!game.Get<Client>().IsNixaOem()) CloseUpTargets();
    DrawBonusLine();
    BindTargets();
  }

  // The opener's picture and text.
  ShareContent GenerateShareContent(std::string_view channel, int platform) override {
    return args_.source ? args_.source->GenerateShareContent(channel, platform) : ShareContent{};
  }

 private:
  // Without the Nixa app the three targets and the bonus line close up: each takes the place of the one above.
  void CloseUpTargets() {
    const Point nixa = Bind("BtnNixa").GetPosition();
    const Point weibo = Bind("BtnWeibo").GetPosition();
    Hide("BtnNixa");
    Bind("BtnWeibo").SetPosition(nixa);
    Bind("ImgBonus").SetPosition(weibo);
  }

  std::string Comment() const override { return {}; }

  void OnOutcome(bool shared) override {
    const auto done = args_.fnCallback;
    Close([done, shared] {
      if (done) done(shared);
    });
  }

  void OnPressClaimed(const core::ShareRewardSetting& reward, int platform) override {
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = ShownReward(reward)});
    if (args_.source) args_.source->OnRewardClaimed();
    if (platform != WECHAT_CHAT) Close();
  }

  SharePlatformArgs args_;
};

}  // namespace

void RegisterSharePlatform(Ui& ui) { ui.AddClass<ShareTargets>(UI_SHARE_PLATFORM); }

}  // namespace perlan::client
