// The rules of items: the inventory, selling, buying, using, making, exchanging, boxes and coupons.
// Items are given and taken through AddItem and RemoveItem of Me.
#pragma once

#include <span>
#include <string_view>

#include "core/group.h"
#include "core/item/protocol.h"
#include "core/item/record.h"
#include "core/item/settings.h"

namespace perlan::core {

struct UsableCoupons {
  std::set<int> items;
  std::set<MoneyType> moneyTypes;  // that any of them supports
};

struct CouponPrice {
  Number price = 0;
  Number discount = 10;  // in tenths
  bool outOfDate = false;
};

// What the garden shop asks for one flowerpot or item. Cash and diamonds go before garden coin.
struct GardenShopPrice {
  Number price1 = 0;
  Number price2 = 0;
  Number price_garden_money = 0;
  int garden_level = 0;

  bool IsInMoney() const { return price1 > 0 || price2 > 0; }
};

class Item final : public Rules<Item> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 31;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::map<int, ItemSetting>& GetItemSetting() const { return settings_.items; }
  const ItemSetting* GetItemSetting(int itemId) const;
  // In the order of their ids.
  std::span<const ItemSetting* const> GetItemSettingByType(ItemType type) const;
  const ItemSetting* GetQuickCardItemSetting(int quickType) const;
  const std::map<int, std::map<int, int>>& GetRandomSureCountSetting() const { return settings_.sureCounts; }
  const std::map<int, int>* GetRandomSureCountSetting(int boxId) const;
  const std::map<int, GoodsLists<LotteryExchangeGoods>>& GetExchangeItemSetting() const {
    return settings_.exchangeLists;
  }
  const GoodsLists<LotteryExchangeGoods>* GetExchangeItemSetting(int lotteryType) const;
  // At the price that the exchange takes.
  const LotteryExchangeGoods* GetExchangeGoods(ItemType kind, int id) const;
  std::span<const CostumeSplitRow> GetSplitCostumeItemSetting(int spliteType, int level, int valueType) const;
  const std::map<int, ItemMergeRow>& GetMergeItemSetting() const { return settings_.merges; }
  const ItemMergeRow* GetMergeItemSetting(int itemId) const;
  const std::map<int, DyeScheme>& GetRanseCostumeList() const { return settings_.dyeSchemes; }
  const DyeScheme* GetRanseCostumeList(int costumeId) const;
  // The items that stand for a costume, in file order; and the one that counts, which is the last.
  std::span<const int> GetDuplicateItems(int costumeId) const;
  const ItemSetting* GetRanseCostume2ItemList(int costumeId) const;
  const std::map<int, DyeRecipe>& GetRanseCaiLiaoList() const { return settings_.dyeRecipes; }
  const DyeRecipe* GetRanseCaiLiaoList(int costumeId) const;

  const std::vector<InventoryEntry>& GetInventory() const;
  // Null for an item never held.
  const InventoryEntry* GetItemInfo(int itemId) const;
  const ItemUseRecord* GetItemUseHis(int itemId) const;
  int GetUsesToday(int itemId, TimeStamp now) const;
  static std::optional<int> GetDailyUseLimit(const ItemSetting& portion);
  // Apart from holding them.
  bool CanUse(const ItemSetting& item, int count, TimeStamp now) const;
  // Pays, books the spending, adds the items and logs the purchase.
  bool BuyAtPrice(const ItemStack& order, const Price& price, TimeStamp now);
  // Whether an opening of boxes, or a cut-up of duplicates, still waits for the server's roll. The server adds what it
  // rolled as it answers and the phone as the answer arrives, so a request whose verdict or outcome hangs on those
  // items waits meanwhile.
  bool IsOpeningBoxes() const;
  bool IsCuttingUp() const;
  // An item named twice must be held for both.
  bool HasMaterials(std::span<const ItemStack> materials) const;
  void RemoveMaterials(std::span<const ItemStack> materials);

  // Nothing for what the garden shop doesn't sell.
  std::optional<GardenShopPrice> GetGardenShopPrice(const GardenPurchase& purchase) const;

  // The held coupons that serve an event type at that time and, when one is asked, support that kind of money.
  UsableCoupons GetActivityDiscountItem(std::string_view eventType, TimeStamp now,
                                        std::optional<MoneyType> money = {}) const;
  // The row of one of those, else null. A price may be lowered only when this very row `Supports` its money.
  const ItemSetting* GetUsableCoupon(std::string_view eventType, TimeStamp now, int itemId) const;
  // Lowers the price also when the coupon is out of date. Without a coupon the price stays.
  CouponPrice GetRealPriceUseDiscount(Number price, std::optional<int> couponId,
                                      std::optional<TimeStamp> now = {}) const;

 private:
  bool c2sSellItem(const ItemStack& sale);
  bool c2sBuyItem(TimeStamp now, const ItemStack& order);
  bool c2sUseItem(TimeStamp now, const ItemUse& use);
  bool c2sManufacture(TimeStamp now, int designId);
  bool c2sExchangeItem(const ExchangeOrder& order);
  bool c2sMergeItem();
  bool c2sBuyChannelHorn(TimeStamp now, int count);
  bool c2sBuyGardenWhisper(TimeStamp now, int count);
  bool c2sBuyGardenItem(TimeStamp now, const GardenPurchase& purchase);
  bool c2sOpenRandomBox(const ItemUse& use);
  bool c2sSplitCostumeItem(const ItemUse& use);
  bool s2cOpenRandomBox(const RandomBoxReward& reward);
  bool s2cSplitCostumeItem(const std::vector<ItemStack>& pieces);

  Record UseLog(const ItemStack& used) const;
  void CountUse(const ItemSetting& portion, TimeStamp now);
  void GrantPortion(const ItemSetting& portion, int count, TimeStamp now);
  void GrantRewardCostume(GoodsKind kind, std::optional<int> costumeId, int count);
  void StartPortionEffects(const ItemSetting& portion, TimeStamp now);
  bool SendForRoll(std::optional<PendingItemRequest>& pending, const ItemUse& use);
  void CountGuarantees(const PendingItemRequest& boxes, const std::vector<int>& given);
  void LogOpening(const PendingItemRequest& boxes, const RandomBoxReward& reward) const;

  ItemState& state();
  const ItemState& state() const;

  ItemSettings settings_;
};

}  // namespace perlan::core
