// The sample returning player, back after a month, at the event hub that her login opens: the returning reward waits
// among its entries, and the jigsaw that she left with two slots dark, whose two pieces she still holds.
#include "client/activity/windows.h"
#include "client/item/windows.h"
#include "client/lottery/windows.h"
#include "client/reward/windows.h"
#include "core/activity/activity.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class ReturningHub : public Journey {
 protected:
  void SetUp() override {
    host.AddSampleRole("returning");
    Start();
    Tap("BtnOk");
    Tap("BtnEnterGame");
    Wait({.seconds = 3});
    // The letters of her return, then the day's sign-in and reward; the hub comes last.
    Tap("UI_RETURN_MAIL.BtnReturn");
    Tap("UI_RETURN.BtnClose");
    Tap("UI_DAILY_SIGNIN.BtnClose");
    Tap("UI_DAILYREWARD.BtnClose");
    ASSERT_TRUE(IsOpen(UI_ACTIVITY)) << Screen();
  }

  // The row of the entry with that label, or -1.
  int RowOf(std::string_view label) {
    const std::vector<std::string> rows = At(UI_ACTIVITY, "TbvEvent").Cells();
    for (int row = 0; row < Count(rows); ++row)
      if (rows[row].find(label) != std::string::npos) return row;
    return -1;
  }
  void Choose(std::string_view label) {
    const int row = RowOf(label);
    ASSERT_GE(row, 0) << label << " is not listed:\n" << Screen();
    Tap(Text("TbvEvent/", row, "/1"));
  }
};

TEST_F(ReturningHub, HerReturningRewardIsClaimedFromItsEntry) {
  const int row = RowOf("回归礼包");
  ASSERT_GE(row, 0) << Screen();
  EXPECT_THAT(At(UI_ACTIVITY, "TbvEvent").Cells(true)[row], HasSubstr("notify_icon_style_1")) << "one thing to claim";

  Choose("回归礼包");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW13)) << Screen();
  EXPECT_EQ(TextOf(UI_EVENTVIEW13, "TxtLeaveTime"), "欢迎回到珀岚学院，距离你上次离开珀岚学院已经30天，欢迎回归~");
  EXPECT_EQ(TextOf(UI_EVENTVIEW13, "TxtCount2"), "×1");
  EXPECT_FALSE(At(UI_EVENTVIEW13, "BtnReward3").IsVisible());
  Tap("BtnReward2");
  ASSERT_TRUE(IsOpen(UI_EXHIBITION_DETAIL)) << Screen();
  ui().CloseWindow(UI_EXHIBITION_DETAIL);

  Tap("UI_EVENTVIEW13.BtnAction");
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(602), 1);
  EXPECT_EQ(TextOf(UI_EVENTVIEW13, "BtnAction"), "已领取");
  EXPECT_FALSE(At(UI_EVENTVIEW13, "BtnAction").IsEnabled());
  EXPECT_THAT(At(UI_ACTIVITY, "TbvEvent").Cells(true)[row], Not(HasSubstr("notify_icon_style_1")));
}

TEST_F(ReturningHub, HerJigsawTakesTheTwoPiecesSheHoldsAndGivesAReward) {
  Choose("海边的午后");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW8)) << Screen();
  Tap("UI_EVENTVIEW8.BtnAction");
  ASSERT_TRUE(IsOpen(UI_JIGSAW)) << Screen();
  EXPECT_EQ(TextOf(UI_JIGSAW, "TxtPuzzleIndex"), "拼图进度:10/12");
  EXPECT_TRUE(Sent("jigsaw_table_change").empty()) << "her board was set up before she left";

  // The backpack lists the piece gained last first.
  for (const auto& [pos, cell] : {std::pair{4, "GrdItems/1"}, std::pair{9, "GrdItems/0"}}) {
    Tap(Text("UI_JIGSAW.btnpuzzle", pos));
    ASSERT_TRUE(IsOpen(UI_ITEM)) << Screen();
    Tap(cell);
    ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), Text("拼图碎片", pos)) << Screen();
    Tap("UI_ITEM.BtnFunc");
    EXPECT_EQ(CloseBox(), "该位置点亮成功！");
  }
  EXPECT_EQ(TextOf(UI_JIGSAW, "TxtPuzzleIndex"), "拼图进度:12/12");
  Tap("BtnPuzzleCreated");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_EQ(TextOf(UI_JIGSAW, "TxtPuzzleIndex"), "拼图进度:0/12");
  Tap("UI_RECVREWARD.BtnOk");
  Tap("BtnPuzzleRewardShow");
  ASSERT_TRUE(IsOpen(UI_JIGSAW_REWARD)) << Screen();
  EXPECT_EQ(Count(core().Get<core::Me>().GetPuzzleReward(1)), 3);
}

}  // namespace
}  // namespace perlan::client
