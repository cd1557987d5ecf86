// The garden shop sells a pot or a garden-coin item from the garden level its row asks: at that level it is bought,
// one level below it is refused, and a refusal takes nothing.
#include "core/item/protocol.h"
#include "support/rules/goods_test.h"

namespace perlan::core {
namespace {

class GardenShopLevelTest : public GoodsTest {
 protected:
  static constexpr int LEVEL_THREE_POT = 4;      // 50 bound diamonds from garden level 3
  static constexpr int LEVEL_FIVE_POT = 5;       // 100 from level 5
  static constexpr int LEVEL_TWO_POT = 3;        // 5000 cash from level 2
  static constexpr int LEVEL_THREE_ITEM = 6204;  // 30 garden coins from level 3

  // A garden of this much experience, and 60 garden coins.
  void LoginWithGarden(int exp) {
    Login(Patched(RichSave(), Record{{"garden", Json(Text(R"({"exp": )", exp, R"(, "money": 60})"))}}));
  }
};

TEST_F(GardenShopLevelTest, AtItsLevelThePotAndTheItemAreSold) {
  LoginWithGarden(300);
  ASSERT_EQ(core.Get<Me>().GetGardenLevel().level, 3);
  EXPECT_FALSE(Act(action::BUY_GARDEN_ITEM, {LEVEL_FIVE_POT, {}, 1}));
  EXPECT_FALSE(core.Get<Me>().GetGardenTub(LEVEL_FIVE_POT));
  for (const int none : {0, -1}) {
    EXPECT_FALSE(Act(action::BUY_GARDEN_ITEM, {LEVEL_THREE_POT, {}, none})) << none;
    EXPECT_FALSE(Act(action::BUY_GARDEN_ITEM, {{}, LEVEL_THREE_ITEM, none})) << none;
  }
  EXPECT_FALSE(core.Get<Me>().GetGardenTub(LEVEL_THREE_POT)) << "no pot for a count of none";
  EXPECT_EQ(Pay(action::BUY_GARDEN_ITEM, {LEVEL_THREE_POT, {}, 1}), Bound(50));
  EXPECT_TRUE(core.Get<Me>().GetGardenTub(LEVEL_THREE_POT));
  EXPECT_EQ(Pay(action::BUY_GARDEN_ITEM, {LEVEL_TWO_POT, {}, 1}), Cash(5000));
  EXPECT_EQ(Pay(action::BUY_GARDEN_ITEM, {{}, LEVEL_THREE_ITEM, 2}), Cash(0));
  EXPECT_EQ(Held(LEVEL_THREE_ITEM), 2);
  EXPECT_EQ(core.Get<Me>().GetGardenCoin(), 0) << "the coins were just enough";
  EXPECT_FALSE(Act(action::BUY_GARDEN_ITEM, {{}, LEVEL_THREE_ITEM, 1}));
}

TEST_F(GardenShopLevelTest, ALevelBelowItsRowTheyAreRefused) {
  LoginWithGarden(299);
  ASSERT_EQ(core.Get<Me>().GetGardenLevel().level, 2);
  EXPECT_FALSE(Act(action::BUY_GARDEN_ITEM, {LEVEL_THREE_POT, {}, 1}));
  EXPECT_FALSE(Act(action::BUY_GARDEN_ITEM, {{}, LEVEL_THREE_ITEM, 2}));
  EXPECT_FALSE(core.Get<Me>().GetGardenTub(LEVEL_THREE_POT));
  EXPECT_EQ(Held(LEVEL_THREE_ITEM), 0);
  EXPECT_EQ(core.Get<Me>().GetGardenCoin(), 60);
  EXPECT_TRUE(Act(action::BUY_GARDEN_ITEM, {LEVEL_TWO_POT, {}, 1}));
}

}  // namespace
}  // namespace perlan::core
