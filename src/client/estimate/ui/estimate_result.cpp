// The result of a magazine shoot: its stars one by one, the art director's mood, a comment, the rewards and the
// adviser's bonus. Closing it ends the shoot in the studio and drops the rewards there.
#include "client/estimate/estimate.h"
#include "client/estimate/ui/screens.h"
#include "client/estimate/windows.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "common/math.h"

namespace perlan::client {
namespace {

// Each later star waits 0.6 seconds after the one before has finished growing. The second
// therefore starts at about 0.4 + 0.05 + 0.6 = 1.05 seconds, the fifth at about 3.
constexpr Number FIRST_STAR_SECONDS = 0.4;
constexpr Number NEXT_STAR_SECONDS = 0.6;
constexpr Number STAR_SCALE_SECONDS = 0.05;
constexpr Number FRAME_SCALE_SECONDS = 0.4;

// Pairs an amount with its icon. The amount is a pointer to a member, so FillRewards can read any
// reward in one loop, in the order of the table.
struct RewardKind {
  Number core::EstimateReward::*amount;
  const char* icon;
};
constexpr std::array<RewardKind, 4> REWARD_KINDS{{
    {&core::EstimateReward::nMoney1, "image/ui/player/money1_size_2"},
    {&core::EstimateReward::nMoney2, "image/ui/player/money2_size_2"},
    {&core::EstimateReward::nFame, "image/ui/player/fame_size_2"},
    {&core::EstimateReward::nEnergy, "image/ui/player/energy_size_2"},
}};

// Five stars or more make the director happy, three and four leave him neutral, fewer make him
// unhappy.
std::string_view Mood(int stars) {
  if (stars >= 5) return "image/ui/estimate/role_happy";
  return stars >= 3 ? "image/ui/estimate/role_normal" : "image/ui/estimate/role_unhappy";
}

// Runs as a chain: OnOpen starts the first timer, ShowStar lets a star grow, OnStarScaled starts
// the next timer or, after the last star, reveals comment, rewards and button. next_ carries the
// number of the current star through the chain.
class EstimateResult final : public Window {
 public:
  using Window::Window;

  void OnOpen(const EstimateResultArgs& args) {
    // Kept as a member because the timers, FillRewards and OnClose need it long after this call
    // has returned.
    args_ = args;
    next_ = 1;
    // Gives back at closing what this opening hid, also in a scene without a player figure (the contest stage).
    npcHidden_ = !game.Get<Scene>().AreAllNpcHidden();
    game.Get<Scene>().HideAllNpc();
    firstStar_ = SetTimer(FIRST_STAR_SECONDS, [this] { ShowStar(); });
    SetImage("ImgDirector", Mood(args_.tbReward.nStar));
    // The comment is chosen now but its label is shown only after the last star. With no comments
    // for this star count the label's text is left alone.
    if (const std::vector<std::string>* comments = game.Get<Estimate>().GetCommentSetting(args_.tbReward.nStar);
        comments && !comments->empty()) {
      SetTxt("TxtEstimate", Math::Pick(game.random, *comments));
    }
    if (const std::optional<Number> rate = args_.tbReward.nAdviserReward) {
      Show("ImgBelong", "TxtAdviserReward");
      // The rate is a fraction: 0.25 is shown as 25%.
      SetTxt("TxtAdviserReward", Text(*rate * 100, "%"));
    }
    CloseOn("BtnOk");
  }

 private:
  void ShowStar() {
    const Image star = Bind<Image>("ImgStar", next_);
    star.Show();
    star.ScaleTo(1, 1, STAR_SCALE_SECONDS, Keep([this] { OnStarScaled(); }));
  }

  void OnStarScaled() {
    PlaySfx("audio/sound/sound_reward_star");
    // Stars 1 and 2 get the left animation, stars 4 and 5 the right one, and star 3 gets both.
    if (next_ >= 3) {
      Bind<Image>("ImgRightAnimStar", next_).SetImage("image/ui/common/ani_reward_fly_star_right");
      Show(Text("ImgRightAnimStar", next_));
    }
    if (next_ <= 3) {
      Bind<Image>("ImgLeftAnimStar", next_).SetImage("image/ui/common/ani_reward_fly_star_left");
      Show(Text("ImgLeftAnimStar", next_));
    }
    // Counts up before comparing. With three stars, next_ becomes 4 after the third, the test
    // fails and the closing part runs.
    if (++next_ <= args_.tbReward.nStar) {
      EndTimer(nextStar_);
      nextStar_ = SetTimer(NEXT_STAR_SECONDS, [this] { ShowStar(); });
      return;
    }
    PlaySfx("audio/sound/sound_victory");
    EndTimer(nextStar_);
    const Image frame = Bind<Image>("ImgTextFrame");
    frame.Show();
    // The comment appears only when its frame has reached full size.
    frame.ScaleTo(1, 1, FRAME_SCALE_SECONDS, Keep([this] { Show("TxtEstimate"); }));
    FillRewards();
    Show("BtnOk");
  }

  // Fills one row for each reward above zero. The layout has row sets for one, two or three kinds.
  void FillRewards() {
    const core::EstimateReward& reward = args_.tbReward;
    std::vector<const RewardKind*> kinds;
    for (const RewardKind& kind : REWARD_KINDS) {
      if (reward.*kind.amount > 0) kinds.push_back(&kind);
    }
    if (kinds.empty() || kinds.size() > 3) return;
    const std::vector<std::string> rows =
        kinds.size() == 1   ? std::vector<std::string>{"ThreeReward2"}
        : kinds.size() == 2 ? std::vector<std::string>{"TwoReward1", "TwoReward2"}
                            : std::vector<std::string>{"ThreeReward1", "ThreeReward2", "ThreeReward3"};
    for (size_t row = 0; row < kinds.size(); ++row) {
      const RewardKind& kind = *kinds[row];
      SetImage(Text("Img", rows[row]), kind.icon);
      Show(Text("Img", rows[row]), Text("Txt", rows[row]));
      std::string text = Text(reward.*kind.amount);
      // The adviser's bonus is a share of the fame, rounded up: 25 fame at 0.1 gives 2.5, shown as
      // +3. It is added as separate white text, and only on the fame row.
      const Number bonus = reward.nAdviserReward ? std::ceil(reward.nFame * *reward.nAdviserReward) : 0;
      if (kind.amount == &core::EstimateReward::nFame && bonus > 0)
        text += Text("[div color=#FFFFFF]+", bonus, "[/div]");
      Bind<Label>(Text("Txt", rows[row])).RichTextSetText(text);
    }
    if (reward.nMoney2 > 0) {
      SetTxt("TxtTips", Text("（首次获得", reward.nStar, "星评价，获得额外钻石奖励）"));
      Show("TxtTips");
    }
  }

  // The rules dropped the rewards when the shoot ended; this shows them on the ground.
  void OnClose() override {
    if (npcHidden_) game.Get<Scene>().ShowAllNpc();
    // The callback runs before the drops, so whatever the opener does at the end of the shoot
    // comes first.
    if (args_.fnCallback) args_.fnCallback();
    const core::EstimateReward& reward = args_.tbReward;
    Scene& scene = game.Get<Scene>();
    scene.DropObj(core::PLAYER_DROP_MONEY1, reward.nMoney1);
    scene.DropObj(core::PLAYER_DROP_MONEY2, reward.nMoney2);
    scene.DropObj(core::PLAYER_DROP_FAME, reward.FameWithBonus());
    scene.DropObj(core::PLAYER_DROP_ENERGY, reward.nEnergy);
    // Both timers are ended so that no star is started on a closed window.
    EndTimer(firstStar_);
    EndTimer(nextStar_);
  }

  EstimateResultArgs args_;
  int next_ = 1;
  TimerId firstStar_;
  TimerId nextStar_;
  bool npcHidden_ = false;
};

}  // namespace

void RegisterEstimateResult(Ui& ui) { ui.AddClass<EstimateResult>(UI_ESTIMATE); }

// The one call that makes the booking, result and share windows known to the interface.
void RegisterEstimateScreens(Ui& ui) {
  RegisterOrderEstimate(ui);
  RegisterEstimateResult(ui);
  RegisterEstimateShare(ui);
}

}  // namespace perlan::client
