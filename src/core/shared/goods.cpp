/*
 * Treats the four kinds of goods alike by switching on the kind and asking the group that keeps
 * it. A purchase elsewhere takes a price, pays it through PayPrice or PayMoney3, and hands the
 * resulting Spent to LogGoodsPurchase beside the grant. Exchange shops read their rows with
 * ShopGoods::Read and trade through ExchangeForItem, which does its own stock check, grant and
 * log. A new kind needs a key in GoodsKey and a case in each switch.
 */
#include "core/shared/goods.h"

#include "core/avatar/avatar.h"
#include "core/baby/baby.h"
#include "core/item/item.h"
#include "core/money_history/money_history.h"
#include "core/news/record.h"
#include "core/rules.h"
#include "core/star/star.h"
#include "core/view.h"

namespace perlan::core {
namespace {

// The first of these kinds that the fields name.
std::optional<Goods> FirstNamed(Fields& io, std::initializer_list<GoodsKind> kinds) {
  // The order of `kinds` decides when a record fills several keys: the first one present wins and
  // the others are not looked at.
  const GoodsKind* kind = FindIf(kinds, [&](GoodsKind each) { return io.Has(GoodsKey(each)); });
  if (!kind) return std::nullopt;
  Goods goods{.kind = *kind};
  io.Required(GoodsKey(*kind), goods.id);
  return goods;
}

// Star costumes come by value and the other two kinds as pointers to a row; this brings them to
// one type, with null becoming nothing.
std::optional<CostumeSetting> CopyOf(const CostumeSetting* row) { return row ? std::optional(*row) : std::nullopt; }

}  // namespace

// The kind is not saved as a field of its own: the key that holds the id stands for it. Writing
// therefore puts out just one key, and reading has to find out which one is there.
void Goods::Describe(Fields& io) {
  if (!io.reading()) return io.Required(GoodsKey(kind), id);
  const auto named =
      FirstNamed(io, {GoodsKind::Costume, GoodsKind::Item, GoodsKind::StarCostume, GoodsKind::BabyCostume});
  io.Check(named.has_value(), "costume_id", "no goods are named");
  *this = *named;
}

std::string_view GoodsKey(GoodsKind kind) {
  // Indexed by the value of the enum, so the keys must stay in the order of GoodsKind.
  constexpr std::array<std::string_view, 4> KEYS{"costume_id", "item_id", "star_costume_id", "baby_costume_id"};
  return KEYS[static_cast<size_t>(kind)];
}

bool GoodsExists(const View& core, Goods goods) {
  if (goods.kind == GoodsKind::Item) return core.Get<Item>().GetItemSetting(goods.id) != nullptr;
  return GetGoodsCostume(core, goods).has_value();
}

// For a costume, having a status at all is enough, whatever the status says. The final return is
// reached just by a value outside the enum.
bool OwnsGoods(const View& core, Goods goods) {
  switch (goods.kind) {
    case GoodsKind::Costume:
      return core.Get<Me>().GetCostumeStatus(goods.id).has_value();
    case GoodsKind::Item:
      return core.Get<Item>().GetItemInfo(goods.id) != nullptr;
    case GoodsKind::StarCostume:
      return core.Get<Me>().GetStarCostumeStatus(goods.id);
    case GoodsKind::BabyCostume:
      return core.Get<Me>().GetBabyCostumeStatus(goods.id);
  }
  return false;
}

std::optional<CostumeSetting> GetGoodsCostume(const View& core, Goods goods) {
  switch (goods.kind) {
    case GoodsKind::Costume:
      return CopyOf(core.Get<Avatar>().GetCostumeSetting(goods.id));
    case GoodsKind::StarCostume:
      return core.Get<Me>().GetStarCostumeSettingInfo(goods.id);
    case GoodsKind::BabyCostume:
      return CopyOf(core.Get<Baby>().GetBabyCostumeSetting(goods.id));
    case GoodsKind::Item:
      break;
  }
  return std::nullopt;
}

// A costume's own-body price replaces price2 and leaves the cash alone: with price1 0, price2 30
// and an own-body price of 20 the result is {0, 20}. Star and child costumes keep price2. Unknown
// goods have no price, which differs from a price of 0.
std::optional<Price> GetGoodsPrice(const View& core, Goods goods) {
  if (goods.kind == GoodsKind::Item) {
    const ItemSetting* item = core.Get<Item>().GetItemSetting(goods.id);
    return item ? std::optional(Price{item->buy1, item->buy2}) : std::nullopt;
  }
  const std::optional<CostumeSetting> costume = GetGoodsCostume(core, goods);
  if (!costume) return std::nullopt;
  const auto ownBodyPrice =
      goods.kind == GoodsKind::Costume ? core.Get<Avatar>().GetOwnBodyPrice(goods.id) : std::nullopt;
  return Price{costume->price1, ownBodyPrice.value_or(costume->price2)};
}

// The booking needs the amounts that CostMoney really took from each purse, so it comes second,
// and a refused payment books nothing.
std::optional<Spent> PayPrice(Core& core, const Price& price, TimeStamp now) {
  const std::optional<Spent> spent = core.Get<Me>().CostMoney(price.cash, price.diamonds, now);
  if (spent) core.Get<MoneyHistory>().UpdateSpendingRecord(*spent, now);
  return spent;
}

// A price of 0 skips the purse but still succeeds and is booked, so nothing returned means that
// the paid diamonds did not suffice.
std::optional<Spent> PayMoney3(Core& core, Number price, TimeStamp now) {
  if (price > 0 && !core.Get<Me>().CostMoney3(price)) return std::nullopt;
  const Spent spent{.money3 = price};
  core.Get<MoneyHistory>().UpdateSpendingRecord(spent, now);
  return spent;
}

bool GrantGoods(Core& core, Goods goods, int count) {
  switch (goods.kind) {
    case GoodsKind::Costume:
      return core.Get<Me>().AddCostume(goods.id);
    case GoodsKind::Item:
      return core.Get<Me>().AddItem(goods.id, count);
    case GoodsKind::StarCostume:
      return core.Get<Me>().AddStarCostume(goods.id);
    case GoodsKind::BabyCostume:
      return core.Get<Baby>().AddBabyCostume(goods.id);
  }
  return false;
}

// The news does not depend on the result of GrantGoods, so callers check ownership beforehand
// where a costume must not be announced twice, as Shop::c2sBuyGoods does.
void GrantGoodsWithNews(Core& core, Goods goods, int count) {
  GrantGoods(core, goods, count);
  if (goods.kind == GoodsKind::Item) return;
  core.Get<Me>().AddCostumeNews(goods.id, NEWS_COSTUME, goods.kind == GoodsKind::BabyCostume,
                                goods.kind == GoodsKind::StarCostume);
}

void LogGoodsPurchase(const Core& core, Goods goods, const Spent& spent, Record more) {
  // Moves `more` away, so it may run just once in a call; each branch below ends with it.
  const auto log = [&](std::string_view event, Record fields) {
    fields.Merge(std::move(more));
    core.RecordLog(event, WithSpent(spent, std::move(fields)));
  };
  // The total is read from the inventory at this moment, so the item must have been granted
  // already for it to be included.
  if (goods.kind == GoodsKind::Item) {
    return log("buy_item", {{"item", goods.id}, {"count", 1}, {"total_count", core.Get<Me>().GetItemCount(goods.id)}});
  }
  if (goods.kind == GoodsKind::Costume) return log("buy_costume", {{"costume", goods.id}});

  const std::optional<CostumeSetting> costume = GetGoodsCostume(core, goods);
  log(goods.kind == GoodsKind::StarCostume ? "unlock_star_costume" : "unlock_baby_costume",
      {{"costume", goods.id}, {"fame", costume ? costume->fame : 0}});
}

Record WithSpent(const Spent& spent, Record fields) {
  fields.Merge({{"money1", spent.money1}, {"money2", spent.money2}, {"money3", spent.money3}});
  return fields;
}

// Stuff and design maps are both items; the difference matters to the shop's pages and to
// IsGoodsExhausted, not to the grant.
Goods ShopGoods::goods() const {
  if (goods_type == ITEM_EXCHANGE_COSTUME) return {GoodsKind::Costume, id};
  return {goods_type == ITEM_EXCHANGE_BABY_COSTUME ? GoodsKind::BabyCostume : GoodsKind::Item, id};
}

ItemType ShopGoods::type() const { return item ? item->type : goods_type; }

// Star costumes are not among the keys looked for. The existence check also covers the item row
// that is dereferenced at the end.
ShopGoods ShopGoods::Read(const Core& core, const Value& cells, const Place& place) {
  Fields io(cells, place);
  const auto named = FirstNamed(io, {GoodsKind::Item, GoodsKind::Costume, GoodsKind::BabyCostume});
  io.Check(named.has_value(), "item_id", "no goods are named");
  io.Check(GoodsExists(core, *named), GoodsKey(named->kind), "no such goods");

  if (named->kind == GoodsKind::Costume) return {ITEM_EXCHANGE_COSTUME, named->id};
  if (named->kind == GoodsKind::BabyCostume) return {ITEM_EXCHANGE_BABY_COSTUME, named->id};
  const ItemSetting* row = core.Get<Item>().GetItemSetting(named->id);
  // Design maps keep a page of their own, and items of every other type go under stuff. The row's
  // real type stays available through type().
  return {row->type == ITEM_TYPE_DESIGN_MAP ? ITEM_TYPE_DESIGN_MAP : ITEM_TYPE_STUFF_ITEM, row->id, row};
}

// A design map is judged by the costume it leads to, not by whether the map was held, and one that
// names no costume never runs out. Other items run out only when unique.
bool IsGoodsExhausted(const View& core, const ShopGoods& goods) {
  if (!goods.item) return OwnsGoods(core, goods.goods());
  if (goods.goods_type == ITEM_TYPE_DESIGN_MAP) {
    return goods.item->costume && core.Get<Me>().GetCostumeStatus(*goods.item->costume);
  }
  return goods.item->unique && OwnsGoods(core, goods.goods());
}

// The stock is compared before anything changes, so a refusal leaves the inventory as it was.
// Whether the goods are still of use is not asked here; that is for the caller, with
// IsGoodsExhausted.
bool ExchangeForItem(Core& core, const ShopGoods& goods, int count, int costItem, int costCount) {
  // Compared as Number because the product can exceed an int: 50000 each for 50000 units is
  // 2500000000, which Times would cut to 2147483647 and so understate the cost.
  if (core.Get<Me>().GetItemCount(costItem) < static_cast<Number>(costCount) * count) return false;

  const int cost = Times(costCount, count);
  core.Get<Me>().RemoveItem(costItem, cost);
  GrantGoods(core, goods.goods(), count);
  core.RecordLog(
      "exchange_item",
      {{"stuff", costItem}, {"count", cost}, {goods.item ? "item_id" : "costume", goods.id}, {"item_count", count}});
  return true;
}

}  // namespace perlan::core
