// A set's reward screen writes the amount of its item only when the set gives more than one of a real item; a set of
// one item writes the money or the fame that it gives beside it.
#include <string>

#include "client/dye/windows.h"
#include "core/shop/shop.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class DyeRewardAmount : public SceneJourney {};

TEST_F(DyeRewardAmount, TheItemsAmountShowsAboveOne) {
  // Cotton cloth is item 1, the lowest id an item has.
  files.Override(
      "/common/dye/costume_illutrate.csv",
      "id,name,image,reward_pic,costume_list,reward_money1,reward_money2,reward_fame,reward_item,reward_count\n"
      "1,棉布四匹,set_1,reward_item,190012,,,,1,4\n"
      "2,棉布一匹,set_2,reward_cash,190012,500,,,1,1\n"
      "3,名气,set_3,reward_fame,190012,,,30,1,1\n");
  Enter();
  const std::pair<int, const char*> cases[] = {{1, "×4"}, {2, "×500"}, {3, "×30"}};
  for (const auto& [id, amount] : cases) {
    const core::IllutrateSet* set = core().Get<core::Shop>().GetIllutrateList(id);
    ASSERT_TRUE(set) << id;
    Open(UI_DYE_REWARD, *set);
    ASSERT_TRUE(IsOpen(UI_DYE_REWARD)) << id;
    EXPECT_EQ(TextOf(UI_DYE_REWARD, "TxtItemCount"), amount) << id;
    Tap("UI_DYE_REWARD.BtnClose");
  }
}

}  // namespace
}  // namespace perlan::client
