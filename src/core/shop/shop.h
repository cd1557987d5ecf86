// The rules of the costume shops and their sale tickets, of the dye workshop, and of its random shop.
#pragma once

#include "core/group.h"
#include "core/shared/goods.h"
#include "core/shop/protocol.h"
#include "core/shop/record.h"
#include "core/shop/settings.h"

namespace perlan::core {

// A list price at a discount, which counts in whole hundredths.
Number SalePrice(Number price, Number discount);

// Which sale tickets are asked for; what is left out doesn't narrow the list.
struct TicketFilter {
  std::optional<MoneyType> money;
  std::optional<int> item;
  bool owned = false;
  std::optional<Number> betterThan;  // a discount
};

struct DyePicks {
  int all = 0;
  int free = 0;
};

class Shop final : public Rules<Shop> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 8;

  void Register(Sync& sync) override;
  void Init() override;
  // The three save keys: "random_shop", "ranse" and "ransecailiao".
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;
  void OnRanSeLoad(const Saved& saved);
  Value OnRanSeSave() const;
  void OnRanSeCaiLiaoLoad(const Saved& saved);
  Value OnRanSeCaiLiaoSave() const;

  // Costume shops.
  const std::vector<ShopInfo>& GetShopInfo() const { return settings_.shops; }
  const std::map<int, std::vector<int>>& GetShopSetting() const { return settings_.goods; }
  // A store reviewer sees less.
  const std::vector<int>* GetShopSetting(int shopId) const;
  bool CanEnterShop(int /*shopId*/) const { return true; }

  // Sale tickets, in the wardrobe too. That ticket's row for that money, when it also passes the two tests.
  const SaleTicketInfo* GetSaleTicket(MoneyType money, int itemId, bool owned = false,
                                      std::optional<Number> betterThan = {}) const;
  // Every row when the filter names neither a money nor an item; otherwise the rows that pass, in list order.
  std::vector<SaleTicketInfo> GetSaleTicket(const TicketFilter& filter) const;
  // The money that a ticket must be for. Only the shops sell VIP costumes, for paid diamonds.
  static MoneyType GetWardrobeMoneyType(const CostumeSetting& costume);
  static MoneyType GetShopMoneyType(const CostumeSetting& costume);
  // At the VIP discount or the ticket's. Nothing for a ticket that isn't held, is for other money, or is worse.
  std::optional<Price> GetCostumePrice(const CostumeSetting& costume, MoneyType money,
                                       std::optional<int> ticket = {}) const;
  // Level, rank and VIP level.
  bool MeetsShopRequirements(const CostumeSetting& costume) const;
  // For rules that have checked who may buy: pays that price, and hands the costume over with its news.
  bool BuyCostume(const CostumeSetting& costume, MoneyType money, std::optional<int> ticket, TimeStamp now);
  // Gives the fields that the purchase's log entry has for it.
  Record TakeSaleTicket(std::optional<int> ticket);

  // Dye workshop.
  const DyeWorkshopRecord& GetRanSeCaiLiao() const;
  const RanseCailiaoSetting& GetRanseCailiaoSetting() const { return settings_.workshop; }
  const std::vector<DyePowder>& GetDyePowerList() const { return settings_.powders; }
  const DyePowder* GetDyePowerList(int position) const;
  const DyePowder* GetDyePowerListById(int itemId) const;
  static Zone8Stamp GetRanSeVimTimeSpan(TimeStamp now) { return Zone8Stamp::Of(now).Morning(); }
  // Today's picks; the day turns at 00:00 UTC+8.
  DyePicks GetDyePicks(TimeStamp now) const;
  // 0 or less once its time is over; nothing for a bottle without a powder.
  std::optional<Number> GetBottleSecondsLeft(const DyeBottle& bottle, TimeStamp now) const;
  // The costume and its duplicates; none without the costume itself.
  int GetSampleCopies(int costumeId) const;
  const std::map<int, IllutrateSet>& GetIllutrateList() const { return settings_.catalogue; }
  const IllutrateSet* GetIllutrateList(int setId) const;
  bool GetRanSeTujianGetInfo(int setId) const;
  int CountOwned(const IllutrateSet& set) const;

  // Random shop.
  const RandomShopRecord* GetRandomShopInfo() const;
  // Nothing when no ticket was ever held.
  std::optional<int> GetLeftRefreshItemCount() const;
  std::string GetLeftRefreshItemPic() const;
  Number GetRandomShopRefreshPrice() const;
  // Nothing for a slot without a price.
  static std::optional<Price> GetRandomShopPrice(const RandomShopGoods& goods, int bundles);
  Zone8Stamp GetRandomShopTimeSpan(TimeStamp now) const;
  Zone8Stamp GetRandomShopSelfRefreshTimeSpan(TimeStamp now) const;
  // Hours in UTC+8.
  static constexpr std::array<int, 2> GetRandomShopSelfRefreshTime() { return {8, 20}; }

  // The server's draws: the petals of one pick, the powder of a stir, and six new goods.
  int DrawCollectItemCount() const;
  int DrawPowder() const;
  std::vector<RandomShopGoods> GetRandomShopSellItems() const;

 private:
  bool c2sBuyGoods(TimeStamp now, const ShopOrder& order);

  bool c2sRanSeCaiLiao(TimeStamp now, const RanliaoRequest& request);
  bool s2cRanSeCaiLiao(const RanliaoAnswer& answer);
  bool RunWorkshopRequest(TimeStamp now, const RanliaoRequest& request);
  void TurnCounterDay(TimeStamp now);
  bool PickPetals(TimeStamp now);
  bool StirPetals(TimeStamp now);
  bool BuyBottle(TimeStamp now, DyeBottle& bottle);
  bool FillBottle(TimeStamp now, DyeBottle& bottle, int powderId);
  bool FinishBottle(TimeStamp now, DyeBottle& bottle);
  bool EmptyBottle(TimeStamp now, DyeBottle& bottle);
  bool AccelerateBottles(TimeStamp now);
  bool EatVimItems(TimeStamp now, int count);
  bool UsePickTickets(int count);
  bool AdvanceGuide(int shownStep);
  bool IsBottleOver(const DyeBottle& bottle, TimeStamp now) const;
  void TakeWorkshopAnswer(const RanliaoAnswer& answer);

  bool c2sRanSe(TimeStamp now, const DyeOrder& order);
  bool s2cRanSe() { return true; }
  bool c2sRanSeTuJian(const TujianClaim& claim);

  bool c2sRandomShop(TimeStamp now, const RandomShopRequest& request);
  bool s2cRandomShop(const RandomShopAnswer& answer);
  BusyFlag* RandomShopFlag(RandomShopType type);
  bool RunRandomShopRequest(TimeStamp now, const RandomShopRequest& request);
  void GrantSample(int costumeId);
  bool BuyRandomGoods(TimeStamp now, RandomShopRecord& shop, const RandomShopRequest& request);
  bool CanBuyRandomGoods(const RandomShopGoods& goods, int bundles) const;
  bool RefreshRandomShop(TimeStamp now, RandomShopRecord& shop, const RandomShopRequest& request);

  ShopState& state();
  const ShopState& state() const;

  ShopSettings settings_;
};

}  // namespace perlan::core
