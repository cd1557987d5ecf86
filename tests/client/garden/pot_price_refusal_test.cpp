/*
 * Tries to buy the only priced pot with money1 to money3 at zero, once per currency, and checks
 * the message, the requests sent and the tub.
 */
#include "client/garden/windows.h"
#include "client/ui/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Even a pot that costs one cash or one diamond is refused to a player without it, before any question.
class PotPriceRefusal : public Journey, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(PotPriceRefusal, APotOfOneIsRefusedToAPlayerWithNone) {
  const auto& [prices, refusal] = GetParam();
  // The parameter fills both price cells and the comma between them: "1," makes the row end in
  // 1,,,2,50, so price1 is 1 and price2 stays empty.
  files.Override("/common/garden/flowerpot.csv", Text("pos,name,price1,price2,price_garden_money,garden_level,fame\n"
                                                      "1,一号花盆,,,,,\n"
                                                      "2,二号花盆,,,,,\n"
                                                      "3,三号花盆,",
                                                      prices, ",,2,50\n"));
  Login(PastGuideSave(R"({"garden": {"exp": 900}, "base": {"money1": 0, "money2": 0, "money3": 0}})"));
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  Settle();
  Open(UI_GARDEN_SHOP, {.nPage = 2});
  // Cells count from zero, so cell 2 is the third row, pos 3.
  Tap("GrdPot/2");
  EXPECT_EQ(BoxText(), refusal);
  // The client refuses by itself, without sending the purchase to the server.
  EXPECT_TRUE(Sent("buy_garden_item").empty());
  EXPECT_FALSE(core().Get<core::Me>().GetGardenTub(3));
}

INSTANTIATE_TEST_SUITE_P(GardenShop, PotPriceRefusal,
                         testing::Values(std::pair{"1,", "您的现金不足，无法完成本次支付！"},
                                         std::pair{",1", "您的钻石不足，无法完成本次支付！"}));

}  // namespace
}  // namespace perlan::client
