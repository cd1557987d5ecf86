// The star interviews of the academy: the theme on offer or booked, the interviews left or the cool-down, the
// academy's progress towards the day's reward stars, and yesterday's star reward.
#include "core/view.h"
#include "client/guild/guild.h"
#include "client/guild/ui/screens.h"
#include "client/guild/windows.h"
#include "client/ibshop/windows.h"
#include "client/player/player.h"
#include "client/scene/scene.h"
#include "client/task_guide/task_guide.h"
#include "client/ui/screen.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/activity/constants.h"
#include "core/guild/guild.h"
#include "core/me/me.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

constexpr char STUDIO[] = "studio_live";
constexpr char BOOK_TITLE[] = "预约访谈";
constexpr char LIMIT_REACHED[] = "您今日已达最大购买次数，请明天再参加！";

// The interview counts in args_ come with the opening and stay fixed, while UpdateData reads the
// booking, the theme and the reward state afresh. It redraws everything that depends on them and
// runs at opening, when the cool-down ends, and after a reset or a booking.
class GuildView final : public Window, public GuildViewApi {
 public:
  using Window::Window;

  void OnOpen(const GuildViewArgs& args) {
    args_ = args;
    // Held as a Number so that the division below keeps its fraction.
    const Number last = core::INTERVIEW_REWARD.back().point;
    for (int i = 0; i < Count(core::INTERVIEW_REWARD); ++i) {
      const Control star = Bind<Control>("ImgStar", i + 1);
      const Control bar = Bind<Control>("PrgStar");
      const Point at = bar.GetPosition();
      // The bar's position is taken as its middle, hence the - 0.5: a tier at half the last one's
      // points sits at the centre, and the last tier half a width to the right.
      star.SetPosition({at.x + bar.GetSize().width * (core::INTERVIEW_REWARD[i].point / last - 0.5), at.y});
    }
    UpdateData();
    Hide("ImgViewGuide");
    OnClick("BtnClose", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_GUILD_HOME);
    });
    OnClick("BtnReward", [this] {
      const core::GuildMembership* membership = core.Get<core::Me>().GetPlayerGuildInfo();
      // On the day of joining the player gets a notice and no reward is requested.
      if (membership && membership->tbJoinTime && Time::CompareDay(*membership->tbJoinTime, game.Now()) == 0) {
        return game.Get<Ui>().Notice("学院奖励", "新加入学院的次日才能领取星访谈奖励");
      }
      game.Get<Guild>().GetInterviewReward();
    });
    OnClick("BtnTips", [this] { OpenRewardRules(); });
    OnClick("BtnGuide", [this] {
      game.Get<Ui>().OpenWindow(
          UI_LESSONRULE, {.sTitle = "活跃奖励",
                          .tbContent = {"完成星访谈还可以获得学院徽章，学院徽章可以在学院商店兑换道具。",
                                        "按学院排名，每完成一次星访谈额外获得徽章：第1名25个粉色徽章，第2名25个蓝色徽"
                                        "章，第3名22个蓝色徽章，第4、5名25个黄色徽章，第6至8名22个黄色徽章。",
                                        "加入学院的第二天起才能获得活跃奖励。"}});
    });
    OnClick("BtnOrder", [this] { Book(); });
  }

  void UpdateData() override {
    const core::GuildMembership* membership = core.Get<core::Me>().GetPlayerGuildInfo();
    if (!membership || !membership->sGuildId) return Close();
    // A booked interview keeps its own theme; without one, the theme now on offer is shown, and
    // that is the one Start books.
    const core::InterviewRecord* running = core.Get<core::Guild>().GetCurInterview();
    theme_ = running ? game.Get<Guild>().GetCurThemeInfo(running->nTheme) : game.Get<Guild>().GetCurThemeInfo();
    booked_ = running != nullptr;
    SetTxt("TxtViewTitle", theme_ ? theme_->name : "");
    SetTxt("TxtTipsContent", Text("1.预约后前往“北京-五道口”的“演播室”参加星访谈。\n2.每完成一次星访谈，学院获得",
                                  core::INTERVIEW_REWARD_GUILDEXP, "点学院经验，个人获得",
                                  core::INTERVIEW_REWARD_GUILDMONEY, "学院币，", core::INTERVIEW_REWARD_GUILDACTIVE,
                                  "点活跃度。\n3.7日活跃度只统计最近7天，学员退出学院后当天的活跃度作废。"));

    // The button is first put back to its claimable look, since this method runs repeatedly on the
    // same controls. Then a reward taken today disables it, and one that cannot be had turns it
    // blue without its dot but still clickable.
    const Button reward = Bind<Button>("BtnReward");
    Show("ImgPoint");
    reward.SetEnabled(true);
    reward.SetImages(WithHighlight("image/ui/common/btn_yellow"));
    if (membership->tbRewardTime && Time::CompareDay(*membership->tbRewardTime, game.Now()) == 0) {
      reward.SetEnabled(false);
      reward.SetLabel("已领取");
      Hide("ImgPoint");
    }
    if (!game.Get<Guild>().IsEnableGetReward(args_.nYesterdayCount, *membership)) {
      Hide("ImgPoint");
      reward.SetImages(WithHighlight("image/ui/common/btn_blue"));
    }

    // All three are hidden first, because one of them may be left from the last call and only one
    // may show.
    Hide("CostMoney", "TxtOrder", "TxtOrdered");
    const auto [done, left] = Counts();
    const Number wait = CoolDown();
    const Button order = Bind<Button>("BtnOrder");
    if (!booked_) {
      order.SetEnabled(true);
      // The cool-down goes before the count: even with free interviews left, the button then
      // offers the paid reset.
      if (wait > 0) {
        ShowPrice(core::CANCEL_INTERVIEW_CD_MONEY2, "重置");
      } else if (left > 0) {
        Show("TxtOrder");
      } else {
        // The argument is the number of the extra interview about to be bought: with all free ones
        // done it is 1, with two more done it is 3.
        ShowPrice(core.Get<core::Guild>().GetBuyExtraInterviewSetting(done - core::DAILY_INTERVIEW_NUM + 1), "预约");
      }
    } else {
      Show("TxtOrdered");
      order.SetEnabled(false);
    }
    // Stops the timer of an earlier call; otherwise each update during a cool-down would add
    // another.
    EndTimer(timer_);
    if (wait > 0) {
      // Writes the time at once instead of leaving the old text up until the first tick.
      ShowCountdown();
      timer_ = SetTimer(1, [this] { return ShowCountdown(); });
    } else {
      SetTxt("TxtLeftCount", Text("今日剩余次数：", left, "/", core::DAILY_INTERVIEW_NUM));
    }

    const int count = args_.nCount;
    // Relies on tiers in rising order of points. With tiers at 10 and 20 and a count of 12, the
    // first star is lit, the text says 8 are missing for the second, and the loop stops there.
    for (int i = 0; i < Count(core::INTERVIEW_REWARD); ++i) {
      const core::InterviewRewardTier& tier = core::INTERVIEW_REWARD[i];
      if (count < tier.point) {
        SetTxt("TxtFinishProgress",
               Text("学院目前完成:", count, "次    距离", i + 1, "星奖励还差:", tier.point - count, "次"));
        break;
      }
      SetImage(Text("ImgStar", i + 1), "image/ui/stage/stage_score_star");
      if (i + 1 == Count(core::INTERVIEW_REWARD)) {
        SetTxt("TxtFinishProgress", "祝贺全体学员已达成四星目标，最高奖励属于你们！");
      }
    }
    // The cast avoids an integer division, which would give 0 for any count below the last tier;
    // min holds the bar at full beyond it.
    Bind<Progress>("PrgStar").SetProgress(std::min<Number>(1, count / Number(core::INTERVIEW_REWARD.back().point)));
  }

 private:
  // The timer's callback captures this window, so it must not outlive it.
  void OnClose() override { EndTimer(timer_); }

  void OnRefresh() override {
    const bool guide = game.Get<TaskGuide>().GetGuideInterviewStatus();
    // Touches the control only when the status changes. guideShown_ starts as false, which matches
    // the Hide in OnOpen.
    if (guide != guideShown_) {
      guideShown_ = guide;
      SetVisible("ImgViewGuide", guide);
    }
  }

  // The interviews done today and the free ones left.
  std::pair<int, int> Counts() const {
    const core::InterviewInfo* info = core.Get<core::Guild>().GetInterviewInfo();
    // nDailyNum belongs to the day of the last interview, so a number left from an earlier day
    // counts as 0.
    const int done =
        info && info->tbLastTime && Time::CompareDay(*info->tbLastTime, game.Now()) == 0 ? info->nDailyNum : 0;
    // Bought interviews push done above the free number, so the difference is held at 0.
    return {done, std::max(0, core::DAILY_INTERVIEW_NUM - done)};
  }

  // It runs on from the last booking, also past midnight.
  Number CoolDown() const {
    const core::InterviewInfo* info = core.Get<core::Guild>().GetInterviewInfo();
    if (!info || info->bIgnoreCD || !info->tbLastTime) return 0;
    // With a cool-down of 600 seconds and 150 gone, 450 are left; once it has run out the result
    // stays 0.
    return std::max<Number>(0, core::INTERVIEW_CD_TIME - Time::CalcTimeStampDiff(game.Now(), *info->tbLastTime));
  }

  void ShowPrice(Number price, const char* word) {
    Show("CostMoney");
    SetTxt("TxtMoneyNum", price);
    SetTxt("TxtBuy", word);
  }

  bool ShowCountdown() {
    const Number left = CoolDown();
    if (left <= 0) {
      // The cool-down is over, so the price and the button change as well as this text; UpdateData
      // redraws them all and finds a wait of 0, so it starts no new timer.
      UpdateData();
      return false;
    }
    // Whole seconds, for the format: 125 gives 02:05. Minutes are not carried into hours, so 3700
    // gives 61:40.
    const int seconds = static_cast<int>(left);
    SetTxt("TxtLeftCount", Text("冷却时间：", Format("%02d:%02d", seconds / 60, seconds % 60)));
    return true;
  }

  void OpenRewardRules() {
    std::vector<std::string> lines = {"1.星级进度条显示的是学院当天完成星访谈的总次数。",
                                      "2.完成指定次数的星访谈可以点亮星星，星星越多奖励越好，每次只能领取一种奖励。",
                                      "3.奖励在次日早上8点结算，需当天领取，新加入的学员不能领取前一天的奖励。"};
    for (const core::InterviewRewardTier& tier : core::INTERVIEW_REWARD) {
      lines.push_back(Text(tier.star, "星奖励：", tier.guildmoney, "学院币，", tier.energy, "点体力"));
    }
    game.Get<Ui>().OpenWindow(UI_LESSONRULE, {.sTitle = "奖励说明", .tbContent = lines});
  }

  void Book() {
    if (booked_) return game.Get<Ui>().Notice(BOOK_TITLE, "已经预约，请前往“北京-五道口”的“演播室”参加星访谈");
    // Worked out again at the click, since time has passed since the window was drawn.
    const auto [done, left] = Counts();
    const Number wait = CoolDown();
    // Stays empty for a free interview, which skips the money check.
    std::optional<Number> price;
    if (wait > 0) {
      price = core::CANCEL_INTERVIEW_CD_MONEY2;
    } else if (left <= 0) {
      price = core.Get<core::Guild>().GetBuyExtraInterviewSetting(done - core::DAILY_INTERVIEW_NUM + 1);
    }
    if (price && !game.Get<Player>().CheckMoney(0, *price)) return;
    // The day's ceiling is the free interviews plus the extra ones of the player's VIP level: with
    // 3 free and 2 extra, a fifth can still be booked and a sixth cannot.
    const bool more = done < core::DAILY_INTERVIEW_NUM + core.Get<core::Vip>().GetOwnVipSetting().max_extra_interview;
    const bool fullVip = core.Get<core::Me>().GetBaseAttrib().nVipLevel == core::PLAYER_VIP_MAX;
    // This branch only lifts the cool-down; the player books with another click.
    if (wait > 0) {
      if (fullVip && !more) return game.Get<Ui>().Notice("重置时间", LIMIT_REACHED);
      if (game.Get<Guild>().CancelInterviewCd()) {
        game.Get<Ui>().Notice("重置时间", "重置成功，现在可以预约访谈!");
        UpdateData();
      }
      return;
    }
    if (!more) {
      if (fullVip) return game.Get<Ui>().Notice(BOOK_TITLE, LIMIT_REACHED);
      // The callback captures the game and not this window, as it needs nothing else.
      return game.Get<Ui>().Confirm(BOOK_TITLE, "购买星访谈次数不足，充值提升会员等级继续购买！", {"充值", "取消"},
                                    [&game = game] { game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2}); });
    }
    if (left > 0) return Start();
    // Here there is no cool-down and no free interview left, so price was set above and can be
    // read. The difference in the text is the number already bought today, 0 for the first.
    game.Get<Ui>().Confirm(
        BOOK_TITLE,
        Text("是否花费", *price, "钻石，开始一次星访谈？（今天已购买", done - core::DAILY_INTERVIEW_NUM, "次）"),
        Keep([this] { Start(); }));
  }

  void Start() {
    // Without a theme, or when the booking is not made, the window stays as it was.
    if (!theme_ || !game.Get<Guild>().StartInterview(theme_->id)) return;
    constexpr char BOOKED[] = "预约成功，请前往“北京-五道口”的“演播室”参加星访谈";
    if (game.Get<Scene>().GetCurrentScene() == STUDIO) {
      game.Get<Ui>().Notice(BOOK_TITLE, BOOKED, Keep([this] { Close(); }));
    } else {
      game.Get<Ui>().MsgBox(
          BOOK_TITLE, BOOKED,
          {.nType = MB_OKCANCEL, .tbLabel = {"前往", "取消"}, .fnCallback = Keep([this](int button) {
                                                                // The reference is copied to a local before Close,
                                                                // so that loading the scene no longer goes through
                                                                // the window.
                                                                Game& owner = game;
                                                                Close();
                                                                if (button == 1) owner.Get<Scene>().LoadScene(STUDIO);
                                                              })});
    }
    UpdateData();
  }

  GuildViewArgs args_;
  std::optional<core::InterviewTheme> theme_;
  bool booked_ = false;
  bool guideShown_ = false;
  TimerId timer_;
};

}  // namespace

void RegisterGuildView(Ui& ui) { ui.AddClass<GuildView>(UI_GUILD_VIEW); }

}  // namespace perlan::client
