#include <set>

#include "client/item/exchange_window.h"
#include "client/item/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/shared/goods_view.h"
#include "core/baby/baby.h"
#include "core/core.h"
#include "core/draw/protocol.h"
#include "core/home/home.h"
#include "core/home/record.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "event_pages.h"
#include "support/client/cell_parts.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// Adds a ready-made page of the time-limited shop to the common event fixture. Tests that need
// other goods take this page and replace its tbGoods, keeping the end time and the callback.
class GoodsPages : public EventPages {
 protected:
  // Reads the event's settings at the moment of the call, so a test that changes the events has to
  // do so first. The same event type names the goods, the end date and the callback, which must
  // agree for a purchase to reach the event it was shown for.
  GoodsPage TimeLimited() {
    const core::EventSetting& event = Event("time_limited_buy");
    return {.tbGoods = Shop("time_limited_buy").goods,
            .tbEndTime = core().Get<core::Activity>().FormatDateTime(event.end_date),
            .sEventType = "time_limited_buy",
            .fnCallback = Buys("time_limited_buy")};
  }
};

// Follows one purchase from the cell to the reward, with a coupon taken from the backpack on the
// way, and then checks what the page does with the goods once it is owned.
TEST_F(GoodsPages, AGoodsPageSellsWithACouponAtTheCouponsPrice) {
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 901, "count": 1}]}})"));
  // The last argument counts the entry's pages from one: a text page stands first here, so the
  // goods page is number 2. An entry that holds the goods page alone is opened with 1.
  OpenPage(UI_EVENTVIEW11, Entry("time_limited_buy", {TextPage{}, TimeLimited()}), 2);
  EXPECT_EQ(TextOf(UI_EVENTVIEW11, "TxtTitle"), "限时抢购");
  // An end that is still far off is told roughly, as more than some span; the exact countdown
  // belongs to the last day.
  EXPECT_THAT(TextOf(UI_EVENTVIEW11, "TxtLeftTime"), StartsWith("大于"));
  const std::vector<std::string> cells = CellsOf(UI_EVENTVIEW11, "GrdGoodsList");
  ASSERT_THAT(cells, SizeIs(5));
  EXPECT_THAT(cells[0], AllOf(HasSubstr("薄荷小礼服"), HasSubstr("money2_size_2 99"), HasSubstr("抢购")));
  EXPECT_THAT(cells[1], AllOf(HasSubstr("夜莺长裙"), HasSubstr("money1_size_2 1000")));

  const Number diamonds = Diamonds();
  // The path reads control, cell, layer tag: cell 0, and tag 11, which is the cell's buy button.
  Tap("GrdGoodsList/0/11");
  EXPECT_EQ(BoxText(), "是否愿意花费99钻石购买薄荷小礼服？");
  Tap("打折券");
  ASSERT_TRUE(IsOpen(UI_ITEM));
  Tap("GrdItems/0");
  Tap("BtnFunc");
  // Eight tenths of 99 is 79.2, and the price is rounded up to 80. The question names the old
  // price too, so both figures are checked here.
  EXPECT_EQ(BoxText(), "是否愿意花费80钻石购买此件服饰（原价99钻石，打8折）");
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_FALSE(IsOpen(UI_ITEM)) << "the backpack closes after the purchase";
  EXPECT_EQ(Diamonds(), diamonds - 80);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(901), 0);
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeStatus(191012));
  const List sent = Sent("event_action");
  // One purchase makes one request, and the coupon travels inside it as discount_item rather than
  // in a request of its own.
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_EQ(sent[0]["param"]["discount_item"], Value(901));
  Tap("BtnOk");

  // The bought goods keeps its cell while the page stays open and just gains the label. That is
  // why cell 1 below is still the second goods of the list.
  EXPECT_THAT(CellsOf(UI_EVENTVIEW11, "GrdGoodsList")[0], HasSubstr("complete_label"));
  Tap("GrdGoodsList/0/11");
  EXPECT_EQ(BoxText(), "") << "an owned goods is not sold again";
  Tap("GrdGoodsList/1/11");
  EXPECT_EQ(BoxText(), "是否愿意花费1000现金购买夜莺长裙？");
  EXPECT_FALSE(CanTap("打折券")) << "no coupon is left";
  Tap("取消");
  EXPECT_EQ(Cash(), base().nMoney1);
}

// On its last day the time left is told to the second, and each second anew.
TEST_F(GoodsPages, TheLastDaysCountdownTicksEachSecond) {
  // No coupon is in this save, for the countdown needs nothing but the page and the clock.
  Enter(PastGuideSave());
  GoodsPage page = TimeLimited();
  // The end is put an hour into the past, yet time is left, because the end date counts to a full
  // day later: 24:00:00 less 1:00:00 is 23:00:00, and the first reading stands one second below
  // that.
  page.tbEndTime = Time::AddTime(game().Now(), {.seconds = -3600});
  OpenPage(UI_EVENTVIEW11, Entry("time_limited_buy", {page}), 1);
  const std::string first = TextOf(UI_EVENTVIEW11, "TxtLeftTime");
  Wait({.seconds = 1});
  const std::string second = TextOf(UI_EVENTVIEW11, "TxtLeftTime");
  Wait({.seconds = 1});
  // The three readings are compared together, so that a failure shows the whole run: a clock that
  // stood still and one that skipped a second look different at once.
  EXPECT_EQ(std::vector<std::string>({first, second, TextOf(UI_EVENTVIEW11, "TxtLeftTime")}),
            std::vector<std::string>({"22:59:59", "22:59:58", "22:59:57"}));
}

// A price in cash alone asks the backpack for the coupons of cash, and the coupon halves it.
TEST_F(GoodsPages, ACashPriceTakesACashCoupon) {
  // Coupon 902 serves cash, so it is tried on the second goods, which costs 1000 cash and no
  // diamonds.
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 902, "count": 1}]}})"));
  OpenPage(UI_EVENTVIEW11, Entry("time_limited_buy", {TextPage{}, TimeLimited()}), 2);
  CloseBox();  // a dress held already
  Tap("GrdGoodsList/1/11");
  EXPECT_EQ(BoxText(), "是否愿意花费1000现金购买夜莺长裙？");
  Tap("打折券");
  ASSERT_TRUE(IsOpen(UI_ITEM)) << Screen();
  ASSERT_THAT(At(UI_ITEM, "GrdItems").Cells(true), ElementsAre(HasSubstr("item_902_size_1")))
      << "the cash coupon alone";
  Tap("GrdItems/0");
  Tap("BtnFunc");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  // Half of 1000 is 500 with nothing to round, and the question names cash in both figures.
  EXPECT_EQ(BoxText(), "是否愿意花费500现金购买此件服饰（原价1000现金，打5折）");
  // The cash is read after the coupon was chosen and before the purchase is confirmed, so the
  // difference below is the price alone.
  const Number cash = Cash();
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(Cash(), cash - 500);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(902), 0);
}

// A price of cash and a single diamond asks the backpack for the coupons of diamonds: a coupon of cash alone, which
// can't lower the diamond part, is not offered, and one that serves both kinds is.
TEST_F(GoodsPages, ATwoPartPriceOffersNoCouponOfCashAlone) {
  // The new costume costs 100 cash and 1 diamond, the smallest diamond part there can be, so a
  // rule that overlooked small parts would show.
  files.AppendTo("/common/avatar/costume.csv", "191099,19,1,双色礼服,dress_event_13,100,1,30,4,,,,,,,,,,,,,,,,,,,,\n");
  files.AppendTo(
      "/common/item/activity_coupon.csv",
      "903,15,限时八折券,限时抢购中的商品打八折。,item_903,3,,,,,,,,2025-01-01,2035-12-31,2035-12-31,1,1,,1,,,8\n");
  // Both coupons are in the backpack. Had 902 been left out of the save, its absence from the list
  // below would prove nothing about the choice of coupons.
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 902, "count": 1}, {"id": 903, "count": 1}]}})"));
  GoodsPage page = TimeLimited();
  // The shop's goods are replaced by the new costume alone, which makes it cell 0 whatever the
  // event sells.
  page.tbGoods = {{.goods = {core::GoodsKind::Costume, 191099}}};
  OpenPage(UI_EVENTVIEW11, Entry("time_limited_buy", {TextPage{}, page}), 2);
  Tap("GrdGoodsList/0/11");
  EXPECT_EQ(BoxText(), "是否愿意花费100现金1钻石购买双色礼服？");
  Tap("打折券");
  ASSERT_TRUE(IsOpen(UI_ITEM)) << Screen();
  EXPECT_THAT(At(UI_ITEM, "GrdItems").Cells(true), ElementsAre(HasSubstr("item_903_size_1")));
  Tap("GrdItems/0");
  Tap("BtnFunc");
  // The cash falls from 100 to 80. The diamond part stays at 1, since eight tenths of a single
  // diamond rounds up to 1 again.
  EXPECT_EQ(BoxText(), "是否愿意花费80现金1钻石购买此件服饰（原价100现金1钻石，打8折）");
}

// A coupon that runs out while its question is open is refused when the purchase is confirmed, and kept.
TEST_F(GoodsPages, ACouponThatRanOutWhileAskedIsRefusedAndKept) {
  // This coupon's last day is 2026-01-05, near enough to the game's clock for the wait below to
  // carry it past its end.
  files.AppendTo(
      "/common/item/activity_coupon.csv",
      "904,15,今日八折券,今天的钻石商品打八折。,item_904,3,,,,,,,,2025-01-01,2026-01-05,2026-01-05,,1,1,1,1,1,8\n");
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 904, "count": 1}]}})"));
  OpenPage(UI_EVENTVIEW11, Entry("time_limited_buy", {TextPage{}, TimeLimited()}), 2);
  Tap("GrdGoodsList/0/11");
  Tap("打折券");
  ASSERT_TRUE(IsOpen(UI_ITEM)) << Screen();
  Tap("GrdItems/0");
  Tap("BtnFunc");
  EXPECT_EQ(BoxText(), "是否愿意花费80钻石购买此件服饰（原价99钻石，打8折）");
  // Taken while the coupon is still good, to be compared after the refusal.
  const Number diamonds = Diamonds();
  Wait({.hours = 23});
  // The same question must still be open after 23 hours. If the wait had closed it or put another
  // box on top, the tap on 确定 would answer something else.
  ASSERT_EQ(BoxText(), "是否愿意花费80钻石购买此件服饰（原价99钻石，打8折）") << Screen();
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(CloseBox(), "此优惠券已过期！");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(904), 1);
  EXPECT_FALSE(core().Get<core::Me>().GetCostumeStatus(191012));
  EXPECT_EQ(Diamonds(), diamonds);
  // The refusal comes before a request is made: the coupon, the diamonds and the costume are
  // unchanged because nothing was sent.
  EXPECT_TRUE(Sent("event_action").empty());
}

// A costume that comes with the bodies of its style tells, after its reward, each body that she lacks in its own box.
TEST_F(GoodsPages, ABoughtCostumeTellsEachOfItsBodiesThatSheLacks) {
  // The event is made to sell costume 190016 in place of its two dresses. The page's own list is
  // set by hand further down, and its callback buys through this same event, so the two have to
  // name the same costume.
  ChangeEvents({{R"("costume1_id": 191012, "costume2_id": 191013)", R"("costume1_id": 190016)"}});
  Enter();
  // One body of the style is given beforehand, on both cores so that they agree. It must get no
  // box, which the check after the loop shows: two boxes come and then none.
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(290032); });
  GoodsPage page{.nId = 1, .fnCallback = Buys("time_limited_buy")};
  page.tbGoods = {{.goods = {core::GoodsKind::Costume, 190016}}};
  OpenPage(UI_EVENTVIEW11, Entry("time_limited_buy", {CoverPage{}, page}), 2);
  Tap("GrdGoodsList/0/11");
  EXPECT_EQ(BoxText(), "是否愿意花费260钻石购买探戈舞裙？");
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "the bodies wait for the reward";
  Tap("BtnOk");
  std::vector<std::string> bodies;
  // The boxes come one after another: closing one brings up the next, so each round first makes
  // sure that a box is there to be read.
  for (int box = 0; box < 2; ++box) {
    ASSERT_TRUE(IsOpen(UI_MSGBOX)) << Screen();
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "奖励信息");
    bodies.push_back(CloseBox());
  }
  // Compared without regard to order, since the test is about which bodies are told and not which
  // comes first.
  EXPECT_THAT(bodies, UnorderedElementsAre("恭喜你获得了“白皙肤色·起舞”，可在化妆间查看。",
                                           "恭喜你获得了“小麦肤色·起舞”，可在化妆间查看。"));
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
}

// Each kind bought, a dress, an item (one of it), a star's and a child's costume, is shown by the reward as itself.
TEST_F(GoodsPages, TheRewardShowsWhatWasBoughtOfEachKind) {
  // Only the star's and the child's costume are exchanged for others; the two dresses and the item
  // stay as the event has them.
  ChangeEvents({{R"("star_costume1_id": 545002, "baby_costume1_id": 719602)",
                 R"("star_costume1_id": 510003, "baby_costume1_id": 729601)"}});
  Enter();
  OpenPage(UI_EVENTVIEW11, Entry("time_limited_buy", {TextPage{}, TimeLimited()}), 2);
  // The reference is held through the whole loop, which works because the event window stays open
  // under the reward windows.
  const standin::Control& grid = At(UI_EVENTVIEW11, "GrdGoodsList");
  std::set<std::string> bought;
  // Each round buys the first cell that is not yet marked as complete. Five rounds suffice for
  // five goods, and the loop ends early if no such cell is left.
  for (int round = 0; round < 5; ++round) {
    const std::vector<std::string> cells = CellsOf(UI_EVENTVIEW11, "GrdGoodsList");
    const auto open =
        std::ranges::find_if(cells, [](const std::string& cell) { return !HasText(cell, "complete_label"); });
    if (open == cells.end()) break;
    const int row = static_cast<int>(open - cells.begin());
    // Layer 7 holds the goods' name. It is read before the purchase and compared with what the
    // reward says afterwards.
    const std::string name = grid.Layer(row, 7).Words();
    SCOPED_TRACE(name);
    Tap(Text("GrdGoodsList/", row, "/11"));
    // Some goods are confirmed in a question box and others in a window with its own buy button,
    // so the test taps whichever is there.
    Tap(CanTap("确定") ? "确定" : "购买");
    ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
    // The row is read again after the purchase, which is sound only because an open page does not
    // move its cells. A picture from the item folder marks an item, whose reward adds the count,
    // as in name×1; a costume's reward is the bare name.
    const bool item = grid.Layer(row, 2).Picture().starts_with("image/ui/item/");
    EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), item ? Text(name, "×1") : name);
    bought.insert(name);
    Tap("BtnOk");
  }
  // Names are gathered in a set, so buying one goods twice would leave fewer than five and fail
  // here.
  EXPECT_EQ(bought.size(), 5u) << "two dresses, an item, a star's and a child's costume";
}

// The page sorts the entry's own list: opened again from it, the page starts from the order it was left in, so that
// goods bought since come after the others and before those that were had already.
TEST_F(GoodsPages, AReopenedPageSortsFromTheOrderItWasLeftIn) {
  Enter();
  const GoodsPage page = TimeLimited();
  // The entry is kept in a variable and reopened as the same object, since it is its list that
  // carries the order from one opening to the next. The constant page beside it keeps the order of
  // the settings for the names below.
  const auto entry = Entry("time_limited_buy", {TextPage{}, page});
  std::vector<std::string> names;
  for (const core::EventGoods& goods : page.tbGoods) names.push_back(GoodsName(game(), goods.goods));
  ASSERT_THAT(names, SizeIs(5));
  // Turns the drawn cells back into names by looking for each known name in a cell's text, which
  // gives the order on the screen.
  const auto order = [&] {
    std::vector<std::string> shown;
    for (const std::string& cell : CellsOf(UI_EVENTVIEW11, "GrdGoodsList")) {
      for (const std::string& name : names) {
        if (HasText(cell, name)) shown.push_back(name);
      }
    }
    return shown;
  };
  // The argument is a cell on the screen, not an index into names. Both windows are closed and the
  // closing is left to settle before the entry is opened again, because the sorting shows on
  // opening.
  const auto buyAndReopen = [&](int cell) {
    Tap(Text("GrdGoodsList/", cell, "/11"));
    Tap("确定");
    // A failed ASSERT in a lambda leaves the lambda and not the test, so the order checks that
    // follow would still run and fail in their turn.
    ASSERT_TRUE(IsOpen(UI_RECVREWARD));
    ui().CloseWindow(UI_RECVREWARD);
    ui().CloseWindow(UI_EVENTVIEW11);
    Settle();
    OpenPage(UI_EVENTVIEW11, entry, 2);
  };
  OpenPage(UI_EVENTVIEW11, entry, 2);
  ASSERT_EQ(order(), names);
  buyAndReopen(0);
  EXPECT_EQ(order(), (std::vector{names[1], names[2], names[3], names[4], names[0]}));
  buyAndReopen(1);
  // Cell 1 held names[2] by then. It goes behind the unsold names[1], names[3] and names[4] but
  // before names[0], which was had already. A sort that began from the settings' order would have
  // put names[0] before names[2].
  EXPECT_EQ(order(), (std::vector{names[1], names[3], names[4], names[2], names[0]}));
}

// Goods got elsewhere after their cells were drawn are refused with a word for their kind, and nothing is sent.
TEST_F(GoodsPages, GoodsGotAfterTheirCellsWereDrawnAreNotSoldAgain) {
  Enter();
  OpenPage(UI_EVENTVIEW11, Entry("time_limited_buy", {TextPage{}, TimeLimited()}), 2);
  const std::vector<std::string> cells = CellsOf(UI_EVENTVIEW11, "GrdGoodsList");
  ASSERT_THAT(cells, SizeIs(5));
  // With two cells to a row, the third cell begins the second row and carries the divider. It is
  // also still unsold here, before the goods are granted.
  EXPECT_THAT(cells[2], AllOf(HasSubstr("line_divide"), Not(HasSubstr("complete_label"))))
      << "a left-hand cell from the second row on";
  EXPECT_THAT(cells[1], Not(HasSubstr("line_divide")));
  // The goods are granted after the cells were drawn, so the buttons still offer them and the
  // refusal has to come from a check made at the tap.
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().AddCostume(191013);
    side.Get<core::Me>().AddItem(6, 1);
  });
  Tap("GrdGoodsList/1/11");
  EXPECT_EQ(CloseBox(), "您已经拥有此件服饰了，可在衣帽间换上。");
  Tap("GrdGoodsList/2/11");
  EXPECT_EQ(CloseBox(), "您已经购买过此件物品了，无法重复购买。");

  // A star's costume and a child's, each with the room where it is worn.
  ui().CloseWindow(UI_EVENTVIEW11);
  GoodsPage page = TimeLimited();
  // One goods of each remaining costume kind, in a fixed order, so that cells 0 and 1 are known.
  page.tbGoods = {{.goods = {core::GoodsKind::StarCostume, 510003}}, {.goods = {core::GoodsKind::BabyCostume, 729601}}};
  OpenPage(UI_EVENTVIEW11, Entry("time_limited_buy", {TextPage{}, page}), 2);
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().AddStarCostume(510003);
    side.Get<core::Baby>().AddBabyCostume(729601);
  });
  Tap("GrdGoodsList/0/11");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(CloseBox(), "您已经拥有此件服饰了，可在明星妆扮间换上。");
  Tap("GrdGoodsList/1/11");
  EXPECT_EQ(CloseBox(), "您已经拥有此件服饰了，可在宝宝妆扮间换上。");
  // Covers the four refusals together: none of them reached the server, and the cash below is
  // untouched.
  EXPECT_THAT(Sent("event_action"), testing::IsEmpty());
  EXPECT_EQ(Cash(), base().nMoney1);
}

// The player lacks the home that the rare page asks for. Declining the trip must leave the page
// usable at full price, and a goods priced in both moneys must name and take both parts.
TEST_F(GoodsPages, ATwoPricedGoodsIsShownNamedAndChargedWithBothAndARarePageAsksForItsHome) {
  Enter();
  const core::ShopTerms& shop = Shop("rare_costume_buy");
  const GoodsPage page{
      .tbGoods = shop.goods,
      .nId = 1,
      .tbRareBuyInfo =
          RareBuyInfo{.need_homeid = shop.need_homeid, .need_level = shop.need_level, .discount = shop.discount},
      .fnCallback = Buys("rare_costume_buy")};
  OpenPage(UI_EVENTVIEW11, Entry("rare_costume_buy", {CoverPage{}, page}), 2);
  // The place's name is worked out from the home's own scene, so the expected text follows the
  // settings if the needed home is changed.
  const std::string place =
      game().Get<Scene>().GetSceneDesc(core().Get<core::Home>().GetHomeSetting(shop.need_homeid)->scene);
  EXPECT_EQ(BoxText(), Text("您还未获得", place, "，是否前往购买？购买可获得5折优惠"));
  const std::string scene = game().Get<Scene>().GetCurrentScene();
  Tap("不了");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "declining tells nothing more: " << Screen();
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), scene);
  EXPECT_FALSE(At(UI_EVENTVIEW11, "ImgDiscountBg").IsVisible()) << "no home, no discount";

  const std::string cell = CellsOf(UI_EVENTVIEW11, "GrdGoodsList")[0];
  // Both full prices are shown without the red line, since the discount belongs to owners of the
  // home.
  EXPECT_THAT(cell, AllOf(HasSubstr("money1_size_2 2000"), HasSubstr("money2_size_2 200"), Not(HasSubstr("red_line"))));
  const Number cash = Cash();
  const Number diamonds = Diamonds();
  Tap("GrdGoodsList/0/11");
  EXPECT_EQ(BoxText(), "是否愿意花费2000现金200钻石购买琥珀丝绒裙？");
  Tap("确定");
  EXPECT_EQ(Cash(), cash - 2000);
  EXPECT_EQ(Diamonds(), diamonds - 200);
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
}

// Without the home, going to buy it below its level is told the level and the discount; at its level the home's scene
// is loaded. With the home, the page tells the discount once.
TEST_F(GoodsPages, ARarePageSendsToItsHomeAtItsLevelAndTellsAnOwnerOnce) {
  // Looks up the shop afresh on each call, because the test logs out and in again between
  // openings.
  const auto open = [this] {
    const core::ShopTerms& shop = Shop("rare_costume_buy");
    const GoodsPage page{
        .tbGoods = shop.goods,
        .nId = 1,
        .tbRareBuyInfo =
            RareBuyInfo{.need_homeid = shop.need_homeid, .need_level = shop.need_level, .discount = shop.discount},
        .fnCallback = Buys("rare_costume_buy")};
    OpenPage(UI_EVENTVIEW11, Entry("rare_costume_buy", {CoverPage{}, page}), 2);
  };
  // Level 19 is one below the level needed, and the next login uses 20, so the two runs stand on
  // either side of the limit.
  Enter(PastGuideSave(R"({"base": {"level": 19}})"));
  // A copy and not a reference, so the terms can still be used after the logouts below.
  const core::ShopTerms shop = Shop("rare_costume_buy");
  // Pins the limit that the saves rely on. Were the setting changed, levels 19 and 20 would no
  // longer test its edge, and this says so first.
  ASSERT_EQ(shop.need_level, 20);
  const std::string scene = core().Get<core::Home>().GetHomeSetting(shop.need_homeid)->scene;
  const std::string place = game().Get<Scene>().GetSceneDesc(scene);
  open();
  EXPECT_FALSE(At(UI_EVENTVIEW11, "ImgDiscountBg").IsVisible()) << "no home, no discount";
  Tap("前往购买");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), Text("当前等级不足，提升等级可以购买", place, "，享受城市限定服装5折优惠"));
  EXPECT_NE(game().Get<Scene>().GetCurrentScene(), scene);
  Logout();

  Enter(PastGuideSave(R"({"base": {"level": 20}})"));
  open();
  Tap("前往购买");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  // The change of scene takes time, so it is checked after a few seconds and not straight after
  // the tap.
  Wait({.seconds = 5});
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), scene);
  Logout();

  Enter(PastGuideSave(R"({"base": {"level": 20}})"));
  // The home is given on both cores and before the page opens, since the page decides on opening
  // which box to show.
  OnBoth([&](core::Core& side) { side.Get<core::Me>().SetHomeInfo(shop.need_homeid, {.nHomeId = shop.need_homeid}); });
  open();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), Text("您已获得", place, "，购买同款服装可享受5折优惠"));
  // Closed and opened again within the same login, the page tells the owner nothing more but still
  // shows the discount.
  ui().CloseWindow(UI_EVENTVIEW11);
  open();
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "told once: " << BoxText();
  EXPECT_TRUE(At(UI_EVENTVIEW11, "ImgDiscountBg").IsVisible()) << "the home's discount shows on opening";
  EXPECT_EQ(At(UI_EVENTVIEW11, "TxtDiscount").Runs(),
            (std::vector<host::TextRun>{{.content = "专属"}, {.content = "5", .color = "#F8405F"}, {.content = "折"}}));
}

TEST_F(GoodsPages, APersonalDiscountIsAskedForOnceAndPricesFollowTheRulesSteps) {
  Enter();
  // The answer must be in place before the page opens, because opening is what asks for the
  // discount. It returns the id of the request with a discount of 0.55.
  server.On(core::action::GET_DISCOUNT_BUY, [this](const core::DiscountRoll& roll) {
    server.Send(core::message::GET_DISCOUNT_BUY, {.id = roll.id, .discount = 0.55});
  });
  const GoodsPage page{
      .tbGoods = Shop("discount_buy").goods, .nId = 1, .bDiscountBuy = true, .fnCallback = Buys("discount_buy")};
  const auto entry = Entry("discount_buy", {CoverPage{}, page});
  OpenPage(UI_EVENTVIEW11, entry, 2);
  EXPECT_EQ(CloseBox(), "恭喜你获得55折的专属折扣");
  EXPECT_TRUE(At(UI_EVENTVIEW11, "ImgDiscountBg").IsVisible());
  EXPECT_EQ(
      At(UI_EVENTVIEW11, "TxtDiscount").Runs(),
      (std::vector<host::TextRun>{{.content = "专属"}, {.content = "55", .color = "#F8405F"}, {.content = "折"}}));
  // 0.55 × 100 comes out a little above 55.
  const std::vector<std::string> cells = CellsOf(UI_EVENTVIEW11, "GrdGoodsList");
  // Prices are rounded up, so that small excess turns 55 into 56, while the badge and the box
  // still say 55. Rounding the product before taking it up would change the price.
  EXPECT_THAT(cells[0], AllOf(HasSubstr("money2_size_2 100"), HasSubstr("red_line 56")));
  EXPECT_THAT(cells[1], HasSubstr("red_line 12"));
  // The list price is struck through, as wide as its figures, and the real one stands beside it in red.
  const standin::Control& grid = At(UI_EVENTVIEW11, "GrdGoodsList");
  // Tags 9 and 10 are the diamond icon and the list price, 15 the line through it and 16 the price
  // to pay. Tags 13 and 17 belong to a cash part, which this goods lacks.
  const std::map<int, std::string> struck = CellParts(grid, 0);
  EXPECT_EQ(struck.at(9), "image/ui/player/money2_size_2");
  EXPECT_EQ(struck.at(10), " 100");
  EXPECT_EQ(struck.at(15), "image/ui/common/red_line");
  EXPECT_EQ(struck.at(16), " 56");
  EXPECT_FALSE(struck.contains(13) || struck.contains(17)) << "no cash part";
  // The line is 0.03 wide for the three figures of 100 and starts at 0.42, where the figures
  // themselves stand.
  EXPECT_NEAR(grid.Layer(0, 15).placement.width, 0.03, 1e-9);
  EXPECT_NEAR(grid.Layer(0, 15).placement.x, 0.42, 1e-9);
  EXPECT_NEAR(grid.Layer(0, 16).placement.x, 0.6, 1e-9);
  EXPECT_EQ(grid.Layer(0, 16).Colour(), "#F8405F");
  const Number diamonds = Diamonds();
  Tap("GrdGoodsList/1/11");
  EXPECT_EQ(BoxText(), "是否愿意花费12钻石购买限量香水？");
  Tap("确定");
  // What is taken is the rounded price that the cell and the question showed.
  EXPECT_EQ(Diamonds(), diamonds - 12);

  ui().CloseWindow(UI_EVENTVIEW11);
  OpenPage(UI_EVENTVIEW11, entry, 2);
  // Counts the requests of both openings together, so 1 means that the second opening sent none.
  EXPECT_EQ(Sent("get_discount_buy").size(), 1u) << "a rolled discount is not asked for again";
  EXPECT_TRUE(At(UI_EVENTVIEW11, "ImgDiscountBg").IsVisible()) << "a rolled discount shows on opening";
  EXPECT_EQ(
      At(UI_EVENTVIEW11, "TxtDiscount").Runs(),
      (std::vector<host::TextRun>{{.content = "专属"}, {.content = "55", .color = "#F8405F"}, {.content = "折"}}));
}

// A daily item that the player holds goes after the others, though it is still for sale today; the rest keep the
// order of the settings.
TEST_F(GoodsPages, DailyItemsThatThePlayerHoldsGoLast) {
  // The save lists item 601 with a count of 0, and that entry is enough for it to count as held
  // and go last.
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 601, "count": 0}]}})"));
  const GoodsPage page{.tbGoods = Shop("daily_buy").goods, .sEventType = "daily_buy", .fnCallback = Buys("daily_buy")};
  OpenPage(UI_EVENTVIEW11, Entry("daily_buy", {TextPage{}, page}), 2);
  const std::vector<std::string> cells = CellsOf(UI_EVENTVIEW11, "GrdGoodsList");
  ASSERT_THAT(cells, SizeIs(3));
  // The box of cloth has no daily limit: never sold out, and no limit is written.
  EXPECT_THAT(cells[0], AllOf(HasSubstr("布料福袋"), Not(HasSubstr("complete_label")), Not(HasSubstr("每日限购")),
                              Not(HasSubstr("shade_base"))));
  EXPECT_THAT(cells[1], HasSubstr("能量饮料"));
  EXPECT_THAT(cells[2], AllOf(HasSubstr("惊喜礼盒"), HasSubstr("shade_base_9sprite"), HasSubstr("每日限购5个"),
                              Not(HasSubstr("complete_label"))));
}

// A counted purchase that the event refuses shows no reward: a daily item and one for paid diamonds alike.
TEST_F(GoodsPages, ACountedPurchaseRefusedShowsNoReward) {
  Enter();
  int asked = 0;
  // Stands in for the event: it notes that it was asked, checks that one piece is wanted, and
  // refuses by returning false.
  const auto refuse = [&asked](const core::EventGoods& goods) {
    ++asked;
    EXPECT_EQ(goods.buy_count, 1);
    return false;
  };
  // Carries both a price in diamonds and one in paid diamonds, so that the same goods can serve as
  // either kind of offer.
  const core::EventGoods goods{
      .goods = {core::GoodsKind::Item, 1}, .require_money2 = 10, .cost_money3 = 10, .limit_count = 5};
  const struct {
    std::string type;
    core::OfferKind kind;
  } cases[] = {{"daily_buy", core::OfferKind::DailyItem}, {"money3_buy", core::OfferKind::Money3Item}};
  for (const auto& [type, kind] : cases) {
    SCOPED_TRACE(type);
    core::EventGoods offer = goods;
    offer.kind = kind;
    const GoodsPage page{.tbGoods = {offer}, .sEventType = type, .nId = 1, .fnCallback = refuse};
    OpenPage(UI_EVENTVIEW11, Entry(type, {TextPage{}, page}), 2);
    Tap("GrdGoodsList/0/11");
    // A counted goods opens the exchange window, where the number is chosen, instead of a plain
    // question.
    ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE)) << Screen();
    Tap("BtnExchange");
    // A further question may follow for one kind and not for the other, so it is answered only
    // when it is there.
    if (IsOpen(UI_MSGBOX)) Tap("确定");
    EXPECT_FALSE(IsOpen(UI_RECVREWARD));
    ui().CloseOtherWindow();
  }
  // Without this the test could pass with no purchase tried at all, as a reward would be missing
  // then too.
  EXPECT_EQ(asked, 2);
}

// A limit is written from one piece up, as a daily limit on a daily item; without one nothing is written.
TEST_F(GoodsPages, ALimitOfOneOrMoreIsWrittenAndNoLimitIsNot) {
  Enter();
  const auto offer = [](core::OfferKind kind, int limit) {
    return core::EventGoods{.goods = {core::GoodsKind::Item, 1},
                            .kind = kind,
                            .require_money2 = 10,
                            .cost_money3 = 10,
                            .limit_count = limit};
  };
  const struct {
    core::EventGoods goods;
    std::string limit;  // empty: none
  } cases[] = {
      {offer(core::OfferKind::Money3Item, 0), ""},           {offer(core::OfferKind::Money3Item, 1), "限购1个"},
      {offer(core::OfferKind::Money3Item, 2), "限购2个"},    {offer(core::OfferKind::DailyItem, 0), ""},
      {offer(core::OfferKind::DailyItem, 1), "每日限购1个"},
  };
  GoodsPage page{.nId = 1, .fnCallback = Buys("money3_buy")};
  // The goods go in by the order of the cases, and none is sold out, so cell i belongs to case i
  // below.
  for (const auto& row : cases) page.tbGoods.push_back(row.goods);
  OpenPage(UI_EVENTVIEW11, Entry("money3_buy", {CoverPage{}, page}), 2);
  const std::vector<std::string> cells = CellsOf(UI_EVENTVIEW11, "GrdGoodsList");
  ASSERT_THAT(cells, SizeIs(Count(cases)));
  for (int i = 0; i < Count(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_THAT(cells[i], Not(HasSubstr("complete_label"))) << "nothing was bought yet";
    // Without a limit neither the words nor the shade behind them may be drawn.
    if (cases[i].limit.empty()) {
      EXPECT_THAT(cells[i], AllOf(Not(HasSubstr("限购")), Not(HasSubstr("shade_base"))));
      continue;
    }
    EXPECT_THAT(cells[i], HasSubstr("image/ui/common/shade_base_9sprite"));
    // The text is split at spaces and compared word by word, because 每日限购1个 contains 限购1个: a
    // search for the part would accept a daily limit where a plain one is due.
    EXPECT_THAT(Split(cells[i], ' '), Contains(std::string_view(cases[i].limit))) << "the whole label";
  }
}

// A piece priced in both moneys shows both side by side, however small either is; one priced in one money shows it
// alone, in the middle.
TEST_F(GoodsPages, TwoPricesStandSideBySideAndOneStandsInTheMiddle) {
  std::string items = files.GetSetting("/common/item/stuff_item.csv").value_or("");
  // Three cloths that differ in price alone: 1 cash with 5 diamonds, 5 diamonds, and 1 cash. The
  // smallest amounts are used on purpose of the rule above, where even 1 counts as a price.
  items +=
      "9800,1,两价布,,item_1,,10,,1,5,1,1,,,,,,\n9801,1,钻石布,,item_1,,10,,,5,1,1,,,,,,\n"
      "9802,1,现金布,,item_1,,10,,1,,1,1,,,,,,\n";
  files.Override("/common/item/stuff_item.csv", items);
  Enter();
  const struct {
    int item;
    std::map<Number, std::string> icons;  // by where they stand across the cell
  } cases[] = {
      {9800, {{0.05, "image/ui/player/money1_size_2"}, {0.5, "image/ui/player/money2_size_2"}}},
      {9801, {{0.3, "image/ui/player/money2_size_2"}}},
      {9802, {{0.3, "image/ui/player/money1_size_2"}}},
  };
  GoodsPage page{.nId = 1, .fnCallback = Buys("time_limited_buy")};
  for (const auto& row : cases) page.tbGoods.push_back({.goods = {core::GoodsKind::Item, row.item}});
  OpenPage(UI_EVENTVIEW11, Entry("time_limited_buy", {CoverPage{}, page}), 2);
  const standin::Control& grid = At(UI_EVENTVIEW11, "GrdGoodsList");
  for (int i = 0; i < Count(cases); ++i) {
    SCOPED_TRACE(cases[i].item);
    std::map<Number, std::string> icons;
    // Goes through the tags 0 to 64 instead of naming the icons' tags, so a stray icon on another
    // tag is found as well. A picture is asked for only where a layer exists.
    for (int tag = 0; tag <= 64; ++tag) {
      const standin::CellLayer layer = grid.Layer(i, tag);
      const std::string picture = layer.object ? layer.Picture() : "";
      if (picture.starts_with("image/ui/player/money")) icons[layer.placement.x] = picture;
    }
    EXPECT_EQ(icons, cases[i].icons);
  }
}

// Goods that the settings don't know have no price: the cell shows none, and its button asks nothing and buys nothing.
TEST_F(GoodsPages, GoodsWithoutASettingAreLeftUnpriced) {
  Enter();
  GoodsPage page{.nId = 1, .fnCallback = Buys("time_limited_buy")};
  // An unknown costume and a known item side by side: the second shows that prices are still drawn
  // and that the count below can find them.
  page.tbGoods = {{.goods = {core::GoodsKind::Costume, 199999}}, {.goods = {core::GoodsKind::Item, 301}}};
  OpenPage(UI_EVENTVIEW11, Entry("time_limited_buy", {CoverPage{}, page}), 2);
  const standin::Control& grid = At(UI_EVENTVIEW11, "GrdGoodsList");
  const auto prices = [&](int cell) {
    int found = 0;
    for (int tag = 0; tag <= 64; ++tag) {
      const standin::CellLayer layer = grid.Layer(cell, tag);
      if (layer.object && layer.Picture().starts_with("image/ui/player/money")) ++found;
    }
    return found;
  };
  EXPECT_EQ(prices(0), 0);
  EXPECT_EQ(prices(1), 1) << "the known goods beside it";
  // The cell of the unknown goods still has its button; the tap must end without a question and
  // without a request.
  Tap("GrdGoodsList/0/11");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  EXPECT_THAT(Sent("event_action"), SizeIs(0));
}

// The sample event that sells for paid diamonds only, at a discount of 0.57 for everyone.
TEST_F(GoodsPages, APaidOnlyDiscountNamesPaidDiamondsAndTheFigureKeepsFourteenDigits) {
  Enter();
  // The id 907001 picks this event in the shop, the callback and the entry alike, and all of them
  // must carry it to mean the same sale.
  const GoodsPage page{.tbGoods = Shop("discount_buy", 907001).goods,
                       .nId = 907001,
                       .bDiscountBuy = true,
                       .bMoney3Buy = Shop("discount_buy", 907001).paidOnly,
                       .fnCallback = Buys("discount_buy", 907001)};
  OpenPage(UI_EVENTVIEW11, Entry("discount_buy", {CoverPage{}, page}, 907001), 2);
  // Cut to a whole number, the product would read 56; taken to fourteen digits it reads 57.
  EXPECT_EQ(CloseBox(), "恭喜你获得57折的专属折扣") << "0.57 × 100 is 56.99…";
  // 99 × 0.57 is 56.43, which rounds up to 57. The price and the discount figure are equal by
  // chance and come from different sums.
  EXPECT_THAT(CellsOf(UI_EVENTVIEW11, "GrdGoodsList")[0],
              AllOf(HasSubstr("money2_size_2 99"), HasSubstr("red_line 57")));
  const Number paid = base().nMoney3;
  Tap("GrdGoodsList/0/11");
  EXPECT_EQ(BoxText(), Text("是否愿意花费57付费钻石购买薄荷小礼服？（当前拥有", Diamonds(), "钻石。其中付费钻石", paid,
                            "个，免费钻石", base().nMoney2, "个）"));
  Tap("确定");
  // The whole price is taken from the paid diamonds, though the question also counts the free
  // ones.
  EXPECT_EQ(base().nMoney3, paid - 57);
}

// Each cell whole, tag by tag: a costume of the Perlan line with its mark, a goods of two prices with both, a daily
// item with its limit and, beginning the second row, the divider; the goods held goes last, ticked and greyed.
TEST_F(GoodsPages, EachCellHoldsItsPicturesAndWordsInTheirPlaces) {
  std::string items = files.GetSetting("/common/item/stuff_item.csv").value_or("");
  items += "9800,1,两价布,,item_1,,10,,1,5,1,1,,,,,,\n";
  files.Override("/common/item/stuff_item.csv", items);
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 301, "count": 1}]}})"));
  GoodsPage page{.nId = 1, .fnCallback = Buys("time_limited_buy")};
  // The held item 301 is listed second, so its place at the end of the expected cells below is the
  // work of the page's sorting.
  page.tbGoods = {{.goods = {core::GoodsKind::Costume, 190009}},
                  {.goods = {core::GoodsKind::Item, 301}},
                  {.goods = {core::GoodsKind::Item, 9800}},
                  {.goods = {core::GoodsKind::Item, 252},
                   .kind = core::OfferKind::DailyItem,
                   .require_money2 = 10,
                   .limit_count = 2}};
  OpenPage(UI_EVENTVIEW11, Entry("time_limited_buy", {CoverPage{}, page}), 2);
  // Builds the expected parts of a cell from those that the four cells share, then lays its own
  // parts over them. Pictures stand as their path, and words follow after a space.
  const auto cell = [](std::string picture, std::string name, std::map<int, std::string> more) {
    std::map<int, std::string> parts{{1, "image/ui/avatar/costume_bg_9sprite"},
                                     {2, std::move(picture)},
                                     {3, "image/ui/avatar/costume_outline_9sprite"},
                                     {6, "image/ui/avatar/costume_base_outline_9sprite"},
                                     {7, " " + name},
                                     {8, "image/ui/common/frame_size_12_9sprite"},
                                     {11, "image/ui/common/btn_size_6_9sprite 抢购"}};
    // Assigns by tag instead of inserting, because a cell may replace a shared part: the held
    // item's button on tag 11 gives way to the greyed one, and an insert would keep the first.
    for (auto& [tag, part] : more) parts[tag] = std::move(part);
    return parts;
  };
  const std::map<int, std::string> cells[] = {
      cell("image/avatar/suit/suit_common_15/main", "高定羽毛礼服",
           {{4, "image/ui/avatar/avatar_perlan_icon"}, {9, "image/ui/player/money2_size_2"}, {10, " 300"}}),
      cell("image/ui/item/item_1_size_2", "两价布",
           {{9, "image/ui/player/money2_size_2"}, {10, " 5"}, {13, "image/ui/player/money1_size_2"}, {14, " 1"}}),
      cell("image/ui/item/item_252_size_2", "限量香水",
           {{9, "image/ui/player/money2_size_2"},
            {10, " 10"},
            {19, "image/ui/common/shade_base_9sprite"},
            {20, " 每日限购2个"},
            {21, "image/ui/common/line_divide"}}),
      cell("image/ui/item/item_301_size_2", "能量饮料",
           {{9, "image/ui/player/money2_size_2"},
            {10, " 10"},
            {11, "image/ui/common/btn_size_4_disable_9sprite 抢购"},
            {12, "image/ui/common/complete_label"}}),
  };
  const standin::Control& grid = At(UI_EVENTVIEW11, "GrdGoodsList");
  ASSERT_THAT(CellsOf(UI_EVENTVIEW11, "GrdGoodsList"), SizeIs(Count(cells)));
  for (int i = 0; i < Count(cells); ++i) {
    SCOPED_TRACE(i);
    // Whole maps are compared, so a layer too many fails as surely as one that is missing or
    // wrong.
    EXPECT_EQ(CellParts(grid, i), cells[i]);
  }
  // Places across and up the cell for the layers that move or mark something. A single price has
  // its icon at 0.3; with two prices the cash icon stands at 0.05 and the diamond icon at 0.5.
  const struct {
    int cell, tag;
    Number x, y;
  } places[] = {{0, 4, 0.2, 0.85},   {0, 9, 0.3, 0.18},   {0, 10, 0.42, 0.18}, {1, 9, 0.5, 0.18},
                {1, 13, 0.05, 0.18}, {1, 14, 0.17, 0.18}, {2, 10, 0.45, 0.18}, {2, 19, 0.5, 0.45},
                {2, 20, 0.5, 0.45},  {2, 21, 0.5, 1},     {3, 11, 0.5, 0.07},  {3, 12, 0.8, 0.8}};
  for (const auto& place : places) {
    SCOPED_TRACE(Text(place.cell, "/", place.tag));
    EXPECT_NEAR(grid.Layer(place.cell, place.tag).placement.x, place.x, 1e-9);
    EXPECT_NEAR(grid.Layer(place.cell, place.tag).placement.y, place.y, 1e-9);
  }
  // A price without a discount has this colour, unlike the red of a reduced one.
  EXPECT_EQ(grid.Layer(0, 10).Colour(), "#BE7D17");
}

}  // namespace
}  // namespace perlan::client
