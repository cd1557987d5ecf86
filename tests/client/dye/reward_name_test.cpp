// A set's reward screen names the costume last touched in its grid, and nothing before a touch: the opening blanks the
// label whatever the layout writes in it.
#include "client/dye/windows.h"
#include "core/shop/shop.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class DyeRewardName : public SceneJourney {};

TEST_F(DyeRewardName, TheNameIsBlankUntilACostumeIsTouched) {
  files.Override("/client/ui/dye_reward.json",
                 R"(["AvtMiddle", "GrdWearing", "TxtName 名称", "TxtCount", "ImgReward", "TxtItemCount",
                     "BtnInfo 详情", "BtnFunc 领奖", "BtnClose 关闭"])");
  Enter();
  const core::IllutrateSet* set = core().Get<core::Shop>().GetIllutrateList(2);
  ASSERT_TRUE(set);
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    Open(UI_DYE_REWARD, *set);
    ASSERT_TRUE(IsOpen(UI_DYE_REWARD));
    EXPECT_EQ(TextOf(UI_DYE_REWARD, "TxtName"), "");
    Tap("GrdWearing/0");
    EXPECT_EQ(TextOf(UI_DYE_REWARD, "TxtName"), "绯红纱裙");
    Tap("UI_DYE_REWARD.BtnClose");
    ASSERT_FALSE(IsOpen(UI_DYE_REWARD));
  }
}

}  // namespace
}  // namespace perlan::client
