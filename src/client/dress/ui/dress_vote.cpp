// Two contestants side by side in their contest outfits under the week's theme; a vote for one brings the next pair.
#include "client/avatar/avatar.h"
#include "client/dress/dress.h"
#include "client/dress/ui/screens.h"
#include "client/dress/windows.h"
#include "client/npc/painters.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/dress/constants.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

class DressVoteScreen final : public Window, public DressVoteApi {
 public:
  using Window::Window;

  void OnOpen() {
    pair_.reset();
    painted_ = true;
    game.Get<Scene>().HideAllNpc();
    Bind<Image>("ImgBg").SetScale(game.Get<Ui>().GetSize(true).scale);
    SetTxt("TxtTitle", game.Get<Dress>().GetTheme());
    ShowVotesLeft();
    Bind<AvatarView>("AvtRight").SetScale(-1, 1);
    Hide("PnlLeft", "PnlRight");
    OnClick("BtnVoteLeft", [this] { VoteFor(0); });
    OnClick("BtnVoteRight", [this] { VoteFor(1); });
    OnClick("BtnChange", [this] { NextPair(); });
    CloseOn("BtnReturn");
    if (!TakePair()) game.Get<Dress>().GetVotedPlayer(false);
  }

  void NextPair() override {
    if (TakePair()) return;
    game.Get<Dress>().GetVotedPlayer(true);
    pair_.reset();
  }

 protected:
  void OnRefresh() override {
    if (!pair_) TakePair();
    ShowVotesLeft();
  }

  // The stage is given back even where the scene has no player figure of its own, for which the hiding told nothing.
  void OnClose() override {
    if (!painted_) return;
    game.Get<Scene>().ShowAllNpc();
    left_.Hide();
    right_.Hide();
  }

 private:
  bool TakePair() {
    pair_ = game.Get<Dress>().GetVotedTarget();
    if (!pair_) return false;
    Show("PnlLeft", "PnlRight");
    SetTxt("TxtNameLeft", (*pair_)[0].name);
    SetTxt("TxtNameRight", (*pair_)[1].name);
    const core::Sex sex = core.Get<core::Me>().GetPlayerSex();
    left_.Show(sex, game.Get<Avatar>().WithUnderwear((*pair_)[0].wearing, sex), Shadow::None);
    right_.Show(sex, game.Get<Avatar>().WithUnderwear((*pair_)[1].wearing, sex), Shadow::None);
    return true;
  }

  // A record of an earlier day still holds that day's count.
  void ShowVotesLeft() {
    const CachedDressInfo* info = game.Get<Dress>().GetDressInfo();
    const bool today = info && info->vote_time && Time::CompareDay(*info->vote_time, game.Now()) == 0;
    const int used = today ? info->vote_count : 0;
    if (used == shownUsed_) return;
    shownUsed_ = used;
    constexpr int most = core::DRESS_VOTE_DAILY_MAX_COUNT;
    SetTxt("TxtDesc", Text("今天投票剩余次数：", most - used, "/", most));
  }

  void VoteFor(int side) {
    if (pair_) game.Get<Dress>().DressVote((*pair_)[side].account, true);
  }

  UiPaintNpc left_{game, Bind<AvatarView>("AvtLeft")};
  UiPaintNpc right_{game, Bind<AvatarView>("AvtRight")};
  std::optional<std::array<core::DressContestant, 2>> pair_;
  std::optional<int> shownUsed_;
  bool painted_ = false;
};

}  // namespace

void RegisterDressVote(Ui& ui) { ui.AddClass<DressVoteScreen>(UI_DRESS_VOTE); }

}  // namespace perlan::client
