#include <set>

#include "client/item/exchange_window.h"
#include "client/lottery/windows.h"
#include "client/reward/windows.h"
#include "core/activity/protocol.h"
#include "core/baby/baby.h"
#include "core/core.h"
#include "core/draw/draw.h"
#include "core/draw/protocol.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "event_pages.h"
#include "support/client/cell_parts.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Adds nothing to EventPages; it only gives these tests a suite name of their own.
class ShopPages : public EventPages {};

// The boxes hold a dress, a surprise box and three drinks; the first box is free.
TEST_F(ShopPages, ARandomBuyOpensAFreeBoxThenPaidOnesAndShowsWhatEachHeld) {
  // Entering comes first because the page below takes its settings from Event and the later checks
  // read the player's holdings.
  Enter();
  // The prize is fixed, so the test needs no luck: whichever box is ordered, it holds three of
  // item 301. The id and index of the order are echoed, which ties the answer to the box that was
  // tapped.
  server.On(core::action::RANDOM_BUY, [this](const core::RandomBuyOrder& order) {
    server.Send(core::message::RANDOM_BUY, {.status = core::MSG_STATUS_SUCCESS,
                                            .id = order.id,
                                            .index = order.index,
                                            .info = {.item_id = 301, .item_count = 3, .init_id = 102},
                                            .time = server.Now()});
  });
  const RandomBuyPage page{
      .sTime = "1月1日起", .sContent = "打开礼盒", .tbSetting = Event("random_buy"), .bHidePagger = true};
  // Page numbers count from one, so 2 picks the box page behind the cover page. The box page sets
  // bHidePagger, which is why UI_EVENTPAGER is expected to be closed below.
  OpenPage(UI_EVENTVIEW18, Entry("random_buy", {CoverPage{}, page}), 2);
  EXPECT_EQ(TextOf(UI_EVENTVIEW18, "TxtTitle"), "神秘礼盒");
  EXPECT_EQ(CloseBox(), "本次免费") << "while a free box remains";
  EXPECT_EQ(TextOf(UI_EVENTVIEW18, "TxtTime"), "活动时间：1月1日起");
  EXPECT_FALSE(IsOpen(UI_EVENTPAGER));
  EXPECT_THAT(CellsOf(UI_EVENTVIEW18, "GrdDetail"), AllOf(SizeIs(3), Each(HasSubstr("当前无需消耗钻石"))));
  // CellParts maps a layer's number to its picture and its words with a blank between them, so a
  // layer with words alone starts with a blank. Layers that draw nothing are missing from the map:
  // a free box has neither 10 nor 11, the diamond icon and the line beside the price.
  EXPECT_EQ(CellParts(At(UI_EVENTVIEW18, "GrdDetail"), 0),
            (std::map<int, std::string>{{1, "image/ui/avatar/costume_bg_9sprite"},
                                        {2, "image/ui/activity/icon_box"},
                                        {4, "image/ui/avatar/costume_base_outline_9sprite"},
                                        {8, "image/ui/common/btn_corner_cyan_9sprite 领取"},
                                        {9, " 当前无需消耗钻石"}}))
      << "a free box shows no price";

  // Read before the tap, so that the free box can be shown to cost nothing and the paid one
  // exactly 30.
  const Number diamonds = Diamonds();
  // A tap path names the control, then the cell, then the layer, with cells counted from zero.
  // This is the button, layer 8, of the second box.
  Tap("GrdDetail/1/8");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  int picks = 0;  // the box's drop is picked at once, not with a later batch
  // The data of a sync message is a list of records, and one message may carry several, so each
  // record is looked at. The comparison adds one for a pick_async_drop record that names
  // random_buy; a sum of 1 shows that the pick was sent already and was not sent twice.
  for (const ProtocolMessage& message : server.received) {
    if (message.name != "sync") continue;
    for (const Value& record : *message.data.AsList())
      picks += record["name"] == Value("pick_async_drop") && record["data"]["name"] == Value("random_buy");
  }
  EXPECT_EQ(picks, 1);
  EXPECT_THAT(TextOf(UI_RECVREWARD, "TxtDesc"), HasSubstr("能量饮料×3"));
  EXPECT_EQ(Diamonds(), diamonds) << "the first box is free";
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(301), 3);
  Tap("BtnOk");
  // The cells are read again only after the reward was acknowledged. Opening one box changes the
  // others too: with the free turn gone, they now ask for 30 diamonds.
  const std::vector<std::string> cells = CellsOf(UI_EVENTVIEW18, "GrdDetail");
  EXPECT_THAT(cells[1], AllOf(HasSubstr("能量饮料×3"), HasSubstr("已获得"), Not(HasSubstr("购买")),
                              HasSubstr("line_upright_divide")));
  EXPECT_THAT(cells[0],
              AllOf(HasSubstr("需要消耗30钻石购买"), HasSubstr("30 购买"), Not(HasSubstr("line_upright_divide"))));
  // A closed box shows its price beside the diamond icon and the separator; an opened one what it held.
  const std::map<int, std::string> closed = {{1, "image/ui/avatar/costume_bg_9sprite"},
                                             {2, "image/ui/activity/icon_box"},
                                             {4, "image/ui/avatar/costume_base_outline_9sprite"},
                                             {8, "image/ui/common/btn_corner_cyan_9sprite 30 购买"},
                                             {9, " 需要消耗30钻石购买"},
                                             {10, "image/ui/player/money2_size_1"},
                                             {11, "image/ui/common/line_pink_btn"}};
  // The upright line in layer 12 stands in the second and third cells and not in the first, so
  // three boxes have two lines between them. Cell 0 is therefore compared with the plain map and
  // cell 2 with the divided one.
  std::map<int, std::string> divided = closed;
  divided[12] = "image/ui/common/line_upright_divide";
  const standin::Control& grid = At(UI_EVENTVIEW18, "GrdDetail");
  EXPECT_EQ(CellParts(grid, 0), closed);
  EXPECT_EQ(CellParts(grid, 2), divided);
  EXPECT_EQ(CellParts(grid, 1), (std::map<int, std::string>{{1, "image/ui/avatar/costume_bg_9sprite"},
                                                            {2, "image/ui/item/item_301_size_2"},
                                                            {3, "image/ui/avatar/costume_outline_9sprite"},
                                                            {5, " 能量饮料×3"},
                                                            {6, "image/ui/common/btn_corner_gray_lock_9sprite"},
                                                            {7, " 已获得"},
                                                            {12, "image/ui/common/line_upright_divide"}}));
  // The page is opened afresh because the notice about a free box comes with opening; an empty
  // BoxText means that no box came up.
  ui().CloseWindow(UI_EVENTVIEW18);
  OpenPage(UI_EVENTVIEW18, Entry("random_buy", {CoverPage{}, page}), 2);
  EXPECT_EQ(BoxText(), "") << "no free box is left to tell of";

  // Without a layer the path taps the cell itself and not its button. Only the box in cell 1 has
  // been opened so far, so it alone has goods to show.
  Tap("GrdDetail/1");
  EXPECT_TRUE(IsOpen(UI_EXHIBITION_DETAIL)) << "an opened box shows its goods";
  ui().CloseWindow(UI_EXHIBITION_DETAIL);
  Tap("GrdDetail/0");
  EXPECT_FALSE(IsOpen(UI_EXHIBITION_DETAIL)) << "a closed one does nothing";

  // This is the paid path: the same random_buy request as for the free box, now with a charge of
  // 30 diamonds. The count of two covers the free order and this one.
  Tap("GrdDetail/0/8");
  EXPECT_EQ(Diamonds(), diamonds - 30);
  EXPECT_EQ(Sent("random_buy").size(), 2u);

  Tap("BtnOk");
  // The reward window of the paid box is acknowledged first; then the list of possible prizes is
  // opened, which keeps costumes and items in separate grids.
  Tap("BtnItemShow");
  ASSERT_TRUE(IsOpen(UI_REWARD_SHOW)) << Screen();
  // What the boxes may hold, each item by its count: one of a kind shows no count.
  EXPECT_THAT(At(UI_REWARD_SHOW, "GrdCostume").Cells(true), ElementsAre(HasSubstr("海风度假裙")));
  EXPECT_THAT(At(UI_REWARD_SHOW, "GrdItem").Cells(true),
              ElementsAre(AllOf(HasSubstr("惊喜礼盒"), Not(HasSubstr("×"))), HasSubstr("能量饮料×3")));
}

// A box the server could not open shows no prize: the wait ends, the box stays closed and the page is as it was.
TEST_F(ShopPages, ARandomBuyThatFailedShowsNoPrize) {
  Enter();
  // The refusal still carries a complete prize, three of item 301. Only the status tells it from a
  // success, so a client that read the prize without the status would fail the checks below.
  server.On(core::action::RANDOM_BUY, [this](const core::RandomBuyOrder& order) {
    server.Send(core::message::RANDOM_BUY, {.status = core::MSG_STATUS_ERROR,
                                            .id = order.id,
                                            .index = order.index,
                                            .info = {.item_id = 301, .item_count = 3, .init_id = 102},
                                            .time = server.Now()});
  });
  const RandomBuyPage page{
      .sTime = "1月1日起", .sContent = "打开礼盒", .tbSetting = Event("random_buy"), .bHidePagger = true};
  OpenPage(UI_EVENTVIEW18, Entry("random_buy", {CoverPage{}, page}), 2);
  CloseBox();
  Tap("GrdDetail/1/8");
  // One order did go out, so the missing prize comes from the answer and not from a tap that was
  // never taken up.
  EXPECT_EQ(Sent("random_buy").size(), 1u);
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_FALSE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(301), 0);
  EXPECT_THAT(CellsOf(UI_EVENTVIEW18, "GrdDetail"), Each(Not(HasSubstr("已获得"))));
}

// On its last day the exchange tells the time left to the second after its own words, each second anew; past the day
// it has ended.
TEST_F(ShopPages, AnExchangesLastDayCountsDownEachSecondThenItHasEnded) {
  Enter();
  const core::ShopTerms& shop = Shop("time_limited_exchange");
  // The end lies an hour in the past, yet the exchange still runs, because the page counts a full
  // day on from tbEndTime: 24:00:00 less 1:00:00 leaves 23:00:00, and the first reading shows
  // 22:59:59.
  ExchangePage page{.tbGoods = shop.goods,
                    .tbEndTime = Time::AddTime(game().Now(), {.seconds = -3600}),
                    .nEventItemID = shop.event_item,
                    .sItemIcon = "item_1002"};
  OpenPage(UI_EVENTVIEW12, Entry("time_limited_exchange", {page}), 1);
  std::vector<std::string> shown{TextOf(UI_EVENTVIEW12, "TxtLeftTime")};
  // One reading on opening and one after each of two waits give three texts, a second apart. A
  // page that drew its countdown only once would repeat the first.
  for (int second = 0; second < 2; ++second) {
    Wait({.seconds = 1});
    shown.push_back(TextOf(UI_EVENTVIEW12, "TxtLeftTime"));
  }
  EXPECT_THAT(shown, ElementsAre("活动倒计时：22:59:59", "活动倒计时：22:59:58", "活动倒计时：22:59:57"));
  ui().CloseOtherWindow();
  // With the end a whole day back, the day that the page adds is used up and nothing is left to
  // count. The window is closed and opened with a new entry so that it takes the changed end.
  page.tbEndTime = Time::AddTime(game().Now(), {.days = -1});
  OpenPage(UI_EVENTVIEW12, Entry("time_limited_exchange", {page}), 1);
  EXPECT_EQ(TextOf(UI_EVENTVIEW12, "TxtLeftTime"), "活动已结束");
}

// Eight of item 1002 pay for the first goods at six and leave two, too few for the second. The
// first goods is then tapped again while it is both owned and out of reach, and the answer speaks
// of owning it: holding is checked before the means.
TEST_F(ShopPages, AnExchangeTakesTheEventItemOnceForEachGoodsAndTellsWhatIsShort) {
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 1002, "count": 8}]}})"));
  const core::EventSetting& event = Event("time_limited_exchange");
  const core::ShopTerms& shop = Shop("time_limited_exchange");
  Activity& activity = game().Get<Activity>();
  // The window asks the player and checks the means, but the exchange itself is left to
  // fnCallback, which hands the encoded goods to the activity. The type is looked up once and kept
  // by value in the callback.
  ExchangePage page{
      .tbGoods = shop.goods,
      .tbEndTime = core().Get<core::Activity>().FormatDateTime(event.end_date),
      .nEventItemID = shop.event_item,
      .sItemIcon = "item_1002",
      .fnCallback = [&activity, type = TypeOf("time_limited_exchange")](const core::EventGoods& goods, int) {
        return activity.EventAction(type, 1, Encode(goods));
      }};
  // The celebrity's feather gown, last, wears the celebrity's mark; the dress of the sample does not.
  page.tbGoods.push_back({.goods = {core::GoodsKind::Costume, 190009}, .require_count = 1});
  OpenPage(UI_EVENTVIEW12, Entry("time_limited_exchange", {TextPage{}, page}), 2);
  const std::vector<std::string> cells = CellsOf(UI_EVENTVIEW12, "GrdGoodsList");
  EXPECT_THAT(cells.at(0), Not(HasSubstr("avatar_perlan_icon")));
  EXPECT_THAT(cells.back(), HasSubstr("avatar_perlan_icon"));
  // The gown was appended after the shop's own goods, so its row is the last one, whatever number
  // of goods the shop has.
  const std::map<int, std::string> gown = CellParts(At(UI_EVENTVIEW12, "GrdGoodsList"), Count(page.tbGoods) - 1);
  EXPECT_EQ(gown.at(4), "image/ui/avatar/avatar_perlan_icon") << "the mark has its own place";
  EXPECT_FALSE(gown.contains(5)) << "no tick on goods not yet exchanged";
  EXPECT_EQ(TextOf(UI_EVENTVIEW12, "TxtEventItem"), "×8");
  EXPECT_THAT(TextOf(UI_EVENTVIEW12, "TxtLeftTime"), StartsWith("活动倒计时：大于"));
  EXPECT_EQ(TextOf(UI_EVENTVIEW12, "ImgEventItem"), "image/ui/item/item_1002_size_1");

  // Layer 11 of a goods row is what starts the exchange. It only opens a question here; the event
  // items are spent after the confirmation.
  Tap("GrdGoodsList/0/11");
  EXPECT_EQ(BoxText(), "是否愿意花费6个星光奖章兑换向日葵连衣裙");
  // A button inside a box is tapped by its caption instead of a control name.
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
  Tap("BtnOk");
  // Eight held less six spent leaves two, and the page shows the new count without being opened
  // again.
  EXPECT_EQ(TextOf(UI_EVENTVIEW12, "TxtEventItem"), "×2");
  EXPECT_THAT(CellsOf(UI_EVENTVIEW12, "GrdGoodsList")[0], HasSubstr("complete_label"));
  // The tap on the finished row is still answered, with the reason for the refusal.
  Tap("GrdGoodsList/0/11");
  EXPECT_EQ(CloseBox(), "您已经拥有此件服饰了，可在衣帽间换上。");
  Tap("GrdGoodsList/1/11");
  EXPECT_EQ(CloseBox(), "您的星光奖章不足");
}

// Goods held already are refused, each with the words of its kind, and nothing is spent.
TEST_F(ShopPages, AnExchangeOfGoodsHeldSaysWhereTheyAre) {
  // Fifty event items against a price of one for each goods rule out a lack of means, so a refusal
  // can only come from the goods being held.
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 1002, "count": 50}, {"id": 1, "count": 1}]}})"));
  // The save's inventory lists items by id and count; the two costumes are added to Me and Baby
  // instead, on both cores, so that neither side disagrees about what is owned.
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().AddStarCostume(510003);
    side.Get<core::Baby>().AddBabyCostume(729601);
  });
  const struct {
    core::Goods goods;
    std::string told;
  } cases[] = {
      {{core::GoodsKind::Item, 1}, "您已经兑换过此件物品了，无法重复兑换。"},
      {{core::GoodsKind::StarCostume, 510003}, "您已经拥有此件服饰了，可在明星妆扮间换上。"},
      {{core::GoodsKind::BabyCostume, 729601}, "您已经拥有此件服饰了，可在宝宝妆扮间换上。"},
  };
  // Reaching the callback is itself the failure. ADD_FAILURE does not stop the test, so the
  // remaining rows are still tried and reported.
  ExchangePage page{.nEventItemID = 1002, .sItemIcon = "item_1002", .fnCallback = [](const core::EventGoods&, int) {
                      ADD_FAILURE() << "nothing is exchanged";
                      return false;
                    }};
  // The goods are added in the order of the table, which lets row i of the grid be checked against
  // cases[i].
  for (const auto& row : cases) page.tbGoods.push_back({.goods = row.goods, .require_count = 1});
  OpenPage(UI_EVENTVIEW12, Entry("time_limited_exchange", {TextPage{}, page}), 2);
  for (int i = 0; i < Count(cases); ++i) {
    SCOPED_TRACE(cases[i].told);
    Tap(Text("GrdGoodsList/", i, "/11"));
    // The test stops here if no box came up, since the title and text below could not be read.
    // CloseBox also clears the way for the next row, whose box would otherwise be mistaken for
    // this one.
    ASSERT_TRUE(IsOpen(UI_MSGBOX));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "兑换信息");
    EXPECT_EQ(CloseBox(), cases[i].told);
  }
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(1002), 50);
}

// A photo frame is pictured on the player's own rank portrait, and exchanged it is shown as the frame it gives.
TEST_F(ShopPages, APhotoFramePrizeShowsOnTheRankPortrait) {
  // Ten event items are exactly the price of the frame, so the count ends at zero, which also
  // shows that the last item can be spent.
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 1002, "count": 10}]}})"));
  const core::ShopTerms& shop = Shop("time_limited_exchange");
  Activity& activity = game().Get<Activity>();
  const ExchangePage page{
      .tbGoods = shop.goods,
      .nEventItemID = shop.event_item,
      .sItemIcon = "item_1002",
      .fnCallback = [&activity, type = TypeOf("time_limited_exchange")](const core::EventGoods& goods, int) {
        return activity.EventAction(type, 1, Encode(goods));
      }};
  OpenPage(UI_EVENTVIEW12, Entry("time_limited_exchange", {TextPage{}, page}), 2);
  const std::vector<std::string> cells = CellsOf(UI_EVENTVIEW12, "GrdGoodsList");
  ASSERT_THAT(cells, SizeIs(3));
  // The row is found by the frame's name and its number worked out from the iterator, so the test
  // does not depend on where the shop lists it. The check against end must come first, as the
  // iterator is dereferenced afterwards.
  const auto frame =
      std::ranges::find_if(cells, [](const std::string& cell) { return cell.find("星光相框") != std::string::npos; });
  ASSERT_NE(frame, cells.end());
  const int row = static_cast<int>(frame - cells.begin());
  // The portrait's picture is built from the player's current rank, and the frame is laid over it.
  // The item's ordinary picture must not appear as well.
  EXPECT_THAT(*frame, AllOf(HasSubstr(Text("round_rank_", base().nRank, "_size_1")),
                            HasSubstr("frame_starlight_size_1"), Not(HasSubstr("item_909001"))));

  Tap(Text("GrdGoodsList/", row, "/11"));
  EXPECT_EQ(BoxText(), "是否愿意花费10个星光奖章兑换1件星光相框");
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_THAT(Screen(), HasSubstr("frame_starlight"));
  EXPECT_EQ(TextOf(UI_EVENTVIEW12, "TxtEventItem"), "×0");
}

// Two kinds of goods behave differently on a daily page: an energy tier is marked complete once
// exchanged, while an ordinary item is not, even if the player holds one. The save therefore gives
// one of item 2 next to the ten event items.
TEST_F(ShopPages, ADailyExchangeMarksAnEnergyTierOnceADay) {
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 1001, "count": 10}, {"id": 2, "count": 1}]}})"));
  const core::ShopTerms& shop = Shop("daily_exchange");
  Activity& activity = game().Get<Activity>();
  const ExchangePage page{
      .tbGoods = shop.goods,
      .nEventItemID = shop.event_item,
      .sItemIcon = "item_1001",
      .bDailyExchange = true,
      .fnCallback = [&activity, type = TypeOf("daily_exchange")](const core::EventGoods& goods, int) {
        return activity.EventAction(type, 1, Encode(goods));
      }};
  OpenPage(UI_EVENTVIEW12, Entry("daily_exchange", {TextPage{}, page}), 2);
  // With bDailyExchange set, the time line carries a fixed phrase instead of a countdown, and the
  // page is given no end.
  EXPECT_EQ(TextOf(UI_EVENTVIEW12, "TxtLeftTime"), "活动时间：游戏运营期间");
  EXPECT_THAT(CellsOf(UI_EVENTVIEW12, "GrdGoodsList")[0],
              AllOf(HasSubstr("shade_base_9sprite"), HasSubstr("每日限兑1个")));
  // An item held already is exchanged again every day.
  for (const std::string& cell : CellsOf(UI_EVENTVIEW12, "GrdGoodsList")) {
    if (HasText(cell, "item_2_size")) EXPECT_THAT(cell, Not(HasSubstr("complete_label")));
  }
  // The loop above checks only cells that show item 2 and would pass if there were none, so this
  // makes sure that at least one was there.
  EXPECT_TRUE(std::ranges::any_of(CellsOf(UI_EVENTVIEW12, "GrdGoodsList"),
                                  [](const std::string& cell) { return HasText(cell, "item_2_size"); }));
  // The first row is the energy tier; it raises the player's energy by 10 at once, before the
  // reward window is acknowledged.
  const Number energy = base().nEnergy;
  Tap("GrdGoodsList/0/11");
  Tap("确定");
  EXPECT_EQ(base().nEnergy, energy + 10);
  Tap("BtnOk");
  // The completed mark takes the place of the daily limit and its shade, so both must be gone.
  EXPECT_THAT(CellsOf(UI_EVENTVIEW12, "GrdGoodsList")[0],
              AllOf(HasSubstr("complete_label"), Not(HasSubstr("每日限兑")), Not(HasSubstr("shade_base"))));
  Tap("GrdGoodsList/0/11");
  EXPECT_EQ(CloseBox(), "您已经兑换过此档体力了，无法重复兑换。");
}

// On a daily-exchange page an item that is held once at most is refused while she holds it.
TEST_F(ShopPages, ADailyExchangeRefusesAUniqueItemHeld) {
  // Ten event items cover the price of two, so the refusal comes from item 6 being held. It comes
  // before the count dialog opens and leaves the ten untouched.
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 1001, "count": 10}, {"id": 6, "count": 1}]}})"));
  ExchangePage page{.nEventItemID = 1001,
                    .sItemIcon = "item_1001",
                    .bDailyExchange = true,
                    .fnCallback = [](const core::EventGoods&, int) {
                      ADD_FAILURE() << "nothing is exchanged";
                      return false;
                    }};
  page.tbGoods = {{.goods = {core::GoodsKind::Item, 6}, .require_count = 2}};
  OpenPage(UI_EVENTVIEW12, Entry("daily_exchange", {TextPage{}, page}), 2);
  Tap("GrdGoodsList/0/11");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "兑换信息");
  EXPECT_EQ(CloseBox(), "此物品已经兑换完了，明天再来吧！");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(1001), 10);
}

// On a daily-exchange page an item opens the dialog of today's count, and a costume asks for its cost at once and is
// exchanged as one.
TEST_F(ShopPages, ADailyExchangeCountsItemsAndAsksForACostumeAtOnce) {
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 1001, "count": 10}]}})"));
  // The callback writes into this through a reference, so it is declared ahead of the page that
  // holds the callback. It stays empty until the window really asks for an exchange, which the
  // later assertion relies on.
  std::optional<core::EventGoods> exchanged;
  ExchangePage page{.nEventItemID = 1001,
                    .sItemIcon = "item_1001",
                    .bDailyExchange = true,
                    .fnCallback = [&exchanged](const core::EventGoods& goods, int) {
                      exchanged = goods;
                      return false;
                    }};
  // The two goods differ in kind, and that decides the path: the item, limited to three, goes
  // through the count dialog, while the costume gets a plain question.
  page.tbGoods = {{.goods = {core::GoodsKind::Item, 2}, .require_count = 2, .limit_count = 3},
                  {.goods = {core::GoodsKind::Costume, 190009}, .require_count = 1}};
  OpenPage(UI_EVENTVIEW12, Entry("daily_exchange", {TextPage{}, page}), 2);
  const std::vector<std::string> cells = CellsOf(UI_EVENTVIEW12, "GrdGoodsList");
  ASSERT_THAT(cells, SizeIs(2));
  // The order of the rows is settled here, as the taps below address them by number.
  ASSERT_THAT(cells[1], HasSubstr("高定羽毛礼服"));
  Tap("GrdGoodsList/0/11");
  EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  // The count dialog is closed without exchanging, so the callback has not run when the costume is
  // tapped.
  ui().CloseWindow(UI_ITEM_EXCHANGE);
  Tap("GrdGoodsList/1/11");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "兑换信息");
  EXPECT_EQ(BoxText(), "是否愿意花费1个幸运星兑换高定羽毛礼服");
  Tap("确定");
  ASSERT_TRUE(exchanged);
  EXPECT_EQ(exchanged->goods.id, 190009);
  // No count was chosen for the costume, so the window has to fill in one by itself.
  EXPECT_EQ(exchanged->buy_count, 1);
}

// The full round of a boutique goods: the list is fetched, a goods is bought and stamped, a second
// purchase is refused, and a paid renewal brings a list without the stamp.
TEST_F(ShopPages, TheBoutiqueFillsItsListSellsEachOnceAndRenewsForDiamonds) {
  Enter();
  OpenPage(UI_EVENTVIEW14,
           Entry("boutique", {BoutiquePage{.fnCallback =
                                               [this](int item) {
                                                 // The callback gets only the number of the goods
                                                 // tapped and passes it on as a Value; the price is
                                                 // not part of what the page sends.
                                                 return game().Get<Activity>().EventAction(TypeOf("boutique"), 1,
                                                                                           Value(item));
                                               }}}),
           1);
  EXPECT_EQ(Sent("get_boutique_item").size(), 1u) << "a list that was never filled is asked for at once";
  // Two seconds give the answer time to arrive and be drawn. The time expected below is on a clock
  // eight hours ahead of UTC: the renewal after 02:00 UTC is at 06:00 UTC, which reads 14:00.
  Wait({.seconds = 2});
  const std::vector<std::string> cells = CellsOf(UI_EVENTVIEW14, "GrdGoodsList");
  ASSERT_FALSE(cells.empty());
  // The list was filled at 02:00 UTC; the renewals fall every six hours from midnight.
  EXPECT_EQ(TextOf(UI_EVENTVIEW14, "TxtRefreshTime"), "下次刷新时间：14:00");

  // The offer in the first place is not fixed by this test, so only the beginning of the question
  // is compared.
  Tap("GrdGoodsList/0");
  ASSERT_THAT(BoxText(), StartsWith("确定花费"));
  Tap("购买");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  Tap("BtnOk");
  EXPECT_THAT(CellsOf(UI_EVENTVIEW14, "GrdGoodsList")[0], HasSubstr("shop_sold_out"));
  Tap("GrdGoodsList/0");
  EXPECT_THAT(CloseBox(), testing::EndsWith(" 已售罄！"));

  // Taken after the purchase, which may have cost diamonds too, so that the difference is the
  // renewal's 20 alone.
  const Number diamonds = Diamonds();
  Tap("BtnRefresh");
  EXPECT_EQ(BoxText(), "确定要花费20钻石刷新精品商店吗？");
  Tap("刷新");
  EXPECT_EQ(CloseBox(), "刷新成功！");
  EXPECT_EQ(Diamonds(), diamonds - 20);
  EXPECT_THAT(CellsOf(UI_EVENTVIEW14, "GrdGoodsList")[0], Not(HasSubstr("shop_sold_out")));
}

// Each goods asks for its price in the moneys it has, both where it has two (of a single diamond too) and where it
// has one (of a single cash too, and of many), and for its count; bought, it is stamped sold out and says so under the
// shop's title.
TEST_F(ShopPages, TheBoutiqueAsksForEachPriceAndCount) {
  // Replaced before entering. The five rows cover the price cases: both moneys (items 1 and 4),
  // diamonds alone (item 2) and cash alone (items 3 and 5), an empty field being a money that is
  // not asked for. Five goods fit the six places, so all of them can be on sale together.
  files.Override(
      "/common/activity/boutique_item.csv",
      "item_id,item_count,cost_money1,cost_money2,chance\n1,1,120,5,1\n2,3,,8,1\n3,1,1,,1\n4,1,30,1,1\n5,2,50,,1\n");
  Enter();
  OpenPage(UI_EVENTVIEW14,
           Entry("boutique", {BoutiquePage{.fnCallback =
                                               [this](int item) {
                                                 return game().Get<Activity>().EventAction(TypeOf("boutique"), 1,
                                                                                           Value(item));
                                               }}}),
           1);
  Wait({.seconds = 2});
  // Keyed by the title as drawn, because the places the goods take are not known beforehand. A
  // count above one is part of the title; the question gives it in words, also where it is one.
  const std::map<std::string, std::string> asked = {
      {"棉布", "确定花费120现金5钻石购买1个棉布吗？"}, {"丝绸×3", "确定花费8钻石购买3个丝绸吗？"},
      {"蕾丝", "确定花费1现金购买1个蕾丝吗？"},        {"金线", "确定花费30现金1钻石购买1个金线吗？"},
      {"碎布×2", "确定花费50现金购买2个碎布吗？"},
  };
  // The price layers by number: 6 and 7 hold the cash icon and amount, 8 and 9 the diamonds. A
  // goods sold for diamonds alone leaves 6 and 7 empty and keeps to 8 and 9; it does not move up.
  struct Drawn {
    int id;
    std::map<int, std::string> prices;
  };
  const std::string cash = "image/ui/player/money1_size_2", diamonds = "image/ui/player/money2_size_2";
  const std::map<std::string, Drawn> drawn = {
      {"棉布", {1, {{6, cash}, {7, " 120"}, {8, diamonds}, {9, " 5"}}}},
      {"丝绸×3", {2, {{8, diamonds}, {9, " 8"}}}},
      {"蕾丝", {3, {{6, cash}, {7, " 1"}}}},
      {"金线", {4, {{6, cash}, {7, " 30"}, {8, diamonds}, {9, " 1"}}}},
      {"碎布×2", {5, {{6, cash}, {7, " 50"}}}},
  };
  const std::vector<std::string> cells = CellsOf(UI_EVENTVIEW14, "GrdGoodsList");
  ASSERT_FALSE(cells.empty());
  std::set<std::string> seen;
  for (int i = 0; i < Count(cells); ++i) {
    const std::string title = At(UI_EVENTVIEW14, "GrdGoodsList").Layer(i, 3).Words();
    SCOPED_TRACE(title);
    // Stops at an unexpected title, since the lookups with at below would throw for it.
    ASSERT_TRUE(asked.contains(title)) << cells[i];
    seen.insert(title);
    const std::map<int, std::string> parts = CellParts(At(UI_EVENTVIEW14, "GrdGoodsList"), i);
    EXPECT_EQ(parts.at(4), core().Get<core::Item>().GetItemSetting(drawn.at(title).id)->pic + "_size_1");
    EXPECT_EQ(parts.at(5), "image/ui/avatar/costume_base_outline_9sprite");
    // Everything from layer 6 upward is taken, not just the expected layers, so a price drawn for
    // a money that isn't asked fails the comparison.
    const std::map<int, std::string> prices(parts.lower_bound(6), parts.end());
    EXPECT_EQ(prices, drawn.at(title).prices) << "the moneys it costs, and those alone";
    Tap(Text("GrdGoodsList/", i));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "精品商店");
    EXPECT_EQ(BoxText(), asked.at(title));
    // Declining leaves the goods unsold and the box closed for the next round; the check after the
    // loop confirms that no purchase was sent.
    Tap("不了");
  }
  // The set drops repeats, so its size equals the table's only if each of the five titles turned
  // up.
  EXPECT_EQ(seen.size(), asked.size()) << "all five are on sale";
  EXPECT_TRUE(Sent("event_action").empty());

  Tap("GrdGoodsList/0");
  Tap("购买");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  Tap("BtnOk");
  EXPECT_THAT(CellsOf(UI_EVENTVIEW14, "GrdGoodsList")[0], HasSubstr("image/ui/activity/shop_sold_out"));
  const std::string name = At(UI_EVENTVIEW14, "GrdGoodsList").Layer(0, 3).Words();
  Tap("GrdGoodsList/0");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "精品商店");
  // The sold-out message names the goods without its count. For 丝绸×3 the text before the sign is
  // 丝绸; for 棉布 find returns npos and substr keeps the whole name.
  EXPECT_EQ(CloseBox(), Text(name.substr(0, name.find("×")), " 已售罄！"));
}

// A list that holds a goods whose item the item list lacks, or an offer without an item, is drawn with those places
// empty and the goods beside them as ever, until a renewal brings a sound list.
TEST_F(ShopPages, TheBoutiqueLeavesAnUnknownGoodsCellEmptyUntilItsRenewal) {
  Enter();
  bool mended = false;
  // The flag is captured by reference and read when a request comes in, so changing it later
  // changes the next answer without a new handler. The first list has an unknown item, an empty
  // offer and a good one, in that order.
  server.On(core::action::GET_BOUTIQUE_ITEM, [this, &mended] {
    core::BoutiqueRecord list{.tbLastTime = server.Now(), .tbList = {{.nItemId = 1}}};
    if (!mended) list.tbList = {{.nItemId = 99999}, {}, {.nItemId = 1}};
    server.Offer(core::message::GET_BOUTIQUE_ITEM, list);
  });
  OpenPage(UI_EVENTVIEW14, Entry("boutique", {BoutiquePage{}}), 1);
  const standin::Control& grid = At(UI_EVENTVIEW14, "GrdGoodsList");
  EXPECT_EQ(grid.GridSize(), (std::pair{2, 3})) << "two rows of three places, whatever the list holds";
  // Cells are counted from zero, so the one good offer keeps the third place, number 2, and is not
  // moved up into the gaps.
  ASSERT_THAT(grid.CellDetails(), ElementsAre(StartsWith("GrdGoodsList/2"))) << "the first two empty";
  EXPECT_EQ(grid.Layer(2, 3).Words(), "棉布×10");
  mended = true;
  // The mended list is fetched within these two seconds, though no six-hour mark is passed. The
  // grid taken above is still the one on screen, as the window was never closed.
  Wait({.seconds = 2});
  EXPECT_THAT(grid.CellDetails(), ElementsAre(StartsWith("GrdGoodsList/0")));
}

// The boutique shows six goods at most: a longer list is cut after its sixth, and the seventh can't be bought.
TEST_F(ShopPages, TheBoutiqueShowsNoMoreThanSixGoods) {
  Enter();
  // Seven offers are sent, one more than the two rows of three can show.
  server.On(core::action::GET_BOUTIQUE_ITEM, [this] {
    server.Offer(core::message::GET_BOUTIQUE_ITEM, core::BoutiqueRecord{.tbLastTime = server.Now(),
                                                                        .tbList = {{.nItemId = 1},
                                                                                   {.nItemId = 2},
                                                                                   {.nItemId = 3},
                                                                                   {.nItemId = 4},
                                                                                   {.nItemId = 251},
                                                                                   {.nItemId = 301},
                                                                                   {.nItemId = 602}}});
  });
  OpenPage(UI_EVENTVIEW14, Entry("boutique", {BoutiquePage{}}), 1);
  const standin::Control& grid = At(UI_EVENTVIEW14, "GrdGoodsList");
  EXPECT_EQ(grid.GridSize(), (std::pair{2, 3}));
  EXPECT_EQ(grid.Cells().size(), 6u);
  // No cell is drawn for the seventh goods, so its touch is handed to the window directly. Numbers
  // start at zero, which makes 6 the first one past the grid; a page that looked it up in the full
  // list would offer item 602 for sale.
  ui().OnMessage({.message = host::HOST_MSG_GRD_TOUCHED,
                  .window = std::string(UI_EVENTVIEW14.name),
                  .control = "GrdGoodsList",
                  .id = 6});
  Settle();
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
}

// An answer that brings no list leaves the renewal due and ends the wait for it: the page opened again at once asks
// for the list anew.
TEST_F(ShopPages, TheBoutiqueAsksAgainAtOnceAfterAnAnswerWithoutAList) {
  Enter();
  // The answer does arrive, but without a list. That differs from silence, after which the page
  // would go on waiting and would not ask again.
  server.On(core::action::GET_BOUTIQUE_ITEM, [this] { server.Send(core::message::GET_BOUTIQUE_ITEM, std::nullopt); });
  OpenPage(UI_EVENTVIEW14, Entry("boutique", {BoutiquePage{}}), 1);
  ASSERT_EQ(Sent("get_boutique_item").size(), 1u);
  EXPECT_TRUE(CellsOf(UI_EVENTVIEW14, "GrdGoodsList").empty());
  ui().CloseWindow(UI_EVENTVIEW14);
  // The second request is left without an answer, so the count below holds just the request made
  // on opening and the one made on reopening.
  server.On(core::action::GET_BOUTIQUE_ITEM, [] {});
  OpenPage(UI_EVENTVIEW14, Entry("boutique", {BoutiquePage{}}), 1);
  EXPECT_EQ(Sent("get_boutique_item").size(), 2u);
}

// A page left open across a renewal asks for the new list when its time comes, and tells the next one.
TEST_F(ShopPages, TheBoutiqueOpenAcrossARenewalAsksForTheNewList) {
  Enter();
  // Entry is at 02:00 UTC, so this leads to 05:57, three minutes short of the renewal at 06:00.
  // The list fetched now is due again almost at once.
  Wait({.hours = 3, .minutes = 57});
  OpenPage(UI_EVENTVIEW14, Entry("boutique", {BoutiquePage{}}), 1);
  Wait({.seconds = 2});
  ASSERT_EQ(Sent("get_boutique_item").size(), 1u);
  EXPECT_EQ(TextOf(UI_EVENTVIEW14, "TxtRefreshTime"), "下次刷新时间：14:00");
  // Four minutes lead past 06:00 UTC with the page open. The one further request is the renewal,
  // and the next falls at 12:00 UTC, which reads 20:00.
  Wait({.minutes = 4});
  EXPECT_EQ(Sent("get_boutique_item").size(), 2u);
  EXPECT_FALSE(CellsOf(UI_EVENTVIEW14, "GrdGoodsList").empty());
  EXPECT_EQ(TextOf(UI_EVENTVIEW14, "TxtRefreshTime"), "下次刷新时间：20:00");
}

// While the renewed list is on its way the page tells no time to come.
TEST_F(ShopPages, TheBoutiqueWaitingForItsRenewalTellsNoTimeToCome) {
  Enter();
  Wait({.hours = 3, .minutes = 57});
  OpenPage(UI_EVENTVIEW14, Entry("boutique", {BoutiquePage{}}), 1);
  Wait({.seconds = 2});
  ASSERT_EQ(TextOf(UI_EVENTVIEW14, "TxtRefreshTime"), "下次刷新时间：14:00");
  // From here requests are counted but not answered, which holds the page between the due renewal
  // and its list.
  server.On(core::action::GET_BOUTIQUE_ITEM, [] {});
  Wait({.minutes = 4});
  EXPECT_EQ(Sent("get_boutique_item").size(), 2u);
  // The time already past, 14:00, must not stay on screen; the page shows 00:00 until a list
  // arrives.
  EXPECT_EQ(TextOf(UI_EVENTVIEW14, "TxtRefreshTime"), "下次刷新时间：00:00");
}

// A boutique whose event renews it by no time tells no time at all, not even the words that lead one.
TEST_F(ShopPages, ABoutiqueWithoutARenewalByTimeTellsNoTime) {
  // Changed before entering, from 21600 seconds, six hours, to zero. The first filling does not
  // depend on this value, so a single request is still expected.
  ChangeEvents({{R"("refresh_time": 21600)", R"("refresh_time": 0)"}});
  Enter();
  OpenPage(UI_EVENTVIEW14, Entry("boutique", {BoutiquePage{}}), 1);
  Wait({.seconds = 2});
  ASSERT_FALSE(CellsOf(UI_EVENTVIEW14, "GrdGoodsList").empty()) << Screen();
  EXPECT_EQ(TextOf(UI_EVENTVIEW14, "TxtRefreshTime"), "");
  EXPECT_EQ(Sent("get_boutique_item").size(), 1u);
}

// A paid renewal confirmed after the free one fell due is refused: the list was renewed already.
TEST_F(ShopPages, APaidRenewalConfirmedAfterTheFreeOneIsRefused) {
  Enter();
  // At 05:57 UTC the question is opened while the paid renewal is still allowed; the four minutes
  // waited below pass the free renewal at 06:00 with the box still open.
  Wait({.hours = 3, .minutes = 57});
  OpenPage(UI_EVENTVIEW14, Entry("boutique", {BoutiquePage{}}), 1);
  Wait({.seconds = 2});
  const Number diamonds = Diamonds();
  Tap("BtnRefresh");
  EXPECT_EQ(BoxText(), "确定要花费20钻石刷新精品商店吗？");
  Wait({.minutes = 4});
  // The moment of confirming decides, not the moment the box was opened. The refusal happens
  // before anything is sent, so no diamonds are spent.
  Tap("刷新");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "精品商店");
  EXPECT_EQ(CloseBox(), "刷新失败，服务器已经自动刷新，请确认是否有需要购买的商品！");
  EXPECT_EQ(Diamonds(), diamonds);
  EXPECT_TRUE(Sent("refresh_boutique_item").empty());
}

// A paid renewal that the diamonds don't cover stops at the money's own box: nothing is sent, the list stays.
TEST_F(ShopPages, APaidRenewalShortOfDiamondsStopsAtTheMoneysBox) {
  // The two amounts make 15 even when added together, short of the 20 that a renewal costs.
  Enter(PastGuideSave(R"({"base": {"money2": 5, "money3": 10}})"));
  OpenPage(UI_EVENTVIEW14, Entry("boutique", {BoutiquePage{}}), 1);
  Wait({.seconds = 2});
  const std::vector<std::string> shown = CellsOf(UI_EVENTVIEW14, "GrdGoodsList");
  ASSERT_FALSE(shown.empty());
  Tap("BtnRefresh");
  Tap("刷新");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败");
  EXPECT_EQ(CloseBox(), "您的钻石不足，无法完成本次支付！");
  // The money's box is the only one: no second box about a failed renewal follows it.
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  EXPECT_TRUE(Sent("refresh_boutique_item").empty());
  EXPECT_EQ(CellsOf(UI_EVENTVIEW14, "GrdGoodsList"), shown);
}

// On a slow link the list is reopened before the renewal's answer came: it is asked for once, as the server, whose
// list that answer renews, would refuse a second request.
TEST_F(ShopPages, TheBoutiqueReopenedOnASlowLinkAsksForItsRenewalOnce) {
  Enter();
  // Slowed down only after entering, so that the lag falls on the list's request and not on the
  // entry.
  host.link.lag = 3;
  const auto entry = Entry("boutique", {BoutiquePage{.fnCallback = [this](int item) {
                             return game().Get<Activity>().EventAction(TypeOf("boutique"), 1, Value(item));
                           }}});
  OpenPage(UI_EVENTVIEW14, entry, 1);
  ui().CloseWindow(UI_EVENTVIEW14);
  OpenPage(UI_EVENTVIEW14, entry, 1);
  // Counted before the first answer has come, when the page has been opened twice but still has no
  // list. The five seconds waited next outlast the lag of 3, and that one answer fills the
  // reopened window.
  EXPECT_EQ(Sent("get_boutique_item").size(), 1u);
  Wait({.seconds = 5});
  EXPECT_FALSE(CellsOf(UI_EVENTVIEW14, "GrdGoodsList").empty());
}

// A paid renewal does not make the page wait: on a slow link the list stays shown, and buyable, until the new one
// comes; a renewal answered without a list says it failed, and the list it had stays, buyable still.
TEST_F(ShopPages, TheBoutiqueKeepsItsListShownAndBuyableUntilThePaidRenewalsAnswer) {
  Enter();
  OpenPage(UI_EVENTVIEW14, Entry("boutique", {BoutiquePage{}}), 1);
  Wait({.seconds = 2});
  const std::vector<std::string> shown = CellsOf(UI_EVENTVIEW14, "GrdGoodsList");
  ASSERT_FALSE(shown.empty());
  // Taps the first goods and tells whether the purchase question came up. It declines the box in
  // either case, so it spends nothing and leaves nothing open that a later check could take for
  // its own.
  const auto buyable = [this] {
    Tap("GrdGoodsList/0");
    const bool asks = IsOpen(UI_MSGBOX) && BoxText().starts_with("确定花费");
    if (IsOpen(UI_MSGBOX)) Tap("不了");
    return asks;
  };
  host.link.lag = 3;
  Tap("BtnRefresh");
  Tap("刷新");
  // Checked while the answer is still on its way: the old list has to be neither cleared nor
  // locked in the meantime.
  EXPECT_EQ(CellsOf(UI_EVENTVIEW14, "GrdGoodsList"), shown);
  EXPECT_TRUE(buyable());
  Wait({.seconds = 5});
  EXPECT_EQ(CloseBox(), "刷新成功！");
  EXPECT_THAT(CellsOf(UI_EVENTVIEW14, "GrdGoodsList"), Not(IsEmpty()));

  host.link.lag = 0;
  server.On(core::action::REFRESH_BOUTIQUE_ITEM,
            [this] { server.Send(core::message::REFRESH_BOUTIQUE_ITEM, std::nullopt); });
  // Taken anew, since the paid renewal that succeeded may have changed the list. The failed one
  // must leave exactly these goods in place.
  const std::vector<std::string> renewed = CellsOf(UI_EVENTVIEW14, "GrdGoodsList");
  Tap("BtnRefresh");
  Tap("刷新");
  Settle();
  EXPECT_EQ(CloseBox(), "刷新失败！");
  EXPECT_EQ(CellsOf(UI_EVENTVIEW14, "GrdGoodsList"), renewed);
  EXPECT_TRUE(buyable());
}

// On a link slower than the page's own patience the renewal is still asked for once: the list stays awaited until
// its answer has come.
TEST_F(ShopPages, TheBoutiqueReopenedLongAfterOnAVerySlowLinkStillAsksOnce) {
  Enter();
  host.link.lag = 75;
  const auto entry = Entry("boutique", {BoutiquePage{.fnCallback = [this](int item) {
                             return game().Get<Activity>().EventAction(TypeOf("boutique"), 1, Value(item));
                           }}});
  OpenPage(UI_EVENTVIEW14, entry, 1);
  ui().CloseWindow(UI_EVENTVIEW14);
  // The page is closed for 30 seconds, well within the lag of 75, so the first request is still
  // unanswered at the reopening. The further 60 seconds make 90, enough for that first answer but
  // not for one to a request sent only now, which would come after 105.
  Wait({.seconds = 30});
  OpenPage(UI_EVENTVIEW14, entry, 1);
  EXPECT_EQ(Sent("get_boutique_item").size(), 1u);
  Wait({.seconds = 60});
  EXPECT_FALSE(CellsOf(UI_EVENTVIEW14, "GrdGoodsList").empty());
}

// Five laces for 300 cash and 5 diamonds: the goods costs both, and says so.
TEST_F(ShopPages, ABoutiqueGoodsWithTwoPricesShowsNamesAndChargesBoth) {
  Enter();
  server.On(core::action::GET_BOUTIQUE_ITEM, [this] {
    server.Send(
        core::message::GET_BOUTIQUE_ITEM,
        core::BoutiqueRecord{.tbLastTime = server.Now(), .tbList = {{.nItemId = 3}, {.nItemId = 1}, {.nItemId = 2}}});
  });
  OpenPage(UI_EVENTVIEW14,
           Entry("boutique", {BoutiquePage{.fnCallback =
                                               [this](int item) {
                                                 return game().Get<Activity>().EventAction(TypeOf("boutique"), 1,
                                                                                           Value(item));
                                               }}}),
           1);
  const std::vector<std::string> cells = CellsOf(UI_EVENTVIEW14, "GrdGoodsList");
  ASSERT_THAT(cells, SizeIs(3));
  EXPECT_THAT(cells[0], AllOf(HasSubstr("蕾丝×5"), HasSubstr("money1_size_2 300"), HasSubstr("money2_size_2 5")));
  EXPECT_THAT(cells[1], AllOf(HasSubstr("money1_size_2 400"), Not(HasSubstr("money2_size_2"))));
  EXPECT_THAT(cells[2], AllOf(HasSubstr("money2_size_2 20"), Not(HasSubstr("money1_size_2"))));
  // Both moneys are read before the purchase, so that a charge in only one of them shows up.
  const Number cash = Cash();
  const Number diamonds = Diamonds();
  Tap("GrdGoodsList/0");
  EXPECT_EQ(BoxText(), "确定花费300现金5钻石购买5个蕾丝吗？");
  Tap("购买");
  EXPECT_EQ(Cash(), cash - 300);
  EXPECT_EQ(Diamonds(), diamonds - 5);
}

// The hour shown has to wrap at midnight: 18:00 UTC plus eight hours makes 26, and 26 less 24 is
// the 02:00 expected.
TEST_F(ShopPages, TheBoutiquesNextRenewalReadsOnTheClockOfItsPlayersPastMidnight) {
  Enter();
  // Twelve hours after entering at 02:00 UTC it is 14:00 UTC, so the next six-hour mark is the one
  // whose local time falls on the following day.
  Wait({.hours = 12});
  OpenPage(UI_EVENTVIEW14, Entry("boutique", {BoutiquePage{}}), 1);
  Wait({.seconds = 2});
  // Filled at 14:00 UTC, the list is renewed at 18:00 UTC, which reads 02:00 and not 26:00.
  EXPECT_EQ(TextOf(UI_EVENTVIEW14, "TxtRefreshTime"), "下次刷新时间：02:00");
}

TEST_F(ShopPages, BoxesPricedInPaidDiamondsTakeOnlyThose) {
  Enter(PastGuideSave(R"({"base": {"money3": 30}})"));
  // The event's id is given both here and to Entry, so that the page's settings and its entry
  // belong to the same event and not to the random_buy event of the first test.
  const RandomBuyPage page{.tbSetting = Event("random_buy", 907001), .bHidePagger = true};
  OpenPage(UI_EVENTVIEW18, Entry("random_buy", {CoverPage{}, page}, 907001), 2);
  EXPECT_EQ(BoxText(), "") << "no free box, no notice";
  // No free box here, so the price stands in each cell from the start, and both the words and the
  // button name 60.
  EXPECT_THAT(CellsOf(UI_EVENTVIEW18, "GrdDetail"),
              Each(AllOf(HasSubstr("需要消耗60付费钻石购买"), HasSubstr("60 购买"))));
  Tap("GrdDetail/0/8");
  EXPECT_EQ(CloseBox(), "您的付费钻石不足，无法完成本次支付！") << "bound diamonds do not count";
  // The shortage is found before the order is sent, so the server never hears of the box.
  EXPECT_TRUE(Sent("random_buy").empty());
}

}  // namespace
}  // namespace perlan::client
