// Shares a five-star magazine cover, or the player's recruitment invitation, to an outside app. A shared cover earns
// the day's next share reward.
#include "client/avatar/avatar.h"
#include "client/estimate/ui/screens.h"
#include "client/login/login.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/share/share.h"
#include "client/share/windows.h"
#include "client/ui/screen.h"
#include "common/math.h"
#include "core/estimate/record.h"
#include "core/me/me.h"
#include "core/share/share.h"
#include "core/view.h"
#include "host/phone.h"

namespace perlan::client {
namespace {

constexpr char SNAPSHOT[] = "share_snapshot.jpg";
constexpr std::string_view RECRUIT_OPENER = "UI_RECRUIT";
constexpr std::array<const char*, 2> RECRUIT_SHARE_IMAGE{"image/ui/share/recruit_share_1",
                                                         "image/ui/share/recruit_share_2"};
enum Platform : int { WECHAT_CHAT, WECHAT_MOMENTS, NIXA, WEIBO };
constexpr Point CODE_IN_MOMENTS{0.2016, 0.1875};
constexpr Point CODE_ELSEWHERE{0.1989, 0.1402};

class EstimateShare final : public Window {
 public:
  using Window::Window;

  void OnOpen(const EstimateShareArgs& args) {
    args_ = args;
    recruiting_ = args.sWnd == RECRUIT_OPENER;
    if (recruiting_) {
      comment_ = {.sPic = Math::Pick(game.random, RECRUIT_SHARE_IMAGE),
                  .sDesc = Text("我在《珀岚》等你！进入游戏后输入我的编号", core.me.GetAccount(),
                                "接受招募，成为我的直属学妹，一起获得更多成长经验！#珀岚学院#")};
    } else if (args.tbNewsInfo) {
      comment_ = game.share.GetEstimateComment(args.tbNewsInfo->nEstimateId).value_or(ShareComment{});
    }
    Hide("ImgShareDeco", "Img2DCode", "ImgHint");
    if (!game.client.IsNixaOem()) Hide("BtnNixa");
    DrawPicture();
    DrawReward();
    CloseOn("BtnClose");
    OnClick("BtnWeChat", [this] { SendTo(WECHAT_CHAT); });
    OnClick("BtnFriend", [this] { SendTo(WECHAT_MOMENTS); });
    OnClick("BtnNixa", [this] { SendTo(NIXA); });
    OnClick("BtnWeibo", [this] { SendTo(WEIBO); });
  }

 private:
  void OnClose() override {
    comment_ = {};
    args_.tbNewsInfo.reset();
  }

  void DrawPicture() {
    SetImage("ImgScreenBg", comment_.sPic);
    if (recruiting_) {
      SetTxt("TxtName", core.me.GetPlayerName());
      const ZoneInfo* zone = game.login.GetZoneInfo();
      SetTxt("TxtServer", Text("服务器：", zone ? zone->name : ""));
      SetTxt("TxtAccount", Text("ID：", core.me.GetAccount()));
      return;
    }
    const core::EstimateHistory* history =
        args_.tbNewsInfo ? core.me.GetEstimateHistory(args_.tbNewsInfo->nEstimateId) : nullptr;
    const core::WornList worn = history && history->tbCostume ? *history->tbCostume : core.me.GetWearing();
    Bind<AvatarView>("AvtPlayer").SetParts(game.avatar.GetStaticImageList(worn));
    Hide("AvtBaby");
    if (history && history->tbBabyCostume) {
      Bind<AvatarView>("AvtBaby").SetParts(game.avatar.GetStaticImageList(*history->tbBabyCostume));
      Show("AvtBaby");
    }
    if (comment_.sPicFore) SetImage("ImgScreenForeBg", *comment_.sPicFore);
  }

  const core::ShareRewardSetting* NextReward() const {
    return recruiting_ ? nullptr : core.share.GetNextDailyReward(core::SHARE_DAILY_REWARD_JOB, game.Now());
  }

  void DrawReward() {
    const core::ShareRewardSetting* reward = NextReward();
    SetVisible("ImgBonus", reward != nullptr);
    if (!reward) return;
    const auto show = [this](std::string_view icon, Number amount) {
      SetImage("ImgBonusType", icon);
      SetTxt("TxtBonusCount", amount);
    };
    if (reward->reward_money1 > 0) return show("image/ui/player/money1_size_2", reward->reward_money1);
    if (reward->reward_money2 > 0) return show("image/ui/player/money2_size_2", reward->reward_money2);
    if (reward->reward_energy > 0) show("image/ui/player/energy_size_2", reward->reward_energy);
  }

  void SendTo(int platform) {
    if (game.client.IsIOSPerlanOem() && game.share.ShareDailyReward(core::SHARE_DAILY_REWARD_JOB)) DrawReward();
    Show("ImgShareDeco", "Img2DCode", "ImgHint");
    SetImage("Img2DCode", Text("image/ui/share/", game.share.Get2DCodePath("")));
    const Image code = Bind<Image>("Img2DCode");
    if (platform == WECHAT_MOMENTS) {
      code.SetPosition(CODE_IN_MOMENTS);
    } else {
      Hide("ImgHint");
      code.SetPosition(CODE_ELSEWHERE);
    }
    Bind<Image>("ImgScreen").Snapshot(SNAPSHOT);
    Hide("ImgShareDeco", "Img2DCode", "ImgHint");
    const std::string text = platform == NIXA ? comment_.sDesc : Text(comment_.sDesc, " ", game.share.ShareUrl());
    const bool handed = game.host.phone.Share(platform, SNAPSHOT, text);
    if (!handed && (platform == WECHAT_CHAT || platform == WECHAT_MOMENTS)) {
      game.ui.Notice("分享失败", "您未安装微信客户端，请先安装");
    }
  }

  void OnRefresh() override {
    const host::ShareStatus status = game.host.phone.GetShareStatus();
    if (status == host::ShareStatus::Pending) return;
    if (status == host::ShareStatus::Failed) return game.ui.Notice("分享信息", "分享失败");
    game.ui.Notice("分享信息", "分享成功", Keep([this] { OnShared(); }));
  }

  void OnShared() {
    if (recruiting_) return;
    const core::ShareRewardSetting* next = NextReward();
    const std::optional<core::ShareRewardSetting> reward = next ? std::optional(*next) : std::nullopt;
    if (!reward || !game.share.ShareDailyReward(core::SHARE_DAILY_REWARD_JOB)) return Close();
    RewardRecord record;
    if (reward->reward_money1 > 0) {
      record.nMoney1 = reward->reward_money1;
    } else if (reward->reward_money2 > 0) {
      record.nMoney2 = reward->reward_money2;
    } else {
      record.nEnergy = reward->reward_energy;
    }
    DrawReward();
    Close([&ui = game.ui, record] { ui.OpenWindow(UI_RECVREWARD, {.tbReward = record}); });
  }

  EstimateShareArgs args_;
  bool recruiting_ = false;
  ShareComment comment_;
};

}  // namespace

void RegisterEstimateShare(Ui& ui) { ui.AddClass<EstimateShare>(UI_ESTIMATESHARE); }

}  // namespace perlan::client
