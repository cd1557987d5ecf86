/*
 * Plays the jigsaw event through the windows a player taps, checking the labels, the pictures and
 * the messages sent. The fixtures log in with a prepared save, and the tests open the board on the
 * sample event. Pieces go from the backpack to the board one slot at a time, and a full board can
 * be exchanged for a reward from the event's list. Some tests skip the play and hand the client an
 * answer directly, to see a refused reward, an item reward and one that arrives while the board is
 * closed.
 */
#include "client/activity/windows.h"
#include "client/item/windows.h"
#include "client/reward/windows.h"
#include "core/activity/activity.h"
#include "core/jigsaw/protocol.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// The twelve pieces of the sample jigsaw, whose rewards are a costume, two surprise boxes and three drinks.
constexpr char PIECES[] = R"({"item": {"inventory": [
  {"id": 1101, "count": 1}, {"id": 1102, "count": 1}, {"id": 1103, "count": 1}, {"id": 1104, "count": 1},
  {"id": 1105, "count": 1}, {"id": 1106, "count": 1}, {"id": 1107, "count": 1}, {"id": 1108, "count": 1},
  {"id": 1109, "count": 1}, {"id": 1110, "count": 1}, {"id": 1111, "count": 1}, {"id": 1112, "count": 1}]}})";

class JigsawJourney : public Journey {
 protected:
  void SetUp() override {
    Login(RichSave(PIECES));
    // Windows that come up after the login are closed once it has settled, so that the taps of the
    // tests meet the board.
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
  }

  void OpenBoard() {
    const core::EventSetting* event = core().activity.GetEventSetting("jigsaw", 1);
    ASSERT_TRUE(event);
    Open(UI_JIGSAW, {.tbSetting = *event});
    ASSERT_TRUE(IsOpen(UI_JIGSAW));
  }
  // Reads the label as shown on the board, lit slots over twelve, so a check on it covers both the
  // count and its display.
  std::string Progress() { return TextOf(UI_JIGSAW, "TxtPuzzleIndex"); }
};

TEST_F(JigsawJourney, TwelvePiecesFromTheBackpackCompleteThePictureForAReward) {
  OpenBoard();
  EXPECT_EQ(TextOf(UI_JIGSAW, "TxtTitle"), "海边的午后");
  EXPECT_EQ(Progress(), "拼图进度:0/12");
  EXPECT_EQ(Sent("jigsaw_table_change").size(), 1u) << "the first look sets the board up";
  EXPECT_EQ(TextOf(UI_JIGSAW, "puzzle1"), "image/ui/item/puzzle_1_dark");

  // The backpack lists the pieces from the latest gained, and a used one is gone.
  for (int pos = 1; pos <= 12; ++pos) {
    Tap(Text("btnpuzzle", pos));
    ASSERT_TRUE(IsOpen(UI_ITEM)) << pos;
    // At its turn piece n is the last one listed, at index 12 - n. Piece 1 lies at 11, under the
    // eleven gained after it; once it is used, piece 2 is last at 10. The formula holds only while
    // the pieces are used in the order they were gained.
    Tap(Text("GrdItems/", 12 - pos));
    ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), Text("拼图碎片", pos));
    Tap("BtnFunc");
    EXPECT_EQ(CloseBox(), "该位置点亮成功！");
    EXPECT_FALSE(IsOpen(UI_ITEM));
    // Eleven is the last count before the board is full, so checking the colour here ties its
    // change to the twelfth piece.
    if (pos == 11) EXPECT_EQ(Progress(), "拼图进度:11/12");
    if (pos == 11) EXPECT_EQ(At(UI_JIGSAW, "TxtPuzzleIndex").Colour(), "#BE7D17");
  }
  EXPECT_EQ(Progress(), "拼图进度:12/12");
  EXPECT_EQ(At(UI_JIGSAW, "TxtPuzzleIndex").Colour(), "#FF00FF") << "a full board";
  EXPECT_EQ(TextOf(UI_JIGSAW, "puzzle12"), "image/ui/item/puzzle_12");
  EXPECT_EQ(Sent("jigsaw_update_puzzle").size(), 12u);

  // A lit slot answers before the backpack opens, so no second piece can be chosen for it.
  Tap("btnpuzzle3");
  EXPECT_EQ(CloseBox(), "该位置点亮成功，请勿重复点亮");
  EXPECT_FALSE(IsOpen(UI_ITEM));

  // With the lag the answer does not come within the tap, which leaves time to see the waiting
  // window. The lag is cleared before the wait, so later messages are not held back.
  host.link.lag = 2;
  Tap("BtnPuzzleCreated");
  EXPECT_TRUE(IsOpen(UI_WAITING)) << "while the draw is out";
  host.link.lag = 0;
  Wait({.seconds = 3});
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(Progress(), "拼图进度:0/12") << "the board starts empty again";
  EXPECT_EQ(TextOf(UI_JIGSAW, "puzzle12"), "image/ui/item/puzzle_12_dark");
  EXPECT_TRUE(core().me.GetCostumeStatus(191022)) << "the server granted the first reward";
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "拼图纪念裙") << "the costume, as the server picked it";
  EXPECT_EQ(At(UI_JIGSAW, "TxtPuzzleIndex").Colour(), "#BE7D17");
  Tap("BtnOk");

  // The draw has emptied the board, so the same button now answers with the missing pieces instead
  // of drawing again.
  Tap("BtnPuzzleCreated");
  EXPECT_EQ(CloseBox(), "你还没有集齐所有拼图碎片！");
  Tap("BtnPuzzleRewardShow");
  ASSERT_TRUE(IsOpen(UI_JIGSAW_REWARD));
  EXPECT_EQ(TextOf(UI_JIGSAW_REWARD, "txtReward1"), "拼图纪念裙");
  EXPECT_EQ(At(UI_JIGSAW_REWARD, "txtReward1").Colour(), "#B87333");
  EXPECT_TRUE(At(UI_JIGSAW_REWARD, "avtReward1").IsVisible());
  EXPECT_FALSE(At(UI_JIGSAW_REWARD, "imgReward1").IsVisible()) << "a costume shows as a figure";
  // Only the entry just granted carries the mark; entry 2 has none yet. The list has three
  // entries, so the fourth row stays hidden.
  EXPECT_TRUE(At(UI_JIGSAW_REWARD, "ImgAlreadyGet1").IsVisible());
  EXPECT_EQ(TextOf(UI_JIGSAW_REWARD, "ImgAlreadyGet1"), "image/ui/common/finish_get_icon");
  EXPECT_TRUE(At(UI_JIGSAW_REWARD, "imgReward2").IsVisible());
  EXPECT_FALSE(At(UI_JIGSAW_REWARD, "avtReward2").IsVisible());
  EXPECT_EQ(TextOf(UI_JIGSAW_REWARD, "txtReward3"), "能量饮料×3");
  EXPECT_FALSE(At(UI_JIGSAW_REWARD, "ImgAlreadyGet2").IsVisible());
  EXPECT_FALSE(At(UI_JIGSAW_REWARD, "txtReward4").IsVisible());
  Tap("BtnTakeReward");
  EXPECT_FALSE(IsOpen(UI_JIGSAW_REWARD));
}

// A piece offered for another slot lights nothing, and the backpack stays for the right one.
TEST_F(JigsawJourney, APieceForAnotherSlotLightsNothing) {
  OpenBoard();
  Tap("btnpuzzle1");
  ASSERT_TRUE(IsOpen(UI_ITEM));
  Tap("GrdItems/0");
  // Index 0 is the latest piece, 12, while the backpack was opened for slot 1.
  ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "拼图碎片12");
  Tap("BtnFunc");
  EXPECT_EQ(CloseBox(), "点亮的位置不对！");
  EXPECT_TRUE(IsOpen(UI_ITEM));
  // The client refuses the piece by itself; nothing goes to the server.
  EXPECT_TRUE(Sent("jigsaw_update_puzzle").empty());
  EXPECT_EQ(Progress(), "拼图进度:0/12");

  // The right piece, gone before it is pressed, lights nothing either.
  Tap("GrdItems/11");
  ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "拼图碎片1");
  // The piece is removed while the backpack still has it selected, so the button has to look at
  // what she owns at the moment of the press.
  OnBoth([](core::Core& side) { side.me.RemoveItem(1101, 1); });
  Tap("BtnFunc");
  EXPECT_EQ(CloseBox(), "还未完成拼图，缺失的拼图还可以与小伙伴分享获得！");
  EXPECT_TRUE(IsOpen(UI_ITEM));
  EXPECT_TRUE(Sent("jigsaw_update_puzzle").empty());
}

// Every reward of the list taken: the board answers each press so, and the list it was built with stays.
class JigsawAllTaken : public JigsawJourney {
 protected:
  // Replaces the setup of the base, so this save brings no pieces. Slot 12 is left dark on
  // purpose: pressing it cannot end in the answer for a lit slot. The third reward has no count,
  // which the last test of the list reads as one.
  void SetUp() override {
    Login(RichSave(R"({"activity": {"jigsaw": [{"id": 1,
      "now_puzzle_table": [true, true, true, true, true, true, true, true, true, true, true, false],
      "now_reward_table": [{"reward": true, "costume_id": 191022}, {"reward": true, "item_id": 601, "item_count": 2},
                           {"reward": true, "item_id": 301}]}]}})"));
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
  }
};

TEST_F(JigsawAllTaken, EachPressSaysEveryRewardIsTakenAndTheListIsNotBuiltAgain) {
  OpenBoard();
  EXPECT_TRUE(Sent("jigsaw_table_change").empty()) << "a board and a list are there";
  EXPECT_EQ(Progress(), "拼图进度:11/12");
  Tap("btnpuzzle12");
  EXPECT_EQ(CloseBox(), "你已经获得了所有奖励!");
  EXPECT_FALSE(IsOpen(UI_ITEM));
  // At 11/12 the board is not full either, yet the answer is about the rewards: that check comes
  // before the one for missing pieces.
  Tap("BtnPuzzleCreated");
  EXPECT_EQ(CloseBox(), "你已经获得了所有奖励!");
  EXPECT_TRUE(Sent("jigsaw").empty());
  Tap("BtnPuzzleRewardShow");
  EXPECT_EQ(TextOf(UI_JIGSAW_REWARD, "txtReward3"), "能量饮料×1") << "an item without a count is one";
  EXPECT_TRUE(At(UI_JIGSAW_REWARD, "ImgAlreadyGet3").IsVisible());
}

// Nothing was drawn here, so the waiting window is put up by hand for the answer to take down. The
// list has three entries and reward 9 is none of them.
TEST_F(JigsawJourney, AnAnswerThatTheRuleRefusesShowsNoRewardAndEndsTheWait) {
  OpenBoard();
  ui().ShowWaiting();
  Tolerate("jigsaw");
  Receive(core::message::JIGSAW, {.activityId = 1, .rewardId = 9});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
}

// The server may grant any entry of the list: an item shows with its count, and while the board is closed the reward
// comes without a pop-up.
TEST_F(JigsawJourney, AnItemRewardShowsItsCountAndAClosedBoardShowsNone) {
  OpenBoard();
  // The save may already hold drinks, so the grant is measured as a difference.
  const int drinks = core().me.GetItemCount(301);
  Receive(core::message::JIGSAW, {.activityId = 1, .rewardId = 3});
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "能量饮料×3");
  EXPECT_EQ(core().me.GetItemCount(301), drinks + 3);
  Tap("BtnOk");

  Tap("UI_JIGSAW.BtnClose");
  const int boxes = core().me.GetItemCount(601);
  Receive(core::message::JIGSAW, {.activityId = 1, .rewardId = 2});
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(core().me.GetItemCount(601), boxes + 2);
  // Rewards are numbered from 1 in the message and from 0 in the list, so reward 2 is entry [1].
  EXPECT_TRUE(core().me.GetPuzzleReward(1)[1].reward);
}

TEST_F(JigsawJourney, AnEventWithoutABoardOpensNothing) {
  // Works on a copy, so the event kept by the core stays as it is; only the id differs from the
  // one that has a board.
  core::EventSetting event = *core().activity.GetEventSetting("jigsaw", 1);
  event.id = 907001;
  Open(UI_JIGSAW, {.tbSetting = event});
  EXPECT_FALSE(IsOpen(UI_JIGSAW));
}

}  // namespace
}  // namespace perlan::client
