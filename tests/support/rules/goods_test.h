// The fixture of tests that buy and hand over things. Its VIP table is its own, so that prices don't move with the
// sample settings.
#pragma once

#include "core/activity/constants.h"
#include "core/shared/spent.h"
#include "support/rules/rules_test.h"

namespace perlan::core {

class GoodsTest : public RulesTest {
 protected:
  GoodsTest() { SetVipDiscount(0.85); }

  // Each 100 recharged is a level. From level 1 on there are this discount and quick shoots.
  void SetVipDiscount(Number discount) {
    std::string table =
        "vip,recharge,avatar_discounts,unlock_quick_estimate,costume_set,max_buy_energy,max_buy_money1,max_estimate,"
        "max_collect,max_free_collect\n";
    for (int vip = 0; vip <= PLAYER_VIP_MAX; ++vip) {
      table += Text(vip, ",", vip * 100, ",", vip > 0 ? Text(discount, ",1") : ",", ",2,10,4,2,3,2\n");
    }
    files.Override("/common/activity/vip_level.csv", table);
  }

  void LoginVip(int level) { Login(RichSave(Text(R"({"base": {"recharge": )", level * 100, "}}"))); }

  void Give(int itemId, int count = 1) {
    OnBoth([&](Core& side) { ASSERT_TRUE(side.Get<Me>().AddItem(itemId, count)); });
  }

  void Own(const std::vector<int>& costumes) {
    OnBoth([&](Core& side) {
      for (const int id : costumes) side.Get<Me>().AddCostume(id);
    });
  }

  void Wear(const std::vector<int>& outfit) {
    OnBoth([&](Core& side) { ASSERT_TRUE(side.Get<Me>().SetWearing(outfit)); });
  }

  int Held(int itemId) const { return core.Get<Me>().GetItemCount(itemId); }
  bool Owns(int costumeId) const { return core.Get<Me>().GetCostumeStatus(costumeId).has_value(); }

  // What an accepted action took from the three purses; nothing when it was refused.
  template <class Data>
  std::optional<Spent> Pay(Action<Data> action, const std::type_identity_t<Data>& data = {}) {
    const BaseAttrib before = base();
    if (!Act(action, data)) return std::nullopt;
    return Spent{before.nMoney1 - base().nMoney1, before.nMoney2 - base().nMoney2, before.nMoney3 - base().nMoney3};
  }

  static Spent Cash(Number amount) { return {.money1 = amount}; }
  static Spent Bound(Number amount) { return {.money2 = amount}; }

  // What stops the start when a file is given this text.
  std::string ErrorWith(std::string_view path, const std::string& text) {
    const std::optional<std::string> before = files.GetSetting(path);
    files.Override(path, text);
    const std::string error = StartError();
    files.Override(path, before);
    return error;
  }
};

}  // namespace perlan::core
