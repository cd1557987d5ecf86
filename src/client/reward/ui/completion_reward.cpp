// The end of a film job, a party or a date: the stars of the rating one by one, the gains, and the invited star or
// friend. Closing it drops the gains into the scene.
#include "client/lbs/lbs.h"
#include "client/lbs/windows.h"
#include "client/reward/ui/screens.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "core/star/star.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Runs the window as a chain: opening lays out the gain lines and sets a timer, the timer shows a
// star, the end of its growth sets the timer for the next, and the last star reveals the amounts
// and the OK button. A grade of zero skips straight to that last step. The lines are worked out
// once, at opening, and their number picks the set of controls from then on. Closing drops the
// gains from the stored arguments, not from the lines, so a change to the adviser or recruit rules
// has to be made in both places.
constexpr Number FIRST_STAR_SECONDS = 0.4;
constexpr Number STAR_GROW_SECONDS = 0.05;
constexpr Number NEXT_STAR_SECONDS = 0.6;
// Bounds the controls in a set and the number of sets alike, so a fourth line would need a fourth
// LINE_SETS entry too.
constexpr int MAX_LINES = 3;

// The layout has one set of controls for each number of lines.
struct LineSet {
  // A set for fewer lines leaves its last entries null, so these arrays may be indexed only below
  // the line count that chose the set.
  std::array<const char*, MAX_LINES> text;
  std::array<const char*, MAX_LINES> image;
  std::array<const char*, MAX_LINES> separator;
  const char* adviser;
  const char* icon;
};

// Ordered by line count: the entry at index 0 serves one line, the one at index 2 serves three.
constexpr std::array<LineSet, MAX_LINES> LINE_SETS{{
    {{"TxtOneReward"}, {"ImgOneReward"}, {"ImgOneLineSeperator"}, "TxtOneAdviserReward", "ImgOneIcon"},
    {{"TxtTwoReward1", "TxtTwoReward2"},
     {"ImgTwoReward1", "ImgTwoReward2"},
     {"ImgTwoLineSeperator1", "ImgTwoLineSeperator2"},
     "TxtTwoAdviserReward",
     "ImgTwoIcon"},
    {{"TxtThreeReward1", "TxtThreeReward2", "TxtThreeReward3"},
     {"ImgThreeReward1", "ImgThreeReward2", "ImgThreeReward3"},
     {"ImgThreeLineSeperator1", "ImgThreeLineSeperator2", "ImgThreeLineSeperator3"},
     "TxtThreeAdviserReward",
     "ImgThreeIcon"},
}};

struct StarControls {
  const char* star;
  const char* light;
  const char* left;
  const char* right;
};

constexpr std::array<StarControls, 5> STARS{{
    {"ImgStar1", "ImgLight1", "ImgLeftAnimStar1", "ImgRightAnimStar1"},
    {"ImgStar2", "ImgLight2", "ImgLeftAnimStar2", "ImgRightAnimStar2"},
    {"ImgStar3", "ImgLight3", "ImgLeftAnimStar3", "ImgRightAnimStar3"},
    {"ImgStar4", "ImgLight4", "ImgLeftAnimStar4", "ImgRightAnimStar4"},
    {"ImgStar5", "ImgLight5", "ImgLeftAnimStar5", "ImgRightAnimStar5"},
}};

struct Look {
  const char* title;
  const char* star;  // followed by the star's number
  const char* icon;
  const char* left;
  const char* right;
};

// Any type other than a party or a date gets the job pictures.
Look LookOf(RewardType type) {
  switch (type) {
    case REWARD_PARTY:
      return {"image/ui/party/complete_reward_text", "image/ui/party/party_star_", "image/ui/party/party_icon",
              "image/ui/common/ani_reward_fly_star_left_party", "image/ui/common/ani_reward_fly_star_right_party"};
    case REWARD_DATE:
      return {"image/ui/date/complete_reward_text", "image/ui/date/date_star_", "image/ui/date/date_icon",
              "image/ui/common/ani_reward_fly_star_left_date", "image/ui/common/ani_reward_fly_star_right_date"};
    default:
      return {"image/ui/common/complete_reward_text", "image/ui/job/job_star_", "image/ui/job/job_icon",
              "image/ui/common/ani_reward_fly_star_left_job", "image/ui/common/ani_reward_fly_star_right_job"};
  }
}

// The value is ready-made text because favour may read as a product, while the bonus stays a
// number so that ShowResult can test it against zero.
struct Line {
  std::string icon;
  std::string value;
  Number bonus = 0;  // shown in green
};

class CompletionRewardScreen final : public Window {
 public:
  using Window::Window;

  void OnOpen(const RewardArgs& args) {
    // Gives back at closing what this opening hid, also in a scene without a player figure (the contest stage).
    hidden_ = !game.Get<Scene>().AreAllNpcHidden();
    // Has to come after the line above: read later, the state would already be hidden and closing
    // would not bring the figures back.
    game.Get<Scene>().HideAllNpc();
    args_ = args;
    const Look look = LookOf(args.nRewardType);
    SetImage("ImgTitle", look.title);
    // Must be filled before ShowAdviserMark and the separators, since set() goes by the number of
    // lines.
    lines_ = Lines();
    ShowAdviserMark(look);
    for (int i = 0; i < Count(lines_); ++i) Show(set().separator[i]);
    Hide("BtnOk");
    OnClick("BtnOk", [this] { Close(); });
    OnClick("BtnPortrait", [this] {
      if (args_.tbInvite && args_.tbInvite->sFriend) {
        game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {*args_.tbInvite->sFriend});
      }
    });
    // Without this case ShowStar would still show one star, because star_ starts at 1.
    if (grade() == 0) {
      ShowResult();
    } else {
      timer_ = SetTimer(FIRST_STAR_SECONDS, [this] { ShowStar(); });
    }
    ShowInvitation();
  }

 private:
  const core::CompletionReward& reward() const { return args_.tbReward; }

  // No lines at all still gives the first set, so the adviser mark has controls to work on; two
  // lines give index 1.
  const LineSet& set() const { return LINE_SETS[std::clamp(Count(lines_), 1, MAX_LINES) - 1]; }
  // The grade comes from the server: no more stars than the layout has.
  int grade() const { return std::clamp(reward().nStar, 0, Count(STARS)); }

  // The push order is the order on screen. Favour goes last, and ShowResult relies on that for its
  // wide label.
  std::vector<Line> Lines() const {
    const core::CompletionReward& r = reward();
    std::vector<Line> lines;
    if (r.nExp) lines.push_back({"image/ui/player/exp_size_1", Text(*r.nExp), r.RecruitExp()});
    if (r.nBoyExp) lines.push_back({"image/ui/player/boy_exp_size_1", Text(*r.nBoyExp)});
    if (r.nGirlExp) lines.push_back({"image/ui/player/girl_exp_size_1", Text(*r.nGirlExp)});
    if (r.nMoney1) {
      const bool adviser = args_.nRewardType == REWARD_JOB && r.nAdviserReward;
      // The bonus is the adviser's share alone, rounded up: 25 money at a rate of 0.5 gives 12.5,
      // shown as +13 next to the 25.
      lines.push_back(
          {"image/ui/player/money1_size_1", Text(*r.nMoney1), adviser ? std::ceil(*r.nMoney1 * *r.nAdviserReward) : 0});
    }
    if (r.nFame) lines.push_back({"image/ui/player/fame_size_1", Text(*r.nFame)});
    if (r.tbFavor) {
      const bool adviser = args_.nRewardType == REWARD_DATE && r.nAdviserReward;
      lines.push_back(
          {"image/ui/star/favor_size_1",
           args_.nAcceleration > 0 ? Text(r.nFavor.value_or(0), "×", 1 + args_.nAcceleration) : Text(r.tbFavor->num),
           adviser ? std::ceil(r.tbFavor->num * *r.nAdviserReward) : 0});
    }
    // Cuts the display only. DropGains reads the reward itself, so a gain without a line still
    // falls into the scene.
    if (Count(lines) > MAX_LINES) lines.resize(MAX_LINES);
    return lines;
  }

  void ShowAdviserMark(const Look& look) const {
    const char* icon = set().icon;
    const char* adviser = set().adviser;
    const std::optional<Number> rate = reward().nAdviserReward;
    // A party shows its plain icon even when a rate is present, as adviser shares apply only to
    // job money and date favour.
    if (!rate || args_.nRewardType == REWARD_PARTY) {
      SetImage(icon, look.icon);
      Hide(adviser);
      return;
    }
    // The rate is a fraction: 0.5 reads 50%.
    SetTxt(adviser, Text(*rate * 100, "%"));
    Show(adviser);
    SetImage(icon, args_.nRewardType == REWARD_JOB ? "image/ui/guild/job_profit_up_icon"
                                                   : "image/ui/guild/date_profit_up_icon");
  }

  void ShowStar() {
    const Look look = LookOf(args_.nRewardType);
    // star_ counts from 1, as the picture and control names do, while the array counts from 0.
    const StarControls& controls = STARS[star_ - 1];
    const auto star = Bind<Image>(controls.star);
    star.SetImage(Text(look.star, star_));
    star.Show();
    star.SetScale(0);
    // Starts from scale zero, and its end callback carries the chain on: without it neither the
    // next star nor the OK button would appear.
    star.ScaleTo(1, 1, STAR_GROW_SECONDS, [this] { OnScaleToEnd(); });
    Show(controls.light);
  }

  // The third star sends sparks both ways: those before it to the left, those after it to the right.
  void OnScaleToEnd() {
    const Look look = LookOf(args_.nRewardType);
    const StarControls& controls = STARS[star_ - 1];
    PlaySfx("audio/sound/sound_reward_star");
    if (star_ >= 3) {
      SetImage(controls.right, look.right);
      Show(controls.right);
    }
    if (star_ <= 3) {
      SetImage(controls.left, look.left);
      Show(controls.left);
    }
    // star_ moves on only here, after the controls of the current star were used. With a grade of
    // 3 it becomes 4 after the third star, which ends the chain.
    if (++star_ > grade()) {
      EndTimer(timer_);
      return ShowResult();
    }
    timer_ = SetTimer(NEXT_STAR_SECONDS, [this] { ShowStar(); });
  }

  void ShowResult() {
    PlaySfx("audio/sound/sound_victory");
    // Only then does the favour line carry both a multiplier and an adviser bonus.
    const bool wide = args_.nRewardType == REWARD_DATE && reward().nAdviserReward && args_.nAcceleration > 0;
    for (int i = 0; i < Count(lines_); ++i) {
      const Line& line = lines_[i];
      std::string text = line.value;
      // A value of 25 with a bonus of 13 reads 25+13, with the second part in green.
      if (line.bonus > 0) text += Text("[div color=#55AD31]+", line.bonus, "[/div]");
      // The favour line of such a date is longer.
      Bind<Label>(wide && i == 2 ? "TxtDateRewardSpecial" : set().text[i]).RichTextSetText(text);
      SetImage(set().image[i], line.icon);
    }
    Show("BtnOk");
  }

  void ShowInvitation() {
    // Parties and dates have no invited guest to show, so the whole block of controls goes.
    if (args_.nRewardType != REWARD_JOB) {
      return Hide("ImgFrame", "ImgPortraitBg", "ImgPortraitFrame", "ImgFame", "ImgFavor", "TxtFame", "TxtFavor",
                  "TxtInvite", "BtnPortrait");
    }
    const std::optional<RewardInvite>& invite = args_.tbInvite;
    SetTxt("TxtFame", invite ? invite->nFame.value_or(0) : 0);
    if (!invite || !invite->nFavor) {
      SetTxt("TxtFavor", "0");
    } else {
      SetTxt("TxtFavor",
             args_.nAcceleration > 0 ? Text(*invite->nFavor, "×", 1 + args_.nAcceleration) : Text(*invite->nFavor));
    }
    // The zeros above are wanted without an invitation too; from here on there is a guest to draw.
    if (!invite) return;
    SetImage("ImgRankRound", Text("image/ui/player/round_rank_", invite->nRank, "_size_1"));
    SetImage("ImgRank", game.Get<Scene>().GetRankImg(invite->nRank));
    if (invite->sFriend) {
      // A friend takes precedence over a star id. The portrait address is not at hand yet, so it
      // is polled for on each frame.
      if (game.Get<Lbs>().QueryPortrait(*invite->sFriend)) EachFrame([this] { AwaitPortrait(); });
    } else if (const core::StarSetting* star =
                   invite->nStarId ? core.Get<core::Star>().GetStarSetting(*invite->nStarId) : nullptr;
               star && !star->pic.empty()) {
      // The button takes four pictures; giving the same one four times keeps the portrait the same
      // throughout.
      Bind<Button>("BtnPortrait").SetImages({star->pic, star->pic, star->pic, star->pic});
    }
  }

  // No value means the answer is still pending, so polling goes on. An empty address is an answer
  // as well: it ends the wait and leaves the layout's picture.
  void AwaitPortrait() {
    if (!awaiting_) return;
    const std::optional<std::string> address = game.Get<Lbs>().GetQueryPortrait();
    if (!address) return;
    // Cleared before the request goes out, so that later frames don't send it again.
    awaiting_ = false;
    if (address->empty()) return;
    // The question mark in the address is a placeholder for the picture size.
    const std::string url = ReplaceAll(*address, "?", game.Get<Ui>().PHOTO_SIZE_TINY);
    game.Get<Client>().RequestGet(url, Keep([this, url](const HttpAnswer& answer) {
                                    if (answer.ok()) Bind<Button>("BtnPortrait").SetImages({url, url, url, url});
                                  }),
                                  {.owner = UIGROUP.name});
  }

  // The figures return before the callback runs, and the gains fall after it. The timer is ended
  // here for a close that comes while a star is still due.
  void OnClose() override {
    if (hidden_) game.Get<Scene>().ShowAllNpc();
    if (args_.fnCallback) args_.fnCallback();
    DropGains();
    EndTimer(timer_);
  }

  // What the rule left on the ground, and no more.
  void DropGains() const {
    // Adviser shares follow the same split as in Lines: money for a job, favour for a date.
    // Recruit experience is added to the player's own experience in one drop.
    const core::CompletionReward& r = reward();
    Scene& scene = game.Get<Scene>();
    if (r.nExp) scene.DropObj(core::PLAYER_DROP_EXP, *r.nExp + r.RecruitExp());
    if (r.nMoney1) {
      scene.DropObj(core::PLAYER_DROP_MONEY1,
                    args_.nRewardType == REWARD_JOB ? r.WithAdviserReward(*r.nMoney1) : *r.nMoney1);
    }
    if (r.nFame) scene.DropObj(core::PLAYER_DROP_FAME, *r.nFame);
    if (r.tbFavor) {
      scene.DropObj(core::PLAYER_DROP_FAVOR, r.tbFavor->id,
                    args_.nRewardType == REWARD_DATE ? r.WithAdviserReward(r.tbFavor->num) : r.tbFavor->num);
    }
    if (r.nBoyExp) scene.DropObj(core::PLAYER_DROP_BABYEXP_BOY, *r.nBoyExp);
    if (r.nGirlExp) scene.DropObj(core::PLAYER_DROP_BABYEXP_GIRL, *r.nGirlExp);
    if (const std::optional<RewardInvite>& invite = args_.tbInvite) {
      if (invite->nExp) scene.DropObj(core::PLAYER_DROP_EXP, *invite->nExp);
      if (invite->nFame) scene.DropObj(core::PLAYER_DROP_FAME, *invite->nFame);
      if (invite->nFavor && invite->nStarId) {
        // The guest's favour is multiplied here: 5 with an acceleration of 1 drops 10. It needs a
        // star id, so a guest without one gets no favour drop.
        scene.DropObj(core::PLAYER_DROP_FAVOR, *invite->nStarId, *invite->nFavor * (1 + args_.nAcceleration));
      }
    }
  }

  RewardArgs args_;
  std::vector<Line> lines_;
  TimerId timer_;
  // The star now due, from 1; one past the grade once the last has been shown.
  int star_ = 1;
  // True only if the figures were visible before this opening, so closing doesn't reveal what
  // something else had hidden.
  bool hidden_ = false;
  bool awaiting_ = true;
};

}  // namespace

void RegisterCompletionReward(Ui& ui) { ui.AddClass<CompletionRewardScreen>(UI_REWARD); }

}  // namespace perlan::client
