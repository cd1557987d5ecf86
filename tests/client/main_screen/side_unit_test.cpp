#include "client/bestie/two_besties.h"
#include "client/main_screen/windows.h"
#include "client/ui/windows.h"
#include "core/dress/constants.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class ContestSide : public SceneJourney {};

// Beside the contest's stage the panel names the week's theme, and its guide button opens the contest's seven rules,
// each line whole.
TEST_F(ContestSide, TheGuideButtonListsTheContestsSevenRules) {
  Enter();
  ui().ShowMainUi();
  Settle();
  if (!CanTap("BtnDress")) Tap("BtnOpen");
  Tap("BtnDress");
  Arrive();
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), core::DRESS_SCENE);
  Wait({.seconds = 1});
  // The panel beside the stage heads the week's theme over the votes and the week's days.
  EXPECT_EQ(TextOf(UI_LEFTUNIT, "TxtDressTitle"), "新年第一抹红");
  EXPECT_EQ(TextOf(UI_LEFTUNIT, "TxtVote"), "我的票数：0");
  EXPECT_EQ(TextOf(UI_LEFTUNIT, "TxtVoteTime"), "时间：1月5日～1月10日");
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

// Besties who have planted nothing yet read the guide to the tree, four rules each whole; the sun beside the health,
// with no tree to tell of, says nothing.
TEST_F(BestiePair, TheTreesGuideListsItsRulesAndTheSunOfNoTreeSaysNothing) {
  a.host.Wait(2);
  ASSERT_TRUE(a.game().Get<Bestie>().BestieApply({.account = b.account}));
  SettleBoth();
  a.game().Get<Ui>().CloseWindow(UI_MSGBOX);
  b.Tap("BtnMsgNotify");
  SettleBoth();
  TapMail(b, "想与你建立闺蜜关系");
  b.Tap("同意");
  b.Tap("BtnExchange");
  SettleBoth();
  a.game().Get<Ui>().CloseWindow(UI_MSGBOX);
  a.game().Get<Scene>().LoadScene(core::BESTIE_SCENE);
  a.host.Wait(3);
  ASSERT_EQ(a.game().Get<Scene>().GetCurrentScene(), core::BESTIE_SCENE);
  ASSERT_FALSE(a.game().Get<Bestie>().GetBestieTree());

  a.Tap("UI_LEFTUNIT.BtnHealthTips");
  EXPECT_FALSE(IsOpen(a, UI_MSGBOX)) << a.Screen();

  a.Tap("UI_LEFTUNIT.BtnBestieGuide");
  ASSERT_TRUE(IsOpen(a, UI_LESSONRULE));
  EXPECT_EQ(TextOf(a, UI_LESSONRULE, "TxtTitle"), "闺蜜树养育指南");
  EXPECT_THAT(At(a, UI_LESSONRULE, "TbvContent").Cells(),
              testing::ElementsAre("一、闺蜜树有健康值和成长值，照料闺蜜树可以获得闺蜜币，在闺蜜商店里使用。",
                                   "二、健康值初始为80，最高120，每两小时下降1点。健康状态分五种：101至120产出增加20%；"
                                   "61至100正常产出；41至60产出60%；21至40产出30%；0至20没有产出。"
                                   "点击健康值旁的小太阳可以查看当前状态。",
                                   "三、闺蜜树有四个成长阶段，阶段越高加成越多。",
                                   "四、照料小贴士：健康值21至120时可以浇水和松土，健康值超过100时不再增长；"
                                   "健康值21至100时可以修剪；肥料和营养液可以在闺蜜商店购买。"));
}

}  // namespace
}  // namespace perlan::client
