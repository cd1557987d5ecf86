#include "client/item/item.h"
#include "client/reward/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using GiftBoxes = Journey;

// A gown that the box brings again, where the gown has an exchange, brings its exchange item instead for each box
// after the first: one box gives the gown alone, two the gown and one exchange, three more three exchanges.
TEST_F(GiftBoxes, APotionsCostumeAlreadyHeldBringsItsExchangeForEachBoxAfterTheFirst) {
  files.AppendTo("/common/lottery/exist_exchange.csv", "190017,,1,4\n");
  Login(RichSave(R"({"item": {"inventory": [{"id": 307, "count": 5}]}})"));
  const auto shown = [&] {
    std::vector<std::string> entries;
    for (int n = 0; n < 10 && IsOpen(UI_BONUS); ++n) {
      entries.push_back(TextOf(UI_BONUS, "TxtBonus"));
      Tap("BtnContinue");
    }
    return entries;
  };
  ASSERT_TRUE(game().Get<Item>().UseItem(307, 1));
  Tap("确定");
  EXPECT_EQ(shown(), (std::vector<std::string>{"星愿礼服", "丝绸 ×3"})) << "one box, one gown and no exchange";
  Logout();

  Login(RichSave(R"({"item": {"inventory": [{"id": 307, "count": 5}]}})"));
  ASSERT_TRUE(game().Get<Item>().UseItem(307, 2));
  Tap("确定");
  EXPECT_EQ(shown(), (std::vector<std::string>{"星愿礼服", "棉布 ×4", "丝绸 ×6"}));
  ASSERT_TRUE(game().Get<Item>().UseItem(307, 3));
  Tap("确定");
  EXPECT_EQ(shown(), (std::vector<std::string>{"棉布 ×12", "丝绸 ×9"}));
}

}  // namespace
}  // namespace perlan::client
