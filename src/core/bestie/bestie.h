// The rules of besties. The relation, the tree, the home and the album belong to the pair and are the server's, so a
// rule here does the player's side only: it pays and waits, and the answer's async drop books the payment or undoes it.
#pragma once

#include <span>

#include "core/bestie/protocol.h"
#include "core/bestie/record.h"
#include "core/bestie/settings.h"
#include "core/group.h"
#include "core/shared/level_progress.h"

namespace perlan::core {

struct BestiePhotoCount {
  int usable = 0;  // free or bought
  int open = 0;    // at the tree's level
};

class Bestie final : public Rules<Bestie> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 43;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const GoodsLists<BestieGoods>& GetExchangeSetting() const { return settings_.pages; }
  std::span<const BestieGoods> GetExchangeSetting(ItemType page) const;
  const BestieGoods* GetExchangeItemSetting(ItemType type, int id) const;
  // The pieces of a limited goods bought today.
  int GetDailyBuyCount(const BestieGoods& goods, TimeStamp now) const;

  std::span<const BestieCareSetting> GetCareTreeSetting(BestieCareType type) const;
  // The row that uses up the item or, without an item, the type's only row.
  const BestieCareSetting* GetCareTreeSetting(BestieCareType type, std::optional<int> itemId) const;

  std::optional<Number> GetMaxExp(int level) const;
  LevelProgress GetLevelByExp(Number exp) const;
  static const BestieTreeStage& GetTreeLevelSetting(int level);
  // The other account of the pair.
  static std::optional<std::string> GetBestieAccount(std::string_view account, const BestieRecord* pair);
  // -1 without a tree.
  static Number GetBestieHealthPoint(const BestieRecord* pair, TimeStamp now);
  static const BestieHealthLevel* GetBestieHealthLevelSetting(Number health);
  // The price of the next rename after so many; null when there can't be another.
  static const BestieRenameCost* GetChangeNamePrice(int renames);
  static const BestieRenameCost* GetChangeNamePrice(const BestieRecord* pair);

  const std::vector<BestiePhotoBgSetting>& GetBestiePhotoBgSetting() const { return settings_.backgrounds; }
  const BestiePhotoBgSetting* GetBestiePhotoBgSetting(int id) const;
  // The row that holds at a tree level, and the row that first brings a slot.
  static const BestiePhotoSlots* GetBestiePhotoSetting(int level);
  static const BestiePhotoSlots* GetBestiePhotoSlotSetting(int pos);
  std::optional<BestiePhotoCount> GetBestiePhotoCount(const BestieRecord& pair) const;

 private:
  using Slot = std::optional<PendingStep> BestieState::*;

  bool c2sQueryBestieList();
  bool s2cQueryBestieList();
  bool c2sQueryBestieInfo();
  bool s2cQueryBestieInfo(const BestieNews& news);
  bool c2sBestieApply(TimeStamp now, const BestieApplication& application);
  AsyncDropId s2cBestieApply(const BestieAnswer& answer);
  bool c2sBestieBuild(TimeStamp now, const BestieAcceptance& acceptance);
  AsyncDropId s2cBestieBuild(const BestieAnswer& answer);
  bool c2sDelBestie(TimeStamp now, const BestieSeparation& separation);
  AsyncDropId s2cDelBestie(const BestieSeparationAnswer& answer);

  bool c2sBestiePlant();
  bool s2cBestiePlant();
  bool c2sBestieCareTree(TimeStamp now, const BestieCare& care);
  AsyncDropId s2cBestieCareTree(const BestieCareAnswer& answer);
  bool DoneCare(const BestieAnswer& answer, Number times);
  bool c2sBestieChangeName(TimeStamp now, const BestieTreeName& request);
  AsyncDropId s2cBestieChangeName(const BestieAnswer& answer);

  bool c2sBestieExchange(TimeStamp now, const BestiePurchase& order);
  AsyncDropId s2cBestieExchange(const BestiePurchaseAnswer& answer);
  bool MayBuy(const BestieGoods& goods, const BestiePurchase& order, TimeStamp now) const;
  bool DonePurchase(const BestieAnswer& answer, const std::optional<std::string>& receiver);
  void CountPurchase(const BestieGoods& goods, int count, TimeStamp now);

  bool c2sBuyBestiePhotoPos(TimeStamp now, const BestieSlot& slot);
  AsyncDropId s2cBuyBestiePhotoPos(const BestieAnswer& answer);
  bool c2sBuyBestiePhotoBg(TimeStamp now, const BestieBackground& background);
  AsyncDropId s2cBuyBestiePhotoBg(const BestieAnswer& answer);

  // Takes the money and the items, or nothing.
  std::optional<PendingStep> Pay(TimeStamp now, const Price& price, std::optional<ItemStack> items, Record log);
  // Pays diamonds for a step of which none is waiting.
  bool Begin(Slot slot, TimeStamp now, Number diamonds, Record log, std::optional<ItemStack> items = {});
  // On success books the spending and logs the event, otherwise gives everything back.
  void Settle(const PendingStep& step, const BestieAnswer& answer, std::string_view event);
  // False when no such step is waiting.
  bool Finish(Slot slot, const BestieAnswer& answer, std::string_view event);
  AsyncDropId FinishOnPick(std::string_view key, Slot slot, const BestieAnswer& answer, std::string_view event);

  BestieState& state();
  const BestieState& state() const;

  BestieSettings settings_;
};

}  // namespace perlan::core
