// The rules of the mall: buying cash and energy, asking for a recharge bill, and crediting what was paid.
#pragma once

#include <map>
#include <memory>

#include "core/group.h"
#include "core/ibshop/protocol.h"
#include "core/ibshop/settings.h"

namespace perlan::core {

// An item that an event gives for one recharge.
struct RechargeGift {
  int active_id = 0;
  ItemStack item;
};

struct RechargeResult {
  Number nRecharge = 0;
  Number nMoney2 = 0;
  Number nMoney3 = 0;
  std::optional<int> nItemId;
  std::optional<int> nActiveId;  // the double-recharge event that applies
  std::optional<RechargeGift> tbSingleRechargeReward;
};

class IbShop final : public Rules<IbShop> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 11;

  void Register(Sync& sync) override;
  void Init() override;

  const std::map<int, RechargeGoods>& GetRechargeSetting() const { return rechargeGoods_; }
  const RechargeGoods* GetRechargeSetting(int goodsId) const;
  const std::map<int, IbGoods>& GetIbGoodsSetting() const { return ibGoods_; }
  const IbGoods* GetIbGoodsSetting(int goodsId) const;

  std::optional<RechargeResult> CalcRechargeReward(int goodsId, int amount, TimeStamp now) const;

  // Units bought today, and how many the VIP level allows.
  int GetBoughtToday(int goodsId, TimeStamp now) const;
  int GetDailyLimit(int goodsId) const;
  // A month card that has long to run can't be bought again yet.
  bool CanRenew(const RechargeGoods& goods, TimeStamp now) const;

 private:
  bool c2sBuyIbGoods(TimeStamp now, const IbGoodsOrder& order);
  bool c2sRecharge(TimeStamp now, const RechargeOrder& order);
  bool s2cRecharge(const RechargeBill& reply);
  AsyncDropId s2cPaid(std::shared_ptr<PaidNotice> notice);

  bool Credit(const PaidBill& bill, TimeStamp time, std::vector<ItemStack>& gifts);
  void CountFreeOrder(const PaidBill& bill, TimeStamp time);
  void LogRecharge(const PaidBill& bill, const RechargeResult& result) const;

  std::map<int, RechargeGoods> rechargeGoods_;
  std::map<int, IbGoods> ibGoods_;
};

}  // namespace perlan::core
