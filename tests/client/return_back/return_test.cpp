#include "client/activity/windows.h"
#include "client/ibshop/windows.h"
#include "client/return_back/return_back.h"
#include "client/return_back/windows.h"
#include "client/reward/windows.h"
#include "core/me/me.h"
#include "core/return_back/return_back.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::SizeIs;

class Returning : public Journey {
 protected:
  // Back today after thirty days away: the server's offer of a period.
  static Value ComingBack() {
    const Record period{{"start_time", Encode(START_TIME)},
                        {"leave_time", Encode(Time::AddTime(START_TIME, {.days = -30}))}};
    return Patched(RichSave(), Record{{"return_back", Record{{"new_return", period}}}});
  }

  std::vector<std::string> Rows() const { return At(UI_RETURN, "TbvEvent").Cells(true); }
};

TEST_F(Returning, TheLetterLeadsToTheEventsWhoseLoginDayIsClaimed) {
  Login(ComingBack());
  Wait({.seconds = 3});
  ASSERT_TRUE(IsOpen(UI_RETURN_MAIL)) << Screen();
  Tap("BtnReturn");
  ASSERT_TRUE(IsOpen(UI_RETURN)) << Screen();
  EXPECT_FALSE(IsOpen(UI_RETURN_MAIL));
  EXPECT_FALSE(IsOpen(UI_ACTIVITY));

  // The notice comes first, viewed at once, with the player's name and days away filled in.
  ASSERT_THAT(Rows(), SizeIs(4));
  EXPECT_THAT(Rows()[0], HasSubstr("欢迎回来"));
  EXPECT_THAT(Rows()[0], Not(HasSubstr("remind_new_icon")));
  EXPECT_THAT(Rows()[1], HasSubstr("remind_new_icon"));
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW1));
  EXPECT_THAT(TextOf(UI_EVENTVIEW1, "TxtContentDetail"),
              HasSubstr(Text("亲爱的", core().Get<core::Me>().GetPlayerName(), "，一别30天")));
  const CalendarTime start = Time::BuildTime(core().calendar, START_TIME);
  const CalendarTime last = Time::BuildTime(core().calendar, Time::AddTime(START_TIME, {.days = 6}));
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtTimeDetail"),
            Text("活动时间：", start.nMon, "月", start.nDay, "日至", last.nMon, "月", last.nDay, "日"));

  // The day's login reward is claimed on its list.
  Tap("TbvEvent/1/1");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW8)) << Screen();
  EXPECT_THAT(Rows()[1], Not(HasSubstr("remind_new_icon"))) << "viewed once touched";
  EXPECT_THAT(Rows()[1], HasSubstr("notify_icon_style_1 1"));
  Tap("UI_EVENTVIEW8.BtnAction");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW19)) << Screen();
  EXPECT_TRUE(IsOpen(UI_EVENTVIEW8)) << "the list opens over the banner";
  const int hint = game().Get<Return>().RewardActvityNum();
  const std::string day1 = At(UI_EVENTVIEW19, "GrdContent").Cells(false)[0];
  ASSERT_THAT(day1, HasSubstr("×2"));
  Tap("GrdContent/0/19");
  const std::string claimed = At(UI_EVENTVIEW19, "GrdContent").Cells(false)[0];
  EXPECT_THAT(claimed, HasSubstr("已领取"));
  EXPECT_THAT(claimed, HasSubstr("×2")) << "the day keeps its prizes";
  EXPECT_THAT(Sent("return_action"), SizeIs(1));
  EXPECT_EQ(game().Get<Return>().RewardActvityNum(), hint - 1);
  EXPECT_THAT(Rows()[1], Not(HasSubstr("notify_icon_style_1"))) << "the list is rebuilt after the claim";
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << "the day's prizes are shown";
  EXPECT_THAT(TextOf(UI_RECVREWARD, "TxtDesc"), HasSubstr("×2"));
  Tap("UI_RECVREWARD.BtnOk");
  EXPECT_THAT(TextOf(UI_RECVREWARD, "TxtDesc"), HasSubstr("×5"));
  Tap("UI_RECVREWARD.BtnOk");

  Tap("UI_RETURN.BtnClose");
  EXPECT_FALSE(IsOpen(UI_EVENTVIEW19));
  EXPECT_FALSE(IsOpen(UI_EVENTVIEW8));
}

// Only the day that is due can be claimed, and only once: a day not yet logged in and a day taken are refused before
// anything is sent.
TEST_F(Returning, TheLoginListRefusesAnotherDayAndADayTaken) {
  Login(ComingBack());
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  Open(UI_RETURN);
  Tap("TbvEvent/1/1");
  Tap("UI_EVENTVIEW8.BtnAction");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW19)) << Screen();
  Tap("GrdContent/1/19");
  EXPECT_EQ(CloseBox(), "登录天数不足！");
  EXPECT_TRUE(Sent("return_action").empty());
  Tap("GrdContent/0/19");
  ASSERT_THAT(Sent("return_action"), SizeIs(1));
  ui().CloseWindow(UI_RECVREWARD);
  Settle();
  // The next day is due now, but one day of login doesn't reach it: it waits, greyed.
  EXPECT_THAT(At(UI_EVENTVIEW19, "GrdContent").Cells(false)[1], AllOf(HasSubstr("未开启"), Not(HasSubstr("领取"))));
  Tap("GrdContent/0/19");
  EXPECT_EQ(CloseBox(), "奖励已经领取！");
  EXPECT_THAT(Sent("return_action"), SizeIs(1));
}

TEST_F(Returning, AVisitOnTheFirstDayAfterTheFirstLoginBringsNoLetter) {
  Login(ComingBack());
  Wait({.seconds = 3});
  ASSERT_TRUE(IsOpen(UI_RETURN_MAIL));
  Relogin({.minutes = 10});
  Wait({.seconds = 3});
  EXPECT_FALSE(IsOpen(UI_RETURN_MAIL));
  Open(UI_RETURN);
  EXPECT_TRUE(IsOpen(UI_RETURN));
  Open(UI_ACTIVITY);
  EXPECT_FALSE(IsOpen(UI_RETURN)) << "the two hubs never show together";
}

TEST_F(Returning, TextsFillInTheNameAndTheDaysAsPlainText) {
  Login(ComingBack());
  Wait({.seconds = 3});
  const std::string name = core().Get<core::Me>().GetPlayerName();
  EXPECT_EQ(game().Get<Return>().EscapeDesc("#playername#%s#leaveday##playername#"), Text(name, "%s30", name));
  const CalendarTime start = Time::BuildTime(core().calendar, START_TIME);
  EXPECT_EQ(game().Get<Return>().EscapeDateTime(0).first, Text(start.nMon, "月", start.nDay, "日"));
  Logout();
  Login(RichSave());
  EXPECT_EQ(game().Get<Return>().EscapeDateTime(3).first, "已结束");
  EXPECT_EQ(game().Get<Return>().EscapeDesc("#leaveday#天"), "0天");
}

// The recharge gift asks for what is missing and leads to the mall in place of the events; the sale without a picture
// opens on its rules, without pager, whose button leads to its goods.
TEST_F(Returning, TheRechargeGiftAndTheSaleShowTheirPages) {
  Login(ComingBack());
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  Open(UI_RETURN);
  const CalendarTime start = Time::BuildTime(core().calendar, START_TIME);
  const auto day = [this](int days) {
    const CalendarTime at = Time::BuildTime(core().calendar, Time::AddTime(START_TIME, {.days = Number(days)}));
    return Text(at.nMon, "月", at.nDay, "日");
  };
  ASSERT_EQ(day(0), Text(start.nMon, "月", start.nDay, "日"));

  Tap("TbvEvent/3/1");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW1)) << Screen();
  EXPECT_FALSE(IsOpen(UI_EVENTPAGER));
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtTimeDetail"), Text("活动时间：", day(0), "至", day(2)));
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtContentDetail"),
            Text("为", core().Get<core::Me>().GetPlayerName(), "留着的几件好物，只卖三天。"));
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "BtnAction"), "去购买");
  Tap("UI_EVENTVIEW1.BtnAction");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW11)) << Screen();
  EXPECT_THAT(At(UI_EVENTVIEW11, "GrdGoodsList").Cells(false), SizeIs(4));
  // The first entry opens again in place of the goods, and its row, seen before, is the one lit.
  Tap("TbvEvent/0/1");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW1)) << Screen();
  EXPECT_FALSE(IsOpen(UI_EVENTVIEW11));
  EXPECT_THAT(Rows()[0], HasSubstr("btn_size_2_hl_9sprite"));
  EXPECT_THAT(Rows()[3], Not(HasSubstr("btn_size_2_hl_9sprite")));
  EXPECT_THAT(TextOf(UI_EVENTVIEW1, "TxtContentDetail"),
              HasSubstr(Text("亲爱的", core().Get<core::Me>().GetPlayerName(), "，一别30天")));

  Tap("TbvEvent/2/1");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW5)) << Screen();
  EXPECT_EQ(TextOf(UI_EVENTVIEW5, "TxtTimeDetail"), Text("活动时间：", day(0), "至", day(6)));
  EXPECT_EQ(TextOf(UI_EVENTVIEW5, "BtnItem"), "去充值");
  EXPECT_EQ(TextOf(UI_EVENTVIEW5, "TxtTip"), "再充值60钻石,即可获得");
  Tap("UI_EVENTVIEW5.BtnItem");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
  EXPECT_FALSE(IsOpen(UI_RETURN));
  EXPECT_FALSE(IsOpen(UI_EVENTVIEW5));
  EXPECT_TRUE(Sent("return_action").empty());

  // The sale's three days are over on the fourth.
  Relogin({.days = 3});
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  Open(UI_RETURN);
  ASSERT_THAT(Rows(), SizeIs(3));
  for (const std::string& row : Rows()) EXPECT_THAT(row, Not(HasSubstr("回归特卖")));
}

// The letter comes for a period that began at this login after a day away or more, and not for one that began a
// minute or more before it, at an earlier login.
TEST_F(Returning, TheLetterComesAfterADayAwayForAPeriodBegunAtThisLogin) {
  struct Case {
    Number daysAway;
    Number secondsBefore;  // that the period began before the login
    bool letter;
  };
  const Case cases[] = {{1, 0, true}, {0, 0, false}, {30, 59.8, true}, {30, 60, false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(Text(each.daysAway, " days away, begun ", each.secondsBefore, " s before"));
    // The letter comes once in a run of the app: each case starts it again.
    if (host.IsRunning()) {
      Logout();
      host.Kill();
    }
    Start();
    const TimeStamp login = server.Now();
    const TimeStamp start = Time::AddTime(login, {.seconds = -each.secondsBefore});
    const Record period{{"start_time", Encode(start)},
                        {"leave_time", Encode(Time::AddTime(start, {.days = -each.daysAway}))}};
    Login(Patched(RichSave(), Record{{"return_back", Record{{"new_return", period}}}}));
    // The login comes a moment after the server's clock was read.
    const core::ReturnAbsence absence = core().Get<core::Me>().GetReturnLeaveDay(game().Now());
    ASSERT_EQ(absence.days, each.daysAway);
    ASSERT_GE(absence.secondsBeforeLogin, each.secondsBefore);
    ASSERT_LT(absence.secondsBeforeLogin, each.secondsBefore + 0.2);
    Wait({.seconds = 3});
    EXPECT_EQ(IsOpen(UI_RETURN_MAIL), each.letter);
  }
}

// Outside a return period the letter doesn't open; within one, its opening is remembered.
TEST_F(Returning, TheLetterOpensOnlyWithinAPeriod) {
  Login(RichSave());
  Wait({.seconds = 3});
  Open(UI_RETURN_MAIL);
  EXPECT_FALSE(IsOpen(UI_RETURN_MAIL));
  EXPECT_FALSE(ui().CheckGuideRecord("return_mail"));
  Logout();
  Login(ComingBack());
  Wait({.seconds = 3});
  EXPECT_TRUE(IsOpen(UI_RETURN_MAIL));
  EXPECT_TRUE(ui().CheckGuideRecord("return_mail"));

  // The next run of the app, ten minutes on, logs in after the period began: no letter, and the gift viewed at the
  // first visit stays viewed.
  Open(UI_RETURN);
  Tap("TbvEvent/2/1");
  Logout();
  Do("restart");
  Wait({.minutes = 10});
  LoginAgain();
  Wait({.seconds = 3});
  EXPECT_FALSE(IsOpen(UI_RETURN_MAIL));
  ui().CloseOtherWindow();
  Open(UI_RETURN);
  ASSERT_THAT(Rows(), SizeIs(4));
  EXPECT_THAT(Rows()[1], HasSubstr("remind_new_icon"));
  EXPECT_THAT(Rows()[2], Not(HasSubstr("remind_new_icon")));
  EXPECT_THAT(Rows()[3], HasSubstr("remind_new_icon"));
}

// Sixty diamonds recharged on the first day of the period: the gift is claimed from its page, shown in the reward
// pop-up, and its page and its row say so.
TEST_F(Returning, TheRechargeGiftIsClaimedOnceItsAmountIsReached) {
  Value save = ComingBack();
  save = Patched(save, Json(R"({"activity": {"recharge": {"recharge_daily": [{"day": "2026-01-05", "count": 60}]}}})"));
  Login(save);
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  Open(UI_RETURN);
  EXPECT_THAT(Rows()[2], HasSubstr("notify_icon_style_1 1"));
  Tap("TbvEvent/2/1");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW5)) << Screen();
  EXPECT_EQ(TextOf(UI_EVENTVIEW5, "BtnItem"), "领 取");
  EXPECT_EQ(TextOf(UI_EVENTVIEW5, "TxtTip"), "已达充值金额，点击领取");
  Tap("UI_EVENTVIEW5.BtnItem");
  EXPECT_THAT(Sent("return_action"), SizeIs(1));
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeStatus(190006));
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(TextOf(UI_EVENTVIEW5, "BtnItem"), "已领取");
  EXPECT_FALSE(At(UI_EVENTVIEW5, "BtnItem").IsEnabled());
  EXPECT_EQ(TextOf(UI_EVENTVIEW5, "TxtTip"), "奖励已领取");
  EXPECT_THAT(Rows()[2], Not(HasSubstr("notify_icon_style_1")));
}

// Within a type a hot event comes first, then the others by id; the types keep their order.
TEST_F(Returning, AHotEventLeadsItsTypeOnly) {
  Login(ComingBack());
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  host.rules().Get<core::Return>().UpdateEvent("notice", Json(R"([
      {"id": 3, "label": "旧公告", "begin_date": 0, "end_date": 6, "content": "三"},
      {"id": 5, "label": "新公告", "hot": true, "begin_date": 0, "end_date": 6, "content": "五"}])"));
  Open(UI_RETURN);
  ASSERT_THAT(Rows(), SizeIs(5));
  EXPECT_THAT(Rows()[0], AllOf(HasSubstr("新公告"), HasSubstr("activity_hot_text")));
  EXPECT_THAT(Rows()[1], AllOf(HasSubstr("旧公告"), Not(HasSubstr("activity_hot_text"))));
  EXPECT_THAT(Rows()[2], HasSubstr("回归登录礼")) << "a hot event of a later type comes after";
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtContentDetail"), "五") << "the first entry's page";
}

// A list that empties forgets the entry chosen: when it fills again, the first entry is the one shown.
TEST_F(Returning, AListThatEmptiesStartsAgainAtItsFirstEntry) {
  Login(ComingBack());
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  Open(UI_RETURN);
  ASSERT_THAT(Rows(), SizeIs(4));
  Tap("TbvEvent/2/1");
  for (const std::string_view type : {"notice", "pay_reward", "return_buy", "series_login"}) {
    host.rules().Get<core::Return>().UpdateEvent(type, Json("[]"));
  }
  Tap("PageActivity/0");
  EXPECT_THAT(Rows(), SizeIs(0));
  EXPECT_FALSE(IsOpen(UI_EVENTVIEW1));

  host.rules().Get<core::Return>().UpdateEvent("notice", Json(R"([
      {"id": 3, "label": "一号公告", "begin_date": 0, "end_date": 6, "content": "一"},
      {"id": 4, "label": "二号公告", "begin_date": 0, "end_date": 6, "content": "二"},
      {"id": 5, "label": "三号公告", "begin_date": 0, "end_date": 6, "content": "三"}])"));
  Tap("PageActivity/0");
  ASSERT_THAT(Rows(), SizeIs(3));
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW1));
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtContentDetail"), "一");
}

// The built-in events are fed anew at every entry: events that replaced them during one login are gone at the next.
TEST_F(Returning, EachEntryFeedsTheBuiltInEventsAnew) {
  Login(ComingBack());
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  host.rules().Get<core::Return>().UpdateEvent(
      "notice", Json(R"([{"id": 7, "label": "临时公告", "begin_date": 0, "end_date": 6}])"));
  host.rules().Get<core::Return>().UpdateEvent("return_buy", Json("[]"));
  Open(UI_RETURN);
  ASSERT_THAT(Rows(), SizeIs(3));
  EXPECT_THAT(Rows()[0], HasSubstr("临时公告"));
  Relogin({.minutes = 10});
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  Open(UI_RETURN);
  ASSERT_THAT(Rows(), SizeIs(4));
  EXPECT_THAT(Rows()[0], HasSubstr("欢迎回来"));
  EXPECT_THAT(Rows()[3], HasSubstr("回归特卖"));
  EXPECT_EQ(core().Get<core::Return>().events().GetEventSetting("notice", 7), nullptr);
}

// A sale with a picture opens on its cover, whose button leads to the goods; goods that may not be bought are refused
// there before anything is sent.
TEST_F(Returning, ASaleWithAPictureOpensOnItsCoverAndRefusesWhatMayNotBeBought) {
  Login(ComingBack());
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  host.rules().Get<core::Return>().UpdateEvent("return_buy", Json(R"([
      {"id": 1, "label": "回归特卖", "icon": "return_buy", "begin_date": 0, "end_date": 2, "picture": "return_buy_banner",
       "desc": "好物", "costume_list": [], "item_list": [5], "star_costume_list": [], "baby_costume_list": []}])"));
  Open(UI_RETURN);
  Tap("TbvEvent/3/1");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW7)) << Screen();
  EXPECT_EQ(TextOf(UI_EVENTVIEW7, "BtnAction"), "去购买");
  Tap("UI_EVENTVIEW7.BtnAction");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW11)) << Screen();
  Tap("GrdGoodsList/0/11");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(CloseBox(), "此件物品不允许购买。");
  EXPECT_TRUE(Sent("return_action").empty());
}

// The goods count down to the sale's last day only when it has both dates; otherwise they sell while the game runs.
TEST_F(Returning, TheSaleCountsDownOnlyWhenItHasBothDates) {
  Login(ComingBack());
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  const struct {
    std::string_view dates;
    std::string_view period;
    bool countdown;
  } cases[] = {
      {R"("begin_date": 0, "end_date": 2,)", "至", true},
      {R"("end_date": 2,)", "至", false},
      {R"("begin_date": 0,)", "起", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dates);
    host.rules().Get<core::Return>().UpdateEvent(
        "return_buy", Json(Text(R"([{"id": 1, "label": "回归特卖", "icon": "return_buy", )", c.dates,
                                R"( "picture": "", "desc": "好物",
        "costume_list": [], "item_list": [5], "star_costume_list": [], "baby_costume_list": []}])")));
    Open(UI_RETURN);
    Tap("TbvEvent/3/1");
    ASSERT_TRUE(IsOpen(UI_EVENTVIEW1)) << Screen();
    EXPECT_THAT(TextOf(UI_EVENTVIEW1, "TxtTimeDetail"), HasSubstr(c.period));
    Tap("UI_EVENTVIEW1.BtnAction");
    ASSERT_TRUE(IsOpen(UI_EVENTVIEW11)) << Screen();
    EXPECT_EQ(TextOf(UI_EVENTVIEW11, "TxtLeftTime") == "游戏运营期间", !c.countdown)
        << TextOf(UI_EVENTVIEW11, "TxtLeftTime");
    ui().CloseWindow(UI_RETURN);
  }
}

}  // namespace
}  // namespace perlan::client
