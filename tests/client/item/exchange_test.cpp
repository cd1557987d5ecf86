#include "client/guild/guild.h"
#include "client/item/exchange_window.h"
#include "core/activity/activity.h"
#include "core/bestie/protocol.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr char ITEMS[] = R"({"base": {"money1": 120, "money2": 10, "money3": 25}, "item": {"inventory": [
  {"id": 1, "count": 1500}, {"id": 6, "count": 0}, {"id": 801, "count": 2}, {"id": 101, "count": 3}]}})";

class ExchangeDialog : public Journey {
 protected:
  void SetUp() override { Login(RichSave(ITEMS)); }

  void OpenWith(int itemId, ExchangeTerms terms) {
    Open(UI_ITEM_EXCHANGE, {.goods = {core::GoodsKind::Item, itemId}, .terms = std::move(terms)});
  }
  std::string Text(std::string_view control) { return TextOf(UI_ITEM_EXCHANGE, control); }
  bool Enabled(std::string_view control) { return At(UI_ITEM_EXCHANGE, control).IsEnabled(); }

  std::vector<int> chosen;
  CountChosen Record() {
    return [this](int count) { chosen.push_back(count); };
  }
};

TEST_F(ExchangeDialog, CountsAreWholeAndBoundedWhateverIsTyped) {
  OpenWith(1, Exchange<TYPE_ITEM_USE>{.fnCallback = Record()});
  EXPECT_EQ(Text("TxtSellCount"), "1/999");
  EXPECT_EQ(Text("TxtCount"), "拥有999件");
  EXPECT_EQ(Text("BtnExchange"), "使用");
  struct Typed {
    std::string text;
    std::string shown;
  };
  for (const Typed& typed :
       std::vector<Typed>{{"2.7", "2/999"}, {"700", "700/999"}, {"-4", "0/999"}, {"两个", "0/999"}}) {
    Tap("BtnSellCount");
    Type(typed.text);
    EXPECT_EQ(Text("TxtSellCount"), typed.shown) << typed.text;
  }
  EXPECT_FALSE(Enabled("BtnExchange")) << "nothing to use at 0";
  Tap("BtnInc");
  Tap("BtnExchange");
  EXPECT_EQ(chosen, std::vector<int>{1});
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
}

// A photo frame is shown as it would be worn: the player's rank ring under the frame.
TEST_F(ExchangeDialog, APhotoFrameShowsOverTheRankRing) {
  OpenWith(909001, Exchange<TYPE_STAR_EXCHANGE>{.cost_item = {1, 10}, .fnCallback = Record()});
  EXPECT_EQ(At(UI_ITEM_EXCHANGE, "ImgItem").Content(),
            ::perlan::Text("image/ui/player/round_rank_", base().nRank, "_size_1"));
  EXPECT_EQ(At(UI_ITEM_EXCHANGE, "ImgItemExtra").Content(), "frame_starlight_size_1");
}

TEST_F(ExchangeDialog, AUniqueGoodsOnceHeldAndADuplicateCostume) {
  OpenWith(6, Exchange<TYPE_STAR_EXCHANGE>{.cost_item = {1, 10}, .fnCallback = Record()});
  EXPECT_EQ(Text("TxtSellCount"), "1/1");
  EXPECT_EQ(Text("TxtCount"), "拥有0件") << "an entry used up to 0 still counts as held once";
  ui().CloseWindow(UI_ITEM_EXCHANGE);

  OpenWith(801, Exchange<TYPE_ITEM_USE>{.btn_name = "裁剪", .fnCallback = Record()});
  EXPECT_EQ(Text("TxtCount"), "拥有3件") << "the costume itself counts";
  EXPECT_EQ(Text("BtnExchange"), "裁剪");
  ui().CloseWindow(UI_ITEM_EXCHANGE);

  // Exchanged for something held in plenty, a duplicate costume is still one at a time; it has three stars.
  OpenWith(801, Exchange<TYPE_STAR_EXCHANGE>{.cost_item = {1, 10}, .fnCallback = Record()});
  EXPECT_EQ(Text("TxtSellCount"), "1/1");
  EXPECT_TRUE(At(UI_ITEM_EXCHANGE, "ImgStar3").IsVisible());
  EXPECT_FALSE(At(UI_ITEM_EXCHANGE, "ImgStar4").IsVisible());
}

TEST_F(ExchangeDialog, TheGardenShopAsksBeforeItHandsTheCountOver) {
  OpenWith(1, Exchange<TYPE_GARDEN_SHOP>{.price = {.price1 = 50}, .fnCallback = Record()});
  Tap("BtnReturn");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE)) << "the return button hands nothing over";
  OpenWith(1, Exchange<TYPE_GARDEN_SHOP>{.price = {.price1 = 50}, .fnCallback = Record()});
  EXPECT_EQ(Text("TxtSellCount"), "1/2") << "120 cash pays for two";
  Tap("BtnMax");
  EXPECT_EQ(Text("TxtCostTotal1"), "100");
  Tap("BtnExchange");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(BoxText(), "确定花费100现金购买2个棉布吗？");
  Tap("取消");
  EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_TRUE(chosen.empty());
  Tap("BtnExchange");
  Tap("确定");
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
}

TEST_F(ExchangeDialog, PaidDiamondsAreAskedForAfterTheDialogHasClosed) {
  OpenWith(1, Exchange<TYPE_MONEY3_BUY>{.cost_money3 = 10, .fnCallback = Record()});
  EXPECT_EQ(Text("TxtSellCount"), "1/2");
  Tap("BtnMax");
  Tap("BtnExchange");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(BoxText(), "是否愿意花费20付费钻石购买2个棉布？(当前拥有25付费钻石和10免费钻石)");
  Tap("确定");
  EXPECT_EQ(chosen, std::vector<int>{2});

  // A daily buy priced in paid diamonds asks the same; bound diamonds don't pay for it.
  OpenWith(1, Exchange<TYPE_DAILY_BUY>{.cost = {.cost_money3 = 10}, .fnCallback = Record()});
  EXPECT_EQ(Text("TxtSellCount"), "1/2");
  Tap("BtnExchange");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(BoxText(), "是否愿意花费10付费钻石购买1个棉布？(当前拥有25付费钻石和10免费钻石)");
  Tap("确定");
  OpenWith(1, Exchange<TYPE_DAILY_BUY>{.cost = {.cost_money3 = 30}, .fnCallback = Record()});
  Tap("BtnExchange");
  EXPECT_EQ(CloseBox(), "您的付费钻石不足，无法完成本次支付！");
  EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_EQ(chosen, (std::vector<int>{2, 1}));
}

TEST_F(ExchangeDialog, AShortageKeepsTheDialogAndLeadsToTheMall) {
  OpenWith(1, Exchange<TYPE_DAILY_BUY>{.cost = {.cost_money2 = 50}, .fnCallback = Record()});
  EXPECT_EQ(Text("TxtSellCount"), "1/1") << "a bound of 0 becomes 1";
  EXPECT_EQ(Text("TxtCostTotal1"), "50");
  Tap("BtnExchange");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
  EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_TRUE(chosen.empty());
}

TEST_F(ExchangeDialog, TheHornHasItsPriceAndOtherGoodsAreRefused) {
  OpenWith(1, Exchange<TYPE_HORN>{.fnCallback = Record()});
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
  OpenWith(101, Exchange<TYPE_HORN>{.fnCallback = Record()});
  EXPECT_EQ(Text("TxtSellCount"), "1/3") << "35 diamonds pay for three";
  Tap("BtnExchange");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(BoxText(), "确定花费10钻石购买1个喇叭吗？");
}

// Diamonds for one horn, or for none, still offer one: the shortage is told on the exchange, not by the count.
TEST_F(ExchangeDialog, TheHornOffersOneAtLeastAndAtMostWhatTheDiamondsPay) {
  const std::pair<Number, std::string> cases[] = {{20, "1/1"}, {10, "1/1"}};  // 15 diamonds left, then 5
  for (const auto& [spent, shown] : cases) {
    OnBoth([price = spent](core::Core& core) { ASSERT_TRUE(core.Get<core::Me>().CostMoney(0, price)); });
    OpenWith(101, Exchange<TYPE_HORN>{.fnCallback = Record()});
    EXPECT_EQ(Text("TxtSellCount"), shown) << spent;
    Tap("BtnMax");
    EXPECT_EQ(Text("TxtSellCount"), shown) << spent;
    ui().CloseWindow(UI_ITEM_EXCHANGE);
  }
}

TEST_F(ExchangeDialog, ABestieRequestHasAFixedCount) {
  OpenWith(1, Exchange<TYPE_BUILD_BESTIE>{.limit_count = 3, .cost_money2 = 1, .fnCallback = Record()});
  EXPECT_EQ(Text("TxtSellCount"), "3/3");
  EXPECT_FALSE(Enabled("BtnDec"));
  EXPECT_FALSE(Enabled("BtnInc"));
  Tap("BtnSellCount");
  EXPECT_EQ(Text("TxtSellCount"), "3/3");
  Tap("BtnExchange");
  EXPECT_EQ(chosen, std::vector<int>{3});
}

// Each mode names its confirm button in its own word; only the bestie shop offers a gift beside it, unless told not to.
TEST_F(ExchangeDialog, EachModeNamesItsButton) {
  struct Case {
    ExchangeTerms terms;
    std::string label;
    bool gift = false;
  };
  const std::vector<Case> cases{
      {Exchange<TYPE_GARDEN_STAR>{}, "赠送"},
      {Exchange<TYPE_ITEM_USE>{}, "使用"},
      {Exchange<TYPE_ITEM_USE>{.btn_name = "裁剪"}, "裁剪"},
      {Exchange<TYPE_BUILD_BESTIE>{.limit_count = 1, .cost_money2 = 1}, "确定"},
      {Exchange<TYPE_BESTIE_SHOP>{.cost_money2 = 1}, "兑换", true},
      {Exchange<TYPE_BESTIE_SHOP>{.cost_money2 = 1, .no_send = true}, "兑换"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    OpenWith(1, c.terms);
    EXPECT_EQ(Text("BtnExchange"), c.label);
    EXPECT_EQ(At(UI_ITEM_EXCHANGE, "BtnExtra").IsVisible(), c.gift);
    ui().CloseWindow(UI_ITEM_EXCHANGE);
    Settle();
  }
}

TEST_F(ExchangeDialog, TheBestieShopGiftNeedsABestie) {
  OpenWith(1, Exchange<TYPE_BESTIE_SHOP>{.cost_money2 = 1});
  EXPECT_TRUE(At(UI_ITEM_EXCHANGE, "BtnExtra").IsVisible());
  Tap("BtnExtra");
  EXPECT_EQ(BoxText(), "您还没有闺蜜，无法赠送");
  EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
}

// With a bestie, the gift closes the dialog and asks whether to give her the count chosen, by her name: a blank while
// her name, or her own data, is missing.
TEST_F(ExchangeDialog, TheBestieShopGiftNamesTheGoodsAndTheBestie) {
  struct Case {
    std::optional<core::BestiePartner> partner;
    std::string shown;
  };
  for (const Case& each : std::vector<Case>{{core::BestiePartner{.account = "002002", .name = "小月"}, "小月"},
                                            {core::BestiePartner{.account = "002002"}, " "},
                                            {std::nullopt, " "}}) {
    Receive(
        core::message::QUERY_BESTIE_INFO,
        {.bestie_info =
             core::BestieRecord{.index = Value(7), .first = ACCOUNT, .second = "002002", .player_info = each.partner},
         .time = server.Now()});
    OpenWith(1, Exchange<TYPE_BESTIE_SHOP>{.cost_money2 = 1});
    Tap("BtnExtra");
    EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE)) << each.shown;
    EXPECT_EQ(TitledBox(host), Titled("赠送", ::perlan::Text("你将馈赠“棉布”给你的闺蜜“", each.shown, "”，“",
                                                             each.shown, "”会收到你满满的爱意哦")))
        << each.shown;
    Tap("取消");
  }
  EXPECT_TRUE(Sent("bestie_exchange").empty());
}

// Three horns are held. A cost that the holding covers, to the last one, is in the usual colour; one that it doesn't is
// in the shortage colour, and confirming names where more are had, by the mode.
TEST_F(ExchangeDialog, AShortCostIsColouredAndItsBoxSaysWhereToGetMore) {
  constexpr int HORN = 101;
  struct Case {
    ExchangeTerms terms;
    std::string icon;
    std::string box;  // none: the holding covers it
  };
  const std::vector<Case> cases{
      {Exchange<TYPE_LOTTERY>{.cost_item = {HORN, 3}}, "image/ui/item/item_101_size_1", ""},
      {Exchange<TYPE_LOTTERY>{.cost_item = {HORN, 5}}, "image/ui/item/item_101_size_1",
       "您的喇叭不足，无法兑换，您可以通过星愿获得喇叭。"},
      {Exchange<TYPE_STAR_EXCHANGE>{.cost_item = {HORN, 5}, .fnCallback = Record()},
       "image/ui/activity/collect_stuff_icon_58_size_3", "您的喇叭不足，无法兑换，您可以通过守护天使获得喇叭。"},
      {Exchange<TYPE_DAILY_EXCHANGE>{.cost_item = {HORN, 5}, .fnCallback = Record()}, "image/ui/item/item_101_size_1",
       "您的喇叭不足，无法兑换，您可以通过星顾问获得喇叭。"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.box);
    OpenWith(1, each.terms);
    EXPECT_EQ(Text("ImgGainType"), each.icon);
    EXPECT_EQ(At(UI_ITEM_EXCHANGE, "TxtCostTotal").Colour(), each.box.empty() ? "#BE7D17" : "#F8405F");
    if (each.box.empty()) {
      ui().CloseWindow(UI_ITEM_EXCHANGE);
      continue;
    }
    Tap("BtnExchange");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "兑换信息");
    EXPECT_EQ(CloseBox(), each.box);
    EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
    ui().CloseWindow(UI_ITEM_EXCHANGE);
  }
  EXPECT_TRUE(chosen.empty());
}

// 10 bound and 25 paid diamonds are held: a price in paid diamonds is set against those alone, one in diamonds against
// both.
TEST_F(ExchangeDialog, APaidDiamondCostIsColouredByThePaidDiamondsAlone) {
  struct Case {
    ExchangeTerms terms;
    std::string colour;
  };
  const std::vector<Case> cases{
      {Exchange<TYPE_MONEY3_BUY>{.cost_money3 = 30}, "#F8405F"},
      {Exchange<TYPE_DAILY_BUY>{.cost = {.cost_money3 = 30}}, "#F8405F"},
      {Exchange<TYPE_DAILY_BUY>{.cost = {.cost_money3 = 25}}, "#BE7D17"},
      {Exchange<TYPE_DAILY_BUY>{.cost = {.cost_money2 = 30}}, "#BE7D17"},
  };
  for (const Case& each : cases) {
    OpenWith(1, each.terms);
    ASSERT_TRUE(At(UI_ITEM_EXCHANGE, "TxtCostTotal1").IsVisible());
    EXPECT_EQ(At(UI_ITEM_EXCHANGE, "TxtCostTotal1").Colour(), each.colour) << Text("TxtCostTotal1");
    ui().CloseWindow(UI_ITEM_EXCHANGE);
  }
}

// Three horns, 120 cash and 35 diamonds are held. Each mode counts up to what its cost allows, and shows each cost of
// the count chosen in its own slot, the others hidden.
TEST_F(ExchangeDialog, EachModeCountsUpToWhatPaysForItAndShowsEachCost) {
  constexpr int HORN = 101;
  constexpr char MONEY1[] = "image/ui/player/money1_size_1";
  constexpr char MONEY2[] = "image/ui/player/money2_size_1";
  constexpr char TOKEN[] = "image/ui/item/token";
  struct Cost {
    std::string slot;
    std::string icon;
    std::string total;
  };
  struct Case {
    std::string mode;
    ExchangeTerms terms;
    std::string most;  // the count after the max button
    std::vector<Cost> costs;
  };
  const std::vector<Case> cases{
      {"an academy's goods paid with horns, whatever the academy money",
       Exchange<TYPE_GUILD>{.cost_item = core::ItemStack{HORN, 1}, .item_icon = TOKEN},
       "3/3",
       {{"", TOKEN, "3"}}},
      {"an academy's goods of two horns",
       Exchange<TYPE_GUILD>{.cost_item = core::ItemStack{HORN, 2}, .item_icon = TOKEN},
       "1/1",
       {{"", TOKEN, "2"}}},
      {"a bestie shop's goods paid with horns and diamonds",
       Exchange<TYPE_BESTIE_SHOP>{.cost_item = core::ItemStack{HORN, 1}, .cost_money2 = 15, .item_icon = TOKEN},
       "2/2",
       {{"1", TOKEN, "2"}, {"2", MONEY2, "30"}}},
      {"a bestie shop's goods paid with diamonds",
       Exchange<TYPE_BESTIE_SHOP>{.cost_money2 = 15},
       "2/2",
       {{"2", MONEY2, "30"}}},
      {"paid diamonds, so many left to buy",
       Exchange<TYPE_MONEY3_BUY>{.cost_money3 = 5, .limit_count = 1},
       "1/1",
       {{"1", MONEY2, "5"}}},
      {"paid diamonds, no limit", Exchange<TYPE_MONEY3_BUY>{.cost_money3 = 5}, "5/5", {{"1", MONEY2, "25"}}},
      {"the random shop's last four, whatever the cash",
       Exchange<TYPE_GARDEN_SHOP>{.price = {.price1 = 50}, .single_limit_count = 4},
       "4/4",
       {{"1", MONEY1, "200"}}},
      {"the garden shop for diamonds",
       Exchange<TYPE_GARDEN_SHOP>{.price = {.price2 = 3}},
       "11/11",
       {{"1", MONEY2, "33"}}},
      {"a daily buy for cash", Exchange<TYPE_DAILY_BUY>{.cost = {.cost_money1 = 40}}, "3/3", {{"1", MONEY1, "120"}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.mode);
    OpenWith(1, each.terms);
    Tap("BtnMax");
    EXPECT_EQ(Text("TxtSellCount"), each.most);
    for (const std::string slot : {"", "1", "2"}) {
      const auto cost = std::ranges::find(each.costs, slot, &Cost::slot);
      const bool shown = cost != each.costs.end();
      EXPECT_EQ(At(UI_ITEM_EXCHANGE, "ImgGainType" + slot).IsVisible(), shown) << slot;
      EXPECT_EQ(At(UI_ITEM_EXCHANGE, "TxtCostTotal" + slot).IsVisible(), shown) << slot;
      if (!shown) continue;
      EXPECT_EQ(Text("ImgGainType" + slot), cost->icon) << slot;
      EXPECT_EQ(Text("TxtCostTotal" + slot), cost->total) << slot;
    }
    ui().CloseWindow(UI_ITEM_EXCHANGE);
  }
}

// Garden coin short, no academy, or diamonds spent while the dialog is open: the dialog says so and stays.
TEST_F(ExchangeDialog, TheGardenCoinAndTheAcademyAreCheckedOnConfirming) {
  OpenWith(1, Exchange<TYPE_GARDEN_SHOP>{.price = {.price_garden_money = 10}, .fnCallback = Record()});
  EXPECT_EQ(Text("ImgGainType1"), "image/ui/garden/garden_money_icon_1_size_3");
  EXPECT_EQ(Text("TxtCostTotal1"), "10");
  Tap("BtnExchange");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "花园币不足，无法兑换！");
  EXPECT_EQ(CloseBox(), "");
  EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  ui().CloseWindow(UI_ITEM_EXCHANGE);

  OpenWith(1, Exchange<TYPE_GUILD>{.cost_count = 10});
  EXPECT_EQ(Text("ImgGainType1"), "image/ui/common/gonghui_coin_reward_size_1");
  Tap("BtnExchange");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(CloseBox(), "您已经不在学院内，请加入新的学院重新购买。");
  EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_TRUE(chosen.empty());
  ui().CloseWindow(UI_ITEM_EXCHANGE);

  // Goods priced at a single diamond still check it: spent under the open dialog, it is refused.
  ui().CloseOtherWindow();
  Settle();
  ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild("903001"));
  Settle();
  CloseBox();
  ASSERT_TRUE(core().Get<core::Me>().GetPlayerGuildInfo()->sGuildId);
  for (const ExchangeTerms& terms : {ExchangeTerms{Exchange<TYPE_GUILD>{.cost_money2 = 1}},
                                     ExchangeTerms{Exchange<TYPE_BESTIE_SHOP>{.cost_money2 = 1}}}) {
    SCOPED_TRACE(terms.index());
    OnBoth([](core::Core& side) { side.Get<core::Me>().AddMoney2(1); });
    OpenWith(1, terms);
    ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
    OnBoth(
        [](core::Core& side) { side.Get<core::Me>().CostMoney(0, side.Get<core::Me>().GetBaseAttrib().Diamonds()); });
    Tap("BtnExchange");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败");
    EXPECT_EQ(CloseBox(), "您的钻石不足，无法完成本次支付！");
    EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
    EXPECT_EQ(core().Get<core::Me>().GetItemCount(1), 1500) << "nothing bought";
    ui().CloseWindow(UI_ITEM_EXCHANGE);
  }
}

// A goods sold so many a day says how many were had today, and no more may be chosen.
TEST_F(ExchangeDialog, ADailyGoodsTellsTodaysCount) {
  Open(UI_ITEM_EXCHANGE,
       {.goods = {core::GoodsKind::Item, 1}, .terms = Exchange<TYPE_ITEM_USE>{.fnCallback = Record()}, .daily = 2});
  EXPECT_TRUE(At(UI_ITEM_EXCHANGE, "TxtLimit").IsVisible());
  EXPECT_EQ(Text("TxtLimit"), "今日已购买0/2个");
  EXPECT_EQ(Text("TxtSellCount"), "1/2");
}

// Daily exchanges and daily buys each count today's from their own record; a day used up keeps the dialog shut and
// says so in the mode's own words.
TEST_F(ExchangeDialog, EachDailyModeCountsItsOwnDay) {
  const TimeStamp now = game().Now();
  OnBoth([now](core::Core& side) {
    side.Get<core::Me>().SignDailyExchangeItem(1, 1, now);
    side.Get<core::Activity>().UpdateDailyBuyItem(1, 3, now);
  });
  constexpr int HORN = 101;  // three are held
  struct Case {
    ExchangeTerms terms;
    int daily;
    std::string limit;  // the day's line, or the box when the day is used up
    std::string count;  // none: the dialog doesn't open
  };
  const std::vector<Case> cases{
      {Exchange<TYPE_DAILY_EXCHANGE>{.cost_item = {HORN, 1}, .fnCallback = Record()}, 3, "今日已兑换1/3个", "1/2"},
      {Exchange<TYPE_DAILY_BUY>{.cost = {.cost_money1 = 1}, .fnCallback = Record()}, 5, "今日已购买3/5个", "1/2"},
      {Exchange<TYPE_DAILY_EXCHANGE>{.cost_item = {HORN, 1}, .fnCallback = Record()}, 1,
       "兑换信息：您今日已经达到限兑个数（每日限兑1个），请明日再来兑换", ""},
      {Exchange<TYPE_DAILY_BUY>{.cost = {.cost_money1 = 1}, .fnCallback = Record()}, 3,
       "购买信息：您今日已经达到限购个数（每日限购3个），请明日再来购买", ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.limit);
    Open(UI_ITEM_EXCHANGE, {.goods = {core::GoodsKind::Item, 1}, .terms = each.terms, .daily = each.daily});
    if (each.count.empty()) {
      EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
      const std::string title = TextOf(UI_MSGBOX, "TxtTitle");
      EXPECT_EQ(title + "：" + CloseBox(), each.limit);
      continue;
    }
    EXPECT_EQ(Text("TxtLimit"), each.limit);
    EXPECT_EQ(Text("TxtSellCount"), each.count);
    Tap("BtnExchange");
    EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE)) << "one of what is left today is handed over";
  }
  EXPECT_EQ(chosen, (std::vector<int>{1, 1}));
  // A daily exchange without a day's limit is bounded by the horns held alone.
  Open(UI_ITEM_EXCHANGE, {.goods = {core::GoodsKind::Item, 1},
                          .terms = Exchange<TYPE_DAILY_EXCHANGE>{.cost_item = {HORN, 1}, .fnCallback = Record()}});
  EXPECT_FALSE(At(UI_ITEM_EXCHANGE, "TxtLimit").IsVisible());
  EXPECT_EQ(Text("TxtSellCount"), "1/3");
}

// Married to star 1: flowers given to her bring a fifth more friendship, which the dialog adds; none for star 2.
class FlowerGift : public Journey {
 protected:
  void SetUp() override {
    Login(RichSave(R"({"item": {"inventory": [{"id": 6221, "count": 10}]},
                       "star": {"list": [{"id": 1, "favor": 1300, "favor_lv": 5, "married": true,
                                          "active_time": {"week": 2922, "msec": 266400000},
                                          "check": {"week": 2922, "msec": 266400000}}]}})"));
  }
  std::vector<int> chosen;
};

TEST_F(FlowerGift, TheSpouseBonusIsShownAndAsked) {
  constexpr int DAISY = 6221;  // 3 friendship and 1 fame a flower
  for (const int star : {1, 2}) {
    SCOPED_TRACE(star);
    Open(UI_ITEM_EXCHANGE, {.goods = {core::GoodsKind::Item, DAISY},
                            .terms = Exchange<TYPE_GARDEN_STAR>{
                                .star_id = star, .fnCallback = [this](int count) { chosen.push_back(count); }}});
    EXPECT_EQ(TextOf(UI_ITEM_EXCHANGE, "BtnExchange"), "赠送");
    EXPECT_EQ(TextOf(UI_ITEM_EXCHANGE, "TxtGainHint"), "获得：");
    EXPECT_EQ(TextOf(UI_ITEM_EXCHANGE, "TxtSellCount"), "1/10");
    for (int more = 1; more < 5; ++more) Tap("BtnInc");
    EXPECT_EQ(TextOf(UI_ITEM_EXCHANGE, "TxtCostTotal1"), "15");
    EXPECT_EQ(TextOf(UI_ITEM_EXCHANGE, "TxtCostTotal2"), "5");
    EXPECT_EQ(At(UI_ITEM_EXCHANGE, "TxtExtra1").IsVisible(), star == 1);
    if (star == 1) EXPECT_EQ(TextOf(UI_ITEM_EXCHANGE, "TxtExtra1"), "+3");
    Tap("BtnExchange");
    EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE)) << "the dialog closes as the box opens";
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "赠送信息");
    EXPECT_EQ(BoxText(), Text("确定将5个雏菊送给", star == 1 ? "顾言舟" : "陆星河", "吗？(可提升友好度：",
                              star == 1 ? 18 : 15, ",同时可提升该明星总人气)"));
    Tap("确定");
  }
  EXPECT_EQ(chosen, (std::vector<int>{5, 5}));
}

// Nothing is bought or given at a count of 0.
TEST_F(ExchangeDialog, NeitherButtonTakesACountOfNothing) {
  OpenWith(1, Exchange<TYPE_BESTIE_SHOP>{.cost_money2 = 1});
  Tap("BtnDec");
  EXPECT_EQ(Text("TxtSellCount"), "0/35");
  EXPECT_FALSE(Enabled("BtnExchange"));
  EXPECT_FALSE(Enabled("BtnExtra"));
  Tap("BtnInc");
  EXPECT_TRUE(Enabled("BtnExtra"));
}

// A costume, a child's costume, a design map whose costume is made, a unique goods once held: the bestie shop sells
// none of these again, and says which on confirming; a gift is only asked whether it is paid for.
class OnceOnly : public Journey {
 protected:
  void SetUp() override {
    Login(RichSave(R"({"costume": {"list": [{"id": 290001, "wear": true}, {"id": 190015}]},
                       "baby": {"costume": [729601]},
                       "item": {"inventory": [{"id": 6, "count": 0}, {"id": 101, "count": 3}]}})"));
  }
};

TEST_F(OnceOnly, TheBestieShopSaysWhatIsHeldAlready) {
  const Exchange<TYPE_BESTIE_SHOP> horns{.cost_item = core::ItemStack{101, 5}};  // three are held
  struct Case {
    core::Goods goods;
    std::string box;
  };
  const std::vector<Case> cases{
      {{core::GoodsKind::Costume, 190015}, "您已经拥有了云锦华服，无法再次购买"},
      {{core::GoodsKind::BabyCostume, 729601}, "您的宝宝已经拥有了女童双马尾，无法再次购买"},
      {{core::GoodsKind::Item, 201}, "您已经合成了云锦华服设计图，无法再次购买"},
      {{core::GoodsKind::Item, 6}, "您已经购买过设计师徽章，无法再次购买"},
      {{core::GoodsKind::Item, 101}, "您的喇叭不足，无法兑换。"},  // held, but not unique
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.box);
    Open(UI_ITEM_EXCHANGE, {.goods = each.goods, .terms = horns});
    Tap("BtnExchange");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
    EXPECT_EQ(CloseBox(), each.box);
    EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
    ui().CloseWindow(UI_ITEM_EXCHANGE);
  }
  Open(UI_ITEM_EXCHANGE, {.goods = {core::GoodsKind::Costume, 190015}, .terms = horns});
  Tap("BtnExtra");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "赠送");
  EXPECT_EQ(CloseBox(), "您的喇叭不足，无法赠送。");
  EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_TRUE(Sent("bestie_exchange").empty());
}

// A costume of any kind is had once: the dialog says whether it is held and counts to one, whatever pays for it. A
// child's costume bought with paid diamonds is counted as goods.
TEST_F(OnceOnly, ACostumeIsHeldOnceAndCountsToOne) {
  const Exchange<TYPE_BESTIE_SHOP> diamonds{.cost_money2 = 1};
  struct Case {
    core::Goods goods;
    ExchangeTerms terms;
    std::string owned;
    std::string most;
  };
  const std::vector<Case> cases{
      {{core::GoodsKind::Costume, 190015}, diamonds, "拥有1件", "1/1"},
      {{core::GoodsKind::Costume, 190009}, diamonds, "拥有0件", "1/1"},
      {{core::GoodsKind::StarCostume, 510003}, diamonds, "拥有0件", "1/1"},
      {{core::GoodsKind::BabyCostume, 729601}, diamonds, "拥有1件", "1/1"},
      {{core::GoodsKind::BabyCostume, 729601}, Exchange<TYPE_MONEY3_BUY>{.cost_money3 = 1}, "拥有0件", "999/999"},
      {{core::GoodsKind::Costume, 190015},
       Exchange<TYPE_RANDOM_SHOP_COSTUME>{.price = {.price1 = 1}},
       "拥有1件",
       "1/1"},
      {{core::GoodsKind::Costume, 190009},
       Exchange<TYPE_RANDOM_SHOP_COSTUME>{.price = {.price1 = 1}},
       "拥有0件",
       "1/1"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.goods.id);
    Open(UI_ITEM_EXCHANGE, {.goods = each.goods, .terms = each.terms});
    Tap("BtnMax");
    EXPECT_EQ(TextOf(UI_ITEM_EXCHANGE, "TxtCount"), each.owned);
    EXPECT_EQ(TextOf(UI_ITEM_EXCHANGE, "TxtSellCount"), each.most);
    ui().CloseWindow(UI_ITEM_EXCHANGE);
  }
}

// Each way of paying refuses what the player can't pay, in its own words, and hands nothing over: 120 cash, 10 bound
// and 25 paid diamonds, no garden coins and none of the badges.
TEST_F(ExchangeDialog, EachPriceThePlayerCantPayIsRefusedInItsWords) {
  const struct {
    const char* title;
    const char* text;
    int itemId;
    ExchangeTerms terms;
  } cases[] = {
      {"支付失败", "您的付费钻石不足，无法完成本次支付！", 1,
       Exchange<TYPE_MONEY3_BUY>{.cost_money3 = 30, .fnCallback = Record()}},
      {"支付失败", "您的现金不足，无法完成本次支付！", 1,
       Exchange<TYPE_GARDEN_SHOP>{.price = {.price1 = 500}, .fnCallback = Record()}},
      {"支付失败", "您的钻石不足，无法完成本次支付！", 1,
       Exchange<TYPE_GARDEN_SHOP>{.price = {.price2 = 50}, .fnCallback = Record()}},
      {"花园币不足，无法兑换！", "", 1,
       Exchange<TYPE_GARDEN_SHOP>{.price = {.price_garden_money = 5}, .fnCallback = Record()}},
      {"支付失败", "您的钻石不足，无法完成本次支付！", 1,
       Exchange<TYPE_BUILD_BESTIE>{.cost_money2 = 50, .fnCallback = Record()}},
      {"兑换信息", "您的设计师徽章不足，无法兑换，您可以通过星顾问获得设计师徽章。", 1,
       Exchange<TYPE_DAILY_EXCHANGE>{.cost_item = {6, 1}, .fnCallback = Record()}},
  };
  for (const auto& [title, text, itemId, terms] : cases) {
    OpenWith(itemId, terms);
    Tap("BtnExchange");
    ASSERT_TRUE(IsOpen(UI_MSGBOX)) << text;
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), title) << text;
    EXPECT_EQ(CloseBox(), text);
    ui().CloseWindow(UI_ITEM_EXCHANGE);
    Settle();
  }
  EXPECT_TRUE(chosen.empty());
}

// What is priced in diamonds alone asks for no cash: a player without any still reaches the question, or is handed
// the count.
TEST_F(ExchangeDialog, ADiamondPriceAsksForNoCash) {
  OnBoth([](core::Core& side) { side.Get<core::Me>().CostMoney(side.Get<core::Me>().GetBaseAttrib().nMoney1, 0); });
  ASSERT_EQ(base().nMoney1, 0);
  const struct {
    int itemId;
    ExchangeTerms terms;
    const char* question;
  } cases[] = {
      {101, Exchange<TYPE_HORN>{.fnCallback = Record()}, "确定花费10钻石购买1个喇叭吗？"},
      {1, Exchange<TYPE_GARDEN_SHOP>{.price = {.price2 = 3}, .fnCallback = Record()}, "确定花费3钻石购买1个棉布吗？"},
      {1, Exchange<TYPE_BUILD_BESTIE>{.cost_money2 = 5, .fnCallback = Record()}, ""},
  };
  for (const auto& [itemId, terms, question] : cases) {
    SCOPED_TRACE(question);
    OpenWith(itemId, terms);
    ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
    Tap("BtnExchange");
    EXPECT_EQ(BoxText(), question);
    if (IsOpen(UI_MSGBOX)) Tap("确定");
  }
  EXPECT_EQ(chosen, (std::vector<int>{1, 1, 1}));

  // The bestie shop's diamonds pass too, to its next check: the badge is held already, and there is no bestie.
  OpenWith(6, Exchange<TYPE_BESTIE_SHOP>{.cost_money2 = 2});
  Tap("BtnExchange");
  EXPECT_EQ(CloseBox(), "您已经购买过设计师徽章，无法再次购买");
  Tap("BtnExtra");
  EXPECT_EQ(CloseBox(), "您还没有闺蜜，无法赠送");
}

// A shop's price is the first of cash and diamonds above nothing, down to a price of one: its picture, its amount
// and the count the player's holding of it pays for follow.
TEST_F(ExchangeDialog, AShopPaysInTheFirstMoneyPricedAboveNothing) {
  const struct {
    ShopPrice price;
    const char* icon;
    const char* count;
    const char* question;
  } cases[] = {
      {{.price1 = 1, .price2 = 1}, "image/ui/player/money1_size_1", "1/120", "确定花费1现金购买1个棉布吗？"},
      {{.price2 = 1}, "image/ui/player/money2_size_1", "1/35", "确定花费1钻石购买1个棉布吗？"},
  };
  for (const auto& [price, icon, count, question] : cases) {
    OpenWith(1, Exchange<TYPE_GARDEN_SHOP>{.price = price, .fnCallback = Record()});
    EXPECT_EQ(Text("ImgGainType1"), icon) << question;
    EXPECT_EQ(Text("TxtCostTotal1"), "1") << question;
    EXPECT_EQ(Text("TxtSellCount"), count) << question;
    Tap("BtnExchange");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息") << question;
    EXPECT_EQ(BoxText(), question);
    Tap("确定");
  }
  EXPECT_EQ(chosen, (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace perlan::client
