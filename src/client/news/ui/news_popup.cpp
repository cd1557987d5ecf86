// The news pop-up: the anchor slides in and reads one news page by page, and the last page's button takes its reward;
// a news worth showing off also offers the way to share it.
#include "client/job/job.h"
#include "client/news/news.h"
#include "client/news/ui/screens.h"
#include "client/news/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/share/windows.h"
#include "client/ui/screen.h"
#include "core/baby/record.h"
#include "core/me/me.h"
#include "core/news/protocol.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The flicker that points at the dialog is prepared only when both the guide step and the scene
// match.
constexpr int NEWS_GUIDE_STEP = 12;
constexpr char NEWS_GUIDE_SCENE[] = "sh_nanjing_road";

// Chosen once in OnOpen; the header, the reward text and the button all follow it, so they speak
// of the same reward.
enum class RewardKind { Fans, Exp, Fame };

// The background slides in, ShowDialog starts the first page, and each click on the dialog brings
// the next. The last page reveals the buttons; Confirm or Flaunt then settles the news through
// Handle, and the slide out ends in Close. OnClose hands the turn back to News.
class NewsPopup final : public Window {
 public:
  using Window::Window;

  void OnOpen(const NewsArgs& args) {
    news_ = args.tbNews;
    then_ = args.fnCallback;
    rest_.reset();
    // Fans come before experience, and fame is what remains: fans 0, exp 120 and fame 5 show
    // experience. Fame is therefore also the kind of a news without any reward, and code for it
    // must expect 0.
    reward_ = news_.nFans > 0 ? RewardKind::Fans : news_.nExp > 0 ? RewardKind::Exp : RewardKind::Fame;
    // Has to be known before any control is bound below, because share_ selects which of the two
    // dialog frames is used.
    share_ = IsShareable();
    ShowHeader();

    Hide(share_ ? "WndDialogFrame" : "WndDialogFrameShare");
    const Control frame = Bind(share_ ? "WndDialogFrameShare" : "WndDialogFrame");
    frame.SetScale(0.1);
    frame.ScaleTo(1, 1, 0.4);
    Bind("ImgNewsBg").MoveAlong({{{0.88, 0}, 0.2}, {{1.0, 0}, 0.05}}, [this] { ShowDialog(); });
    PlaySfx("audio/sound/sound_news");
    // Paired with the reset in OnClose.
    game.Get<Ui>().SetExclusiveWindowShowed(true);
    if (core.Get<core::Me>().GetGuideInfo() == NEWS_GUIDE_STEP &&
        game.Get<Scene>().GetCurrentScene() == NEWS_GUIDE_SCENE) {
      guideTimer_ = SetTimer(2, [this] {
        Show("ImgGuideFlicker");
        return false;
      });
    }

    OnClick("BtnDialogBg", [this] { TurnPage(true); });
    OnClick("BtnDialogShareBg", [this] { TurnPage(false); });
    OnClick("BtnOk", [this] { Confirm(); });
    OnClick("BtnShareOk", [this] { Confirm(); });
    OnClick("BtnFlaunt", [this] { Flaunt(); });
  }

 protected:
  // However it closes: a news closed before it was confirmed stays and airs again.
  void OnClose() override {
    // The window may close before the flicker is due, so the timer is ended here.
    EndTimer(guideTimer_);
    game.Get<News>().CloseNews();
    game.Get<Ui>().SetExclusiveWindowShowed(false);
  }

 private:
  // A job needs a setting that allows sharing, and a date needs at least 3 stars: 2 or a missing
  // count gives the plain layout.
  bool IsShareable() const {
    switch (news_.nType) {
      case core::NEWS_JOB: {
        const JobDesc* desc = news_.nJobId ? game.Get<Job>().GetJobDesc(*news_.nJobId) : nullptr;
        return desc && desc->can_share;
      }
      case core::NEWS_ESTIMATE:
        return true;
      case core::NEWS_DATE:
        return news_.nStar.value_or(0) >= 3;
      default:
        return false;
    }
  }

  // Shows the player's standing before the reward; ShowAfterReward later draws the bar with the
  // reward added. A maximum of 0 gives an empty bar instead of a division by zero.
  void ShowHeader() const {
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    switch (reward_) {
      case RewardKind::Fans: {
        const core::BabyAttrib* baby =
            news_.nBabySex ? core.Get<core::Me>().GetBabyBaseAttrib(*news_.nBabySex) : nullptr;
        Show("ImgFans");
        Hide("ImgProgressBg");
        Bind<Label>("TxtFans").RichTextSetText(
            Text(baby ? baby->nFans : 0, "[div color=#55AD31]+", news_.nFans, "[/div]"));
        return;
      }
      case RewardKind::Exp:
        Show("ImgLevel", "PrgExp");
        SetTxt("TxtLevel", base.nLevel);
        Bind<Progress>("PrgExp").SetProgress(base.nMaxExp > 0 ? base.nExp / base.nMaxExp : 0);
        return;
      case RewardKind::Fame: {
        Show("ImgRank", "PrgFame");
        SetImage("ImgRank", game.Get<Scene>().GetRankImg(base.nRank, 2));
        const Progress fame = Bind<Progress>("PrgFame");
        // An auditor gets the bar of rank 1 whatever the real rank is.
        fame.SetImage(Text("image/ui/player/rank_", core.Get<core::Me>().IsAuditor() ? 1 : base.nRank, "_prg_9sprite"));
        fame.SetProgress(base.nMaxFame > 0 ? base.nCurFame / base.nMaxFame : 0);
        return;
      }
    }
  }

  Label Dialog() const { return Bind<Label>(share_ ? "TxtShareDialog" : "TxtDialog"); }

  // The end of the anchor's move in.
  void ShowDialog() {
    Show(share_ ? "BtnDialogShareBg" : "BtnDialogBg");
    const Label dialog = Dialog();
    dialog.Show();
    dialog.SetOpacity(0);
    dialog.SetPagedTxt(news_.sContent, [this](std::optional<std::string> rest) { OnTextPageNext(std::move(rest)); });
    dialog.FadeIn(0.5);
    SetTxt("TxtTitle", news_.sTitle);
    Bind("ImgNewsText").FadeIn(0.4);
    const Image star = Bind<Image>("ImgFlyStar");
    star.SetImage("image/ui/news/news_star_ani");
    star.Show();
    star.PlayOnce();
  }

  void TurnPage(bool plain) {
    // rest_ is empty until the current page has reported back and again after the last page, so
    // clicks at those times do nothing.
    if (!rest_) return;
    if (plain) Hide("ImgGuideFlicker");
    // Emptying rest_ before the new page starts keeps a quick second click from turning the same
    // page twice, and leaves it free for the callback to fill.
    Dialog().SetPagedTxt(*std::exchange(rest_, std::nullopt),
                         [this](std::optional<std::string> rest) { OnTextPageNext(std::move(rest)); });
  }

  // Runs once per page with the text still to come, or nothing after the last. A text of three
  // pages thus takes two clicks, and the third call passes the early return and shows the reward
  // and the buttons.
  void OnTextPageNext(std::optional<std::string> rest) {
    rest_ = std::move(rest);
    const char* next = share_ ? "ImgShareNext" : "ImgNext";
    if (rest_) return Show(next);
    Hide(next);
    // Blanked first, because ShowRewardText writes nothing when the fame is 0.
    SetTxt("TxtAdd", " ");
    if (share_) {
      Show("ImgBtnFlauntBg", "ImgBtnShareBg");
      ShowRewardText();
    } else {
      Show("ImgBtnBg");
    }
    ShowAfterReward();
    ShowRewardButton();
  }

  void ShowRewardText() const {
    const Label add = Bind<Label>("TxtAdd");
    switch (reward_) {
      case RewardKind::Fans:
        return add.SetTxt(Text("粉丝 +", news_.nFans));
      case RewardKind::Exp:
        if (news_.nRecruitExp > 0) {
          return add.RichTextSetText(Text("经验 +", news_.nExp, "[div color=#55AD31]+", news_.nRecruitExp, "[/div]"));
        }
        return add.SetTxt(Text("经验 +", news_.nExp));
      case RewardKind::Fame:
        if (news_.nFame > 0) add.SetTxt(Text("名望 +", news_.nFame));
        return;
    }
  }

  // The recruitment experience is not in the bar.
  void ShowAfterReward() const {
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    const Progress bar = Bind<Progress>("PrgNew");
    // Goes by the amounts and not by reward_: 40 of 100 experience and a reward of 30 draw 70 of
    // 100. Fame has its turn if there is no experience to add or no maximum for it.
    if (news_.nExp > 0 && base.nMaxExp > 0) {
      bar.Show();
      bar.SetProgress((base.nExp + news_.nExp) / base.nMaxExp);
    } else if (news_.nFame > 0 && base.nMaxFame > 0) {
      bar.Show();
      bar.SetProgress((base.nCurFame + news_.nFame) / base.nMaxFame);
    } else {
      bar.Hide();
    }
  }

  // A news without reward keeps the layout's label.
  void ShowRewardButton() const {
    const Button ok = Bind<Button>("BtnOk");
    const Label rich = Bind<Label>("TxtBtnOk");
    // Two labels share the button: the rich one is needed for the coloured recruitment part.
    // Whichever is not in use is blanked so that the texts don't lie over each other.
    rich.SetTxt(" ");
    if (reward_ == RewardKind::Fans) {
      ok.SetLabel(Text("粉丝 +", news_.nFans));
    } else if (reward_ == RewardKind::Exp && news_.nRecruitExp > 0) {
      ok.SetLabel(" ");
      rich.RichTextSetText(Text("经验 +", news_.nExp, "[div color=#1E90FF]+", news_.nRecruitExp, "[/div]"));
    } else if (reward_ == RewardKind::Exp) {
      ok.SetLabel(Text("经验 +", news_.nExp));
    } else if (news_.nFame > 0) {
      ok.SetLabel(Text("名望 +", news_.nFame));
    }
    ok.Show();
  }

  // The rule grants the reward and removes the news; the academy news only marks the day.
  bool Handle() {
    // The buttons can still be pressed while the window slides out. Only the first press gets
    // true, so the deletion is sent and the callback run once.
    if (std::exchange(handled_, true)) return false;
    if (news_.nType == core::NEWS_GUILD) {
      game.Get<News>().SaveLastGuildNewsTime();
    } else if (news_.nNewsIdx) {
      game.Get<Client>().PostSync(core::action::DEL_NEWS, *news_.nNewsIdx);
    }
    if (then_) then_();
    return true;
  }

  void HideDialog() {
    Hide("WndDialogFrame", "WndDialogFrameShare", "TxtTitle");
    Bind("ImgNewsText").FadeOut(0.3);
    // Close waits for the end of the move, so the next news can't air while this one is still
    // sliding out.
    Bind("ImgNewsBg").MoveAlong({{{0.88, 0}, 0.05}, {{1.515625, 0}, 0.2}}, [this] { Close(); });
  }

  void Confirm() {
    if (Handle()) HideDialog();
  }

  // Showing off confirms the news too, whatever becomes of the share.
  void Flaunt() {
    // Handle comes first, so a second press neither deletes again nor opens another share window.
    if (!Handle()) return;
    HideDialog();
    if (news_.nType == core::NEWS_ESTIMATE) {
      // The share window takes a news record, so one is put together from the popup with just the
      // type, the shoot and the stars.
      core::NewsRecord record{
          .nType = core::NEWS_ESTIMATE, .nEstimateId = news_.nEstimateId.value_or(0), .nStar = news_.nStar.value_or(0)};
      game.Get<Ui>().OpenWindow(UI_ESTIMATESHARE, {.tbNewsInfo = std::move(record), .sWnd = std::string(UI_NEWS.name)});
    } else {
      game.Get<Ui>().OpenWindow(
          UI_OTHERSHARE,
          {.nType = news_.nType, .nJobId = news_.nJobId, .nStarId = news_.nStarId, .sScene = news_.sScene});
    }
  }

  UiNewsRecord news_;
  Callback then_;
  std::optional<std::string> rest_;
  RewardKind reward_ = RewardKind::Fame;
  bool share_ = false;
  bool handled_ = false;
  TimerId guideTimer_;
};

}  // namespace

// Ties the class to the id that News::OnRefresh opens.
void RegisterNewsScreens(Ui& ui) { ui.AddClass<NewsPopup>(UI_NEWS); }

}  // namespace perlan::client
