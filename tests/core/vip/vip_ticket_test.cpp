#include "core/garden/constants.h"
#include "core/vip/vip.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using VipTicketTest = RulesTest;

// VIP level 3 (1000 recharged) gives one garden order ticket a day: a right of a single ticket is a right.
TEST_F(VipTicketTest, ARightOfOneTicketIsGiven) {
  Login(RichSave(R"({"base": {"recharge": 1000}})"));
  const int held = core.Get<Me>().GetItemCount(GARDEN_ORDER_REFRESH_TICKET);
  EXPECT_TRUE(Act(action::GET_VIP_RIGHT_TICKET, "garden_order_ticket"));
  EXPECT_EQ(core.Get<Me>().GetItemCount(GARDEN_ORDER_REFRESH_TICKET), held + 1);
  EXPECT_FALSE(Act(action::GET_VIP_RIGHT_TICKET, "garden_order_ticket")) << "once a day";
}

// A day's claim holds until the next UTC day begins; a time before the claim, on its day or earlier, gets nothing.
TEST_F(VipTicketTest, AClaimHoldsUntilTheNextDay) {
  Login(RichSave(R"({"base": {"recharge": 1000}})"));
  ASSERT_TRUE(Act(action::GET_VIP_RIGHT_TICKET, "garden_order_ticket"));
  for (const auto& [days, tickets] : {std::pair(-1, 0), {0, 0}, {1, 1}}) {
    const TimeStamp then = Time::AddTime(now, {.days = static_cast<Number>(days)});
    EXPECT_EQ(core.Get<Vip>().CheckVipRightsTicket("garden_order_ticket", then), tickets) << days;
  }
}

}  // namespace
}  // namespace perlan::core
