#include "core/activity/activity.h"
#include "core/ibshop/ibshop.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

constexpr int SMALL_PACK = 3;  // 60 paid and 5 bound diamonds, and 60 more the first time

class RechargeDoubleTest : public RulesTest {
 protected:
  void Double(Number times) {
    const Value event = Json(
        Text(R"([{"id": 7, "begin_date": "2026-01-01", "end_date": "2026-01-31", "id3_add_times": )", times, "}]"));
    OnBoth([&](Core& side) { ASSERT_TRUE(side.Get<Activity>().UpdateEvent("recharge_double", event)); });
  }
};

// Any multiplier above 0 replaces the bound diamonds and the first-recharge bonus, a multiplier of 1 too.
TEST_F(RechargeDoubleTest, AMultiplierOfOneStillReplacesTheBonus) {
  Login(NewSave());
  ASSERT_EQ(core.Get<IbShop>().CalcRechargeReward(SMALL_PACK, 1, now)->nMoney2, 65);
  Double(1);
  const std::optional<RechargeResult> result = core.Get<IbShop>().CalcRechargeReward(SMALL_PACK, 2, now);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->nMoney2, 120);
  EXPECT_EQ(result->nActiveId, 7);
}

}  // namespace
}  // namespace perlan::core
