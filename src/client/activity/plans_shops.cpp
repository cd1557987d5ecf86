// The plans of the events that sell, exchange, run a boutique or a fund, promote a draw or lead to a web page.
#include <algorithm>

#include "base/text.h"
#include "client/activity/activity.h"
#include "client/activity/claims.h"
#include "client/activity/plans.h"
#include "client/game.h"
#include "client/ibshop/windows.h"
#include "client/login/login.h"
#include "client/lottery/windows.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/activity/activity.h"
#include "core/avatar/avatar.h"
#include "core/draw/draw.h"
#include "core/item/item.h"
#include "core/lottery/settings.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Upper bound, inclusive, of the numbered setting slots that MakeLotteryChanceUpEventPages reads,
// so slots 1 to 7 are looked up. An event with a higher slot number would have it ignored.
constexpr int CHANCE_UP_SLOTS = 7;

// Copies the type and id out of the entry. The callbacks below run after the function that made
// them has returned, so they hold this pair by value instead of a reference to the entry; first
// goes to EventAction as the type and second as the event id.
std::pair<int, int> Keys(const EventEntry& entry) { return {entry.nType, entry.nId}; }

// The diamond price of a costume of any kind: the own-body price where there is one.
std::optional<Number> CostumeDiamonds(const core::View& core, core::Goods goods) {
  // Goods without a costume setting give an empty result, which callers must handle: the discount
  // purchase refuses, while the rare purchase has already checked the setting itself.
  const std::optional<core::CostumeSetting> costume = core::GetGoodsCostume(core, goods);
  if (!costume) return {};
  if (goods.kind == core::GoodsKind::Costume) {
    // Only the kind Costume is asked for an own-body price. Other costume kinds, and costumes
    // without such a price, fall through to price2.
    if (const auto ownBody = core.Get<core::Avatar>().GetOwnBodyPrice(goods.id)) return *ownBody;
  }
  return costume->price2;
}

// Works on the price of one unit. Callers multiply by Units afterwards, so a unit of 100 that the
// goods' discount_item brings down to 80 costs 240 for three.
Number Coupon(const core::View& core, Number price, const core::EventGoods& goods) {
  return core.Get<core::Item>().GetRealPriceUseDiscount(price, goods.discount_item).price;
}

// Only a missing buy_count becomes 1; a count that is present is used as it stands.
int Units(const core::EventGoods& goods) { return goods.buy_count.value_or(1); }

}  // namespace

// Builds the two-page shape shared by the selling and exchanging events: an introduction with the
// labelled button, then the goods. The last argument is any page type, so both GoodsPage and
// ExchangePage pass through here, and it must already carry its callback.
std::vector<EventPage> EventPlans::GoodsPages(const core::EventSetting& event, std::string label,
                                              EventPage goods) const {
  std::vector<EventPage> pages;
  // The picture setting alone picks the introduction: with it a cover page, without it a text page
  // that also shows the event's period.
  if (event.GetText("picture")) {
    pages.push_back(CoverPage{.sImage = Picture(event),
                              .bShowBigImg = event.GetFlag("show_big_img"),
                              .sContent = Escaped(event, "desc"),
                              .sBtnText = std::move(label),
                              .bBtnEnable = true});
  } else {
    pages.push_back(TextPage{.sTime = Period(event, false),
                             .sContent = Escaped(event, "desc"),
                             .bShowBtn = true,
                             .sBtnBack = std::move(label),
                             .bBtnEnable = true,
                             .bHidePagger = true});
  }
  // The goods page always comes second, whichever introduction was chosen.
  pages.push_back(std::move(goods));
  return pages;
}

namespace {

// Gives an empty stamp for an event with no end_date, so the pages must accept goods without an
// end time.
std::optional<TimeStamp> EndStamp(const core::View& core, const core::EventSetting& event) {
  const std::optional<std::string> end = event.GetText("end_date");
  return end ? Time::MakeTime(core.calendar, *end) : std::nullopt;
}

}  // namespace

// The whole affordability check is left to CanBuyGoods, unlike the other purchases here, which
// work out the price in their own callback.
std::vector<EventPage> EventPlans::MakeTimeLimitedBuyEventPages(const EventEntry& entry,
                                                                const core::EventSetting& event) const {
  GoodsPage goods{.tbGoods = event.Terms<core::ShopTerms>().goods,
                  .tbEndTime = EndStamp(core, event),
                  .sEventType = "time_limited_buy"};
  // The callback captures this, as do the others in these plans, so the EventPlans object must
  // outlive the pages it returns. EventAction is reached only when the check before it passes.
  goods.fnCallback = [this, keys = Keys(entry)](const core::EventGoods& wanted) {
    return CanBuyGoods(game, wanted) && game.Get<Activity>().EventAction(keys.first, keys.second, Encode(wanted));
  };
  return GoodsPages(event, "去购买", std::move(goods));
}

std::vector<EventPage> EventPlans::MakeDailyBuyPages(const EventEntry& entry, const core::EventSetting& event) const {
  GoodsPage goods{
      .tbGoods = event.Terms<core::ShopTerms>().goods, .tbEndTime = EndStamp(core, event), .sEventType = "daily_buy"};
  goods.fnCallback = [this, keys = Keys(entry)](const core::EventGoods& wanted) {
    const int units = Units(wanted);
    // A positive require_money3 means the goods are paid in that currency alone, and money1 and
    // money2 are then not looked at. Otherwise both of those are checked in one call, each with
    // its own coupon price times the units.
    const bool money = wanted.require_money3 > 0
                           ? game.Get<Player>().CheckMoney3(Coupon(core, wanted.require_money3, wanted) * units)
                           : game.Get<Player>().CheckMoney(Coupon(core, wanted.require_money1, wanted) * units,
                                                           Coupon(core, wanted.require_money2, wanted) * units);
    return money && game.Get<Activity>().EventAction(keys.first, keys.second, Encode(wanted));
  };
  return GoodsPages(event, "去购买", std::move(goods));
}

std::vector<EventPage> EventPlans::MakeMoney3BuyPages(const EventEntry& entry, const core::EventSetting& event) const {
  GoodsPage goods{.tbGoods = event.Terms<core::ShopTerms>().goods,
                  .tbEndTime = EndStamp(core, event),
                  .sEventType = "money3_buy",
                  .nId = event.id};
  goods.fnCallback = [this, keys = Keys(entry)](const core::EventGoods& wanted) {
    std::optional<Number> ownBody;
    // For goods of kind Costume an own-body price replaces cost_money3; everything else keeps the
    // price set in the event. The coupon and the number of units are then applied to whichever
    // price was chosen.
    if (wanted.goods.kind == core::GoodsKind::Costume)
      ownBody = core.Get<core::Avatar>().GetOwnBodyPrice(wanted.goods.id);
    const Number price = Coupon(core, ownBody.value_or(wanted.cost_money3), wanted) * Units(wanted);
    return game.Get<Player>().CheckMoney3(price) &&
           game.Get<Activity>().EventAction(keys.first, keys.second, Encode(wanted));
  };
  return GoodsPages(event, "去购买", std::move(goods));
}

// Sells goods at their regular list price less the event's discount, so the price comes from the
// item or costume settings and not from the event's goods row.
std::vector<EventPage> EventPlans::MakeDiscountBuyRewardPages(const EventEntry& entry,
                                                              const core::EventSetting& event) const {
  const core::ShopTerms& terms = event.Terms<core::ShopTerms>();
  GoodsPage goods{.tbGoods = terms.goods,
                  .tbEndTime = EndStamp(core, event),
                  .nId = event.id,
                  .bDiscountBuy = true,
                  .bMoney3Buy = terms.paidOnly};
  // paidOnly is copied into the callback because terms is a reference into the event's settings,
  // which the callback should not depend on when it runs later.
  goods.fnCallback = [this, keys = Keys(entry), paidOnly = terms.paidOnly](const core::EventGoods& wanted) {
    std::optional<Number> listPrice;
    // Items must exist and be marked buyable, or the player gets a notice. Goods of other kinds
    // are priced as costumes, with the own-body price where there is one.
    if (wanted.goods.kind == core::GoodsKind::Item) {
      const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(wanted.goods.id);
      if (!item || !item->buyable) {
        game.Get<Ui>().Notice("购买信息", "此件物品不允许购买。");
        return false;
      }
      listPrice = item->buy2;
    } else {
      listPrice = CostumeDiamonds(core, wanted.goods);
    }
    // No list price means the goods have no costume setting; the purchase stops here without a
    // notice.
    if (!listPrice) return false;
    // The discount is looked up by event id at the moment of purchase, not when the page is built.
    const Number price = core::DiscountedPrice(*listPrice, core.Get<core::Activity>().GetBuyDiscount(keys.second));
    // CheckMoney takes cash first and diamonds second, so the zero means no cash is asked for.
    // With paidOnly the same amount is checked against money3 instead.
    const bool money = paidOnly ? game.Get<Player>().CheckMoney3(price) : game.Get<Player>().CheckMoney(0, price);
    return money && game.Get<Activity>().EventAction(keys.first, keys.second, Encode(wanted));
  };
  return GoodsPages(event, "去购买", std::move(goods));
}

std::vector<EventPage> EventPlans::MakeRareCostumeBuyEventPages(const EventEntry& entry,
                                                                const core::EventSetting& event) const {
  const core::ShopTerms& terms = event.Terms<core::ShopTerms>();
  // The home id, level and discount terms are handed to the page for its own use; the callback
  // asks core Activity for the discount again when the player buys.
  GoodsPage goods{.tbGoods = terms.goods,
                  .tbEndTime = EndStamp(core, event),
                  .nId = event.id,
                  .tbRareBuyInfo = RareBuyInfo{terms.need_homeid, terms.need_level, terms.discount}};
  goods.fnCallback = [this, keys = Keys(entry)](const core::EventGoods& wanted) {
    const Number discount = core.Get<core::Activity>().GetRareBuyDiscount(keys.second);
    // Holds the undiscounted price in both currencies: buy1 and buy2 for an item, price1 and the
    // diamond price for a costume.
    core::Price price;
    if (wanted.goods.kind == core::GoodsKind::Item) {
      const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(wanted.goods.id);
      if (!item || !item->buyable) {
        game.Get<Ui>().Notice("购买信息", "此件物品不允许购买。");
        return false;
      }
      price = {item->buy1, item->buy2};
    } else {
      const std::optional<core::CostumeSetting> costume = core::GetGoodsCostume(core, wanted.goods);
      if (!costume) return false;
      // An own-body price replaces only the diamond part; the cash part stays price1.
      price = {costume->price1, CostumeDiamonds(core, wanted.goods).value_or(costume->price2)};
    }
    // The discount is applied to cash and diamonds separately, and one CheckMoney call must accept
    // both amounts before the action goes out.
    return game.Get<Player>().CheckMoney(core::DiscountedPrice(price.cash, discount),
                                         core::DiscountedPrice(price.diamonds, discount)) &&
           game.Get<Activity>().EventAction(keys.first, keys.second, Encode(wanted));
  };
  return GoodsPages(event, "去购买", std::move(goods));
}

std::vector<EventPage> EventPlans::MakeTimeLimitedExchangePages(const EventEntry& entry,
                                                                const core::EventSetting& event) const {
  // A missing event_item becomes 0 in the page. The callback does not read this field; it is given
  // the item id as an argument.
  ExchangePage exchange{.tbGoods = event.Terms<core::ShopTerms>().goods,
                        .tbEndTime = EndStamp(core, event),
                        .nEventItemID = event.GetInt("event_item").value_or(0),
                        .sItemIcon = Plain(event, "item_icon")};
  exchange.fnCallback = [this, keys = Keys(entry)](const core::EventGoods& wanted, int itemId) {
    // Having exactly require_count is enough. With fewer the exchange is refused here without a
    // notice.
    if (core.Get<core::Me>().GetItemCount(itemId) < wanted.require_count) return false;
    return game.Get<Activity>().EventAction(keys.first, keys.second, Encode(wanted));
  };
  return GoodsPages(event, "去兑换", std::move(exchange));
}

std::vector<EventPage> EventPlans::MakeDailyExchangePages(const EventEntry& entry,
                                                          const core::EventSetting& event) const {
  ExchangePage exchange{.tbGoods = event.Terms<core::ShopTerms>().goods,
                        .tbEndTime = EndStamp(core, event),
                        .nEventItemID = event.GetInt("event_item").value_or(0),
                        .sItemIcon = Plain(event, "item_icon"),
                        .bDailyExchange = true};
  exchange.fnCallback = [this, keys = Keys(entry)](const core::EventGoods& wanted, int itemId) {
    // The daily exchange multiplies by the units wanted: 5 items each for 3 units needs 15, so 14
    // is refused. The cast makes the product a Number before it is compared, not an int.
    if (core.Get<core::Me>().GetItemCount(itemId) < static_cast<Number>(wanted.require_count) * Units(wanted))
      return false;
    return game.Get<Activity>().EventAction(keys.first, keys.second, Encode(wanted));
  };
  return GoodsPages(event, "去兑换", std::move(exchange));
}

// A boutique has a single page and takes nothing from the event settings. Its callback sends just
// the item id, and the result of EventAction goes back to the page.
std::vector<EventPage> EventPlans::MakeBoutiquePages(const EventEntry& entry, const core::EventSetting&) const {
  return {BoutiquePage{.fnCallback = [this, keys = Keys(entry)](int itemId) {
    return game.Get<Activity>().EventAction(keys.first, keys.second, itemId);
  }}};
}

std::vector<EventPage> EventPlans::MakeFundPages(const EventEntry& entry, const core::EventSetting& event) const {
  const core::FundTerms& terms = event.Terms<core::FundTerms>();
  FundPage fund{.sTitle = Plain(event, "label"),
                .nFundId = event.id,
                .nNeedVip = terms.need_vip,
                .sFundTitleImg = Plain(event, "fund_title_img"),
                .nInvestMoney2 = terms.invest_money2,
                .tbReward = terms.reward};
  // One callback serves two requests: with a row it claims that reward, and without one it invests
  // in the fund. needVip and price matter only for investing.
  fund.fnCallback = [this, keys = Keys(entry)](const std::optional<core::FundReward>& row, int needVip, Number price) {
    const int eventId = keys.second;
    if (row) {
      // The claim checks run in this order: invested, level reached, not yet claimed. The first
      // that fails decides which notice the player sees.
      if (!core.Get<core::Activity>().GetInvestStatus(eventId)) {
        game.Get<Ui>().Notice("提示", "还没有投资此基金，请先投资！");
        return false;
      }
      // The level named in the row is itself enough: with cond_level 30, level 29 is refused and
      // level 30 passes.
      if (core.Get<core::Me>().GetBaseAttrib().nLevel < row->cond_level) {
        game.Get<Ui>().Notice("提示", "等级不足，请先提升等级！");
        return false;
      }
      // Claims are recorded by the row's index within this event, so the index has to identify the
      // reward.
      if (core.Get<core::Activity>().GetFundRewardStatus(eventId, row->index)) {
        game.Get<Ui>().Notice("提示", "该奖励已经领取，请不要重复领取！");
        return false;
      }
      return game.Get<Activity>().EventAction(keys.first, eventId, Encode(*row));
    }
    // From here on no row was given, so this is an investment, which is allowed once per fund.
    if (core.Get<core::Activity>().GetInvestStatus(eventId)) {
      game.Get<Ui>().Notice("提示", "已经投资过此基金，不能重复投资！");
      return false;
    }
    if (core.Get<core::Me>().GetNowVipLevel() < needVip) {
      // The dialog only offers the way to the mall. The callback returns false whatever the player
      // picks, so the investment has to be started again afterwards.
      game.Get<Ui>().Confirm("提示", Text("会员等级达到", needVip, "级才能投资！是否需要提升会员等级？"),
                             {"去提升", "不了"}, ToMall(false));
      return false;
    }
    // An investment asks for diamonds only and sends an empty argument, where a claim sends the
    // encoded row.
    return game.Get<Player>().CheckMoney(0, price) && game.Get<Activity>().EventAction(keys.first, eventId, {});
  };
  return {std::move(fund)};
}

std::vector<EventPage> EventPlans::MakeLotteryDiscountsEventPages(const EventEntry&,
                                                                  const core::EventSetting& event) const {
  return {TextPage{.sTime = Period(event, false),
                   .sContent = Escaped(event, "desc"),
                   .bShowBtn = true,
                   .sBtnBack = "去购买",
                   .bBtnEnable = true,
                   .fnCallback = ToLuckyCard(event.Terms<core::LotteryDiscountTerms>().type)}};
}

std::vector<EventPage> EventPlans::MakeLotteryChanceUpEventPages(const EventEntry&,
                                                                 const core::EventSetting& event) const {
  // The most draws that one of the guaranteed costumes asks for, less those made since the event began.
  std::optional<int> left;
  // Slots may have gaps, since an incomplete one is skipped and the loop goes on. The names are
  // numbered from 1, as in lottery_times1 with costume1_id.
  for (int n = 1; n <= CHANCE_UP_SLOTS; ++n) {
    const std::optional<int> times = event.GetInt(Text("lottery_times", n));
    if (!times || !event.GetInt(Text("costume", n, "_id"))) continue;
    // Keeps the largest requirement: slots asking for 10, 30 and 20 draws leave 30. The value
    // stays empty if no slot is complete, and the banner then gets no count.
    left = std::max(left.value_or(*times), *times);
  }
  if (left) {
    const std::optional<core::TimedCount>& record = core.Get<core::Me>().GetActivityInfo().tbLotteryChanceUp;
    const std::optional<DayText> begin = DateOf(event, "begin_date");
    // A record from before the first day belongs to an earlier period and counts as 0, while one
    // from the first day itself counts. Without a record or a begin_date the full number is shown.
    const int used = record && begin && Time::CompareDay(record->tbTime, begin->time) >= 0 ? record->nCount : 0;
    // With 30 required and 12 used, 18 remain; with 35 used the result is held at 0 instead of
    // going negative.
    left = std::max(0, *left - used);
  }
  // Both pages share this action, so the banner button and the text page button lead to the same
  // place.
  const Callback action = ToLuckyCard(core::LOTTERY_TYPE_MONEY2);
  return {BannerPage{.sTitle = Plain(event, "label"),
                     .sImage = Picture(event),
                     .sBtnAction = "去购买",
                     .nLotteryCount = left,
                     .fnCallback = action},
          TextPage{.sTime = Period(event, false),
                   .sContent = Escaped(event, "desc"),
                   .bShowBtn = true,
                   .sBtnBack = "去购买",
                   .bBtnEnable = true,
                   .fnCallback = action}};
}

std::vector<EventPage> EventPlans::MakeLotteryTimeLimitPages(const EventEntry&, const core::EventSetting& event) const {
  // The lottery type is passed on as an optional, so an event without one still gets a working
  // pair of pages and ToLuckyCard decides what an empty type means.
  const Callback action = ToLuckyCard(event.GetInt("lottery_type"));
  return {BannerPage{
              .sTitle = Plain(event, "label"), .sImage = Picture(event), .sBtnAction = "去购买", .fnCallback = action},
          TextPage{.sTime = Period(event, false),
                   .sContent = Escaped(event, "desc"),
                   .bShowBtn = true,
                   .sBtnBack = "去购买",
                   .bBtnEnable = true,
                   .fnCallback = action}};
}

// url?uin=...&info=...&name=..., each value quoted and then encoded; the uin scrambled before.
std::string EventPlans::WebLink(const core::EventSetting& event, bool withBranch) const {
  const std::optional<host::SystemInfo> system = game.Get<Client>().GetSystemInfo();
  const ZoneInfo* zone = game.Get<Login>().GetZoneInfo();
  // A missing system info or zone leaves an empty string, not a shorter list, so each value keeps
  // its position between the separators.
  std::vector<std::string> info{system ? system->sOemString : "", zone ? Text(zone->zone) : "",
                                core.Get<core::Me>().GetAccount()};
  if (withBranch) info.emplace_back(core.CURRENT_PLATFORM);
  // The copy is taken after the optional platform is added, so that value is in both lists. The
  // dates go into uin alone: oem, zone, account, platform, begin, finish.
  std::vector<std::string> uin = info;
  uin.push_back(Plain(event, "begin_date"));
  uin.push_back(Plain(event, "finish_date"));
  // The quotes are added before encoding and so are encoded along with the text; whoever decodes a
  // value gets it back with its quotes.
  const auto quoted = [this](std::string_view text) { return game.host.codecs.UrlEncode(Text("\"", text, "\"")); };
  return Text(Plain(event, "url"), "?uin=", quoted(game.Get<Player>().PrimeEncodeString(Join(uin, "|"))),
              "&info=", quoted(Join(info, "|")), "&name=", quoted(core.Get<core::Me>().GetPlayerName()));
}

std::vector<EventPage> EventPlans::MakeLotteryWebPagePages(const EventEntry&, const core::EventSetting& event) const {
  // The link is built once with the pages, so later clicks reuse the account, zone and name of
  // that moment. MakeOpenWebPageEventPages builds its link at the click instead.
  const std::string link = WebLink(event, false);
  const Callback action = [this, link] { game.Get<Client>().OpenURL(link); };
  const std::optional<DayText> begin = DateOf(event, "begin_date");
  const std::optional<DayText> finish = DateOf(event, "finish_date");
  BannerPage banner{.sTitle = Plain(event, "label"),
                    .sImage = Picture(event),
                    .sBtnActionLeft = "去充值",
                    .sBtnActionRight = "去抽奖",
                    .fnCallback = action};
  // The counter needs both days; without them the page shows none.
  if (begin && finish) {
    banner.nRecharge = true;
    banner.tbStartTime = begin->time;
    banner.tbFinishTime = finish->time;
  }
  // The period is joined from the same two days as the counter, with a fixed text handed over for
  // use in place of missing dates.
  return {std::move(banner), TextPage{.sTime = JoinPeriod(begin, finish, "游戏运营期间"),
                                      .sContent = Escaped(event, "desc"),
                                      .bShowBtn = true,
                                      .sBtnBack = "去抽奖",
                                      .bBtnEnable = true,
                                      .fnCallback = action}};
}

std::vector<EventPage> EventPlans::MakeOpenWebPageEventPages(const EventEntry&, const core::EventSetting& event) const {
  // The event is captured by copy because the link is built from its settings only when the player
  // clicks, after the reference parameter is gone.
  const Callback action = [this, event] {
    // Level 0 gets the dialog and level 1 is enough. The early return keeps the web page closed
    // even if the player goes on to the mall.
    if (core.Get<core::Me>().GetNowVipLevel() < 1) {
      return game.Get<Ui>().Confirm("会员认证", "您需要达到会员1才能认证，请提升您的会员等级", {"去提升", "不了"},
                                    ToMall(false));
    }
    game.Get<Client>().OpenURL(WebLink(event, true));
  };
  return {BannerPage{
      .sTitle = Plain(event, "label"), .sImage = Picture(event), .sBtnAction = "查看详情", .fnCallback = action}};
}

// A single cover page whose button opens the draw window. The text comes from content, not desc,
// and nDrawId stays empty if the event names no draw.
std::vector<EventPage> EventPlans::MakeCircleDrawPages(const EventEntry&, const core::EventSetting& event) const {
  return {CoverPage{.sImage = Picture(event),
                    .bShowBigImg = event.GetFlag("show_big_img"),
                    .sContent = Escaped(event, "content"),
                    .sBtnText = "去抽奖",
                    .bBtnEnable = true,
                    .nDrawId = event.GetInt("draw_id"),
                    .fnCallback = [this, event] { game.Get<Ui>().OpenWindow(UI_CIRCLE_DRAW, {.tbSetting = event}); }}};
}

// Built like the circle draw page, but opens UI_COST_LUCKY. The callback owns a copy of the event,
// since the window needs the setting at click time.
std::vector<EventPage> EventPlans::MakeCostLuckyPages(const EventEntry&, const core::EventSetting& event) const {
  return {CoverPage{.sImage = Picture(event),
                    .bShowBigImg = event.GetFlag("show_big_img"),
                    .sContent = Escaped(event, "content"),
                    .sBtnText = "去抽奖",
                    .bBtnEnable = true,
                    .nDrawId = event.GetInt("draw_id"),
                    .fnCallback = [this, event] { game.Get<Ui>().OpenWindow(UI_COST_LUCKY, {.tbSetting = event}); }}};
}

// The cover leads in and the second page carries the whole setting for the purchase. Whether the
// button says free is decided as the pages are built, so the label changes only when they are
// built again.
std::vector<EventPage> EventPlans::MakeRandomBuyRewardPages(const EventEntry&, const core::EventSetting& event) const {
  return {CoverPage{.sImage = Picture(event),
                    .bShowBigImg = event.GetFlag("show_big_img"),
                    .sContent = Escaped(event, "content"),
                    .sBtnText = core.Get<core::Draw>().IsRandomBuyFree(event.id).isFree ? "免费领取" : "去购买",
                    .bBtnEnable = true},
          RandomBuyPage{
              .sTime = Period(event, true), .sContent = Plain(event, "desc"), .tbSetting = event, .bHidePagger = true}};
}

std::vector<EventPage> EventPlans::MakeJigsawPages(const EventEntry&, const core::EventSetting& event) const {
  return {BannerPage{.sTitle = Plain(event, "label"),
                     .sImage = Picture(event),
                     .bShowBigImg = event.GetFlag("show_big_img"),
                     .sBtnAction = "去拼图",
                     .fnCallback =
                         [this, hub = hub_.Self(), event] {
                           // The jigsaw window is opened before the hub is closed. The hub handle
                           // is captured by value with the event, so the callback does not go back
                           // to hub_ when it runs.
                           game.Get<Ui>().OpenWindow(UI_JIGSAW, {.tbSetting = event});
                           hub->CloseHub();
                         }},
          RulesPage{.sBanner = "活动规则", .sTime = Period(event, true), .sContent = Plain(event, "content")}};
}

}  // namespace perlan::client
