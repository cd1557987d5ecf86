// What shops and rewards hand out: a costume, an item, a star's costume or a child's. Whether it is owned, what it
// costs, how it is granted and how its purchase is logged.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/codec.h"
#include "base/lists.h"
#include "base/time_stamp.h"
#include "core/item/constants.h"
#include "core/shared/spent.h"

namespace perlan::core {

class Core;
class View;
struct CostumeSetting;
struct ItemSetting;

enum class GoodsKind { Costume, Item, StarCostume, BabyCostume };

struct Goods {
  GoodsKind kind = GoodsKind::Costume;
  int id = 0;

  auto operator<=>(const Goods&) const = default;

  // The first of "costume_id", "item_id", "star_costume_id" and "baby_costume_id"; one must be there. A record that
  // has these among its own fields calls this from its field list.
  void Describe(Fields& io);
};

// "costume_id" and so on.
std::string_view GoodsKey(GoodsKind kind);

struct Price {
  Number cash = 0;
  Number diamonds = 0;

  bool operator==(const Price&) const = default;
};

bool GoodsExists(const View& core, Goods goods);
// An item counts as owned once it was held, even when it is used up.
bool OwnsGoods(const View& core, Goods goods);
// The row of a costume of any kind, with a star's or child's own prices. Nothing for an item or an unknown id.
std::optional<CostumeSetting> GetGoodsCostume(const View& core, Goods goods);
// The list price of one: an item's buy1 and buy2; a costume's price1 and its own-body price or price2.
std::optional<Price> GetGoodsPrice(const View& core, Goods goods);

// Pays, with the cash counting for events, and books the diamonds as spent.
std::optional<Spent> PayPrice(Core& core, const Price& price, TimeStamp now);
// The same from paid diamonds only.
std::optional<Spent> PayMoney3(Core& core, Number price, TimeStamp now);

// Only an item comes `count` times. False when nothing new was gained.
bool GrantGoods(Core& core, Goods goods, int count = 1);
// A costume of any kind also makes its news, or gives its fame.
void GrantGoodsWithNews(Core& core, Goods goods, int count = 1);

// After the grant: "buy_costume", "buy_item" (count 1 unless `more` has one), "unlock_star_costume" or
// "unlock_baby_costume", with the fields of that kind, the three amounts and `more`.
void LogGoodsPurchase(const Core& core, Goods goods, const Spent& spent, Record more = {});
// "money1", "money2" and "money3" beside the other fields of a log entry.
Record WithSpent(const Spent& spent, Record fields);

// The goods of an exchange shop. Each shop derives its row from this and adds its prices.
struct ShopGoods {
  ItemType goods_type = ITEM_TYPE_STUFF_ITEM;  // stuff, design map, costume or child's costume
  int id = 0;
  const ItemSetting* item = nullptr;  // null for a costume

  Goods goods() const;
  // The item's own type, or else the goods type.
  ItemType type() const;

  // From the first of "item_id", "costume_id" and "baby_costume_id" of a settings row; the goods must exist.
  static ShopGoods Read(const Core& core, const Value& cells, const Place& place);
};

// Whether the player has no use for it: a costume that is owned, a design map whose costume is, or a unique item that
// was held before.
bool IsGoodsExhausted(const View& core, const ShopGoods& goods);

// A shop's pages by goods type, in file order, and its rows by goods type and id.
template <class Row>
using GoodsLists = std::map<ItemType, std::vector<Row>>;
template <class Row>
using GoodsLookup = std::map<std::pair<ItemType, int>, Row>;

template <class Row>
GoodsLists<Row> EmptyGoodsLists() {
  return {{ITEM_TYPE_STUFF_ITEM, {}}, {ITEM_TYPE_DESIGN_MAP, {}}, {ITEM_EXCHANGE_COSTUME, {}}};
}

// The data of every exchange shop's action.
struct ExchangeOrder {
  ItemType type = ITEM_TYPE_STUFF_ITEM;  // the goods type
  int id = 0;
  int count = 1;

  std::pair<ItemType, int> key() const { return {type, id}; }

  void Describe(auto& io) {
    io.Required("type", type);
    io.Required("id", id);
    io.Required("count", count);
    io.Check(count >= 1, "count", "below 1");
  }
};

// Takes so many of an item for each unit ordered, grants the goods and logs "exchange_item". False when short.
bool ExchangeForItem(Core& core, const ShopGoods& goods, int count, int costItem, int costCount);

// A product of counts that stops at the limit of `int`.
inline int Times(int each, int count) { return FloorToInt(static_cast<Number>(each) * count); }

}  // namespace perlan::core
