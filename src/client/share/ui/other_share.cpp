// Shares a job or date news as a picture: the player, beside the job's invited star or the date's star, on the
// background of a comment picked for that job or spot. Each success of the day earns the next job share reward.
#include "client/avatar/avatar.h"
#include "client/job/job.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/share/share.h"
#include "client/share/ui/screens.h"
#include "client/share/ui/share_window.h"
#include "core/me/me.h"
#include "core/star/star.h"
#include "core/view.h"

namespace perlan::client {
namespace {

class OtherShare final : public ShareWindow {
 public:
  using ShareWindow::ShareWindow;

  void OnOpen(const OtherShareArgs& args) {
    news_ = args;
    if (news_.nType == core::NEWS_DATE) {
      comment_ = game.Get<Share>().GetDateComment(news_.sScene, news_.nStarId.value_or(0));
    } else {
      comment_ = game.Get<Share>().GetJobComment(news_.nJobId.value_or(0), game.Get<Job>().GetJobInvitStar());
    }
    BeginShare(core::SHARE_DAILY_REWARD_JOB);
    if (!game.Get<Client>().IsNixaOem()) Hide("BtnNixa");
    DrawPicture();
    DrawBonusLine();
    BindTargets();
  }

 private:
  void OnClose() override {
    news_ = {};
    comment_ = {};
  }

  std::string Comment() const override { return comment_.sDesc; }

  void DrawPicture() {
    SetImage("ImgScreenBg", comment_.sPic);
    const AvatarView player = Bind<AvatarView>("AvtPlayer");
    player.SetParts(game.Get<Avatar>().GetStaticImageList(core.Get<core::Me>().GetWearing()));
    const AvatarView star = Bind<AvatarView>("AvtStar");
    Hide("AvtStar", "ImgScreenForeBg");
    if (news_.nType == core::NEWS_DATE) {
      const bool sit = comment_.bSit;
      player.PlaceFigure(sit ? pos1_sit : pos1_couple, 1, 1);
      ShowStar(star, news_.nStarId.value_or(0), sit ? pos2_sit : pos2_couple);
      if (comment_.sPicFore) {
        SetImage("ImgScreenForeBg", *comment_.sPicFore);
        Show("ImgScreenForeBg");
      }
      return;
    }
    const std::optional<int> invited = game.Get<Job>().GetJobInvitStar();
    if (!invited) return player.PlaceFigure(pos_single, 1, 1);
    player.PlaceFigure(pos1_couple, 1, 1);
    ShowStar(star, *invited, pos2_couple);
  }

  // From its scene NPC, mirrored.
  void ShowStar(const AvatarView& view, int starId, Point place) {
    const core::StarSetting* setting = core.Get<core::Star>().GetStarSetting(starId);
    const auto npc = setting ? game.Get<Scene>().GetNpc(setting->npcid) : nullptr;
    if (!npc) return;
    if (npc->tbPictures) {
      view.SetClipped({.images = *npc->tbPictures});
    } else {
      view.SetParts(game.Get<Avatar>().GetStaticImageList(npc->tbWearing));
    }
    view.PlaceFigure(place, -1, 1);
    view.Show();
  }

  // The reward's pop-up opens once the screen has closed.
  void OnShared() override {
    const std::optional<RewardRecord> reward = ClaimReward();
    if (!reward) return Close();
    DrawBonusLine();
    Close([&ui = game.Get<Ui>(), record = *reward] { ui.OpenWindow(UI_RECVREWARD, {.tbReward = record}); });
  }

  OtherShareArgs news_;
  ShareComment comment_;
};

}  // namespace

void RegisterOtherShare(Ui& ui) { ui.AddClass<OtherShare>(UI_OTHERSHARE); }

}  // namespace perlan::client
