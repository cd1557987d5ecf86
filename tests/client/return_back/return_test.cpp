#include "client/activity/windows.h"
#include "client/return_back/return_back.h"
#include "client/return_back/windows.h"
#include "client/reward/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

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
              HasSubstr(Text("亲爱的", core().me.GetPlayerName(), "，一别30天")));
  const CalendarTime start = Time::BuildTime(core().calendar, START_TIME);
  const CalendarTime last = Time::BuildTime(core().calendar, Time::AddTime(START_TIME, {.days = 6}));
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtTimeDetail"),
            Text("活动时间：", start.nMon, "月", start.nDay, "日至", last.nMon, "月", last.nDay, "日"));

  // The day's login reward is claimed on its list.
  Tap("TbvEvent/1/1");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW8)) << Screen();
  Tap("UI_EVENTVIEW8.BtnAction");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW19)) << Screen();
  EXPECT_TRUE(IsOpen(UI_EVENTVIEW8)) << "the list opens over the banner";
  const int hint = game().return_back.RewardActvityNum();
  const std::string day1 = At(UI_EVENTVIEW19, "GrdContent").Cells(false)[0];
  ASSERT_THAT(day1, HasSubstr("×2"));
  Tap("GrdContent/0/19");
  const std::string claimed = At(UI_EVENTVIEW19, "GrdContent").Cells(false)[0];
  EXPECT_THAT(claimed, HasSubstr("已领取"));
  EXPECT_THAT(claimed, HasSubstr("×2")) << "the day keeps its prizes";
  EXPECT_THAT(Sent("return_action"), SizeIs(1));
  EXPECT_EQ(game().return_back.RewardActvityNum(), hint - 1);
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
  const std::string name = core().me.GetPlayerName();
  EXPECT_EQ(game().return_back.EscapeDesc("#playername#%s#leaveday##playername#"), Text(name, "%s30", name));
  const CalendarTime start = Time::BuildTime(core().calendar, START_TIME);
  EXPECT_EQ(game().return_back.EscapeDateTime(0).first, Text(start.nMon, "月", start.nDay, "日"));
  Logout();
  Login(RichSave());
  EXPECT_EQ(game().return_back.EscapeDateTime(3).first, "已结束");
  EXPECT_EQ(game().return_back.EscapeDesc("#leaveday#天"), "0天");
}

}  // namespace
}  // namespace perlan::client
