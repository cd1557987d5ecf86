// The event page's picture shown large, and the picture that celebrates a free order, which can be shared.
#include <array>

#include "client/activity/ui/screens.h"
#include "client/activity/windows.h"
#include "client/game.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/share/share.h"
#include "client/share/windows.h"
#include "client/ui/screen.h"
#include "common/math.h"
#include "core/share/share.h"
#include "core/view.h"
#include "host/config.h"

namespace perlan::client {
namespace {

// Shows two kinds of picture window. EventImage turns and frames an event's picture by the preset
// of its kind. FreeOrderImage celebrates a free order and hands itself to the share chooser as the
// source of the content: GenerateShareContent takes a snapshot with the share decorations briefly
// visible and adds the text. The result comes back through OnShared, and a success leads by way of
// a notice to the claim. ShowBonus draws the icon again whenever the next daily reward may have
// changed.
struct ZoomPreset {
  Number degrees = 0;
  Number width = 0;
  Number height = 0;
};
// By kind: the cover page, the picture pages, the banner page.
constexpr std::array<ZoomPreset, 3> ZOOM_PRESETS{{
    {90, 0.97900390625, 0.96549479166666663},
    {90, 1.071857884987, 0.9790933098591549},
    {0, 0.98, 0.93},
}};

constexpr std::array<std::string_view, 3> RECHARGE_FREE_IMAGE_LIST{
    "image/ui/activity/recharge_free_1", "image/ui/activity/recharge_free_2", "image/ui/activity/recharge_free_3"};
constexpr std::string_view SNAPSHOT = "share_snapshot.jpg";
constexpr int MOMENTS = 1;
constexpr int NIXA_APP = 2;

// The continue button covers the whole screen.
void CoverScreen(const Window& window, Game& game) {
  // The width follows the screen's width factor, with the height fixed at 1.
  window.Bind("BtnContinue").SetSize({game.Get<Ui>().GetWidthFactor(), 1});
}

class EventImage final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const EventImageArgs& args) {
    // Kinds count from 1, so kind 3 takes the last preset, which has no rotation and a frame of
    // 0.98 by 0.93. Kinds 0 and 4 are refused before the array is read.
    if (args.nKind < 1 || args.nKind > Count(ZOOM_PRESETS)) return false;
    const ZoomPreset& preset = ZOOM_PRESETS[args.nKind - 1];
    CoverScreen(*this, game);
    const Image picture = Bind<Image>("ImgShow");
    picture.SetImage(args.sImage);
    picture.SetRotation(preset.degrees);
    Bind("ImgFrame").SetSize({preset.width, preset.height});
    CloseOn("BtnContinue");
    return true;
  }
};

class FreeOrderImage final : public Window, public ShareSource {
 public:
  using Window::Window;

  void OnOpen(const FreeOrderArgs& args) {
    then_ = args.fnCallback;
    // These parts belong to the shared picture only; snapshot shows them for the moment it needs
    // them.
    Hide("ImgShareDeco", "Img2DCode", "ImgHint");
    CoverScreen(*this, game);
    SetImage("ImgShow", Math::Pick(game.random, RECHARGE_FREE_IMAGE_LIST));
    ShowBonus();
    // The opener's callback goes along with this close. The camera button leaves the window open
    // and does not run it.
    OnClick("BtnContinue", [this] { Close(then_); });
    OnClick("BtnCamera", [this] {
      // The chooser gets a shared pointer to this very window, so the source lives on while the
      // chooser holds it.
      game.Get<Ui>().OpenWindow(UI_SHARE_PLATFORM,
                                {.source = std::dynamic_pointer_cast<ShareSource>(shared_from_this()),
                                 .fnCallback = Keep([this](bool shared) { OnShared(shared); })});
    });
  }

  ShareContent GenerateShareContent(std::string_view channel, int platform) override {
    std::string text = "我正在#珀岚学院#享受免费买买买的活动，快来和我一起享受肆意购物的快乐吧~ ";
    // The download addresses are added for each platform value except NIXA_APP.
    if (platform != NIXA_APP) {
      text += Text(" 安卓手机下载链接：", game.Get<Share>().ShareUrl(), " 苹果手机下载链接：",
                   game.host.config.edition.iphone_download_url);
    }
    return {snapshot(channel, platform), std::move(text)};
  }

  // On the maker's own edition the chooser claims the reward at the press.
  void OnRewardClaimed() override { ShowBonus(); }

 private:
  std::string snapshot(std::string_view channel, int platform) {
    // Everything has to be in place before the snapshot is taken and is hidden again after it;
    // otherwise the player would go on seeing the share decorations.
    Show("ImgShareDeco", "Img2DCode", "ImgHint");
    SetImage("Img2DCode", Text("image/ui/share/", game.Get<Share>().Get2DCodePath(channel)));
    if (platform == MOMENTS) {
      // For MOMENTS the hint stays visible and the code has its own position. For other platforms
      // the hint is hidden and the code moves.
      Bind("Img2DCode").SetPosition({0.1571969696969697, 0.1875});
    } else {
      Hide("ImgHint");
      Bind("Img2DCode").SetPosition({0.14015151515151514, 0.14015151515151514});
    }
    Bind("ImgScreen").Snapshot(SNAPSHOT);
    Hide("ImgShareDeco", "Img2DCode", "ImgHint");
    return std::string(SNAPSHOT);
  }

  // The icon of the first kind that the next share reward gives.
  void ShowBonus() {
    const core::ShareRewardSetting* next =
        core.Get<core::Share>().GetNextDailyReward(core::SHARE_DAILY_REWARD_SHARE, game.Now());
    // No next reward hides the background, and the icon is not touched.
    SetVisible("ImgShareRewardBg", next != nullptr);
    if (!next) return;
    // The order decides: with money1 at 0, money2 at 5 and energy at 10, the money2 icon shows. If
    // none is above zero, the icon stays as it was.
    if (next->reward_money1 > 0) {
      SetImage("ImgReward", "image/ui/player/money1_size_2");
    } else if (next->reward_money2 > 0) {
      SetImage("ImgReward", "image/ui/player/money2_size_2");
    } else if (next->reward_energy > 0) {
      SetImage("ImgReward", "image/ui/player/energy_size_2");
    }
  }

  void OnShared(bool shared) {
    // Done before the result is looked at, since on this edition the reward may have been claimed
    // at the press even if the share then failed.
    if (game.Get<Client>().IsIOSPerlanOem()) ShowBonus();
    if (!shared) return game.Get<Ui>().Notice("分享信息", "分享失败");
    game.Get<Ui>().Notice("分享信息", "分享成功", Keep([this] { ClaimShareReward(); }));
  }

  // Only the first amount shows, though the claim gives them all.
  void ClaimShareReward() {
    const core::ShareRewardSetting* next =
        core.Get<core::Share>().GetNextDailyReward(core::SHARE_DAILY_REWARD_SHARE, game.Now());
    // Copied before the claim, since afterwards the next reward may be another row and the window
    // must show the one just claimed.
    const std::optional<core::ShareRewardSetting> row = next ? std::optional(*next) : std::nullopt;
    if (row && game.Get<Share>().ShareDailyReward(core::SHARE_DAILY_REWARD_SHARE)) {
      RewardRecord reward;
      if (row->reward_money1 > 0) {
        reward.nMoney1 = row->reward_money1;
      } else if (row->reward_money2 > 0) {
        reward.nMoney2 = row->reward_money2;
      } else {
        reward.nEnergy = row->reward_energy;
      }
      game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = reward});
    }
    // Runs whether or not a claim went through, so the icon matches what can still be earned.
    ShowBonus();
  }

  Callback then_;
};

}  // namespace

void RegisterEventImages(Ui& ui) {
  ui.AddClass<EventImage>(UI_EVENT_IMAGE);
  ui.AddClass<FreeOrderImage>(UI_EVENT_IMAGE2);
}

}  // namespace perlan::client
