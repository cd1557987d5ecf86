// Selling, buying, making, exchanging and merging.
#include "core/garden/constants.h"
#include "core/garden/garden.h"
#include "core/item/item.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

// Of a flowerpot's row or an item's.
std::optional<GardenShopPrice> ListPriceOf(const auto* row) {
  if (!row || row->no_buy) return std::nullopt;
  return GardenShopPrice{row->price1, row->price2, row->price_garden_money, row->garden_level};
}

}  // namespace

bool Item::c2sSellItem(const ItemStack& sale) {
  const ItemSetting* item = GetItemSetting(sale.id);
  // RemoveItem stands last because it changes the inventory: nothing is taken unless the item may
  // be sold, and no money is paid out unless the removal worked.
  if (!item || !item->sellable || !core().Get<Me>().RemoveItem(sale.id, sale.count)) return false;

  const Number cash = item->sell1 * sale.count;
  const Number diamonds = item->sell2 * sale.count;
  core().Get<Me>().AddMoney1(cash);
  core().Get<Me>().AddMoney2(diamonds);
  core().RecordLog("sell_item", {{"item", sale.id}, {"count", sale.count}, {"money1", cash}, {"money2", diamonds}});
  return true;
}

bool Item::c2sBuyItem(TimeStamp now, const ItemStack& order) {
  return core().Get<Me>().BuyItem(order.id, order.count, now);
}

bool Item::c2sBuyChannelHorn(TimeStamp now, int count) {
  if (core().Get<Me>().GetBaseAttrib().nLevel < CHANNEL_HORN_BUY_LEVEL) return false;
  // The total is worked out for any count; BuyAtPrice turns down 0 or less before it charges.
  return BuyAtPrice({ITEM_ID_CHANNEL_HORN, count}, {.diamonds = CHANNEL_HORN_COST_MONEY2 * count}, now);
}

bool Item::c2sBuyGardenWhisper(TimeStamp now, int count) {
  return BuyAtPrice({ITEM_ID_GARDEN_WHISPER, count}, {.diamonds = GARDEN_WHISPER_COST_MONEY2 * count}, now);
}

bool Item::BuyAtPrice(const ItemStack& order, const Price& price, TimeStamp now) {
  if (order.count <= 0 || !GetItemSetting(order.id)) return false;
  // The last step that can refuse. The count and the item are tested before it, so a refused order
  // costs nothing, and a paid one goes straight on to delivery.
  const std::optional<Spent> spent = PayPrice(core(), price, now);
  if (!spent) return false;

  core().Get<Me>().AddItem(order.id, order.count);
  LogGoodsPurchase(core(), {GoodsKind::Item, order.id}, *spent, {{"count", order.count}});
  return true;
}

bool Item::c2sManufacture(TimeStamp now, int designId) {
  const ItemSetting* design = GetItemSetting(designId);
  if (!design || design->type != ITEM_TYPE_DESIGN_MAP || core().Get<Me>().GetItemCount(designId) < 1) return false;
  if (!design->costume || core().Get<Me>().GetCostumeStatus(*design->costume) || !HasMaterials(design->material))
    return false;
  // Payment comes after the design, the costume and the materials have been checked, and before
  // any of them is used up. If it fails, the player keeps the design and the materials.
  const std::optional<Spent> spent = PayPrice(core(), {design->cost_money1, design->cost_money2}, now);
  if (!spent) return false;

  core().Get<Me>().RemoveItem(designId, 1);
  RemoveMaterials(design->material);
  core().Get<Me>().AddCostume(*design->costume);
  core().RecordLog("manufacture", WithSpent(*spent, {{"design", designId}}));
  return true;
}

bool Item::c2sExchangeItem(const ExchangeOrder& order) {
  const LotteryExchangeGoods* goods = GetExchangeGoods(order.type, order.id);
  return goods && ExchangeForItem(core(), *goods, order.count, goods->cost_item, goods->cost_count);
}

// It merges all that is held, which the rolled items may add to.
bool Item::c2sMergeItem() {
  if (IsOpeningBoxes() || IsCuttingUp()) return false;
  bool merged = false;
  for (const auto& [source, row] : settings_.merges) {
    // Whole batches only: 7 held with a count of 3 make 2 merges, which take 6 and leave 1; with a
    // merge_to_count of 2 they give 4. LoadMerges ensures that the count is above 0 and that no
    // result is itself a source.
    const int merges = core().Get<Me>().GetItemCount(source) / row.count;
    if (merges == 0) continue;
    core().Get<Me>().RemoveItem(source, merges * row.count);
    core().Get<Me>().AddItem(row.merge_to_id, Times(row.merge_to_count, merges));
    core().RecordLog("use_item", UseLog({source, merges * row.count}));
    merged = true;
  }
  return merged;
}

std::optional<GardenShopPrice> Item::GetGardenShopPrice(const GardenPurchase& purchase) const {
  if (purchase.flowerpot) return ListPriceOf(core().Get<Garden>().GetFlowerpotSetting(*purchase.flowerpot));
  // An item needs a row open to buying even when it has an exchange price, so no_buy blocks both.
  const auto listed = purchase.id ? ListPriceOf(GetItemSetting(*purchase.id)) : std::nullopt;
  if (!listed) return std::nullopt;

  const GardenExchangeSetting* exchange = core().Get<Garden>().GetGardenExchangeSetting(*purchase.id);
  if (exchange && exchange->price_garden_money > 0) {
    // The exchange price replaces the listed one completely: the money prices become 0 and the
    // garden level is the exchange's, so the purchase is paid in coins.
    return GardenShopPrice{0, 0, exchange->price_garden_money, exchange->garden_level};
  }
  // An item with no price above 0 is not for sale. A pot is returned earlier without this test,
  // since c2sBuyGardenItem can hand it out on garden level alone.
  return listed->IsInMoney() || listed->price_garden_money > 0 ? listed : std::nullopt;
}

bool Item::c2sBuyGardenItem(TimeStamp now, const GardenPurchase& purchase) {
  const std::optional<int> pot = purchase.flowerpot;
  const int count = purchase.count;
  if (count <= 0 || (pot && core().Get<Me>().GetGardenTub(*pot))) return false;
  const std::optional<GardenShopPrice> price = GetGardenShopPrice(purchase);
  if (!price || core().Get<Me>().GetGardenLevel().level < price->garden_level) return false;

  const Number coins = price->price_garden_money * count;
  std::optional<Spent> spent;
  if (price->IsInMoney()) {
    spent = PayPrice(core(), {price->price1 * count, price->price2 * count}, now);
  } else if (pot) {
    // A pot without a money price comes with the garden's level.
    core().Get<Me>().SetGardenTub(*pot);
    return true;
  } else if (core().Get<Me>().CostGardenCoin(coins)) {
    // An empty record of spending marks the coin payment as done; without it the test below would
    // refuse a purchase already paid for.
    spent = Spent{};
  }
  if (!spent) return false;

  // A pot that gets here was paid for in money and brings fame; one that came with the level has
  // already returned.
  if (pot) {
    core().Get<Me>().SetGardenTub(*pot);
    core().Get<Me>().AddFame(core().Get<Garden>().GetFlowerpotSetting(*pot)->fame);
  } else {
    // An id is certain here, because GetGardenShopPrice gives no price without a pot or an id.
    core().Get<Me>().AddItem(*purchase.id, count);
  }
  core().RecordLog("buy_garden_item", WithSpent(*spent, {{pot ? "flowerpot" : "item", pot ? pot : purchase.id},
                                                         {"count", count},
                                                         {"garden_coin", coins}}));
  return true;
}

}  // namespace perlan::core
