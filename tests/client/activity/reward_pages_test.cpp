/*
 * Opens one reward page at a time from data built by hand, taps its cells, and compares what is
 * drawn with what the core holds afterwards. A typical test enters with a save that puts the
 * player just at or below a threshold, fills a page from the event's own terms, and places it in
 * an entry. The page's callback carries the claim to the game, so a claim shows twice: in the
 * cell's look and in the items, cash or diamonds held. State that the player could not reach by
 * tapping is written through OnBoth, before the page that must show it is drawn or redrawn.
 * Several lists settle their looks when they open, which is why tests close and reopen them after
 * time has passed.
 */
#include "client/ibshop/windows.h"
#include "client/lottery/windows.h"
#include "client/reward/windows.h"
#include "client/update/update.h"
#include "core/me/me.h"
#include "core/money_history/money_history.h"
#include "core/vip/protocol.h"
#include "event_pages.h"
#include "support/client/cell_parts.h"
#include "support/client/probe.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::SizeIs;

// Adds nothing to EventPages but a suite name of its own. GoogleTest builds a new fixture for each
// test, so no claim or save carries over from one test to the next.
class RewardPages : public EventPages {};

// The save's level 30 splits the fund's three rows: the second asks for level 30 and is just
// reached, the third asks for 50 and is not. The test goes through the refusal before investing,
// the investment, a second investment, one claim, and the same claim again.
TEST_F(RewardPages, AFundIsInvestedOnceAndItsRowsClaimedByLevel) {
  Enter(PastGuideSave(R"({"base": {"recharge": 300, "level": 30}})"));
  const core::EventSetting& event = Event("fund");
  const auto& terms = event.Terms<core::FundTerms>();
  Activity& activity = game().Get<Activity>();
  const int type = TypeOf("fund");
  const FundPage page{.sTitle = "成长基金",
                      .nFundId = event.id,
                      .nNeedVip = terms.need_vip,
                      .sFundTitleImg = "fund_title",
                      .nInvestMoney2 = terms.invest_money2,
                      .tbReward = terms.reward,
                      .fnCallback = [&activity, type](const std::optional<core::FundReward>& row, int, Number) {
                        // The row is optional, so its absence must be turned into an empty value
                        // instead of being read; a present row is encoded whole. The other two
                        // arguments aren't needed for sending. The result goes back to the page.
                        return activity.EventAction(type, 1, row ? Encode(*row) : Value());
                      }};
  // The last argument is the page's number counted from one. The fund is its entry's only page;
  // further down, a CoverPage fills the first place so that the page under test opens as number 2.
  OpenPage(UI_EVENTVIEW15, Entry("fund", {page}), 1);
  EXPECT_EQ(TextOf(UI_EVENTVIEW15, "TxtTitle"), "成长基金");
  EXPECT_TRUE(At(UI_EVENTVIEW15, "BtnInvest").IsVisible());
  EXPECT_EQ(TextOf(UI_EVENTVIEW15, "TxtMoneyNum"), "500");
  // The size is checked together with the looks because Each also holds for an empty list. Before
  // the investment no row looks claimable, not even those whose level is reached.
  EXPECT_THAT(CellsOf(UI_EVENTVIEW15, "TbvRewardList"),
              AllOf(SizeIs(3), testing::Each(HasSubstr("btn_size_4_9sprite 领取"))));
  Tap("TbvRewardList/0/7");
  EXPECT_FALSE(IsOpen(UI_RECVREWARD)) << "the rule refuses a fund not invested";

  // The balance is read just before the purchase and the result compared with it less 500, so the
  // test doesn't depend on how many diamonds the save starts with.
  const Number diamonds = Diamonds();
  Tap("BtnInvest");
  // BoxText reads the question and leaves the box open for the tap that follows, while CloseBox,
  // used for plain notices, reads the text and closes the box as well.
  EXPECT_EQ(BoxText(), "您确定要花费500钻石投资此基金吗？");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "投资成功！");
  EXPECT_EQ(Diamonds(), diamonds - 500);
  // The two buttons change places after the investment. The second one still takes taps, and
  // answers with a notice instead of investing again.
  EXPECT_FALSE(At(UI_EVENTVIEW15, "BtnInvest").IsVisible());
  EXPECT_TRUE(At(UI_EVENTVIEW15, "BtnInvested").IsVisible());
  Tap("BtnInvested");
  EXPECT_EQ(CloseBox(), "已经投资过此基金，不能重复投资！");

  Tap("TbvRewardList/0/7");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  Tap("BtnOk");
  EXPECT_THAT(CellsOf(UI_EVENTVIEW15, "TbvRewardList")[0], HasSubstr("btn_size_4_disable_9sprite 已领取"));
  Tap("TbvRewardList/0/7");
  EXPECT_FALSE(IsOpen(UI_RECVREWARD)) << "a row is claimed once";
  EXPECT_THAT(CellsOf(UI_EVENTVIEW15, "TbvRewardList")[1], HasSubstr("btn_size_4_9sprite 领取")) << "judged at opening";
  Tap("TbvRewardList/2/7");
  EXPECT_FALSE(IsOpen(UI_RECVREWARD)) << "level 30 is below the row's 50";

  // Reopened, the row whose level is reached looks claimable.
  ui().CloseWindow(UI_EVENTVIEW15);
  OpenPage(UI_EVENTVIEW15, Entry("fund", {page}), 1);
  const std::vector<std::string> rows = CellsOf(UI_EVENTVIEW15, "TbvRewardList");
  EXPECT_THAT(rows[0], HasSubstr("已领取"));
  // The button tells a row's state: btn_size_6_9sprite can be claimed, btn_size_4_9sprite is not
  // reached, btn_size_4_disable_9sprite is already claimed. The reached row also gets the matching
  // frame_size_6_9sprite.
  EXPECT_THAT(rows[1], AllOf(HasSubstr("400钻石"), HasSubstr("等级需要达到30级"), HasSubstr("btn_size_6_9sprite 领取"),
                             HasSubstr("image/ui/item/portion_gift_icon_1_size_1"),
                             HasSubstr("image/ui/common/frame_size_6_9sprite")));
  EXPECT_THAT(rows[2], HasSubstr("btn_size_4_9sprite 领取"));
  EXPECT_FALSE(At(UI_EVENTVIEW15, "BtnInvest").IsVisible());
}

// A recharge of 300 makes the player VIP 2. The rows ask for levels 1, 3 and 6, so exactly the
// first can be claimed, and the second serves to show the way to the mall.
TEST_F(RewardPages, TheVipWelfareListClaimsARowOnceADayAndSendsTheShortToTheMall) {
  Enter(PastGuideSave(R"({"base": {"recharge": 300}})"));
  Client& client = game().Get<Client>();
  // The page names only its kind and lists no rows; the window finds the three by itself. ClaimRow
  // is a variant, and std::get throws for a row of another kind, so this callback fits only a page
  // whose nType is "vip_welfare".
  const ClaimListPage page{.nType = "vip_welfare", .bHidePagger = true, .fnCallback = [&client](const ClaimRow& row) {
                             return client.PostSync(core::action::GET_VIP_WELFARE,
                                                    std::get<core::VipWelfareSetting>(row).id);
                           }};
  // The entry is just a carrier here: a "special_event" entry shows the welfare list because the
  // window goes by the page's nType.
  OpenPage(UI_EVENTVIEW19, Entry("special_event", {page}), 1);
  const std::vector<std::string> rows = CellsOf(UI_EVENTVIEW19, "GrdContent");
  ASSERT_THAT(rows, SizeIs(3));
  EXPECT_THAT(rows[0], AllOf(HasSubstr("会员等级达到1级，每日可领取！"), HasSubstr("btn_size_6_9sprite 领取")));
  EXPECT_THAT(rows[1], HasSubstr("btn_size_4_9sprite 领取")) << "VIP 2 is below the row's 3";

  // A tap's path is the control, the row counted from zero, and the part within the row; 19 is the
  // claim button, so this is the second row's.
  Tap("GrdContent/1/19");
  EXPECT_EQ(BoxText(), "您未达到领取会员礼包条件，请充值提升会员等级领取大礼包！");
  Tap("充值");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
  ui().CloseWindow(UI_IBSHOP);

  // Cash is compared as a difference, exactly 300 more. The item count below is only a lower
  // bound, which still holds if the player owned some of that item before the claim.
  const Number cash = Cash();
  Tap("GrdContent/0/19");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(Cash(), cash + 300);
  EXPECT_GE(core().Get<core::Me>().GetItemCount(1), 2);
  ui().CloseWindow(UI_RECVREWARD);
  EXPECT_THAT(CellsOf(UI_EVENTVIEW19, "GrdContent")[0], HasSubstr("已领取"));
  // A claimed welfare row still answers, with a notice; in the consecutive recharge list further
  // down, a claimed day stays silent.
  Tap("GrdContent/0/19");
  EXPECT_EQ(CloseBox(), "当前奖励已领取，请不要重复领取！");
}

// A welfare row lights up from its own VIP level on: the rows need VIP 1, 3 and 6.
TEST_F(RewardPages, AVipWelfareRowLightsUpAtItsOwnLevel) {
  // Both buttons carry the same word, so the size in the picture's name is the only thing that
  // tells a claimable row from one out of reach.
  constexpr char LIT[] = "btn_size_6_9sprite 领取";
  constexpr char SHORT[] = "btn_size_4_9sprite 领取";
  struct Case {
    int recharge;
    std::vector<std::string> looks;
  };
  // The amounts are picked to fall between the rows' levels: 0 stays below VIP 1, 60 reaches 1 but
  // not 3, 1000 reaches 3 but not 6, and 10000 reaches 6. Each step therefore lights exactly one
  // row more.
  for (const Case& c : {Case{0, {SHORT, SHORT, SHORT}}, Case{60, {LIT, SHORT, SHORT}}, Case{1000, {LIT, LIT, SHORT}},
                        Case{10000, {LIT, LIT, LIT}}}) {
    SCOPED_TRACE(c.recharge);
    Enter(PastGuideSave(Text(R"({"base": {"recharge": )", c.recharge, "}}")));
    // No callback is set, since this test only looks at the rows and never taps one.
    OpenPage(UI_EVENTVIEW19, Entry("special_event", {ClaimListPage{.nType = "vip_welfare"}}), 1);
    const std::vector<std::string> rows = CellsOf(UI_EVENTVIEW19, "GrdContent");
    ASSERT_THAT(rows, SizeIs(3));
    for (int row = 0; row < 3; ++row) EXPECT_THAT(rows[row], testing::HasSubstr(c.looks[row])) << row;
    // The next round enters with another save, so this session has to end first; otherwise the
    // recharge of the round before would still be the one judged.
    Logout();
  }
}

// Ten for a picture frame, twenty for a child's dress, thirty for a dress: with twelve held only the frame can be had.
TEST_F(RewardPages, ACollectionOffersOnlyTheFirstRewardNotYetHeldAndLocksTheRest) {
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 1001, "count": 12}]}})"));
  ProgressPage page{
      .nType = "collect_exchange", .sImage = "image/ui/item/item_1001_size_1", .nEventItem = 1001, .bHidePagger = true};
  // The cards are copied in the order of the event's terms, and the checks below count on it: the
  // rewards at 10, 20 and 30 become cards 0, 1 and 2.
  for (const core::ThresholdReward& reward : Event("collect_exchange").Terms<core::CollectExchangeTerms>().reward) {
    page.tbReward.push_back(
        {.goods = reward.goods, .item_count = reward.item_count, .require = reward.require, .desc = reward.desc});
  }
  Activity& activity = game().Get<Activity>();
  // The tapped card is ignored and nothing about it is sent. Which reward is given follows from
  // the event and the player's state, so the page can't ask for one out of turn.
  page.fnCallback = [&activity, type = TypeOf("collect_exchange")](const ProgressReward&) {
    activity.EventAction(type, 1, {});
  };
  OpenPage(UI_EVENTVIEW6, Entry("collect_exchange", {CoverPage{}, page}), 2);
  EXPECT_EQ(TextOf(UI_EVENTVIEW6, "TxtCount1"), "×12");
  EXPECT_TRUE(At(UI_EVENTVIEW6, "TxtCount1").IsVisible());
  EXPECT_FALSE(At(UI_EVENTVIEW6, "TxtCount3").IsVisible());
  std::vector<std::string> cards = CellsOf(UI_EVENTVIEW6, "GrdDetail");
  ASSERT_THAT(cards, SizeIs(3));
  EXPECT_THAT(cards[0], AllOf(HasSubstr("image/ui/common/btn_corner_cyan_9sprite 10 换购"), HasSubstr("纪念相框"),
                              HasSubstr("image/ui/common/line_pink_btn")));
  // The claim button's pressed look, by the card.
  const auto pressed = [this](int card) {
    // A layer that is missing, or that holds something other than a button, gives an empty text.
    // The comparison then fails with a readable value instead of reading through a null pointer.
    const standin::CellLayer layer = At(UI_EVENTVIEW6, "GrdDetail").Layer(card, 8);
    const auto* button = layer.object ? std::get_if<host::CellButton>(layer.object.get()) : nullptr;
    return button ? button->images.down : "";
  };
  EXPECT_EQ(pressed(0), "image/ui/common/btn_corner_cyan_hl_9sprite");
  // Each card stands on the costume's ground, within its outlines, under its name's strip.
  for (int card = 0; card < Count(cards); ++card) {
    // The parts come as a map from layer number to text, so a missing layer makes at() throw and
    // fails the test, rather than comparing an empty text.
    const std::map<int, std::string> parts = CellParts(At(UI_EVENTVIEW6, "GrdDetail"), card);
    EXPECT_EQ(parts.at(1), "image/ui/avatar/costume_bg_9sprite") << card;
    EXPECT_EQ(parts.at(3), "image/ui/common/shade_base_9sprite") << card;
    EXPECT_EQ(parts.at(4), "image/ui/avatar/costume_outline_9sprite") << card;
    EXPECT_EQ(parts.at(5), "image/ui/avatar/costume_base_outline_9sprite") << card;
  }
  EXPECT_THAT(cards[1], AllOf(HasSubstr("20 未解锁"), HasSubstr("换购左侧物品解锁")));
  EXPECT_THAT(cards[2], HasSubstr("30 未解锁"));
  // A locked card lies under its shade, which carries the words of why.
  for (const int card : {1, 2}) {
    const standin::CellLayer shade = At(UI_EVENTVIEW6, "GrdDetail").Layer(card, 12);
    EXPECT_EQ(shade.Picture(), "image/ui/avatar/costume_shade_9sprite") << card;
    EXPECT_DOUBLE_EQ(shade.placement.y, 0.62) << card;
    EXPECT_DOUBLE_EQ(At(UI_EVENTVIEW6, "GrdDetail").Layer(card, 13).placement.y, 0.62) << card;
  }
  EXPECT_FALSE(At(UI_EVENTVIEW6, "GrdDetail").Layer(0, 12).object) << "the card to claim has no shade";

  // Claiming spends the items: twelve held less the ten asked for leaves two. The offer moves on
  // to the second card, which asks for twenty; its button is therefore pink, and a tap is answered
  // with the shortage.
  Tap("GrdDetail/0/8");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(1001), 2);
  cards = CellsOf(UI_EVENTVIEW6, "GrdDetail");
  EXPECT_THAT(cards[0], HasSubstr("已获得"));
  EXPECT_THAT(cards[1], HasSubstr("image/ui/common/btn_corner_pink_9sprite 20 换购"));
  EXPECT_EQ(pressed(1), "image/ui/common/btn_corner_pink_hl_9sprite");
  Tap("GrdDetail/1/8");
  EXPECT_EQ(CloseBox(), "您收集的材料不足！");
}

// Two drinks for fifty diamonds spent today and a gift box for two hundred: sixty spent today.
TEST_F(RewardPages, ADailySpendingRewardIsJudgedOnTodaysSpendingAndClaimedOnceADay) {
  Enter();
  const TimeStamp now = game().Now();
  // The spending is written on both sides, so that the look of the cards and the answer to a claim
  // rest on the same sixty diamonds. Sixty is above the first card's 50 and below the second's
  // 200, which gives one cyan button and one pink.
  OnBoth([&](core::Core& side) { side.Get<core::MoneyHistory>().UpdateSpendingRecord({.money2 = 60}, now); });
  // The period reaches three days either way from now, so it still covers the day that the test
  // waits through further down.
  ProgressPage page{.nType = "daily_cost",
                    .sImage = "image/ui/player/money2_size_2",
                    .sBeginDate = Time::AddTime(now, {.days = -3}),
                    .sEndDate = Time::AddTime(now, {.days = 3}),
                    .bHidePagger = true};
  for (const core::ThresholdReward& reward : Event("daily_cost").Terms<core::DailyCostTerms>().reward) {
    page.tbReward.push_back(
        {.goods = reward.goods, .item_count = reward.item_count, .require = reward.require, .desc = reward.desc});
  }
  Activity& activity = game().Get<Activity>();
  page.fnCallback = [&activity, type = TypeOf("daily_cost")](const ProgressReward& row) {
    // The claim names its prize by item id and count. It reads the row's goods directly, so the
    // rows must have goods, as those of this event do.
    activity.EventAction(type, 1, Record{{"nItemId", row.goods->id}, {"nItemCount", row.item_count}});
  };
  const auto entry = Entry("daily_cost", {CoverPage{}, page});
  OpenPage(UI_EVENTVIEW6, entry, 2);
  // Spending is shown in the second group of header controls. The counters of the other two groups
  // must stay hidden, or the header would show two measures at once.
  EXPECT_EQ(TextOf(UI_EVENTVIEW6, "TxtCount2"), "×60");
  EXPECT_TRUE(At(UI_EVENTVIEW6, "TxtCount2").IsVisible());
  EXPECT_TRUE(At(UI_EVENTVIEW6, "ImgItem2").IsVisible());
  EXPECT_FALSE(At(UI_EVENTVIEW6, "TxtCount1").IsVisible());
  EXPECT_FALSE(At(UI_EVENTVIEW6, "TxtCount3").IsVisible());
  std::vector<std::string> cards = CellsOf(UI_EVENTVIEW6, "GrdDetail");
  ASSERT_THAT(cards, SizeIs(2));
  EXPECT_THAT(cards[0], AllOf(HasSubstr("能量饮料×2"), HasSubstr("image/ui/common/btn_corner_cyan_9sprite 领取")));
  EXPECT_THAT(cards[1], AllOf(HasSubstr("image/ui/common/btn_corner_pink_9sprite 领取"),
                              HasSubstr("image/ui/common/line_upright_divide")));
  EXPECT_THAT(cards[0], Not(HasSubstr("line_upright_divide"))) << "no divider before the first card";
  Tap("GrdDetail/1/8");
  EXPECT_EQ(CloseBox(), "还未达到领取条件，无法领取。");

  const int drinks = core().Get<core::Me>().GetItemCount(301);
  Tap("GrdDetail/0/8");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(301), drinks + 2);
  EXPECT_THAT(CellsOf(UI_EVENTVIEW6, "GrdDetail")[0], AllOf(HasSubstr("已获得"), Not(HasSubstr("领取"))));
  // The path has no part number, so the tap lands on the card itself and not on its claim button,
  // part 8. The card needn't be claimable for its prize to be shown.
  Tap("GrdDetail/1");
  EXPECT_TRUE(IsOpen(UI_EXHIBITION_DETAIL)) << "a card of a daily spending event shows its prize";
  ui().CloseWindow(UI_EXHIBITION_DETAIL);

  // The next day the drinks are judged against the new day's spending.
  Wait({.days = 1});
  // The same entry is opened again unchanged, so any difference comes from the day alone: today's
  // spending is back to 0, below 50, and the first card is neither claimed nor claimable but pink.
  ui().CloseWindow(UI_EVENTVIEW6);
  OpenPage(UI_EVENTVIEW6, entry, 2);
  EXPECT_EQ(TextOf(UI_EVENTVIEW6, "TxtCount2"), "×0");
  EXPECT_THAT(CellsOf(UI_EVENTVIEW6, "GrdDetail")[0], HasSubstr("btn_corner_pink_9sprite 领取"));
}

// A duty event longer than the deeds are kept counts the deeds that are kept, and draws.
TEST_F(RewardPages, ADutyEventLongerThanTheDeedsAreKeptCountsWhatIsKept) {
  Enter(PastGuideSave());
  const TimeStamp now = game().Now();
  // Exactly the 100 that the first duty asks for, which also checks that reaching the threshold is
  // enough. It is recorded now, so it lies within both the event's period and the deeds that are
  // kept.
  OnBoth([&](core::Core& side) { side.Get<core::Me>().RecordDuty(now, core::DUTY_CLASS_USE_ENERGY, 100); });
  const ProgressPage page{.nType = "duty",
                          .sBeginDate = Time::AddTime(now, {.days = -100}),
                          .sEndDate = Time::AddTime(now, {.days = 20}),
                          .tbDuty = {{.dutyClass = core::DUTY_CLASS_USE_ENERGY, .require = 100},
                                     {.dutyClass = core::DUTY_CLASS_USE_MONEY1, .require = 1000}},
                          .bHidePagger = true};
  OpenPage(UI_EVENTVIEW6, Entry("duty", {CoverPage{}, page}), 2);
  // Of the two duties the first is met, 100 of 100 energy, and the second is not, since no money1
  // was recorded towards its 1000. The header counts duties completed, not the amounts.
  EXPECT_EQ(TextOf(UI_EVENTVIEW6, "TxtCount3"), "已经完成1个任务");
}

// Drinks on the first day, a ticket on the second and a dress on the third, one a day.
TEST_F(RewardPages, ALoginEventOffersOneRewardADayInTheOrderOfItsDays) {
  Enter();
  const core::EventSetting& event = Event("login_event");
  ProgressPage page{.nType = "login_event", .tbSetting = event, .bHidePagger = true};
  for (const core::LoginEventReward& reward : event.Terms<core::LoginEventTerms>().reward) {
    // The order is copied into the card because the callback sends nothing else: it alone tells
    // the game which day's reward is being claimed.
    page.tbReward.push_back({.goods = reward.goods, .item_count = reward.item_count, .order = reward.order});
  }
  Activity& activity = game().Get<Activity>();
  page.fnCallback = [&activity, type = TypeOf("login_event")](const ProgressReward& row) {
    activity.EventAction(type, 1, Record{{"order", row.order}});
  };
  const auto entry = Entry("login_event", {CoverPage{}, page});
  OpenPage(UI_EVENTVIEW6, entry, 2);
  EXPECT_FALSE(At(UI_EVENTVIEW6, "Image_88").IsVisible());
  std::vector<std::string> cards = CellsOf(UI_EVENTVIEW6, "GrdDetail");
  ASSERT_THAT(cards, SizeIs(3));
  EXPECT_THAT(cards[0], AllOf(HasSubstr("能量饮料×2"), HasSubstr("第一天登陆领取"), HasSubstr("cyan_9sprite 领取")));
  EXPECT_THAT(cards[1],
              AllOf(HasSubstr("第二天登陆领取"), HasSubstr("gray_lock_9sprite 未解锁"), HasSubstr("未到指定天数")));

  // A new game holds no drinks, so the count after the claim is exactly the reward's two. The
  // second card stays locked after it, because a claim alone doesn't bring the next day forward.
  Tap("GrdDetail/0/8");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(301), 2);
  cards = CellsOf(UI_EVENTVIEW6, "GrdDetail");
  EXPECT_THAT(cards[0], HasSubstr("已获得"));
  EXPECT_THAT(cards[1], HasSubstr("未到指定天数")) << "one reward a day";

  // One claim made and one day passed: the second reward falls due. The list is closed and opened
  // again so that its cards are judged on the new day.
  Wait({.days = 1});
  ui().CloseWindow(UI_EVENTVIEW6);
  OpenPage(UI_EVENTVIEW6, entry, 2);
  EXPECT_THAT(CellsOf(UI_EVENTVIEW6, "GrdDetail")[1], HasSubstr("cyan_9sprite 领取"));
}

// The header shows the measure of the page's kind: an item held, money spent, draws, tasks done or activity points;
// a login page hides its picture.
TEST_F(RewardPages, EachKindOfProgressPageShowsItsOwnMeasure) {
  Enter();
  struct Case {
    std::string type;
    std::vector<std::string> shown;
    std::string control, count;
  };
  // All seven controls are compared in each case, not just the expected ones, so a control left
  // visible from another kind fails the test too.
  const std::vector<std::string> header = {"TxtTips1", "ImgItem1",  "TxtCount1", "TxtTips2",
                                           "ImgItem2", "TxtCount2", "TxtCount3"};
  // Nothing is saved or done beforehand, so the measures start at zero, except the activity
  // points: ten are already there once the player has entered.
  for (const Case& c : std::vector<Case>{
           {"collect_exchange", {"TxtTips1", "ImgItem1", "TxtCount1"}, "TxtCount1", "×0"},
           {"cumulative_cost", {"TxtTips2", "ImgItem2", "TxtCount2"}, "TxtCount2", "×0"},
           {"daily_cost", {"TxtTips2", "ImgItem2", "TxtCount2"}, "TxtCount2", "×0"},
           {"cumulative_lottery", {"TxtCount3"}, "TxtCount3", "累计星愿次数：0次"},
           {"duty", {"TxtCount3"}, "TxtCount3", "已经完成0个任务"},
           {"daily_active", {"TxtCount3"}, "TxtCount3", "当前活跃度：10"},
       }) {
    SCOPED_TRACE(c.type);
    // The entry is a "duty" entry in every round and only the page's nType changes, which shows
    // that the header goes by the page and not by the entry.
    const ProgressPage page{.nType = c.type, .sImage = "image/ui/item/item_1001", .bHidePagger = true};
    OpenPage(UI_EVENTVIEW6, Entry("duty", {CoverPage{}, page}), 2);
    for (const std::string& control : header) {
      EXPECT_EQ(At(UI_EVENTVIEW6, control).IsVisible(), std::ranges::count(c.shown, control) == 1) << control;
    }
    EXPECT_EQ(TextOf(UI_EVENTVIEW6, c.control), c.count);
    // Three visible controls mean a kind with a picture, and the list names it second, after the
    // caption and before the count. The kinds that show only TxtCount3 have no picture to compare.
    if (c.shown.size() == 3) EXPECT_EQ(At(UI_EVENTVIEW6, c.shown[1]).Content(), "image/ui/item/item_1001");
    EXPECT_TRUE(At(UI_EVENTVIEW6, "Image_88").IsVisible());
    ui().CloseWindow(UI_EVENTVIEW6);
  }
}

// A card of amounts is pictured by its money: cash, diamonds or energy, in that order of precedence.
TEST_F(RewardPages, ACardOfAmountsIsPicturedByItsMoney) {
  Enter();
  // The first two cards hold a second amount that must lose: 100 cash with 5 diamonds is drawn as
  // cash, 5 diamonds with 5 energy as diamonds. Only the last holds a single amount.
  const struct {
    ProgressReward card;
    std::string picture;
  } cases[] = {
      {{.require = 10, .name = "现金礼包", .money1 = 100, .money2 = 5}, "image/ui/item/portion_gift_icon_2_size_2"},
      {{.require = 20, .name = "钻石礼包", .money2 = 5, .energy = 5}, "image/ui/item/portion_gift_icon_1_size_2"},
      {{.require = 30, .name = "体力礼包", .energy = 5}, "image/ui/item/portion_gift_icon_4_size_2"},
  };
  ProgressPage page{.nType = "daily_active", .bHidePagger = true};
  for (const auto& row : cases) page.tbReward.push_back(row.card);
  OpenPage(UI_EVENTVIEW6, Entry("duty", {CoverPage{}, page}), 2);
  const std::vector<std::string> cards = CellsOf(UI_EVENTVIEW6, "GrdDetail");
  // The size is asserted before the loop because each card is then read by index, which on a
  // shorter list would run past its end.
  ASSERT_THAT(cards, SizeIs(Count(cases)));
  for (int i = 0; i < Count(cases); ++i) {
    EXPECT_THAT(cards[i], AllOf(HasSubstr(cases[i].picture), HasSubstr(cases[i].card.name))) << i;
  }
}

// A card with neither an item nor money or energy to picture is left blank, and the cards after it are drawn.
TEST_F(RewardPages, ACardWithNothingToPictureIsLeftBlank) {
  Enter();
  ProgressPage page{.nType = "daily_active", .bHidePagger = true};
  page.tbReward = {{.require = 10, .name = "空礼包"}, {.require = 20, .name = "体力礼包", .energy = 5}};
  OpenPage(UI_EVENTVIEW6, Entry("duty", {CoverPage{}, page}), 2);
  // The blank card is checked from both sides: its own parts are empty, and the texts of the grid
  // hold a single entry, that of the second card. An empty first card must not end the drawing.
  const standin::Control& grid = At(UI_EVENTVIEW6, "GrdDetail");
  EXPECT_THAT(CellParts(grid, 0), testing::IsEmpty());
  EXPECT_THAT(grid.Cells(true),
              testing::ElementsAre(AllOf(HasSubstr("image/ui/item/portion_gift_icon_4_size_2"),
                                         HasSubstr("体力礼包 image/ui/common/btn_corner_pink_9sprite 领取"))));
}

// A card of a daily spending or a daily activity list opens its prize, or the item that a card of amounts shows; a
// card of amounts with no item to show, or a card of any other list, opens nothing.
TEST_F(RewardPages, OnlyADailyListsCardOpensItsPrize) {
  Enter();
  // The three cards cover the three ways to a prize: goods of its own, an amount with an item
  // named in show_item, and an amount with neither. The first two lead to the same item, 301, so
  // one title serves for both.
  const std::vector<ProgressReward> cards = {
      {.goods = core::Goods{core::GoodsKind::Item, 301}, .item_count = 2, .require = 50},
      {.require = 100, .name = "体力礼包", .energy = 5, .show_item = 301},
      {.require = 200, .name = "现金礼包", .money1 = 100},
  };
  for (const std::string type : {"daily_cost", "daily_active", "cumulative_cost", "cumulative_lottery", "duty"}) {
    const bool opens = type == "daily_cost" || type == "daily_active";
    const ProgressPage page{.nType = type, .tbReward = cards, .bHidePagger = true};
    OpenPage(UI_EVENTVIEW6, Entry("duty", {CoverPage{}, page}), 2);
    for (int card = 0; card < 3; ++card) {
      SCOPED_TRACE(testing::Message() << type << ", card " << card);
      Tap(Text("GrdDetail/", card));
      // Cards 0 and 1 have something to show, hence card < 2; the list's kind must allow it as
      // well. That makes four of the fifteen taps open the window.
      EXPECT_EQ(IsOpen(UI_EXHIBITION_DETAIL), opens && card < 2);
      if (IsOpen(UI_EXHIBITION_DETAIL)) EXPECT_EQ(TextOf(UI_EXHIBITION_DETAIL, "TxtTitle"), "能量饮料");
      // Closed after every tap, so that a window opened by one card can't be taken for the answer
      // to the next.
      ui().CloseWindow(UI_EXHIBITION_DETAIL);
    }
    ui().CloseWindow(UI_EVENTVIEW6);
  }
}

// Days without dates are named in words, up to the twenty-fourth; a day past them has no name.
TEST_F(RewardPages, ALoginEventNamesItsDaysInWordsUpToTheTwentyFourth) {
  Enter();
  const core::EventSetting& event = Event("login_event");
  ProgressPage page{.nType = "login_event", .tbSetting = event, .bHidePagger = true};
  const core::LoginEventReward& first = event.Terms<core::LoginEventTerms>().reward.at(0);
  // The rows carry no order, so the day's name can only come from the card's place in the list.
  // The prize is the same throughout, as it plays no part here.
  for (int day = 1; day <= 25; ++day) page.tbReward.push_back({.goods = first.goods, .item_count = 1});
  OpenPage(UI_EVENTVIEW6, Entry("login_event", {CoverPage{}, page}), 2);
  const std::vector<std::string> cards = CellsOf(UI_EVENTVIEW6, "GrdDetail");
  ASSERT_THAT(cards, SizeIs(25));
  constexpr std::string_view WORDS[] = {"一",   "二",   "三",   "四",   "五",     "六",     "七",     "八",
                                        "九",   "十",   "十一", "十二", "十三",   "十四",   "十五",   "十六",
                                        "十七", "十八", "十九", "二十", "二十一", "二十二", "二十三", "二十四"};
  // The index starts at zero and the days at one: cards[0] must read "第一天登陆领取" and cards[23]
  // "第二十四天登陆领取". cards[24] is the day past the last word.
  for (int day = 0; day < 24; ++day) {
    EXPECT_THAT(cards[day], HasSubstr(Text("第", WORDS[day], "天登陆领取"))) << day + 1;
  }
  EXPECT_THAT(cards[24], Not(HasSubstr("登陆领取")));
}

// A login event by dates that ran yesterday only, shown on until its finish: yesterday's reward was missed, and today's
// and later ones are not due, though the event will not give them.
TEST_F(RewardPages, ADatedLoginEventMissedYesterdayAndLocksTheDaysFromToday) {
  // The sample event is copied and only its type and dates are changed, so its rewards stay as
  // they are. The file is overridden before entering, so that the game starts with these dates.
  Record events = *Json(*host.world.services.settings.GetSetting("/server/events.json")).AsRecord();
  Record login = *events["login_event"].AsList()->at(0).AsRecord();
  login.Set("type", 1);
  login.Set("begin_date", "2026-01-04");
  login.Set("end_date", "2026-01-04");
  login.Set("finish_date", "2026-01-10");
  events.Set("login_event", List{login});
  host.world.services.settings.Override("/server/events.json", host.world.services.codecs.WriteJson(events));
  Enter();
  const core::EventSetting& event = Event("login_event");
  // tbFrom is the day that the first card stands for; the cards after it count on from there, and
  // bLoginType has them named by date instead of by the words for their number.
  ProgressPage page{.nType = "login_event",
                    .tbSetting = event,
                    .tbFrom = core().Get<core::Activity>().FormatDateTime(event.begin_date),
                    .bLoginType = true,
                    .bHidePagger = true};
  for (const core::LoginEventReward& reward : event.Terms<core::LoginEventTerms>().reward) {
    page.tbReward.push_back({.goods = reward.goods, .item_count = reward.item_count, .order = reward.order});
  }
  OpenPage(UI_EVENTVIEW6, Entry("login_event", {CoverPage{}, page}), 2);
  const std::vector<std::string> cards = CellsOf(UI_EVENTVIEW6, "GrdDetail");
  ASSERT_THAT(cards, SizeIs(3));
  // Counted from January 4, the cards fall on the 4th, 5th and 6th, with today the 5th. Only a day
  // before today counts as missed, so today's own card is still locked and not expired.
  EXPECT_THAT(cards[0], AllOf(HasSubstr("1月4日登陆领取"), HasSubstr("已过期")));
  EXPECT_THAT(cards[1], AllOf(HasSubstr("1月5日登陆领取"), HasSubstr("未到指定日期"), Not(HasSubstr("已过期"))));
  EXPECT_THAT(cards[2], AllOf(HasSubstr("1月6日登陆领取"), HasSubstr("未到指定日期")));
}

// Sixty paid diamonds on each of the first two days and three hundred on the third.
TEST_F(RewardPages, AConsecutiveRechargeListsItsDaysAndSendsAShortDayToTheMall) {
  Enter();
  Activity& activity = game().Get<Activity>();
  // The nId chooses which set of days is listed; the rows themselves are found by the window. A
  // claim sends the whole day encoded, and std::get requires that the row is a recharge day.
  const ClaimListPage page{.nType = "series_recharge", .nId = 1, .fnCallback = [&activity, this](const ClaimRow& row) {
                             const auto& day = std::get<core::SeriesRechargeSetting>(row);
                             return activity.EventAction(TypeOf("series_recharge"), 1, Encode(day));
                           }};
  // The banner and the text page are empty and only take up the first two places, so that the list
  // opens as page 3.
  OpenPage(UI_EVENTVIEW19, Entry("series_recharge", {BannerPage{}, TextPage{}, page}), 3);
  EXPECT_EQ(TextOf(UI_EVENTVIEW19, "TxtTitle"), "连续充值");
  const std::vector<std::string> rows = CellsOf(UI_EVENTVIEW19, "GrdContent");
  ASSERT_THAT(rows, SizeIs(3));
  EXPECT_THAT(rows[0], AllOf(HasSubstr("累计第1天充值60钻石可获得（0/60）"), HasSubstr("btn_size_4_9sprite 充值"),
                             HasSubstr("image/ui/common/frame_size_17_9sprite")));
  // The third day asks for 300 but isn't open yet, and its button is grey. Today's unpaid day has
  // a working button with the word for recharging, which is what sends the player to the mall.
  EXPECT_THAT(rows[2], AllOf(HasSubstr("（0/300）"), HasSubstr("btn_size_4_disable_9sprite 未开启")));
  Tap("GrdContent/2/19");
  EXPECT_FALSE(IsOpen(UI_IBSHOP)) << "a later day does nothing";
  Tap("GrdContent/0/19");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));

  // Sixty recharged while the mall is open: the list is judged again when it closes.
  const TimeStamp now = game().Now();
  OnBoth([&](core::Core& side) { side.Get<core::MoneyHistory>().UpdateRechargeStatus(3, 1, now); });
  ui().CloseWindow(UI_IBSHOP);
  // Nothing here reopens the list: it was left under the mall and must redraw itself when the mall
  // closes. The sixty now meet the sixty asked for, so the button turns from recharging to
  // claiming.
  EXPECT_THAT(CellsOf(UI_EVENTVIEW19, "GrdContent")[0],
              AllOf(HasSubstr("（60/60）"), HasSubstr("btn_size_6_9sprite 领取")));
  Tap("GrdContent/0/19");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_THAT(TextOf(UI_RECVREWARD, "TxtDesc"), HasSubstr("能量饮料×2"));
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(301), 2);
  ui().CloseWindow(UI_RECVREWARD);
  const std::vector<std::string> after = CellsOf(UI_EVENTVIEW19, "GrdContent");
  // The claim changes the button but not the amount, which stays at 60 of 60. The same sixty
  // aren't carried over to the second day, which still stands at 0 of 60.
  EXPECT_THAT(after[0], AllOf(HasSubstr("（60/60）"), HasSubstr("btn_size_4_disable_9sprite 已领取")));
  EXPECT_THAT(after[1],
              AllOf(HasSubstr("累计第2天充值60钻石可获得（0/60）"), HasSubstr("btn_size_4_disable_9sprite 未开启")))
      << "the next day's recharge is tomorrow's";
  Tap("GrdContent/0/19");
  EXPECT_FALSE(IsOpen(UI_RECVREWARD)) << "a claimed day does nothing";

  Tap("GrdContent/1/10");
  ASSERT_TRUE(IsOpen(UI_SIGNIN_DETAIL)) << "the second prize of the second day";
}

// A returning login list counts the days logged in on every row: before any, each is still closed, and the first
// can't be taken.
TEST_F(RewardPages, AReturningLoginListCountsTheDaysLoggedInOnEachRow) {
  Enter();
  OpenPage(UI_EVENTVIEW19,
           Entry("series_recharge", {BannerPage{}, TextPage{}, ClaimListPage{.nType = "series_login", .nId = 1}}), 3);
  const std::vector<std::string> rows = CellsOf(UI_EVENTVIEW19, "GrdContent");
  ASSERT_THAT(rows, SizeIs(testing::Ge(2u)));
  EXPECT_THAT(rows[0], HasSubstr("累计登录1天可获得（已累计登录0天）"));
  EXPECT_THAT(rows[1], HasSubstr("累计登录2天可获得（已累计登录0天）"));
  // With no day logged in, the second row fails twice: it lacks its two days, and the first row is
  // still unclaimed. The missing days are what the player is told; the next test has the days and
  // gets the other notice.
  Tap("GrdContent/1/19");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "登录天数不足！");
}

// Three days into a return period: a later day waits for the first to be claimed.
TEST_F(RewardPages, AReturningLoginListIsClaimedInTheOrderOfItsDays) {
  // Started two days before the test's own start, so today is the third day, which agrees with the
  // three logins counted. The leave lies thirty days before the return.
  const Record period{{"start_time", Encode(Time::AddTime(START_TIME, {.days = -2}))},
                      {"leave_time", Encode(Time::AddTime(START_TIME, {.days = -32}))},
                      {"login_day", 3}};
  Enter(Patched(PastGuideSave(), Record{{"return_back", Record{{"new_return", period}}}}));
  OpenPage(UI_EVENTVIEW19,
           Entry("series_recharge", {BannerPage{}, TextPage{}, ClaimListPage{.nType = "series_login", .nId = 1}}), 3);
  const std::vector<std::string> rows = CellsOf(UI_EVENTVIEW19, "GrdContent");
  ASSERT_THAT(rows, SizeIs(testing::Ge(2u)));
  EXPECT_THAT(rows[0], HasSubstr("btn_size_6_9sprite 领取")) << "the first day is the one to claim";
  EXPECT_THAT(rows[1],
              AllOf(HasSubstr("累计登录2天可获得（已累计登录3天）"), HasSubstr("btn_size_4_disable_9sprite 未开启")));
  // Three days logged in are enough for a row that asks for two, so only the order stands in the
  // way. The refusal is given by the page itself, and nothing is sent.
  Tap("GrdContent/1/19");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "请先按顺序领取奖励！");
  EXPECT_TRUE(Sent("event_action").empty());
}

// The starter edition with the updater idle: the full package is to be downloaded, and "下次再说" leaves it so.
TEST_F(RewardPages, TheStarterEditionOffersTheFullPackageForDownload) {
  // The flag is set before entering, and it decides what the page offers: here the button
  // downloads the package, while in the test after this one, without the flag, it claims the
  // reward.
  host.app.data.bStarterEdition = true;
  Enter();
  OpenPage(UI_EVENTVIEW16, Entry("special_event", {FullPackagePage{}}), 1);
  EXPECT_EQ(TextOf(UI_EVENTVIEW16, "BtnAction"), "下载");
  EXPECT_EQ(TextOf(UI_EVENTVIEW16, "TxtPrg"), "0%");
  Tap("BtnAction");
  EXPECT_EQ(BoxText(), "是否下载完整包（此处下载会产生流量，建议在wifi环境下点击下载）");
  Tap("下次再说");
  EXPECT_EQ(TextOf(UI_EVENTVIEW16, "BtnAction"), "下载");
  // Declining must leave the saved wish to download unset as well, not just the button's word
  // unchanged.
  EXPECT_FALSE(game().Get<Client>().GetSystemSetting().downloading_upgrade_package);

  // Downloaded, it offers to install.
  Tap("BtnAction");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "完整包");
  // The regular answer to the list request is fetched and handed back with a delay of five
  // seconds. That holds the updater in the state where the list is still awaited, so the page can
  // be looked at before any progress.
  standin::WebAnswer list = host.web.Get(
      Text(host.config.server.update_server_url, "?api=upgrade_list&version=", host.app.data.nPackageVersion));
  list.delay = 5;
  host.web.ScriptOnce("upgrade_list", list);
  Tap("立即下载");
  // The choice is read back from the save and not from memory.
  EXPECT_EQ(game().Get<Client>().ReadSave("system")["downloading_upgrade_package"], Value(true));
  // While the list of files is fetched nothing is counted yet.
  ASSERT_EQ(game().Get<Update>().GetWaitStatus(), STATUS_UPDATE_LIST);
  EXPECT_EQ(TextOf(UI_EVENTVIEW16, "BtnAction"), "下载中");
  EXPECT_FALSE(At(UI_EVENTVIEW16, "BtnAction").IsEnabled());
  EXPECT_EQ(TextOf(UI_EVENTVIEW16, "TxtPrg"), "0%");
  // Five seconds is exactly the delay given to the list. With the answer in, the download finishes
  // too, and the page follows by itself without being opened again.
  Wait({.seconds = 5});
  EXPECT_EQ(TextOf(UI_EVENTVIEW16, "BtnAction"), "安装");
  EXPECT_EQ(TextOf(UI_EVENTVIEW16, "TxtPrg"), "100%");
  Tap("BtnAction");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "完整包");
  EXPECT_EQ(BoxText(), "是否立即安装完整包，安装完成后体验更多精彩内容还可领取钻石奖励。");
  Tap("下次再说");
  EXPECT_EQ(TextOf(UI_EVENTVIEW16, "BtnAction"), "安装");
  // Declining to install must not mark the app for an upgrade; the package stays ready and the
  // button keeps offering it.
  EXPECT_FALSE(host.app.data.bRequireUpgrade);

  // Installing restarts the app, with the wish to upgrade saved and what was still queued sent before: the book read
  // at noon.
  Wait({.hours = 2});
  // Reading the book leaves something waiting to be sent. It is asserted because, without it, the
  // count at the end could say nothing about what happens to the queue at a restart.
  ASSERT_TRUE(game().Get<Activity>().ReadBook());
  Tap("BtnAction");
  Tap("立即安装");
  EXPECT_FALSE(IsOpen(UI_EVENTVIEW16)) << "the app restarted\n" << Screen();
  EXPECT_EQ(game().Get<Client>().ReadSave("system")["RequireUpgrade"], Value(true));
  // Queued actions travel inside "sync" messages, each holding a list of records, so every record
  // is searched by name. Exactly one is expected: none would mean that the restart lost it, two
  // that it was sent again.
  int read = 0;
  for (const ProtocolMessage& message : server.received) {
    if (message.name != "sync") continue;
    for (const Value& record : *message.data.AsList()) read += record["name"] == Value("read_book");
  }
  EXPECT_EQ(read, 1);
  LoginAgain();
}

// The full edition's claim: a refusal that told nothing is told as a failure, one that told its reason is not.
TEST_F(RewardPages, AFullPackageClaimRefusedUntoldSaysItFailed) {
  Enter();
  for (const bool told : {false, true}) {
    SCOPED_TRACE(told);
    // Counting the calls keeps the silent case honest: without it, a button that never reached the
    // callback would look the same as a refusal that had already told its reason.
    int asked = 0;
    OpenPage(UI_EVENTVIEW16,
             Entry("special_event", {FullPackagePage{.fnCallback =
                                                         [&asked, told] {
                                                           ++asked;
                                                           // Only told is set; accepted keeps its default, and
                                                           // the page treats the claim as refused. The two
                                                           // rounds thus differ in nothing but whether the
                                                           // player has already been told.
                                                           return StarterClaim{.told = told};
                                                         }}}),
             1);
    EXPECT_EQ(TextOf(UI_EVENTVIEW16, "BtnAction"), "领奖");
    EXPECT_TRUE(At(UI_EVENTVIEW16, "BtnAction").IsEnabled());
    EXPECT_EQ(TextOf(UI_EVENTVIEW16, "TxtPrg"), "100%");
    Tap("UI_EVENTVIEW16.BtnAction");
    EXPECT_EQ(asked, 1);
    if (told) {
      EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
    } else {
      EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
      EXPECT_EQ(CloseBox(), "奖励领取失败！");
    }
    EXPECT_FALSE(IsOpen(UI_RECVREWARD));
    ui().CloseWindow(UI_EVENTVIEW16);
  }
}

// Without a purchase, the card's button offers to buy instead of to claim, the description says
// that there is no benefit yet, and the tap leads to the mall.
TEST_F(RewardPages, AMonthlyCardNotBoughtLeadsToTheMall) {
  Enter();
  Replace(host, UI_EVENTPAGER);
  // The 2 inside the entry is the event's id, as special events are told apart by it; the 1 at the
  // end is the number of the page to open, the cards before their rules.
  OpenPage(UI_EVENTVIEW2, Entry("special_event", {MonthCardPage{.sBanner = "两项福利可同时享有"}, RulesPage{}}, 2), 1);
  EXPECT_EQ(TextOf(UI_EVENTVIEW2, "TxtBanner"), "两项福利可同时享有");
  EXPECT_EQ(TextOf(UI_EVENTVIEW2, "BtnItem1"), "去购买");
  EXPECT_EQ(TextOf(UI_EVENTVIEW2, "TxtItemDesc2"), "未购买无法享受福利");
  EXPECT_TRUE(IsOpen(UI_EVENTPAGER)) << "the monthly cards always open the pager";
  Tap("BtnItem1");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
}

}  // namespace
}  // namespace perlan::client
