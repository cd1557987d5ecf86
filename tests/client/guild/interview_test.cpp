#include <map>

#include "client/guild/guild.h"
#include "client/guild/windows.h"
#include "client/ibshop/windows.h"
#include "client/main_screen/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "common/time.h"
#include "core/guild/guild.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// 23:50 UTC, ten minutes before the day turns.
constexpr TimeStamp BEFORE_MIDNIGHT{START_TIME.week, START_TIME.msec + (21 * 3600 + 50 * 60) * 1000};

class Interviews : public Journey {
 protected:
  explicit Interviews(TimeStamp now = START_TIME) : Journey({.now = now}) {}

  // A student of the sample academy.
  void Join() {
    Login(PastGuideSave(R"({"base": {"level": 20}})"));
    ui().CloseOtherWindow();
    Settle();
    ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild("903001"));
    Settle();
    CloseBox();
  }
  void OpenView() { Open(UI_GUILD_VIEW, {.nCount = 12, .nYesterdayCount = 26}); }
  const core::InterviewRecord* Running() const { return core().Get<core::Guild>().GetCurInterview(); }

  // Answers with the first answer of each step, touching the star again for each talk, who speaks it.
  void TalkToTheEnd() {
    for (int touches = 0; Running() && touches < 20; ++touches) {
      Tap("npc/5");
      // The talk is the host's, not that of the photographer beside him.
      if (IsOpen(UI_CHAT)) EXPECT_EQ(TextOf(UI_LEFTBAR, "TxtNpcName"), "主持人大鹏");
      while (IsOpen(UI_CHAT) && Running()) {
        const core::InterviewStep* step = core().Get<core::Guild>().GetInterviewStep(*Running());
        ASSERT_TRUE(step);
        fameAnswered += step->answer[0].rewardfame;
        if (const auto& item = step->answer[0].rewarditem; item && item->count > 0) {
          itemsHeld.try_emplace(item->id, core().Get<core::Me>().GetItemCount(item->id));
          itemsAnswered[item->id] += item->count;
        }
        Tap(step->answer[0].txt);
      }
    }
  }

  Number fameAnswered = 0;           // that the answers given dropped
  std::map<int, int> itemsAnswered;  // by item
  std::map<int, int> itemsHeld;      // before the first answer that brought each
};

// The theme offered stays until one is booked; asking about a theme that no row has keeps it.
TEST_F(Interviews, TheOfferedThemeStaysUntilOneIsBooked) {
  std::string themes = "id,name\n";
  for (int id = 1; id <= 20; ++id) themes += Text(id, ",主题", id, "\n");
  files.Override("/common/guild/themelist.csv", themes);
  Join();
  const std::optional<core::InterviewTheme> offered = game().Get<Guild>().GetCurThemeInfo();
  ASSERT_TRUE(offered);
  EXPECT_EQ(game().Get<Guild>().GetCurThemeInfo()->id, offered->id);
  EXPECT_FALSE(game().Get<Guild>().GetCurThemeInfo(999));
  EXPECT_EQ(game().Get<Guild>().GetCurThemeInfo()->id, offered->id);
  const int booked = offered->id % 20 + 1;
  EXPECT_EQ(game().Get<Guild>().GetCurThemeInfo(booked)->name, Text("主题", booked));
}

TEST_F(Interviews, BookedTalkedToItsFinishAndRewardedThenTheCoolDownIsReset) {
  Join();
  OpenView();
  EXPECT_TRUE(At(UI_GUILD_VIEW, "TxtOrder").IsVisible());
  EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtLeftCount"), "今日剩余次数：2/2");
  EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtFinishProgress"), "学院目前完成:12次    距离2星奖励还差:13次");
  Tap("BtnOrder");
  EXPECT_EQ(BoxText(), "预约成功，请前往“北京-五道口”的“演播室”参加星访谈");
  Tap("前往");
  Wait({.seconds = 5});
  EXPECT_FALSE(IsOpen(UI_GUILD_VIEW));
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "studio_live");
  ASSERT_TRUE(Running() && Running()->tbTalkList);
  // The star waits with the interview's mark above her.
  const auto marked = [this] {
    return std::ranges::count_if(host.scenes.things, [](const auto& entry) {
      return entry.second.bubble == "image/scene/obj/img_interview_icon" && entry.second.bubbleVisible;
    });
  };
  EXPECT_EQ(marked(), 1);

  const Number money = core().Get<core::Guild>().GetGuildMoney();
  const int badges = core().Get<core::Me>().GetItemCount(core::ADVISER_REWARD_ITEM);
  const Number fame = base().nFame;
  TalkToTheEnd();
  EXPECT_FALSE(Running());
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(core().Get<core::Guild>().GetGuildMoney() - money, core::INTERVIEW_REWARD_GUILDMONEY);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(core::ADVISER_REWARD_ITEM) - badges, 25);
  ui().CloseOtherWindow();
  // The answers' fame and items lie on the ground, to be picked up.
  ASSERT_GT(fameAnswered, 0);
  Tap("drops");
  EXPECT_EQ(base().nFame - fame, fameAnswered);
  ASSERT_FALSE(itemsAnswered.empty()) << "the answers given bring items";
  for (const auto& [item, count] : itemsAnswered)
    EXPECT_EQ(core().Get<core::Me>().GetItemCount(item) - itemsHeld[item], count) << item;

  // The cool-down is reset for diamonds; then the second free interview is booked.
  OpenView();
  EXPECT_TRUE(At(UI_GUILD_VIEW, "CostMoney").IsVisible());
  EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtBuy"), "重置");
  EXPECT_THAT(TextOf(UI_GUILD_VIEW, "TxtLeftCount"), HasSubstr("冷却时间：2"));
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Tap("BtnOrder");
  EXPECT_EQ(CloseBox(), "重置成功，现在可以预约访谈!");
  EXPECT_EQ(diamonds - base().nMoney2 - base().nMoney3, core::CANCEL_INTERVIEW_CD_MONEY2);
  EXPECT_TRUE(At(UI_GUILD_VIEW, "TxtOrder").IsVisible());
  EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtLeftCount"), "今日剩余次数：1/2");
  // In the studio already, the box has its one button and leads nowhere.
  Tap("BtnOrder");
  EXPECT_EQ(CloseBox(), "预约成功，请前往“北京-五道口”的“演播室”参加星访谈");
  EXPECT_FALSE(IsOpen(UI_GUILD_VIEW));
  EXPECT_TRUE(Running());
}

// A speed-up of the academy coins, however small, adds its share to the reward that an interview's end shows.
TEST_F(Interviews, ASmallSpeedUpOfTheCoinsShowsItsExtraShare) {
  Join();
  const TimeStamp now = game().Now();
  OnBoth([now](core::Core& side) {
    side.Get<core::Me>().AddAcceleration(core::PLAYER_ACCELERATION_REWARD_GUILD_MONEY,
                                         core::PLAYER_ACCELERATION_SOURCE_PORTION, 0.5, Time::AddTime(now, {.days = 1}),
                                         now);
  });
  OpenView();
  Tap("BtnOrder");
  Tap("前往");
  Wait({.seconds = 5});
  const Number money = core().Get<core::Guild>().GetGuildMoney();
  TalkToTheEnd();
  std::vector<std::string> shown;
  for (int taps = 0; IsOpen(UI_RECVREWARD) && taps < 10; ++taps) {
    shown.push_back(TextOf(UI_RECVREWARD, "TxtDesc"));
    Tap("UI_RECVREWARD.BtnOk");
  }
  EXPECT_THAT(shown, testing::Contains("学院币×20"));
  EXPECT_THAT(shown, testing::Contains("额外奖励学院币×10"));
  EXPECT_EQ(core().Get<core::Guild>().GetGuildMoney() - money, 30);
}

// An answer row that still shows after the interview ended, its last answer given meanwhile, does nothing.
TEST_F(Interviews, AnAnswerLeftFromAnEndedInterviewDoesNothing) {
  Join();
  OpenView();
  Tap("BtnOrder");
  Tap("前往");
  Wait({.seconds = 5});
  ASSERT_TRUE(Running());
  Tap("npc/5");
  ASSERT_TRUE(IsOpen(UI_CHAT));
  for (int answers = 0; Running() && answers < 20; ++answers) {
    const core::InterviewRecord& interview = *Running();
    ASSERT_TRUE(game().Get<Guild>().SelectDialog(
        1, interview.nIndex + core().Get<core::Guild>().InterviewDialogNum(interview, 1)));
    Settle();
  }
  ASSERT_FALSE(Running());
  ASSERT_TRUE(IsOpen(UI_CHAT));
  const size_t sent = Sent("do_interview").size();
  ui().OnMessage({.window = std::string(UI_CHAT.name), .control = "BtnSelect1"});
  Settle();
  EXPECT_TRUE(IsOpen(UI_CHAT)) << "the dialog stays as it was";
  EXPECT_EQ(Sent("do_interview").size(), sent);
}

// An answer that the rules refuse closes the talk with nothing sent or dropped, and the star's mark comes back.
TEST_F(Interviews, ARefusedAnswerClosesTheTalkAndBringsTheMarkBack) {
  Join();
  OpenView();
  Tap("BtnOrder");
  Tap("前往");
  Wait({.seconds = 5});
  ASSERT_TRUE(Running());
  Tap("npc/5");
  ASSERT_TRUE(IsOpen(UI_CHAT));
  Tolerate("before the last action");
  OnBoth([this](core::Core& side) {
    side.Get<core::Me>().GetPlayer()->tbLastActionTime = Time::AddTime(game().Now(), {.seconds = 5});
  });
  const size_t sent = Sent("do_interview").size();
  const size_t lying = host.scenes.rewards.size();
  Tap(core().Get<core::Guild>().GetInterviewStep(*Running())->answer[0].txt);
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_EQ(Sent("do_interview").size(), sent);
  EXPECT_EQ(host.scenes.rewards.size(), lying);
  EXPECT_EQ(std::ranges::count_if(host.scenes.things,
                                  [](const auto& entry) {
                                    return entry.second.bubble == "image/scene/obj/img_interview_icon" &&
                                           entry.second.bubbleVisible;
                                  }),
            1);
}

// While the server's answer to the last talk's finish is awaited, and after it, the star's mark stays away.
TEST_F(Interviews, TheMarkStaysAwayWhileTheFinishIsAwaitedAndAfterIt) {
  Join();
  OpenView();
  Tap("BtnOrder");
  Tap("前往");
  Wait({.seconds = 5});
  ASSERT_TRUE(Running());
  const auto marked = [this] {
    return std::ranges::count_if(host.scenes.things, [](const auto& entry) {
      return entry.second.bubble == "image/scene/obj/img_interview_icon" && entry.second.bubbleVisible;
    });
  };
  // The first answer of every step, up to the one that finishes the last talk.
  for (int taps = 0; taps < 40; ++taps) {
    if (!IsOpen(UI_CHAT)) Tap("npc/5");
    ASSERT_TRUE(IsOpen(UI_CHAT));
    const core::InterviewRecord& interview = *Running();
    const bool finishing =
        interview.nIndex + core().Get<core::Guild>().InterviewDialogNum(interview, 1) > core::MAX_TALK_IN_INTERVIEW;
    if (finishing) host.link.lag = 3;
    Tap(core().Get<core::Guild>().GetInterviewStep(interview)->answer[0].txt);
    if (finishing) break;
  }
  ASSERT_EQ(host.link.lag, 3) << "the last talk was not reached";
  ASSERT_TRUE(Running()) << "the finish is awaited";
  for (int frame = 0; frame < 30; ++frame) host.Frame();
  EXPECT_EQ(marked(), 0) << "while awaited";
  host.link.lag = 0;
  Wait({.seconds = 5});
  EXPECT_FALSE(Running());
  EXPECT_EQ(marked(), 0) << "after the finish";
}

// Booked, the view says so and its order button is put out; a click that the host delivers all the same books
// nothing more and tells where the booked interview waits.
TEST_F(Interviews, ABookedInterviewIsNotBookedAgain) {
  Join();
  OpenView();
  Tap("BtnOrder");
  Tap("取消");
  ASSERT_TRUE(Running());
  ASSERT_EQ(Sent("begin_interview").size(), 1u);
  OpenView();
  EXPECT_TRUE(At(UI_GUILD_VIEW, "TxtOrdered").IsVisible());
  EXPECT_FALSE(At(UI_GUILD_VIEW, "TxtOrder").IsVisible());
  EXPECT_FALSE(At(UI_GUILD_VIEW, "CostMoney").IsVisible());
  EXPECT_FALSE(At(UI_GUILD_VIEW, "BtnOrder").IsEnabled());
  ui().OnMessage({.window = std::string(UI_GUILD_VIEW.name), .control = "BtnOrder"});
  Settle();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "预约访谈");
  EXPECT_EQ(CloseBox(), "已经预约，请前往“北京-五道口”的“演播室”参加星访谈");
  EXPECT_EQ(Sent("begin_interview").size(), 1u);
  EXPECT_TRUE(IsOpen(UI_GUILD_VIEW));
}

// The view's tips and its two rule windows, whole; a student of today waits for the star reward.
// A star is lit from the day's count of its tier on, and the progress tells the way to the next; past the fourth, the
// academy is congratulated.
TEST_F(Interviews, EachStarIsLitFromItsCountOn) {
  struct Case {
    int count;
    int lit;
    std::string progress;
  };
  const Case cases[] = {
      {9, 0, "学院目前完成:9次    距离1星奖励还差:1次"},
      {10, 1, "学院目前完成:10次    距离2星奖励还差:15次"},
      {69, 3, "学院目前完成:69次    距离4星奖励还差:1次"},
      {70, 4, "祝贺全体学员已达成四星目标，最高奖励属于你们！"},
  };
  Join();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    ui().CloseOtherWindow();
    Open(UI_GUILD_VIEW, {.nCount = c.count, .nYesterdayCount = 26});
    EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtFinishProgress"), c.progress);
    for (int star = 1; star <= 4; ++star) {
      EXPECT_EQ(TextOf(UI_GUILD_VIEW, Text("ImgStar", star)) == "image/ui/stage/stage_score_star", star <= c.lit)
          << star;
    }
  }
}

TEST_F(Interviews, TheViewsTipsAndRulesAndTheRewardOfADayOldStudent) {
  Join();
  OpenView();
  EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtTipsContent"),
            "1.预约后前往“北京-五道口”的“演播室”参加星访谈。\n2.每完成一次星访谈，学院获得10点学院经验，个人获得20"
            "学院币，5点活跃度。\n3.7日活跃度只统计最近7天，学员退出学院后当天的活跃度作废。");
  Tap("BtnTips");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "奖励说明");
  EXPECT_THAT(At(UI_LESSONRULE, "TbvContent").Cells(),
              testing::ElementsAre("1.星级进度条显示的是学院当天完成星访谈的总次数。",
                                   "2.完成指定次数的星访谈可以点亮星星，星星越多奖励越好，每次只能领取一种奖励。",
                                   "3.奖励在次日早上8点结算，需当天领取，新加入的学员不能领取前一天的奖励。",
                                   "1星奖励：10学院币，5点体力", "2星奖励：20学院币，10点体力",
                                   "3星奖励：35学院币，15点体力", "4星奖励：50学院币，20点体力"));
  ui().CloseWindow(UI_LESSONRULE);
  Tap("BtnGuide");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "活跃奖励");
  EXPECT_THAT(
      At(UI_LESSONRULE, "TbvContent").Cells(),
      testing::ElementsAre("完成星访谈还可以获得学院徽章，学院徽章可以在学院商店兑换道具。",
                           "按学院排名，每完成一次星访谈额外获得徽章：第1名25个粉色徽章，第2名25个蓝色徽章，第3名"
                           "22个蓝色徽章，第4、5名25个黄色徽章，第6至8名22个黄色徽章。",
                           "加入学院的第二天起才能获得活跃奖励。"));
  ui().CloseWindow(UI_LESSONRULE);
  // The student joined today: the star reward waits for tomorrow, its button blue and unmarked.
  EXPECT_EQ(At(UI_GUILD_VIEW, "BtnReward").Images().normal, "image/ui/common/btn_blue");
  EXPECT_FALSE(At(UI_GUILD_VIEW, "ImgPoint").IsVisible());
  Tap("BtnReward");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "学院奖励");
  EXPECT_EQ(CloseBox(), "新加入学院的次日才能领取星访谈奖励");

  Tap("BtnOrder");
  Tap("取消");
  ASSERT_TRUE(Running());
  if (!IsOpen(UI_GUILD_VIEW)) OpenView();
  EXPECT_FALSE(At(UI_GUILD_VIEW, "BtnOrder").IsEnabled()) << "booked already";
}

// What a booking asks depends on the day's count against the free interviews and the VIP row's extra ones, and on the
// cool-down: a free one is booked at once, an extra one is offered at its price, a player short of the price of an
// extra one or of a reset is sent for diamonds, and past the last extra one a player below full VIP is sent to recharge
// while a full VIP is told that the day is over, also when the cool-down runs.
TEST_F(Interviews, EachBookingAsksByTheDaysCountTheVipRowAndTheCoolDown) {
  struct Case {
    int recharge;  // VIP 0, 2 (300), 9 (50000), 10 (100000): 1, 2, 5 and 6 extra interviews
    int done;      // booked today
    bool coolDown;
    std::string title, says;
    std::string other;  // the box's button besides "确定", which is pressed
    int diamonds = 1000;
  };
  const std::string over = "您今日已达最大购买次数，请明天再参加！";
  const std::string recharge = "购买星访谈次数不足，充值提升会员等级继续购买！";
  const std::string short_ = "您的钻石不足，无法完成本次支付！";
  const std::vector<Case> cases = {
      {0, 2, false, "预约访谈", "是否花费10钻石，开始一次星访谈？（今天已购买0次）", "取消"},
      {0, 3, false, "预约访谈", recharge, "充值"},
      {300, 3, false, "预约访谈", "是否花费20钻石，开始一次星访谈？（今天已购买1次）", "取消"},
      {300, 4, false, "预约访谈", recharge, "取消"},
      {50000, 7, false, "预约访谈", recharge, "取消"},
      {100000, 7, false, "预约访谈", "是否花费40钻石，开始一次星访谈？（今天已购买5次）", "取消"},
      {100000, 8, false, "预约访谈", over},
      {100000, 8, true, "重置时间", over},
      {100000, 7, true, "重置时间", "重置成功，现在可以预约访谈!"},
      {50000, 7, true, "重置时间", "重置成功，现在可以预约访谈!"},
      // The price of an extra one and of a reset, 10 diamonds each, with one diamond short and just enough.
      {0, 2, false, "支付失败", short_, "", 9},
      {0, 2, false, "预约访谈", "是否花费10钻石，开始一次星访谈？（今天已购买0次）", "取消", 10},
      {50000, 7, true, "支付失败", short_, "", 9},
      {50000, 7, true, "重置时间", "重置成功，现在可以预约访谈!", "", 10},
      // Last, since it books: the last free one costs nothing.
      {0, 1, false, "预约访谈", "预约成功，请前往“北京-五道口”的“演播室”参加星访谈", "取消", 0},
  };
  Join();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "recharge " << c.recharge << ", " << c.done << " today"
                                    << (c.coolDown ? ", cooling down" : ""));
    Logout();
    // An hour ago, past the cool-down of half an hour, or five minutes ago, within it; today either way.
    const int msec = START_TIME.msec - (c.coolDown ? 300'000 : 3'600'000);
    Login(Patched(server.StoredSave(ACCOUNT),
                  Json(Text(R"({"base": {"recharge": )", c.recharge, R"(, "money2": )", c.diamonds, R"(, "money3": 0)",
                            R"(}, "guild": {"interview": )", R"({"num": )", c.done, R"(, "time": {"week": )",
                            START_TIME.week, R"(, "msec": )", msec, "}}}}"))));
    ui().CloseOtherWindow();
    const size_t booked = Sent("begin_interview").size(), reset = Sent("cancel_interview_cd").size();
    OpenView();
    // The button shows the price that the box asks: that of the next extra interview, or of the reset.
    if (c.coolDown) {
      EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtMoneyNum"), "10");
    } else if (const size_t from = c.says.find("花费"); from != std::string::npos) {
      const size_t digits = from + std::string_view("花费").size();
      EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtMoneyNum"), c.says.substr(digits, c.says.find("钻石") - digits));
    }
    Tap("BtnOrder");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), c.title);
    EXPECT_EQ(BoxText(), c.says);
    if (c.other.empty()) {
      CloseBox();
    } else {
      Tap(c.other);
    }
    EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
    EXPECT_EQ(IsOpen(UI_IBSHOP), c.other == "充值");
    EXPECT_EQ(Sent("begin_interview").size() - booked, c.done == 1 ? 1u : 0u) << "only the free one is booked at once";
    EXPECT_EQ(Sent("cancel_interview_cd").size() - reset, c.says.starts_with("重置成功") ? 1u : 0u);
    ui().CloseOtherWindow();
  }
}

// The cool-down holds to its last fraction of a second: opened half a second before its end, the view offers the reset
// and counts "00:00"; the next tick of its one-second timer finds it over and offers the free interview.
TEST_F(Interviews, TheCoolDownsLastSecondStillOffersTheReset) {
  Join();
  Logout();
  Login(Patched(server.StoredSave(ACCOUNT),
                Json(Text(R"({"guild": {"interview": {"num": 1, "time": {"week": )", START_TIME.week, R"(, "msec": )",
                          START_TIME.msec - 300'000, "}}}}"))));
  ui().CloseOtherWindow();
  const core::InterviewInfo* info = core().Get<core::Guild>().GetInterviewInfo();
  ASSERT_TRUE(info && info->tbLastTime);
  const Number left = core::INTERVIEW_CD_TIME - Time::CalcTimeStampDiff(game().Now(), *info->tbLastTime);
  ASSERT_GT(left, 60);
  Wait({.seconds = left - 0.5});
  const Number last = core::INTERVIEW_CD_TIME - Time::CalcTimeStampDiff(game().Now(), *info->tbLastTime);
  ASSERT_GT(last, 0);
  ASSERT_LT(last, 1);
  ui().OpenWindow(UI_GUILD_VIEW, {.nCount = 12, .nYesterdayCount = 26});
  EXPECT_TRUE(At(UI_GUILD_VIEW, "CostMoney").IsVisible());
  EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtBuy"), "重置");
  EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtMoneyNum"), "10");
  EXPECT_FALSE(At(UI_GUILD_VIEW, "TxtOrder").IsVisible());
  EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtLeftCount"), "冷却时间：00:00");
  Wait({.seconds = 1});
  EXPECT_FALSE(At(UI_GUILD_VIEW, "CostMoney").IsVisible());
  EXPECT_TRUE(At(UI_GUILD_VIEW, "TxtOrder").IsVisible());
  EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtLeftCount"), "今日剩余次数：1/2");
}

class InterviewsAtMidnight : public Interviews {
 protected:
  InterviewsAtMidnight() : Interviews(BEFORE_MIDNIGHT) {}
};

// The cool-down runs on past 00:00 UTC, and is still offered for reset, though the day's count starts again.
TEST_F(InterviewsAtMidnight, TheCoolDownRunsOnAcrossMidnightAndIsResetForDiamonds) {
  Join();
  OpenView();
  Tap("BtnOrder");
  Tap("前往");
  Wait({.seconds = 5});
  TalkToTheEnd();
  ui().CloseOtherWindow();
  Wait({.minutes = 20});
  OpenView();
  EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtBuy"), "重置");
  EXPECT_THAT(TextOf(UI_GUILD_VIEW, "TxtLeftCount"), HasSubstr("冷却时间：09:"));
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Tap("BtnOrder");
  EXPECT_EQ(CloseBox(), "重置成功，现在可以预约访谈!");
  EXPECT_EQ(diamonds - base().nMoney2 - base().nMoney3, core::CANCEL_INTERVIEW_CD_MONEY2);
  EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtLeftCount"), "今日剩余次数：2/2");
}

}  // namespace
}  // namespace perlan::client
