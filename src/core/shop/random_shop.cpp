// The dye workshop's random shop: six goods that the server draws anew every six hours.
#include <numeric>

#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/news/record.h"
#include "core/rules.h"
#include "core/shop/shop.h"

namespace perlan::core {
namespace {

// The start of the period that holds `now`, on the grid of `start`. A start that lies ahead stays.
Zone8Stamp CurrentPeriod(Zone8Stamp start, TimeStamp now) {
  // With a start at 01:00 and now at 14:30 the result is 13:00, two periods of six hours later.
  Time::UpdateRealTimer(start.shifted, Zone8Stamp::Of(now).shifted, RANDOM_SHOP_PERIOD);
  return start;
}

// The member pointer lets one function serve both clocks of the record. A stored stamp is returned
// as it is, even when its period is over; moving it on is left to CatchUp. Without a record or
// stamp the period is worked out from the workshop's own time span.
Zone8Stamp PeriodStart(const RandomShopRecord* shop, std::optional<Zone8Stamp> RandomShopRecord::*stamp,
                       TimeStamp now) {
  return shop && shop->*stamp ? *(shop->*stamp) : CurrentPeriod(Shop::GetRanSeVimTimeSpan(now), now);
}

bool IsPeriodOver(std::optional<Zone8Stamp> start, TimeStamp now) {
  // A missing start never counts as over, and exactly 21600 seconds already does.
  return start && Zone8Stamp::Of(now).SecondsSince(*start) >= RANDOM_SHOP_PERIOD;
}

bool CatchUp(std::optional<Zone8Stamp>& start, TimeStamp now) {
  if (!IsPeriodOver(start, now)) return false;
  // Steps along the old grid rather than jumping to now: a start at 06:00 caught up at 19:00
  // becomes 18:00, so the next period still ends at midnight.
  start = CurrentPeriod(*start, now);
  return true;
}

// Takes one element out of a list, by weight.
template <class T, class Weight>
T DrawOut(RandomBase& rand, std::vector<T>& list, Weight weight) {
  // The address of the drawn element gives its index, which works only because the draw returns a
  // reference into this very list. A copy of the element would make the subtraction meaningless.
  const auto drawn = list.begin() + (&Math::RandomFromList(rand, list, weight) - list.data());
  // Has to come before the erase, which shifts the later elements and leaves the iterator invalid.
  T element = std::move(*drawn);
  list.erase(drawn);
  return element;
}

}  // namespace

const RandomShopRecord* Shop::GetRandomShopInfo() const { return Peek(state().tbRandomShop); }

// An empty result means that there is no inventory entry for the ticket, which differs from an
// entry with a count of 0.
std::optional<int> Shop::GetLeftRefreshItemCount() const {
  const InventoryEntry* tickets = core().Get<Item>().GetItemInfo(RandomShopTicket);
  return tickets ? std::optional(tickets->nCount) : std::nullopt;
}

std::string Shop::GetLeftRefreshItemPic() const {
  return Text(Require(core().Get<Item>().GetItemSetting(RandomShopTicket), "the refresh ticket is no item").pic,
              "_size_3");
}

Number Shop::GetRandomShopRefreshPrice() const {
  const RandomShopRecord* shop = GetRandomShopInfo();
  const int paid = shop ? shop->nDailyMoneyRefreshs : 0;
  // The number of refreshes already paid is the index of the next price. Seven paid ones clamp to
  // index 3, the last price, and a negative count from a record clamps to the first.
  return RANDOM_SHOP_REFRESH_PRICES[std::clamp(paid, 0, Count(RANDOM_SHOP_REFRESH_PRICES) - 1)];
}

// A costume costs both prices, an item only the first that it has.
std::optional<Price> Shop::GetRandomShopPrice(const RandomShopGoods& goods, int bundles) {
  if (!goods.money1 && !goods.money2) return std::nullopt;
  // An item with money1 500 and money2 20 costs 1500 and no diamonds for three bundles; with
  // money2 alone it costs 60 diamonds. A costume with both prices costs 500 and 20.
  const Number diamonds = goods.costume || !goods.money1 ? goods.money2.value_or(0) : 0;
  return Price{goods.money1.value_or(0) * bundles, diamonds * bundles};
}

Zone8Stamp Shop::GetRandomShopTimeSpan(TimeStamp now) const {
  return PeriodStart(GetRandomShopInfo(), &RandomShopRecord::tbTimeSpan, now);
}

Zone8Stamp Shop::GetRandomShopSelfRefreshTimeSpan(TimeStamp now) const {
  return PeriodStart(GetRandomShopInfo(), &RandomShopRecord::tbSelfRefreshTime, now);
}

// Draws two goods of each type by their chance, then scatters them over the six slots with equal
// odds, so a slot's position says nothing about its type.
std::vector<RandomShopGoods> Shop::GetRandomShopSellItems() const {
  RandomBase rand = core().MakeRand(core().random.MakeSeed());
  std::vector<RandomShopGoods> slots(RANDOM_SHOP_GOODS_TYPES * RANDOM_SHOP_GOODS_PER_TYPE);
  std::vector<int> freeSlots(slots.size());
  std::iota(freeSlots.begin(), freeSlots.end(), 0);

  for (int type = 1; type <= RANDOM_SHOP_GOODS_TYPES; ++type) {
    // A copy, because DrawOut removes what it draws. That keeps a row from being drawn twice in
    // one round and leaves the settings whole for the next.
    std::vector<RandomShopGoods> rows = FindOr(settings_.randomGoods, type);
    std::array<RandomShopGoods, RANDOM_SHOP_GOODS_PER_TYPE> drawn;
    for (RandomShopGoods& goods : drawn) goods = DrawOut(rand, rows, &RandomShopGoods::chance);
    // Each index leaves freeSlots once used, so no slot is overwritten and all six end up filled.
    for (const RandomShopGoods& goods : drawn) slots[DrawOut(rand, freeSlots, [](int) { return 1; })] = goods;
  }
  return slots;
}

bool Shop::c2sRandomShop(TimeStamp now, const RandomShopRequest& request) {
  BusyFlag* busy = RandomShopFlag(request.ntype);
  if (!busy) return true;
  // The flag is taken last, so a refused request doesn't block the next one. While it is held,
  // another request of the same type is refused before it can change anything.
  return !*busy && RunRandomShopRequest(now, request) && busy->Take();
}

bool Shop::s2cRandomShop(const RandomShopAnswer& answer) {
  // Replaces the whole record, including the stamps and limits that the request handlers changed
  // ahead of the answer. An answer without a record leaves the player with none.
  state().tbRandomShop = answer.tbRandomShop;
  if (BusyFlag* busy = RandomShopFlag(answer.ntype)) busy->Release();
  return true;
}

BusyFlag* Shop::RandomShopFlag(RandomShopType type) {
  RandomShopRequests& busy = state().randomShopRequests;
  // The order must follow RandomShopType, which counts from 1. A number outside the five has no
  // flag, and c2sRandomShop then accepts it without doing anything.
  const std::array flags{&busy.tbRandomShopInitBusy, &busy.tbRandomShopBuyItemBusy, &busy.tbRandomShopRefreshBusy,
                         &busy.tbRandomShopOpenRefreshBusy, &busy.tbRandomShopSelfRefreshBusy};
  BusyFlag* const* flag = Nth(flags, type);
  return flag ? *flag : nullptr;
}

bool Shop::RunRandomShopRequest(TimeStamp now, const RandomShopRequest& request) {
  std::optional<RandomShopRecord>& shop = state().tbRandomShop;
  switch (request.ntype) {
    case RANDOM_SHOP_INIT:
      // Changes nothing here: the record arrives with the answer. Once there is one, opening again
      // is refused.
      return !shop;
    case RANDOM_SHOP_BUY:
      return shop && BuyRandomGoods(now, *shop, request);
    case RANDOM_SHOP_REFRESH:
      return shop && RefreshRandomShop(now, *shop, request);
    case RANDOM_SHOP_OPEN_REFRESH:
      // Moves the stamp only. The goods in the slots stay as they are until the answer brings new
      // ones.
      return shop && CatchUp(shop->tbTimeSpan, now);
    case RANDOM_SHOP_SELF_REFRESH:
      return shop && CatchUp(shop->tbSelfRefreshTime, now);
  }
  return true;
}

bool Shop::BuyRandomGoods(TimeStamp now, RandomShopRecord& shop, const RandomShopRequest& request) {
  // The server draws the goods anew as it answers a refresh of any kind: until that answer has come, a slot here may
  // still hold what the server no longer sells there.
  const RandomShopRequests& busy = state().randomShopRequests;
  if (busy.tbRandomShopRefreshBusy || busy.tbRandomShopOpenRefreshBusy || busy.tbRandomShopSelfRefreshBusy) {
    return false;
  }
  // Slots count from 1, so a request without nId asks for slot 0 and finds no goods.
  RandomShopGoods* goods = Nth(shop.tbSellItems, request.nId.value_or(0));
  const int bundles = request.tbGoods ? request.tbGoods->buy_count.value_or(0) : 0;
  if (!goods || !CanBuyRandomGoods(*goods, bundles)) return false;
  const std::optional<Price> price = GetRandomShopPrice(*goods, bundles);
  const std::optional<Spent> spent = price ? PayPrice(core(), *price, now) : std::nullopt;
  if (!spent) return false;

  if (goods->costume) {
    GrantSample(*goods->costume);
  } else {
    // Both values are present, since CanBuyRandomGoods demands them for goods without a costume.
    // Three bundles of five make 15 items.
    core().Get<Me>().AddItem(*goods->item_id, Times(*goods->item_count, bundles));
  }
  // Can't fall below zero, because CanBuyRandomGoods has held the bundles to this limit.
  if (goods->single_limit_count) *goods->single_limit_count -= bundles;
  // The logged item_count is the number of bundles, not of single items.
  core().RecordLog("random_shop", WithSpent(*spent, {{"costume", goods->costume},
                                                     {"item_id", goods->item_id},
                                                     {"item_count", bundles},
                                                     {"dailyMoneyRefreshs", shop.nDailyMoneyRefreshs}}));
  return true;
}

bool Shop::CanBuyRandomGoods(const RandomShopGoods& goods, int bundles) const {
  // Goods without a limit compare the bundles with themselves and so pass.
  if (bundles < 1 || bundles > goods.single_limit_count.value_or(bundles)) return false;
  if (!goods.costume) return goods.item_id && goods.item_count;
  const CostumeSetting* costume = core().Get<Avatar>().GetCostumeSetting(*goods.costume);
  // A costume sells one at a time, matching GrantSample, which hands out a single copy.
  return bundles == 1 && costume && MeetsShopRequirements(*costume);
}

// An owned costume turns into its first duplicate item, which GetSampleCopies can later count as a
// spare copy. The costume itself is added if it isn't owned or has no duplicate item. The news
// names the costume in both cases.
void Shop::GrantSample(int costumeId) {
  const std::span<const int> duplicates = core().Get<Item>().GetDuplicateItems(costumeId);
  if (core().Get<Me>().GetCostumeStatus(costumeId) && !duplicates.empty()) {
    core().Get<Me>().AddItem(duplicates.front(), 1);
  } else {
    core().Get<Me>().AddCostume(costumeId);
  }
  core().Get<Me>().AddCostumeNews(costumeId, NEWS_COSTUME);
}

// Starts a new period at this very moment, off the grid. Its diamonds don't count as spending for events.
bool Shop::RefreshRandomShop(TimeStamp now, RandomShopRecord& shop, const RandomShopRequest& request) {
  Record entry;
  // The first flag that is set decides, so a request with both vFresh and vTicket spends no
  // ticket. Each branch refuses before it touches the record.
  if (request.vFresh) {
    if (!IsPeriodOver(shop.tbTimeSpan, now)) return false;
  } else if (request.vTicket) {
    if (!core().Get<Me>().RemoveItem(RandomShopTicket, 1)) return false;
    entry.Set("ticket", true);
  } else {
    const Number price = GetRandomShopRefreshPrice();
    const std::optional<Spent> spent =
        request.nDiamond == price ? core().Get<Me>().CostMoney(0, price, now) : std::nullopt;
    if (!spent) return false;
    // Raised after the price was read, so this refresh pays by the old count and the next one by
    // the new. Ticket and timed refreshes leave it alone.
    shop.nDailyMoneyRefreshs = FloorToInt(shop.nDailyMoneyRefreshs + 1.0);
    entry = WithSpent(*spent, {{"diamond", price}});
  }
  // A refresh at 14:10 makes the period last until 20:10, and CatchUp then steps on from there.
  // The self-refresh clock isn't touched.
  shop.tbTimeSpan = Zone8Stamp::Of(now);
  entry.Set("dailyMoneyRefreshs", shop.nDailyMoneyRefreshs);
  core().RecordLog("random_shop", std::move(entry));
  return true;
}

}  // namespace perlan::core
