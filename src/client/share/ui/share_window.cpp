/*
 * Carries a share from the button to its reward for the windows derived from ShareWindow.
 * BeginShare has to run first, as it sets the reward kind and starts the polling. ShareTo may
 * claim a reward at the press; otherwise Send saves the picture, joins the text, hands both to the
 * phone and sets awaiting_. Poll then waits for an outcome that is no longer pending and passes it
 * to OnOutcome, whose default leads a success to OnShared.
 */
#include "client/share/ui/share_window.h"

#include "client/runtime/client.h"
#include "client/share/share.h"
#include "host/phone.h"

namespace perlan::client {
namespace {

constexpr char SNAPSHOT[] = "share_snapshot.jpg";
constexpr Point CODE_BY_HINT{0.2016, 0.1875};
constexpr Point CODE_ALONE{0.1989, 0.1402};

}  // namespace

// With money1 at 0, money2 at 5 and energy at 10, only nMoney2 is set, to 5. DrawBonusLine tests
// in the same order, so the line and the pop-up agree.
RewardRecord ShownReward(const core::ShareRewardSetting& reward) {
  RewardRecord record;
  if (reward.reward_money1 > 0) {
    record.nMoney1 = reward.reward_money1;
  } else if (reward.reward_money2 > 0) {
    record.nMoney2 = reward.reward_money2;
  } else {
    record.nEnergy = reward.reward_energy;
  }
  return record;
}

void ShareWindow::BeginShare(std::optional<core::ShareKind> kind, bool picture) {
  kind_ = kind;
  game.host.phone.GetShareStatus();
  if (picture) Hide("ImgShareDeco", "Img2DCode", "ImgHint");
  EachFrame([this] { Poll(); });
}

std::pair<Point, Point> ShareWindow::CodePlaces() const { return {CODE_BY_HINT, CODE_ALONE}; }

std::string ShareWindow::snapshot(std::string_view channel, int platform) {
  // These parts appear only while the snapshot is taken and are hidden again right after it.
  Show("ImgShareDeco", "Img2DCode", "ImgHint");
  SetImage("Img2DCode", Text("image/ui/share/", game.Get<Share>().Get2DCodePath(channel)));
  const auto [byHint, alone] = CodePlaces();
  if (platform == WECHAT_MOMENTS) {
    Bind("Img2DCode").SetPosition(byHint);
  } else {
    Hide("ImgHint");
    Bind("Img2DCode").SetPosition(alone);
  }
  Bind("ImgScreen").Snapshot(SNAPSHOT);
  Hide("ImgShareDeco", "Img2DCode", "ImgHint");
  return SNAPSHOT;
}

ShareContent ShareWindow::GenerateShareContent(std::string_view channel, int platform) {
  std::string file = snapshot(channel, platform);
  const std::string comment = Comment();
  // The Nixa app gets the bare comment; the other platforms get it followed by a space and the
  // link.
  return {std::move(file), platform == NIXA_APP ? comment : Text(comment, " ", game.Get<Share>().ShareUrl())};
}

void ShareWindow::ShareTo(int platform) {
  const std::optional<core::ShareKind> claim = PressClaimKind();
  if (claim && game.Get<Client>().IsIOSPerlanOem()) {
    // Read before the claim, because afterwards the next reward would already be the following
    // one.
    const std::optional<core::ShareRewardSetting> next = game.Get<Share>().GetNextDailyReward(*claim);
    if (next && game.Get<Share>().ShareDailyReward(*claim)) {
      DrawBonusLine();
      return OnPressClaimed(*next, platform);
    }
  }
  Send(platform);
}

void ShareWindow::Send(int platform) {
  const ShareContent content = GenerateShareContent("", platform);
  // Drops an outcome left from before, which Poll would otherwise take for this share's.
  game.host.phone.GetShareStatus();
  if (game.host.phone.Share(platform, content.file, content.text)) {
    awaiting_ = true;
  } else if (platform == WECHAT_CHAT || platform == WECHAT_MOMENTS) {
    game.Get<Ui>().Notice("分享失败", "您未安装微信客户端，请先安装");
  }
}

void ShareWindow::BindTargets() {
  CloseOn("BtnClose");
  OnClick("BtnWeChat", [this] { ShareTo(WECHAT_CHAT); });
  OnClick("BtnFriend", [this] { ShareTo(WECHAT_MOMENTS); });
  OnClick("BtnNixa", [this] { ShareTo(NIXA_APP); });
  OnClick("BtnWeibo", [this] { ShareTo(WEIBO); });
}

void ShareWindow::OnPressClaimed(const core::ShareRewardSetting&, int) { Close(); }

void ShareWindow::Poll() {
  if (!awaiting_) return;
  const host::ShareStatus status = game.host.phone.GetShareStatus();
  if (status == host::ShareStatus::Pending) return;
  // Cleared before the handler runs: a share started from within it sets the flag again, and
  // clearing it later would lose that outcome.
  awaiting_ = false;
  OnOutcome(status == host::ShareStatus::Shared);
}

void ShareWindow::OnOutcome(bool shared) {
  if (!shared) return game.Get<Ui>().Notice("分享信息", "分享失败");
  game.Get<Ui>().Notice("分享信息", "分享成功", Keep([this] { OnShared(); }));
}

void ShareWindow::DrawBonusLine() {
  const std::optional<core::ShareRewardSetting> reward =
      kind_ ? game.Get<Share>().GetNextDailyReward(*kind_) : std::nullopt;
  SetVisible("ImgBonus", reward.has_value());
  if (!reward) return;
  const auto show = [this](std::string_view icon, Number amount) {
    SetImage("ImgBonusType", icon);
    SetTxt("TxtBonusCount", amount);
  };
  if (reward->reward_money1 > 0) return show("image/ui/player/money1_size_2", reward->reward_money1);
  if (reward->reward_money2 > 0) return show("image/ui/player/money2_size_2", reward->reward_money2);
  show("image/ui/player/energy_size_2", reward->reward_energy);
}

std::optional<RewardRecord> ShareWindow::ClaimReward() {
  const std::optional<core::ShareRewardSetting> next =
      kind_ ? game.Get<Share>().GetNextDailyReward(*kind_) : std::nullopt;
  // Without a kind, next is empty and the test stops before kind_ is dereferenced.
  if (!next || !game.Get<Share>().ShareDailyReward(*kind_)) return {};
  return ShownReward(*next);
}

}  // namespace perlan::client
