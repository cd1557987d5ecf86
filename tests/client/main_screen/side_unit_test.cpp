#include "client/main_screen/windows.h"
#include "client/ui/windows.h"
#include "core/dress/constants.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class ContestSide : public SceneJourney {};

// Beside the contest's stage the guide button opens the contest's seven rules, each line whole.
TEST_F(ContestSide, TheGuideButtonListsTheContestsSevenRules) {
  Enter();
  ui().ShowMainUi();
  Settle();
  if (!CanTap("BtnDress")) Tap("BtnOpen");
  Tap("BtnDress");
  Arrive();
  ASSERT_EQ(game().scene.GetCurrentScene(), core::DRESS_SCENE);
  Wait({.seconds = 1});
  Tap("UI_LEFTUNIT.BtnVoteGuide");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "搭配赛介绍");
  EXPECT_THAT(At(UI_LESSONRULE, "TbvContent").Cells(),
              testing::ElementsAre("1. 每周一开启新的搭配主题。", "2. 周一至周六可以上传参赛搭配。",
                                   "3. 周一至周六可以作为评委投票，也可以在好友列表里为好友和关注的玩家投票。",
                                   "4. 更换参赛搭配后，之前获得的票数清零。",
                                   "5. 每天可以投10票，不能重复投给同一位玩家；投满10票可获得装有10个彩虹徽章的礼盒。",
                                   "6. 每周日通过邮件发放奖励，奖励可以在兑换界面兑换。",
                                   "7. 每周日本区得票最多的三套搭配会在搭配赛舞台上展示。"));
}

}  // namespace
}  // namespace perlan::client
