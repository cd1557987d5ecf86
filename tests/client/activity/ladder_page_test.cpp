/*
 * Opens the ranking page of a special event and follows its list from the query to the rows, the
 * portraits and the refresh. The fixture builds the entry, and opening the page sends one query
 * whose answer fills the rows and her own amount. Most tests delay or replace an answer, so the
 * delay has to be set before the step that asks. The last one opens an entry whose end has passed.
 */
#include "client/lbs/windows.h"
#include "core/activity/constants.h"
#include "event_pages.h"
#include "standin/server/population.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class LadderPage : public EventPages {
 protected:
  void OpenLadder() {
    // The entry has two pages: the ranking, opened as page 1, and a text page that the rule button
    // turns to. The end date is formatted by the core in the same way as for a real entry.
    const RankingPage ranking{.sTitle = "排行榜",
                              .bHidePagger = true,
                              .tbEndTime = core().Get<core::Activity>().FormatDateTime(core::LOTTERY_RANK_END_DATE)};
    OpenPage(UI_EVENTVIEW9, Entry("special_event", {ranking, TextPage{.bShowRank = true}}, 3), 1);
  }
  // The other players and she.
  size_t Everyone() const { return host.population().faces().size() + 1; }
  std::vector<std::string> Rows() { return CellsOf(UI_EVENTVIEW9, "TbvLadderList"); }
};

// The other players hold some of the ranking item and the player none: she comes last.
TEST_F(LadderPage, TheLadderListsThePlacesAndOnlyOthersLeadToTheirCards) {
  Enter();
  OpenLadder();
  EXPECT_EQ(TextOf(UI_EVENTVIEW9, "TxtTitle"), "排行榜");
  // Only the start is compared, since the number of days left depends on the clock of the test.
  EXPECT_THAT(TextOf(UI_EVENTVIEW9, "TxtLeftTime"), StartsWith("大于"));
  EXPECT_EQ(TextOf(UI_EVENTVIEW9, "TxtName"), "拥有月华数量");
  EXPECT_EQ(Sent("lottery_query_ladder").size(), 1u);
  EXPECT_FALSE(At(UI_EVENTVIEW9, "ImgLoading").IsVisible());
  EXPECT_FALSE(At(UI_EVENTVIEW9, "TxtNoMsg").IsVisible());
  EXPECT_EQ(TextOf(UI_EVENTVIEW9, "TxtCount"), "0");
  const std::vector<std::string> rows = Rows();
  ASSERT_THAT(rows, SizeIs(Everyone()));
  // The first three places have crowns of their own. From the fourth on all share crown_4 with the
  // place written beside it, hence "crown_4 4" on rows[3] and no crown_4 on the two rows before.
  EXPECT_THAT(rows[0], AllOf(HasSubstr("crown_1"), HasSubstr("闪耀的前辈"), HasSubstr("77")));
  EXPECT_THAT(rows[1], AllOf(HasSubstr("crown_2"), Not(HasSubstr("crown_4"))));
  EXPECT_THAT(rows[2], AllOf(HasSubstr("crown_3"), Not(HasSubstr("crown_4"))));
  EXPECT_THAT(rows[3], AllOf(HasSubstr("crown_4 4"), HasSubstr("frame_size_21_9sprite")));
  EXPECT_THAT(rows.back(), HasSubstr("frame_blue_9sprite")) << "her own row";

  // She is last, so size - 1 is her own row, and a tap on it opens no card.
  Tap(Text("TbvLadderList/", rows.size() - 1));
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  Tap("TbvLadderList/0");
  EXPECT_TRUE(IsOpen(UI_LBSDETAILINFO));
  ui().CloseWindow(UI_LBSDETAILINFO);
  Tap("BtnRule");
  EXPECT_TRUE(IsOpen(UI_EVENTVIEW1)) << "the rules on the entry's second page\n" << Screen();
  EXPECT_FALSE(IsOpen(UI_EVENTVIEW9));
}

// A portrait on its way shows the placeholder under the loading mark, on that row alone, until it comes.
TEST_F(LadderPage, APortraitOnItsWayIsMarkedOnItsRowUntilItComes) {
  Enter();
  // The delay is scripted before the page opens, because the opening already asks for the
  // portraits.
  host.web.ScriptOnce("/album/200003-1-", {.delay = 20});
  OpenLadder();
  const standin::Control& list = At(UI_EVENTVIEW9, "TbvLadderList");
  ASSERT_THAT(Rows(), SizeIs(Everyone()));
  // Row 0 draws the placeholder in layer 1 and the loading mark over it in layer 2.
  EXPECT_EQ(list.Layer(0, 1).Picture(), "image/ui/player/base_pic_size_3");
  EXPECT_EQ(list.Layer(0, 2).Picture(), "image/ui/common/network_connect_size_3");
  EXPECT_EQ(list.Layer(0, 2).placement.x, 0.12);
  EXPECT_THAT(Rows()[1], AllOf(HasSubstr("/album/200001-1-"), Not(HasSubstr("network_connect"))));
  // One second longer than the scripted delay.
  Wait({.seconds = 21});
  EXPECT_THAT(Rows()[0], AllOf(HasSubstr("/album/200003-1-"), Not(HasSubstr("network_connect")),
                               Not(HasSubstr("base_pic_size_3"))));
}

// A ladder that nobody is on yet says so, and still tells her own amount.
TEST_F(LadderPage, AnEmptyLadderSaysSoAndTellsHerOwnAmount) {
  Enter();
  // Holds back the server's own answer, which would list the players, so that the empty one pushed
  // below is the first to arrive.
  server.DelayOnce("lottery_query_ladder", 5);
  OpenLadder();
  EXPECT_TRUE(At(UI_EVENTVIEW9, "ImgLoading").IsVisible());
  // The amount comes beside the list and not from a row, so it can be told when there are no rows.
  server.Push("lottery_query_ladder", Record{{"ladder", List{}}, {"point", 7}});
  Settle();
  EXPECT_FALSE(At(UI_EVENTVIEW9, "ImgLoading").IsVisible());
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_TRUE(At(UI_EVENTVIEW9, "TxtNoMsg").IsVisible());
  EXPECT_EQ(TextOf(UI_EVENTVIEW9, "TxtCount"), "7");
}

TEST_F(LadderPage, ARefreshWithinTheIntervalIsRefusedAndAnAcceptedOneWaitsForTheNewRows) {
  Enter();
  OpenLadder();
  // The query sent on opening already starts the interval, so the first press right after it is
  // refused.
  Tap("BtnRefresh");
  EXPECT_EQ(CloseBox(), "刷新过于频繁，请稍后再试。");
  EXPECT_THAT(Rows(), SizeIs(Everyone())) << "the rows stay";

  Wait({.seconds = 11});
  // The answer is held for five seconds to show the state in between: loading mark on, rows gone
  // and not tappable. The six seconds waited below let it arrive.
  server.DelayOnce("lottery_query_ladder", 5);
  Tap("BtnRefresh");
  EXPECT_TRUE(At(UI_EVENTVIEW9, "ImgLoading").IsVisible());
  EXPECT_THAT(Rows(), IsEmpty()) << "the old rows are not listed under the loading mark";
  EXPECT_FALSE(CanTap("TbvLadderList/0"));
  Wait({.seconds = 6});
  EXPECT_FALSE(At(UI_EVENTVIEW9, "ImgLoading").IsVisible());
  EXPECT_THAT(Rows(), SizeIs(Everyone()));
}

TEST_F(LadderPage, AfterItsLastDayTheLadderReadsOverAndTheRefreshOnlyTellsSo) {
  Enter();
  // Two days back puts the whole last day in the past, whatever the time of day. The entry gets
  // one page only, which the rule button needs for its last check.
  const RankingPage ranking{
      .sTitle = "排行榜", .bHidePagger = true, .tbEndTime = Time::AddTime(game().Now(), {.days = -2})};
  OpenPage(UI_EVENTVIEW9, Entry("special_event", {ranking}, 3), 1);
  EXPECT_EQ(TextOf(UI_EVENTVIEW9, "TxtLeftTime"), "活动已结束");
  EXPECT_EQ(At(UI_EVENTVIEW9, "BtnRefresh").Images().normal, "image/ui/activity/activity_refresh_disable");
  EXPECT_EQ(At(UI_EVENTVIEW9, "BtnRefresh").Images().down, "image/ui/activity/activity_refresh_disable");
  EXPECT_EQ(Sent("lottery_query_ladder").size(), 1u) << "the opening asks all the same";
  Tap("BtnRefresh");
  EXPECT_EQ(CloseBox(), "活动已结束，请留意活动信息。");
  Tap("BtnRule");
  EXPECT_TRUE(IsOpen(UI_EVENTVIEW9)) << "an entry of one page has no rules to turn to";
}

}  // namespace
}  // namespace perlan::client
