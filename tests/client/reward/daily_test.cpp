/*
 * Checks the sign-in calendar, its day detail and the login reward, and the pop-ups that hand out
 * or preview rewards. The clock is set by the fixture and the player's past by the save, so which
 * day is due, missed or signed follows from those two. After login the daily windows come in turn:
 * the calendar, then the login reward once the calendar is closed, then the event hub. Tests of
 * the other pop-ups therefore clear the screen before they open their own window. A changed
 * settings table has to be put in place before the login.
 */
#include "client/activity/windows.h"
#include "client/lottery/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "common/time.h"
#include "core/activity/constants.h"
#include "core/baby/constants.h"
#include "core/item/item.h"
#include "core/me/drops.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Base of the fixtures here that want the daily windows to open after login. The December and
// February ones stand on Journey itself and open the calendar by hand.
class DailyRewards : public Journey {
 protected:
  // Set in the constructor, so it already holds when a test calls Login.
  DailyRewards() { dailyWindows = true; }

  // Past the guide, on 2026-01-05, with nothing signed this month and the login reward last taken yesterday.
  void Enter(const Value& save = PastGuideSave(R"({"activity": {"login": {"day": 0, "time": {"week": 2922,
                                                                                               "msec": 180000000}}}})")) {
    Login(save);
    // The daily windows come up after the login, not during it; two seconds let the first of them
    // open.
    Wait({.seconds = 2});
  }

  // Gives the current attributes by reference, so a value to compare with later has to be copied
  // into a Number before the step that changes it.
  const core::BaseAttrib& base() const { return core().Get<core::Me>().GetBaseAttrib(); }
};

// In December the calendar is reset on the first of January.
class DecemberSignin : public Journey {
 protected:
  // The clock is set while the base is built, before a login can read it: 31 days before 5 January
  // 2026 is 5 December 2025.
  DecemberSignin() : Journey({.now = Time::AddTime(START_TIME, {.days = -31})}) {}
};

// The month after December is January of the next year, so both the number of the month and the
// year have to turn over for the countdown to come out right.
TEST_F(DecemberSignin, TheCalendarResetsOnTheFirstOfJanuary) {
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  Open(UI_DAILY_SIGNIN);
  ASSERT_TRUE(IsOpen(UI_DAILY_SIGNIN));
  EXPECT_EQ(TextOf(UI_DAILY_SIGNIN, "TxtTitle"), "12月签到奖励");
  // From 5 December to 1 January: 26 days are left in December, and one more reaches the first.
  EXPECT_EQ(TextOf(UI_DAILY_SIGNIN, "TxtChange"), "27天后重置签到奖励");
}

// February's calendar has the five weeks of every month: its 28 days fill four rows from the first cell, and the
// fifth stays empty.
class FebruarySignin : public Journey {
 protected:
  // 31 days after 5 January is 5 February, in a month of 28 days.
  FebruarySignin() : Journey({.now = Time::AddTime(START_TIME, {.days = 31})}) {}
};

TEST_F(FebruarySignin, TheCalendarKeepsFiveRowsForTwentyEightDays) {
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  Open(UI_DAILY_SIGNIN);
  ASSERT_EQ(TextOf(UI_DAILY_SIGNIN, "TxtTitle"), "2月签到奖励");
  const standin::Control& grid = At(UI_DAILY_SIGNIN, "GrdShowList");
  // Rows first, then columns: 5 × 7 = 35 cells, of which 28 are filled.
  EXPECT_EQ(grid.GridSize(), std::pair(5, 7));
  // Cells count from 0 and days from 1, so cell 0 is the first and cell 27 the 28th. Layer 5 holds
  // the day's number.
  EXPECT_EQ(grid.Layer(0, 5).Words(), "1");
  EXPECT_EQ(grid.Layer(27, 5).Words(), "28");
  // The first and last cells of the fifth row, 4 × 7 = 28 and 28 + 6 = 34. Even the lowest layer
  // is missing there, so no blank frame is drawn.
  for (const int empty : {28, 34}) EXPECT_FALSE(grid.Layer(empty, 1).object) << empty;
}

// The calendar's rules button opens the rules; a touch that the host reports past the month's last day opens no day.
TEST_F(DailyRewards, TheRulesOpenFromTheCalendarAndATouchPastTheLastDayOpensNothing) {
  Enter();
  ASSERT_TRUE(IsOpen(UI_DAILY_SIGNIN)) << Screen();
  // The number of cells equals the number of days, and since ids start at 0 that number is itself
  // the first id past the end: 31 in January.
  const int days = static_cast<int>(At(UI_DAILY_SIGNIN, "GrdShowList").Cells().size());
  // An empty calendar would make the ids below meaningless, 0 and 1 being ordinary days.
  ASSERT_GT(days, 0);
  for (const int past : {days, days + 1}) {
    // Handed to the client as a message from the host, because there is no cell at this place that
    // a tap could find.
    ui().OnMessage({.message = host::HOST_MSG_GRD_TOUCHED,
                    .window = std::string(UI_DAILY_SIGNIN.name),
                    .control = "GrdShowList",
                    .id = past});
    Settle();
    EXPECT_FALSE(IsOpen(UI_SIGNIN_DETAIL)) << past;
  }
  Tap("BtnExplain");
  EXPECT_TRUE(IsOpen(UI_SIGNIN_RULE));
}

// Follows a whole morning: sign in, see the day marked, take the login reward, pass the event hub
// and pick up the cash. It also fixes when money arrives, diamonds at once on signing but the
// login cash with the drops.
TEST_F(DailyRewards, SignInAndTheLoginRewardComeOneAfterTheOtherAndPay) {
  Enter();
  ASSERT_TRUE(IsOpen(UI_DAILY_SIGNIN)) << Screen();
  // The login reward waits until the calendar is closed; both at once would lie over each other.
  EXPECT_FALSE(IsOpen(UI_DAILYREWARD));
  EXPECT_EQ(TextOf(UI_DAILY_SIGNIN, "TxtTitle"), "1月签到奖励");
  // From 5 January to 1 February: 26 days to the end of the month and one more.
  EXPECT_EQ(TextOf(UI_DAILY_SIGNIN, "TxtChange"), "27天后重置签到奖励");
  // Each day of the calendar carries its number.
  for (const int cell : {0, 4}) EXPECT_EQ(At(UI_DAILY_SIGNIN, "GrdShowList").Layer(cell, 5).Words(), Text(cell + 1));

  const Number diamonds = base().nMoney2;
  // Cell 4 is the fifth, which is today.
  Tap("GrdShowList/4");
  ASSERT_TRUE(IsOpen(UI_SIGNIN_DETAIL));
  EXPECT_EQ(TextOf(UI_SIGNIN_DETAIL, "TxtTitle"), "钻石");
  Tap("签到");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  // The 5th can be doubled for VIPs, as the calendar's mark shows; this player gets the plain 5.
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "钻石×5");
  Tap("BtnOk");
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  // Confirming the receipt closes the detail beneath it too, so she is back at the calendar.
  EXPECT_FALSE(IsOpen(UI_SIGNIN_DETAIL));
  EXPECT_EQ(base().nMoney2, diamonds + 5);
  // One request for one signing.
  EXPECT_EQ(Sent("reward_signin").size(), 1);

  // The calendar shows the day signed, and the day can't be signed twice.
  Tap("GrdShowList/4");
  // The detail still opens for a day already signed, but its button is off and says so, which is
  // what keeps the day from being signed twice.
  EXPECT_FALSE(At(UI_SIGNIN_DETAIL, "BtnSignin").IsEnabled());
  EXPECT_EQ(TextOf(UI_SIGNIN_DETAIL, "BtnSignin"), "已领取");
  Tap("BtnClose");

  // Written with its window, since several windows have a button of this name.
  Tap("UI_DAILY_SIGNIN.BtnClose");
  ASSERT_TRUE(IsOpen(UI_DAILYREWARD)) << Screen();
  // Day 1 is due: it has the highlight and not yet the mark of a day taken.
  EXPECT_TRUE(At(UI_DAILYREWARD, "ImgDay1FrameBgHl").IsVisible());
  EXPECT_FALSE(At(UI_DAILYREWARD, "ImgDay1AlreadyGet").IsVisible());
  EXPECT_EQ(TextOf(UI_DAILYREWARD, "TxtDay1Reward"), "200");
  const Number cash = base().nMoney1;
  Tap("领取");
  EXPECT_FALSE(IsOpen(UI_DAILYREWARD));
  // Taking the reward closes the window but leaves the cash on the ground; it counts when the
  // drops are picked up, after the event hub has been closed.
  EXPECT_EQ(base().nMoney1, cash);
  // The event hub comes after the daily windows.
  ASSERT_TRUE(IsOpen(UI_ACTIVITY)) << Screen();
  Tap("UI_ACTIVITY.BtnClose");
  Tap("drops");
  EXPECT_EQ(base().nMoney1, cash + 200);
}

// The sample veteran took her second login reward yesterday: after the sign-in she is offered the third.
TEST_F(DailyRewards, TheSampleVeteranIsOfferedHerNextLoginDay) {
  // Takes the way through the start screens with a role the host already knows, instead of a save
  // handed to Login.
  host.AddSampleRole("veteran");
  Start();
  Tap("BtnOk");
  Tap("BtnEnterGame");
  Wait({.seconds = 2});
  ASSERT_TRUE(IsOpen(UI_DAILY_SIGNIN)) << Screen();
  Tap("UI_DAILY_SIGNIN.BtnClose");
  ASSERT_TRUE(IsOpen(UI_DAILYREWARD)) << Screen();
  // The highlight stands on the day now due and the taken mark on the one before, so the two must
  // not fall on the same day.
  EXPECT_TRUE(At(UI_DAILYREWARD, "ImgDay3FrameBgHl").IsVisible());
  EXPECT_TRUE(At(UI_DAILYREWARD, "ImgDay2AlreadyGet").IsVisible());
  EXPECT_FALSE(At(UI_DAILYREWARD, "ImgDay3AlreadyGet").IsVisible());
  // At the terminal each day's marks stand on that day's line, though they come after its amount in the layout.
  const std::string screen = Screen();
  // The lines are views and not copies, so the screen they were cut from is kept in a variable
  // while they are in use.
  const std::vector<std::string_view> lines = Lines(screen);
  const auto line = [&](int day) {
    const std::string amount = Text("TxtDay", day, "Reward ");
    const auto* found = FindIf(lines, [&](std::string_view shown) { return HasText(shown, amount); });
    // A day without a line gives an empty text, which fails the check below with the whole screen
    // printed, instead of reading through a null pointer.
    return found ? std::string(*found) : "";
  };
  // Days 1 and 2 are taken and day 3 is due. Day 4 ends with its amount, which shows that a day
  // still to come has no mark.
  for (const auto& [day, marks] : std::vector<std::pair<int, std::string>>{
           {1, "200   <已领取>"}, {2, "300   <已领取>"}, {3, "400   <login_reward_bg_hl>"}, {4, "Reward 500"}}) {
    EXPECT_THAT(line(day), testing::EndsWith(marks)) << screen;
  }
}

// Six days taken, the last yesterday: the seventh is due, and it holds a gift.
TEST_F(DailyRewards, TheSeventhLoginDayShowsItsGiftAndItsDiamondsComeOverTheDrops) {
  // With day 6 recorded yesterday, today is day 7, the last of the row.
  Enter(PastGuideSave(R"({"activity": {"login": {"day": 6, "time": {"week": 2922, "msec": 180000000}}}})"));
  Tap("UI_DAILY_SIGNIN.BtnClose");
  ASSERT_TRUE(IsOpen(UI_DAILYREWARD)) << Screen();
  // Days 1 to 6 must be dimmed and marked as taken, and day 7 alone highlighted.
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(At(UI_DAILYREWARD, Text("ImgDay", day, "FrameBgLucency")).IsVisible(), day < 7);
    EXPECT_EQ(At(UI_DAILYREWARD, Text("ImgDay", day, "AlreadyGet")).IsVisible(), day < 7);
    EXPECT_EQ(At(UI_DAILYREWARD, Text("ImgDay", day, "FrameBgHl")).IsVisible(), day == 7);
  }
  EXPECT_EQ(At(UI_DAILYREWARD, "ImgDay7FrameBgHl").Content(), "image/ui/activity/login_reward_bg_hl");
  // A day with a gift shows the gift's picture and name. The small picture and the amount are left
  // out, although the day also pays cash and fame.
  EXPECT_EQ(At(UI_DAILYREWARD, "ImgDay7Reward").Content(), "image/ui/achievement/giftbox_lv1_size_2");
  EXPECT_FALSE(At(UI_DAILYREWARD, "ImgDay7RewardSmall").IsVisible());
  EXPECT_EQ(TextOf(UI_DAILYREWARD, "TxtDay7Gift"), "元气礼盒");
  EXPECT_EQ(TextOf(UI_DAILYREWARD, "TxtDay7Reward"), "");
  // Day 6 is the contrast: no gift, so it has the large picture, the small one and the amount.
  EXPECT_EQ(At(UI_DAILYREWARD, "ImgDay6Reward").Content(), "image/ui/common/money1_reward_size_1");
  EXPECT_EQ(At(UI_DAILYREWARD, "ImgDay6RewardSmall").Content(), "image/ui/player/money1_size_2");
  EXPECT_EQ(TextOf(UI_DAILYREWARD, "TxtDay6Reward"), "800");

  const Number cash = base().nMoney1;
  const Number fame = base().nFame;
  const Number diamonds = base().nMoney2;
  // Closing the window takes the reward as well, just as its own button does on the first day.
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_DAILYREWARD));
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "钻石×50");
  // The gift's diamonds are paid at once and have a receipt of their own; the cash and the fame
  // wait as drops.
  EXPECT_EQ(base().nMoney2, diamonds + 50);
  Tap("BtnOk");
  // Clears what came up after the receipt, so that the drops can be reached.
  ui().CloseOtherWindow();
  Tap("drops");
  EXPECT_EQ(base().nMoney1, cash + 1000);
  EXPECT_EQ(base().nFame, fame + 30);
  // Still 50 more than at the start: the drops must not pay the diamonds a second time.
  EXPECT_EQ(base().nMoney2, diamonds + 50);

  // Taken today: the button only closes the pop-up.
  Open(UI_DAILYREWARD, {.nDay = 7});
  Tap("领取");
  EXPECT_FALSE(IsOpen(UI_DAILYREWARD));
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  // One request for the whole test, so the second press above closed the window without asking for
  // the reward again.
  EXPECT_EQ(Sent("reward_login").size(), 1);
}

// A missed day can be made up at a price, while a day still to come is refused with an
// explanation. Today is the 5th, so cell 3 is the missed 4th and cell 9 the coming 10th.
TEST_F(DailyRewards, AMissedDayIsReplenishedForDiamondsAndALaterOneWaits) {
  Enter();
  // The two fields are added up, so the check on the price holds whichever of them it is taken
  // from.
  const Number diamonds = base().nMoney2 + base().nMoney3;
  const Number cash = base().nMoney1;
  Tap("GrdShowList/3");
  // The ordinary button gives way to the one that shows the price.
  EXPECT_FALSE(At(UI_SIGNIN_DETAIL, "BtnSignin").IsVisible());
  EXPECT_EQ(TextOf(UI_SIGNIN_DETAIL, "TxtCost"), Text(core::REPLENISH_SIGN_MONEY2));
  Tap("补签");
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "现金×240");
  Tap("BtnOk");
  EXPECT_EQ(base().nMoney1, cash + 240);
  // The price leaves exactly once, and the day's own reward is cash, so it doesn't blur this sum.
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - core::REPLENISH_SIGN_MONEY2);

  Tap("GrdShowList/9");
  Tap("明天见");
  // The box names the day that was touched, the 10th, and not tomorrow, whatever the button says.
  EXPECT_EQ(BoxText(), "这是10号的签到奖励，需要10号登录签到才能领取哦。");
  Tap("确定");
  Tap("UI_SIGNIN_DETAIL.BtnClose");
  Tap("规则");
  EXPECT_EQ(TextOf(UI_SIGNIN_RULE, "TxtDesc"),
            "1、签到奖励每月1日更新。\n\n2、每日签到于北京时间早上8点（UTC 0点）刷新。\n\n3、"
            "当月未签到的日子可以花费钻石补签。");
}

// A day shows the one kind of its row, cash (of a single one too) before diamonds before fame, with the pictures of
// that kind.
TEST_F(DailyRewards, ALoginDayShowsCashBeforeDiamondsBeforeFame) {
  // The table is replaced before the login. Day 1 has all three kinds and must show cash; day 2
  // has no cash and shows diamonds; day 3 has just fame. Day 5 pairs a cash of 1 with 15 fame and
  // must still show the cash.
  files.Override("/common/activity/login_reward.csv",
                 "day,reward_money1,reward_money2,fame,giftid,gift_money2\n"
                 "1,200,5,5,,\n2,,5,5,,\n3,,,10,,\n4,500,10,,,\n5,1,,15,,\n6,800,15,,,\n7,1000,,30,1,50\n");
  Enter();
  Tap("UI_DAILY_SIGNIN.BtnClose");
  ASSERT_TRUE(IsOpen(UI_DAILYREWARD)) << Screen();
  struct Case {
    int day;
    std::string large, small, amount;
  };
  // Large picture, small picture and amount must come from the same kind, so a day can't mix the
  // picture of one with the amount of another.
  for (const Case& c :
       std::vector<Case>{{1, "image/ui/common/money1_reward_size_1", "image/ui/player/money1_size_2", "200"},
                         {2, "image/ui/common/money2_reward_size_1", "image/ui/player/money2_size_2", "5"},
                         {3, "image/ui/common/fame_reward_size_1", "image/ui/player/fame_size_2", "10"},
                         {5, "image/ui/common/money1_reward_size_1", "image/ui/player/money1_size_2", "1"}}) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(At(UI_DAILYREWARD, Text("ImgDay", c.day, "Reward")).Content(), c.large);
    EXPECT_EQ(At(UI_DAILYREWARD, Text("ImgDay", c.day, "RewardSmall")).Content(), c.small);
    EXPECT_EQ(TextOf(UI_DAILYREWARD, Text("TxtDay", c.day, "Reward")), c.amount);
  }
}

// The detail of a prize of one kind: its name, its count, its picture and the words for it.
TEST_F(DailyRewards, ThePrizeDetailDescribesEachKindOfPrize) {
  Enter();
  ui().CloseOtherWindow();
  struct Case {
    SigninReward reward;
    std::string title, count, icon, desc;
  };
  // The expected name, picture and words for the item are read from its setting, so a change in
  // the item table doesn't break this test.
  const core::ItemSetting& drink = *core().Get<core::Item>().GetItemSetting(301);
  for (const Case& c : std::vector<Case>{
           {{.money1 = 120}, "现金", "×120", "image/ui/common/money1_reward_size_1", "现金让你美美滴享受购物乐趣！"},
           {{.money2 = 5}, "钻石", "×5", "image/ui/common/money2_reward_size_1", "闪亮亮的璀璨钻石，让人爱不释手！"},
           {{.energy = 20},
            "体力",
            "×20",
            "image/ui/common/energy_reward_size_1",
            "帮你补充能量的神奇体力！玩家必备哦！"},
           {{.fame = 30}, "名望", "×30", "image/ui/player/fame_size_2", "名望奖励"},
           {{.item_id = 301, .item_count = 2}, drink.name, "×2", drink.pic + "_size_2", drink.desc},
       }) {
    SCOPED_TRACE(c.title);
    // A copy, because the case is constant and the status has to be set. With this status the
    // detail is for showing alone and none of its three buttons appears.
    SigninReward reward = c.reward;
    reward.status = STATUS_VIP_WELFARE;
    Open(UI_SIGNIN_DETAIL, {.tbReward = reward});
    ASSERT_TRUE(IsOpen(UI_SIGNIN_DETAIL));
    EXPECT_EQ(TextOf(UI_SIGNIN_DETAIL, "TxtTitle"), c.title);
    EXPECT_EQ(TextOf(UI_SIGNIN_DETAIL, "TxtCount"), c.count);
    EXPECT_EQ(At(UI_SIGNIN_DETAIL, "ImgIcon").Content(), c.icon);
    EXPECT_EQ(TextOf(UI_SIGNIN_DETAIL, "TxtDesc"), c.desc);
    // Closed before the next prize, so that each is opened on its own and not over the last.
    ui().CloseWindow(UI_SIGNIN_DETAIL);
  }
}

// Day 2 signed this month; today is the 5th.
TEST_F(DailyRewards, EachCalendarDayShowsItsRewardItsStateAndItsDoubleMark) {
  // The record's time lies in this month, so its day 2 counts. That gives the kinds of day there
  // are: the 1st and 3rd missed, the 2nd signed, the 5th due, the rest to come.
  Enter(PastGuideSave(R"({"activity": {"signin": {"time": {"week": 2922, "msec": 180000000}, "day_record": [2]}}})"));
  ASSERT_TRUE(IsOpen(UI_DAILY_SIGNIN)) << Screen();
  // The layers of a cell, counted from 1, so REWARD is 3, DAY 5, MARK 7 and VIP 8. Other tests
  // here use some of these numbers directly and have to change with them.
  enum { BG = 1, BACKGROUND, REWARD, COUNT, DAY, OUTLINE, MARK, VIP };
  // The bright frame belongs to today alone; days gone by and days to come share the grey one.
  const std::string bright = "image/ui/common/frame_outline_drawing_4";
  const std::string grey = "image/ui/common/frame_outline_drawing_gray";
  // What one cell must show. An empty text means that the layer has no picture, and is checked
  // like the others.
  struct Day {
    int cell;
    std::string reward, count, outline, mark, vip, background;
  };
  // Chosen to cover the kinds of reward as well as the states: cash, diamonds, energy, an item and
  // a costume. Cells 6 and 20 stand on gold, and cells 4 and 5 carry the double mark, one for
  // today and one for a day to come.
  const Day days[] = {
      {0, "image/ui/common/money1_reward_size_3", "×210", grey, "image/ui/activity/add_signin_icon", "", ""},
      {1, "image/ui/common/money2_reward_size_3", "×5", grey, "image/ui/common/finish_get_icon", "", ""},
      {2, "image/ui/common/energy_reward_size_3", "×10", grey, "image/ui/activity/add_signin_icon", "", ""},
      {4, "image/ui/common/money2_reward_size_3", "×5", bright, "image/ui/activity/daily_signin_icon",
       "image/ui/common/vip_double_icon", ""},
      {5, "image/ui/item/item_301_size_1", "×2", grey, "", "image/ui/common/vip_double_icon", ""},
      {6, "image/ui/item/item_602_size_1", "×1", grey, "", "", "image/ui/common/signin_gold"},
      {20, "image/ui/common/reward_avatar_icon_size_2", "×1", grey, "", "", "image/ui/common/signin_gold"},
  };
  const standin::Control& grid = At(UI_DAILY_SIGNIN, "GrdShowList");
  for (const Day& day : days) {
    SCOPED_TRACE(day.cell);
    EXPECT_EQ(grid.Layer(day.cell, BG).Picture(), "image/ui/avatar/costume_bg_9sprite");
    EXPECT_EQ(grid.Layer(day.cell, REWARD).Picture(), day.reward);
    EXPECT_EQ(grid.Layer(day.cell, COUNT).Words(), day.count);
    EXPECT_EQ(grid.Layer(day.cell, DAY).Words(), Text(day.cell + 1));
    EXPECT_EQ(grid.Layer(day.cell, OUTLINE).Picture(), day.outline);
    EXPECT_EQ(grid.Layer(day.cell, MARK).Picture(), day.mark);
    EXPECT_EQ(grid.Layer(day.cell, VIP).Picture(), day.vip);
    EXPECT_EQ(grid.Layer(day.cell, BACKGROUND).Picture(), day.background);
  }
  // One cell for each day of January and none for the four places left of the 35.
  EXPECT_EQ(grid.Cells().size(), 31);

  // The detail of today's day marks the double; a day to come waits, and names its item.
  Tap("GrdShowList/4");
  EXPECT_TRUE(At(UI_SIGNIN_DETAIL, "ImgVipDouble").IsVisible());
  // Exactly one of the three buttons belongs to a day: sign in for today, make up for a missed
  // one, wait for one to come.
  EXPECT_TRUE(At(UI_SIGNIN_DETAIL, "BtnSignin").IsVisible());
  EXPECT_FALSE(At(UI_SIGNIN_DETAIL, "BtnReplenish").IsVisible());
  EXPECT_FALSE(At(UI_SIGNIN_DETAIL, "BtnSeeYou").IsVisible());
  Tap("UI_SIGNIN_DETAIL.BtnClose");
  // Cell 5 is the 6th, tomorrow: nothing can be taken yet, but the detail already describes the
  // item in full.
  Tap("GrdShowList/5");
  EXPECT_TRUE(At(UI_SIGNIN_DETAIL, "BtnSeeYou").IsVisible());
  EXPECT_FALSE(At(UI_SIGNIN_DETAIL, "BtnSignin").IsVisible());
  EXPECT_EQ(TextOf(UI_SIGNIN_DETAIL, "TxtTitle"), "能量饮料");
  EXPECT_EQ(TextOf(UI_SIGNIN_DETAIL, "TxtCount"), "×2");
  EXPECT_EQ(At(UI_SIGNIN_DETAIL, "ImgIcon").Content(), "image/ui/item/item_301_size_2");
  EXPECT_EQ(TextOf(UI_SIGNIN_DETAIL, "TxtDesc"), "恢复20点体力。");
  Tap("UI_SIGNIN_DETAIL.BtnClose");
  // Cell 2 is the 3rd, which was missed and has no double, so the mark of the day looked at before
  // must be gone again.
  Tap("GrdShowList/2");
  EXPECT_FALSE(At(UI_SIGNIN_DETAIL, "ImgVipDouble").IsVisible());
  EXPECT_TRUE(At(UI_SIGNIN_DETAIL, "BtnReplenish").IsVisible());
  EXPECT_EQ(TextOf(UI_SIGNIN_DETAIL, "TxtTitle"), "体力");
  Tap("UI_SIGNIN_DETAIL.BtnClose");

  // Shown for a reward only: no button at all.
  Open(UI_SIGNIN_DETAIL, {.tbReward = {.day = 1, .fame = 30, .status = STATUS_VIP_WELFARE}});
  // No button is left for this status, even though the reward names a day that could be made up.
  for (const char* button : {"BtnSignin", "BtnReplenish", "BtnSeeYou"}) {
    EXPECT_FALSE(At(UI_SIGNIN_DETAIL, button).IsVisible()) << button;
  }
  EXPECT_EQ(TextOf(UI_SIGNIN_DETAIL, "TxtTitle"), "名望");
  EXPECT_EQ(At(UI_SIGNIN_DETAIL, "ImgIcon").Content(), "image/ui/player/fame_size_2");
}

// A single unit of a reward is shown as well, and a double from the first VIP level is marked.
TEST_F(DailyRewards, ASingleUnitAndADoubleFromTheFirstVipLevelAreShown) {
  // Works on the real table and changes four rows, so the rest of the calendar stays as the game
  // has it.
  std::string days = files.GetSetting("/common/activity/daily_signin.csv").value();
  for (const auto& [row, single] : {std::pair{"2026-01-01,210,,,", "2026-01-01,1,,,"},
                                    {"2026-01-02,,5,,", "2026-01-02,,1,,"},
                                    {"2026-01-03,,,10,", "2026-01-03,,,1,"},
                                    {"2026-01-05,,5,,,,,3,", "2026-01-05,,5,,,,,1,"}}) {
    const size_t at = days.find(row);
    // A row that is no longer in the table stops the test here. Without this the amounts would
    // stay as they were and the cases of one unit would not be tried.
    ASSERT_NE(at, std::string::npos) << row;
    // Replaces the start of the row alone. In the row of the 5th the diamonds stay at 5 and the
    // VIP level for the double goes from 3 to 1.
    days.replace(at, std::string_view(row).size(), single);
  }
  files.Override("/common/activity/daily_signin.csv", days);
  Enter(PastGuideSave(R"({"activity": {"signin": {"time": {"week": 2922, "msec": 180000000}, "day_record": [2]}}})"));
  ASSERT_TRUE(IsOpen(UI_DAILY_SIGNIN)) << Screen();
  // The same layer numbers as in the test before: COUNT follows REWARD as 4.
  enum { REWARD = 3, COUNT, VIP = 8 };
  const standin::Control& grid = At(UI_DAILY_SIGNIN, "GrdShowList");
  // An amount of 1 is the lowest that counts as a reward, so it must bring its picture and "×1"
  // and not an empty cell.
  for (const auto& [cell, picture] : {std::pair{0, "money1"}, {1, "money2"}, {2, "energy"}}) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(grid.Layer(cell, REWARD).Picture(), Text("image/ui/common/", picture, "_reward_size_3"));
    EXPECT_EQ(grid.Layer(cell, COUNT).Words(), "×1");
  }
  // A double from level 1 is the lowest that can be marked, the limit next to no double at all.
  EXPECT_EQ(grid.Layer(4, VIP).Picture(), "image/ui/common/vip_double_icon");
  Tap("GrdShowList/4");
  EXPECT_TRUE(At(UI_SIGNIN_DETAIL, "ImgVipDouble").IsVisible());
  Tap("UI_SIGNIN_DETAIL.BtnClose");
  Open(UI_SIGNIN_DETAIL, {.tbReward = {.day = 1, .fame = 1, .status = STATUS_VIP_WELFARE}});
  EXPECT_EQ(TextOf(UI_SIGNIN_DETAIL, "TxtTitle"), "名望");
  EXPECT_EQ(TextOf(UI_SIGNIN_DETAIL, "TxtCount"), "×1");
}

// Days signed in January a year ago count for nothing this January.
TEST_F(DailyRewards, ARecordOfAnotherMonthSignsNoDayOfThisOne) {
  // Week 2870 is 52 weeks, or 364 days, before the 2922 of the other saves, so the record falls in
  // January as well, a year earlier. Comparing the month without the year would take its days 1
  // and 5 for signed.
  Enter(
      PastGuideSave(R"({"activity": {"signin": {"time": {"week": 2870, "msec": 180000000}, "day_record": [1, 5]}}})"));
  ASSERT_TRUE(IsOpen(UI_DAILY_SIGNIN)) << Screen();
  const standin::Control& grid = At(UI_DAILY_SIGNIN, "GrdShowList");
  // Cell 0 offers to make up the 1st, although the old record lists it; cell 4 offers today.
  EXPECT_EQ(grid.Layer(0, 7).Picture(), "image/ui/activity/add_signin_icon");
  EXPECT_EQ(grid.Layer(4, 7).Picture(), "image/ui/activity/daily_signin_icon");
  Tap("GrdShowList/4");
  Tap("签到");
  // The marks alone would not prove it: signing has to go through too, so the old day 5 must not
  // block this one.
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
}

// Sets the rules of the receipt pop-up: one step for each reward, noughts passed over, and the
// callback once, after the last step.
TEST_F(DailyRewards, ARewardRecordShowsEachFieldInItsOrderAndCallsBackOnce) {
  Enter();
  ui().CloseOtherWindow();
  int called = 0;
  // Gives four steps: experience, cash and the two costumes. The fame of 0 has no step.
  Open(UI_RECVREWARD, {.tbReward = {.nExp = 20, .nFame = 0, .nMoney1 = 100, .tbCostumeList = {150001, 130001}},
                       .fnCallback = [&] { ++called; }});
  std::vector<std::string> shown;
  while (IsOpen(UI_RECVREWARD)) {
    shown.push_back(TextOf(UI_RECVREWARD, "TxtDesc"));
    // Checked before each press, so a callback that came with the first step would be caught and
    // not just one too many.
    EXPECT_EQ(called, 0);
    Tap("BtnOk");
  }
  EXPECT_EQ(called, 1);
  ASSERT_EQ(shown.size(), 4);
  EXPECT_EQ(shown[0], "经验×20");
  EXPECT_EQ(shown[1], "现金×100");

  // Nothing to show: it runs at once, and nothing appears.
  Open(UI_RECVREWARD, {.tbReward = {.nMoney1 = 0}, .fnCallback = [&] { ++called; }});
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  // The callback has to run even when there is nothing to show, or whoever waits for it would wait
  // on.
  EXPECT_EQ(called, 2);

  // A second record opened over the first drops the first one's rest and its callback.
  Open(UI_RECVREWARD, {.tbReward = {.nExp = 1, .nMoney1 = 2}, .fnCallback = [&] { called += 10; }});
  Open(UI_RECVREWARD, {.tbReward = {.nEnergy = 3}});
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "体力×3");
  Tap("BtnOk");
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  // Still 2: had the replaced record's callback run, it would stand at 12.
  EXPECT_EQ(called, 2);
}

// Each field alone: its picture, the picture over it, its words, and whether the loop plays.
TEST_F(DailyRewards, EachRewardFieldShowsItsOwnPictureAndWords) {
  Enter();
  ui().CloseOtherWindow();
  // A photo frame is shown round a picture of the player's own rank, so the path is built from her
  // rank.
  const std::string rank = Text("image/ui/player/round_rank_", core().Get<core::Me>().GetBaseAttrib().nRank, "_size_1");
  // One field and what it must show. An empty extra means that the upper picture is hidden; empty
  // words mean that the text isn't checked.
  struct Case {
    RewardRecord record;
    std::string icon, extra, words;
    bool sound = true;
  };
  // Counts are not treated alike: an item without a count, or with 0, is shown as ×1, while an
  // adviser's favour of 0 has its step and reads ×0. The same photo frame is silent when given as
  // nPhotoFrame but plays the loop when it comes through the item list.
  const Case cases[] = {
      {{.nFame = 30}, "image/ui/common/fame_reward_size_2", "", "名望×30"},
      {{.nAdviserFame = 12, .dAdviserRate = "15%"}, "image/ui/common/fame_reward_size_2", "", "顾问收益(15%)名望×12"},
      {{.nMoney2 = 5}, "image/ui/common/money2_reward_size_2", "", "钻石×5"},
      {{.nGardenCoin = 7}, "image/ui/garden/garden_money_icon_1_size_2", "", "花园币×7"},
      {{.nGardenExp = 8}, "image/ui/player/garden_exp_size_1", "", "花园经验×8"},
      {{.nGuildMoney = 9}, "image/ui/common/gonghui_coin_reward_size_2", "", "学院币×9"},
      {{.nExtraGuildMoney = 4}, "image/ui/common/gonghui_coin_reward_size_2", "", "额外奖励学院币×4"},
      {{.nCostumeId = 191003}, "image/ui/common/reward_avatar_icon_size_3", "", "旋转木马裙"},
      {{.nItemId = 301}, "image/ui/item/item_301_size_2", "", "能量饮料×1"},
      {{.nPhotoFrame = 2}, rank, "frame_starlight_size_1", "星光相框", false},
      {{.tbItemList = {{909001, 1}}}, rank, "frame_starlight_size_1", "星光相框"},
      {{.nChatPop = 2}, "image/ui/chat/pop_daisy", "image/ui/chat/pop_daisy_adorn", "", false},
      {{.nStarCostumeId = 191003}, "image/ui/common/reward_avatar_icon_size_3", "", "旋转木马裙"},
      {{.nPresentId = 1}, "image/ui/present/rose", "", "一束玫瑰"},
      {{.nBabyCostumeId = 191003}, "image/ui/common/reward_avatar_icon_size_3", "", "旋转木马裙"},
      {{.nBabySkillExp = 6, .nBabyType = core::ART_SKILL_MUSIC},
       "image/ui/common/baby_music_reward_size_2",
       "",
       "音乐×6"},
      {{.nBabySkillExp = 6, .nBabyType = core::ART_SKILL_ACTING},
       "image/ui/common/baby_show_reward_size_2",
       "",
       "表演×6"},
      {{.nBabySkillExp = 6, .nBabyType = core::ART_SKILL_CHARM},
       "image/ui/common/baby_charm_reward_size_2",
       "",
       "魅力×6"},
      {{.nAdviserFavor1 = 3}, "image/ui/common/friendly_reward_size_2", "", "viz友好度×3"},
      {{.nAdviserFavor2 = 0}, "image/ui/common/friendly_reward_size_2", "", "vud友好度×0"},
      {{.nAdviserFavor3 = 2}, "image/ui/common/friendly_reward_size_2", "", "珀岚友好度×2"},
      {{.tbItemList = {{301, 0}}}, "image/ui/item/item_301_size_2", "", "能量饮料×1"},
      // A bubble without its row still takes its step, with neither picture.
      {{.nChatPop = 99}, "", "", "", false},
  };
  // Counts the loops played since the test began, so a case compares the count before its pop-up
  // with the count after.
  const auto loops = [&] { return std::ranges::count(host.sound.effects, "audio/sound/sound_reward_loop"); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    const auto played = loops();
    Open(UI_RECVREWARD, {.tbReward = c.record});
    ASSERT_TRUE(IsOpen(UI_RECVREWARD));
    EXPECT_EQ(At(UI_RECVREWARD, "ImgRewardIcon").Content(), c.icon);
    EXPECT_EQ(At(UI_RECVREWARD, "ImgRewardExtra").IsVisible(), !c.extra.empty());
    if (!c.extra.empty()) EXPECT_EQ(At(UI_RECVREWARD, "ImgRewardExtra").Content(), c.extra);
    if (!c.words.empty()) EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), c.words);
    EXPECT_EQ(loops() - played, c.sound ? 1 : 0);
    // The loop is the last effect started, and the number of effects so far is the handle it is
    // stopped by. It is read before the press, since a further effect would move the count on.
    const int loop = Count(host.sound.effects);
    Tap("BtnOk");
    EXPECT_FALSE(IsOpen(UI_RECVREWARD));
    if (c.sound) EXPECT_EQ(std::ranges::count(host.sound.stopped, loop), 1) << "the loop stops with its pop-up";
  }

  // All at once, in the pop-up's own order whatever order they were set in.
  Open(UI_RECVREWARD, {.tbReward = {.nExp = 1,
                                    .nFame = 2,
                                    .nAdviserFame = 3,
                                    .dAdviserRate = "5%",
                                    .nMoney1 = 6,
                                    .nMoney2 = 4,
                                    .nEnergy = 5,
                                    .nGardenCoin = 7,
                                    .nGardenExp = 8,
                                    .nGuildMoney = 9,
                                    .nExtraGuildMoney = 10,
                                    .nCostumeId = 191003,
                                    .nItemId = 301,
                                    .nItemCount = 2,
                                    .nPresentId = 1,
                                    .tbCostumeList = {191003},
                                    .tbItemList = {{301, 3}},
                                    .nBabySkillExp = 11,
                                    .nBabyType = core::ART_SKILL_DANCE,
                                    .nAdviserFavor1 = 12,
                                    .nAdviserFavor2 = 13,
                                    .nAdviserFavor3 = 14}});
  // Collects the texts press by press. The bound of 30 lies above the 19 steps expected and ends
  // the loop if the pop-up never closes.
  std::vector<std::string> shown;
  while (IsOpen(UI_RECVREWARD) && shown.size() < 30) {
    shown.push_back(TextOf(UI_RECVREWARD, "TxtDesc"));
    Tap("BtnOk");
  }
  // The amounts differ, so a text tells which field it came from: diamonds 4 and energy 5 stand
  // before cash 6. The record sets 22 fields for 19 steps, because the rate, the item's count and
  // the baby's skill type just complete another field's step.
  EXPECT_THAT(shown, testing::ElementsAre("经验×1", "名望×2", "顾问收益(5%)名望×3", "钻石×4", "体力×5", "现金×6",
                                          "花园币×7", "花园经验×8", "学院币×9", "额外奖励学院币×10", "旋转木马裙",
                                          "能量饮料×2", "一束玫瑰", "旋转木马裙", "能量饮料×3", "舞蹈×11",
                                          "viz友好度×12", "vud友好度×13", "珀岚友好度×14"));
}

// The bonus list goes on with BtnContinue and runs its callback after the last entry, not after
// the first.
TEST_F(DailyRewards, ABonusListShowsOneEntryAtATime) {
  Enter();
  ui().CloseOtherWindow();
  bool called = false;
  Open(UI_BONUS, {.tbList = {AmountBonus(BonusType::Money1, 300), AmountBonus(BonusType::Fame, 30)},
                  .fnCallback = [&] { called = true; }});
  EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), "现金 ×300");
  Tap("BtnContinue");
  EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), "名望 ×30");
  EXPECT_FALSE(called);
  Tap("BtnContinue");
  EXPECT_FALSE(IsOpen(UI_BONUS));
  EXPECT_TRUE(called);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// Opens the completion pop-up with the daily windows switched on, so it also has to get past what
// they bring up after the login.
class CompletionRewards : public DailyRewards {};

TEST_F(CompletionRewards, TheStarsComeOneByOneAndClosingDropsTheGains) {
  Enter(PastGuideSave());
  // The event hub waits behind the daily windows.
  ui().CloseOtherWindow();
  // Closing the daily windows lets the event hub come forward. It needs this moment to appear
  // before it can be closed; closed too early, it would open over the pop-up.
  Settle();
  ui().CloseWindow(UI_ACTIVITY);
  // 1000 and the adviser's 0.15 of it, 150, left as one sum for the drops to pay.
  OnBoth([](core::Core& side) { side.Get<core::Me>().DropReward(core::PLAYER_DROP_MONEY1, 1150); });
  bool ended = false;
  Open(UI_REWARD, {.nRewardType = REWARD_JOB,
                   .tbReward = {.nStar = 5, .nMoney1 = 1000, .nAdviserReward = 0.15},
                   .fnCallback = [&] { ended = true; }});
  // Open comes back when the row has finished, so the five star sounds and the one for victory can
  // be counted without waiting.
  EXPECT_EQ(std::ranges::count(host.sound.effects, "audio/sound/sound_reward_star"), 5);
  EXPECT_EQ(std::ranges::count(host.sound.effects, "audio/sound/sound_victory"), 1);
  EXPECT_TRUE(At(UI_REWARD, "ImgStar5").IsVisible());
  EXPECT_THAT(TextOf(UI_REWARD, "TxtOneReward"), HasSubstr("1000"));
  EXPECT_THAT(TextOf(UI_REWARD, "TxtOneReward"), HasSubstr("150"));
  EXPECT_EQ(TextOf(UI_REWARD, "TxtOneAdviserReward"), "15%");
  // The job has no invitation, so its favour reads nought.
  EXPECT_EQ(TextOf(UI_REWARD, "TxtFavor"), "0");
  const Number cash = base().nMoney1;
  Tap("BtnOk");
  EXPECT_TRUE(ended);
  Tap("drops");
  EXPECT_EQ(base().nMoney1, cash + 1150);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class BonusList : public DailyRewards {
 protected:
  // Counts the visible stars of a row whose controls are numbered from 1, such as ImgStarSingle1
  // to ImgStarSingle7. The count must not go past what the layout has.
  int StarsShown(std::string_view row, int count) const {
    int shown = 0;
    for (int star = 1; star <= count; ++star) shown += At(UI_BONUS, Text(row, star)).IsVisible() ? 1 : 0;
    return shown;
  }
};

// Walks one list through the faces of the bonus pop-up: costumes by grade, an item that packs a
// costume, two duplicates and a plain item. Each entry must undo what the one before it showed.
TEST_F(BonusList, AGradeShowsItsLightAndItsStarsAndADuplicateItsExchange) {
  Enter(PastGuideSave());
  ui().CloseOtherWindow();
  // The order matters: a limited costume is followed by one that isn't, and a plain item comes
  // after the duplicates, so that leftovers of a former entry would show.
  Open(UI_BONUS, {.tbList = {CostumeBonus(190010),
                             {.type = BonusType::Costume, .id = 340007, .limit = true},
                             CostumeBonus(310004),
                             ItemBonus(801, 3),
                             {.type = BonusType::ExistItem, .id = 2, .gem_id = 1, .gem_count = 4},
                             {.type = BonusType::ExistCostume, .id = 190010, .gem_id = 1, .gem_count = 2},
                             ItemBonus(2, 4)}});
  EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), "高定水晶礼服");
  EXPECT_EQ(At(UI_BONUS, "ImgBonus_Bg").Content(), "image/ui/item/item_reward_light_gold_white");
  // Six stars stand in the Double row, while the five and three below stand in the Single row. The
  // row not in use must be empty, or the two would overlap.
  EXPECT_EQ(StarsShown("ImgStarDouble", 6), 6);
  EXPECT_EQ(StarsShown("ImgStarSingle", 7), 0);
  EXPECT_FALSE(At(UI_BONUS, "ImgLimit").IsVisible());
  Tap("BtnContinue");
  // The light goes by grade: gold for the six stars before, pink for these five, and none for the
  // three that follow.
  EXPECT_EQ(At(UI_BONUS, "ImgBonus_Bg").Content(), "image/ui/item/item_reward_light_pink_white");
  EXPECT_EQ(StarsShown("ImgStarSingle", 7), 5);
  EXPECT_TRUE(At(UI_BONUS, "ImgLimit").IsVisible());
  Tap("BtnContinue");
  EXPECT_FALSE(At(UI_BONUS, "ImgBonus_Bg").IsVisible());
  EXPECT_EQ(StarsShown("ImgStarSingle", 7), 3);
  Tap("BtnContinue");
  // A duplicate that packs a costume is named after the costume.
  EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), "样品纱裙×3");
  EXPECT_EQ(At(UI_BONUS, "ImgNewCostume").Content(), "image/ui/item/deposit_knapsack_tips");
  Tap("BtnContinue");
  // A duplicate changes the whole setting: the usual background makes way for the one that shows
  // the item already owned and what is given for it.
  EXPECT_FALSE(At(UI_BONUS, "ImgBg").IsVisible());
  EXPECT_TRUE(At(UI_BONUS, "ImgLotteryBg").IsVisible());
  EXPECT_EQ(TextOf(UI_BONUS, "TxtExist"), "丝绸");
  // gem_id and gem_count name the exchange, here 4 of item 1, while id names the duplicate itself.
  EXPECT_EQ(TextOf(UI_BONUS, "TxtGem"), "棉布 ×4");
  EXPECT_EQ(TextOf(UI_BONUS, "ImgItem"), "image/ui/item/item_2_size_2");
  EXPECT_FALSE(At(UI_BONUS, "AvtCostume").IsVisible());
  Tap("BtnContinue");
  // A duplicate costume shows its figure in place of the item's picture.
  EXPECT_EQ(TextOf(UI_BONUS, "TxtExist"), "高定水晶礼服");
  EXPECT_TRUE(At(UI_BONUS, "AvtCostume").IsVisible());
  EXPECT_FALSE(At(UI_BONUS, "ImgItem").IsVisible());
  EXPECT_EQ(TextOf(UI_BONUS, "TxtGem"), "棉布 ×2");
  Tap("BtnContinue");
  // Back from the duplicates to an ordinary item: its text and icon return and no figure is left
  // standing.
  EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), "丝绸 ×4");
  EXPECT_EQ(TextOf(UI_BONUS, "ImgBonus_Icon"), "image/ui/item/item_2_size_2");
  EXPECT_FALSE(At(UI_BONUS, "AvtBonus_Avatar").IsVisible());
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// Previews rewards without handing any out. The daily windows are closed first, as for the other
// pop-ups.
class RewardPreview : public DailyRewards {};

// Seven costumes fill a row of five and one of two; an item shows its count only above 1; each grid keeps its own
// selection, and a touch opens the goods in detail.
TEST_F(RewardPreview, TheCostumesAndItemsEachHaveTheirGridAndTheirSelection) {
  Enter(PastGuideSave());
  ui().CloseOtherWindow();
  // One mixed list goes in, and the window itself has to sort it into the two grids.
  std::vector<RewardShowEntry> list;
  for (const int costume : {190004, 190005, 190006, 190010, 310004, 340007, 191012})
    list.push_back({.costume_id = costume});
  list.push_back({.item_id = 1});
  // Has neither a costume nor an item. It lies between the two items to show that it is skipped
  // without leaving a gap or ending the list.
  list.push_back({});
  list.push_back({.item_id = 2, .item_count = 5});
  Open(UI_REWARD_SHOW, {.tbList = list});
  const auto cells = [this](std::string_view grid) { return At(UI_REWARD_SHOW, grid).Cells(true); };
  // Asserted and not merely expected, because the checks below reach into the cells by position.
  ASSERT_THAT(cells("GrdCostume"), testing::SizeIs(7));
  ASSERT_THAT(cells("GrdItem"), testing::SizeIs(2)) << "an entry of neither kind is left out";
  EXPECT_EQ(At(UI_REWARD_SHOW, "GrdCostume").GridSize(), std::pair(2, 5)) << "five to a row";
  // Two items still make a full row of five places, just as the seven costumes make two rows.
  EXPECT_EQ(At(UI_REWARD_SHOW, "GrdItem").GridSize(), std::pair(1, 5));
  EXPECT_THAT(cells("GrdCostume")[3], HasSubstr("高定水晶礼服")) << "in the order of the list";
  EXPECT_THAT(cells("GrdItem")[0], AllOf(HasSubstr("棉布"), Not(HasSubstr("×"))));
  EXPECT_THAT(cells("GrdItem")[1], HasSubstr("丝绸×5"));
  // Nothing is selected when the window opens, so no cell may carry the outline yet.
  for (const std::string& cell : cells("GrdCostume")) EXPECT_THAT(cell, Not(HasSubstr("click_outline")));
  // Every cell lies on its background, under its shade and its frame, with its name below.
  const std::map<int, std::string> costume = CellParts(At(UI_REWARD_SHOW, "GrdCostume"), 3);
  // Cell 3 of the costumes and cell 1 of the items, taken apart into numbered parts. Part 5 is
  // where the selection would be.
  const std::map<int, std::string> item = CellParts(At(UI_REWARD_SHOW, "GrdItem"), 1);
  for (const auto* parts : {&costume, &item}) {
    EXPECT_EQ(parts->at(1), "image/ui/avatar/costume_bg_9sprite");
    EXPECT_EQ(parts->at(3), "image/ui/avatar/costume_outline_9sprite");
    EXPECT_EQ(parts->at(4), "image/ui/avatar/costume_base_outline_9sprite");
    EXPECT_FALSE(parts->contains(5)) << "nothing is selected yet";
  }
  EXPECT_EQ(costume.at(6), " 高定水晶礼服");
  EXPECT_EQ(item.at(6), " 丝绸×5");

  // Cell 3 is the fourth costume of the list, 190010, and the detail must show its name and its
  // figure.
  Tap("GrdCostume/3");
  ASSERT_TRUE(IsOpen(UI_EXHIBITION_DETAIL));
  EXPECT_EQ(TextOf(UI_EXHIBITION_DETAIL, "TxtTitle"), "高定水晶礼服");
  EXPECT_TRUE(At(UI_EXHIBITION_DETAIL, "AvtCostume").IsVisible());
  Tap("UI_EXHIBITION_DETAIL.BtnClose");
  // The selection stays after the detail has been closed, so she can see which one she looked at.
  EXPECT_THAT(cells("GrdCostume")[3], HasSubstr("image/ui/avatar/click_outline"));
  Tap("GrdItem/1");
  EXPECT_EQ(TextOf(UI_EXHIBITION_DETAIL, "TxtTitle"), "丝绸");
  Tap("UI_EXHIBITION_DETAIL.BtnClose");
  EXPECT_THAT(cells("GrdItem")[1], HasSubstr("image/ui/avatar/click_outline"));
  // The outline is on the touched item alone, and the costume keeps its own, since the grids don't
  // share a selection.
  EXPECT_THAT(cells("GrdItem")[0], Not(HasSubstr("click_outline")));
  EXPECT_THAT(cells("GrdCostume")[3], HasSubstr("image/ui/avatar/click_outline")) << "the costume's stays";
}

}  // namespace
}  // namespace perlan::client
