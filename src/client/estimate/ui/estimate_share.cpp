// Shares a five-star magazine cover, or the player's recruitment invitation, to an outside app. A shared cover earns
// the day's next job share reward.
#include "client/avatar/avatar.h"
#include "client/estimate/ui/screens.h"
#include "client/login/login.h"
#include "client/runtime/client.h"
#include "client/share/share.h"
#include "client/share/ui/share_window.h"
#include "client/ui/screen.h"
#include "common/math.h"
#include "core/estimate/record.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The value of sWnd that turns the cover window into the recruitment invitation.
constexpr std::string_view RECRUIT_OPENER = "UI_RECRUIT";
constexpr std::array<const char*, 2> RECRUIT_SHARE_IMAGE{"image/ui/share/recruit_share_1",
                                                         "image/ui/share/recruit_share_2"};

// Serves two uses, told apart by recruiting_, which OnOpen sets before anything is drawn. The
// picture and text come from comment_, the share itself runs through ShareWindow, and OnShared
// settles the reward.
class EstimateShare final : public ShareWindow {
 public:
  using ShareWindow::ShareWindow;

  void OnOpen(const EstimateShareArgs& args) {
    args_ = args;
    recruiting_ = args.sWnd == RECRUIT_OPENER;
    if (recruiting_) {
      comment_ = {.sPic = Math::Pick(game.random, RECRUIT_SHARE_IMAGE),
                  .sDesc = Text("我在《珀岚》等你！进入游戏后输入我的编号", core.Get<core::Me>().GetAccount(),
                                "接受招募，成为我的直属学妹，一起获得更多成长经验！#珀岚学院#")};
    } else if (args.tbNewsInfo) {
      // A cover without a share comment gets an empty one, so drawing and sharing still have a
      // value to read.
      comment_ = game.Get<Share>().GetEstimateComment(args.tbNewsInfo->nEstimateId).value_or(ShareComment{});
    }
    // The invitation begins with no reward kind, a cover with the daily job share reward.
    BeginShare(recruiting_ ? std::nullopt : std::optional(core::SHARE_DAILY_REWARD_JOB));
    if (!game.Get<Client>().IsNixaOem()) Hide("BtnNixa");
    DrawPicture();
    DrawBonusLine();
    BindTargets();
  }

 private:
  void OnClose() override {
    // Cleared so that the next opening cannot show the last cover's picture or text.
    comment_ = {};
    args_.tbNewsInfo.reset();
  }

  std::string Comment() const override { return comment_.sDesc; }

  // On the maker's own edition a press claims the next job share reward, the invitation's too, and the share goes on.
  std::optional<core::ShareKind> PressClaimKind() const override { return core::SHARE_DAILY_REWARD_JOB; }
  void OnPressClaimed(const core::ShareRewardSetting&, int platform) override { Send(platform); }

  // Relies on comment_ and recruiting_ being set. The invitation shows name, server and account
  // and returns early; a cover goes on to the dressed figure.
  void DrawPicture() {
    SetImage("ImgScreenBg", comment_.sPic);
    if (recruiting_) {
      SetTxt("TxtName", core.Get<core::Me>().GetPlayerName());
      const ZoneInfo* zone = game.Get<Login>().GetZoneInfo();
      SetTxt("TxtServer", Text("服务器：", zone ? zone->name : ""));
      SetTxt("TxtAccount", Text("ID：", core.Get<core::Me>().GetAccount()));
      return;
    }
    const core::EstimateHistory* history =
        args_.tbNewsInfo ? core.Get<core::Me>().GetEstimateHistory(args_.tbNewsInfo->nEstimateId) : nullptr;
    // The cover shows the clothes recorded for that shoot. Without a record, or without a costume
    // in it, the player's present clothes stand in.
    const core::WornList worn = history && history->tbCostume ? *history->tbCostume : core.Get<core::Me>().GetWearing();
    Bind<AvatarView>("AvtPlayer").SetParts(game.Get<Avatar>().GetStaticImageList(worn));
    // Hidden first and shown again only when the record holds a baby costume, so an earlier state
    // of the view does not remain.
    Hide("AvtBaby");
    if (history && history->tbBabyCostume) {
      Bind<AvatarView>("AvtBaby").SetParts(game.Get<Avatar>().GetStaticImageList(*history->tbBabyCostume));
      Show("AvtBaby");
    }
    if (comment_.sPicFore) SetImage("ImgScreenForeBg", *comment_.sPicFore);
  }

  // The reward's pop-up opens once the screen has closed; the invitation stays for another app.
  void OnShared() override {
    if (recruiting_) return;
    const std::optional<RewardRecord> reward = ClaimReward();
    // With no reward to claim the window just closes, without a pop-up.
    if (!reward) return Close();
    DrawBonusLine();
    // The record is copied into the callback and the Ui is held by reference, so the pop-up needs
    // neither the local reward nor this window.
    Close([&ui = game.Get<Ui>(), record = *reward] { ui.OpenWindow(UI_RECVREWARD, {.tbReward = record}); });
  }

  EstimateShareArgs args_;
  bool recruiting_ = false;
  ShareComment comment_;
};

}  // namespace

void RegisterEstimateShare(Ui& ui) { ui.AddClass<EstimateShare>(UI_ESTIMATESHARE); }

}  // namespace perlan::client
