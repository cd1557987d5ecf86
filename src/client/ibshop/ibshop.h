// The mall and recharging: cash and energy for diamonds, and diamonds by one of four ways to pay.
#pragma once

#include <optional>
#include <string>

#include "client/group.h"

namespace perlan::core {
struct RechargeBill;
}

namespace perlan::client {

struct HttpAnswer;

// Today's purchases of a mall goods against the VIP level's cap.
struct TodayBuyInfo {
  int nNum = 0;
  int nMaxNum = 0;
};

// How a bill is paid, by the edition.
struct PayRoute {
  int route = 4;  // 1 to 3 ask the pay service first; 4 pays on the platform at once
  int channel = 2;
  int package = 2;
};

class IbShop final : public Group {
 public:
  static constexpr int SLOT = 21;
  using Group::Group;

  void Register() override;
  void Init() override { RechargeGoodsId.reset(); }
  void OnEnterGame() override { RechargeGoodsId.reset(); }
  void OnLeaveGame() override { RechargeGoodsId.reset(); }

  bool BuyIbGoods(int goodsId, int amount);
  TodayBuyInfo GetTodayBuyMoney1Info() const;
  TodayBuyInfo GetTodayBuyEnergyInfo() const;
  // Asks for a bill; nothing happens when the rule refuses.
  void Recharge(int goodsId);
  void OnRechargeCallback();

  PayRoute ChooseRoute() const;
  // "钻石60＋5个" and the like.
  std::string ProductText(int goodsId) const;

 private:
  void OnRecharge(const core::RechargeBill& reply);
  void OnPackageList(const std::string& bill, const PayRoute& route, const HttpAnswer& answer);
  void PayOnPlatform(const std::string& bill);

  std::optional<int> RechargeGoodsId;
};

}  // namespace perlan::client
