#include "client/job/job.h"
#include "client/job/windows.h"
#include "client/main_screen/windows.h"
#include "client/scene/scene.h"
#include "core/job/record.h"
#include "support/client/job_journey.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

using StatusPanelJourney = JobJourney;

TEST_F(StatusPanelJourney, AJobInItsStudioShowsItsNameAndProgress) {
  Enter();
  Book("夏日汽水广告");
  Tap("pop/0");  // the script on the desk
  Tap("BtnClose");
  const core::JobRecord* job = core().me.GetCurrentJob();
  ASSERT_TRUE(job && job->tbScript);
  game().scene.LoadScene(game().job.GetJobDesc(job->nJobId)->scene);
  Wait({.seconds = 5});
  ASSERT_TRUE(IsOpen(UI_LEFTBAR));
  EXPECT_EQ(TextOf(UI_LEFTBAR, "TxtJobDesc"), "夏日汽水广告");
  EXPECT_TRUE(At(UI_LEFTBAR, "ImgJobBg").IsVisible());
  EXPECT_FALSE(At(UI_LEFTBAR, "ImgSceneBg").IsVisible());
  EXPECT_EQ(TextOf(UI_LEFTBAR, "PrgJobProgress"), "0") << "read, not yet rehearsed";
  EXPECT_FALSE(At(UI_LEFTBAR, "ImgGuideJob").IsVisible());
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class StatusPanelScenes : public SceneJourney {
 protected:
  std::string Panel(std::string_view control) const { return TextOf(UI_LEFTBAR, control); }
};

// While a home is decorated the panel shows its level by the thresholds of its file, and a level reached says so.
TEST_F(StatusPanelScenes, DecoratingShowsTheLevelAndALevelReachedSaysSo) {
  Enter(PastGuideSave(R"({"home": []})"));
  GoTo("sh_home");
  Tap("npc/4301");
  Tap("现金购买");
  Wait({.seconds = 1});
  Tap("pop/100");
  Wait({.seconds = 1});
  EXPECT_TRUE(At(UI_LEFTBAR, "ImgDecorateBg").IsVisible());
  EXPECT_FALSE(At(UI_LEFTBAR, "ImgSceneBg").IsVisible());
  EXPECT_EQ(Panel("TxtDecorateDesc"), "公寓(朴素)");
  EXPECT_EQ(Panel("PrgDecorateProgress"), "0");
  // The plain sofa brings 20 of the 100 that the next level needs, once picked up.
  Tap("pop/101");
  Tap("list/1");
  Tap("确认");
  Tap("确定");
  Tap("drops");
  Wait({.seconds = 1});
  EXPECT_EQ(Panel("PrgDecorateProgress"), "0.2");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  // The grand one 80 more: 100 reaches 温馨, whose bar starts again.
  Tap("pop/101");
  Tap("list/2");
  Tap("确认");
  Tap("确定");
  Tap("drops");
  Wait({.seconds = 1});
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "装修升级");
  EXPECT_EQ(CloseBox(), "您公寓装修度提升至温馨");
  EXPECT_EQ(Panel("TxtDecorateDesc"), "公寓(温馨)");
  EXPECT_EQ(Panel("PrgDecorateProgress"), "0");
  // Done decorating, the scene's own name comes back.
  Tap("pop/100");
  Wait({.seconds = 1});
  EXPECT_TRUE(At(UI_LEFTBAR, "ImgSceneBg").IsVisible());
  EXPECT_EQ(Panel("TxtSceneDesc"), "公寓");
}

// The private plane's guide covers the screen in Wangfujing from fame rank 9 on, and once its cover is touched it
// flies there and never shows again.
TEST_F(StatusPanelScenes, ThePlanesGuideShowsOnceInWangfujingFromRankNine) {
  // 12,000 fame in all is rank 9.
  Enter(PastGuideSave(R"({"base": {"fame": 11999}})"));
  ASSERT_EQ(base().nRank, 8);
  GoTo("bj_wangfujing");
  EXPECT_FALSE(At(UI_LEFTBAR, "PlaneGuide").IsVisible());
  Logout();
  Login(PastGuideSave(R"({"base": {"fame": 12000}})"));
  Arrive();
  GoTo("bj_wangfujing");
  ASSERT_TRUE(At(UI_LEFTBAR, "PlaneGuide").IsVisible()) << Screen();
  EXPECT_TRUE(At(UI_LEFTBAR, "BtnPlane").IsVisible());
  Tap("UI_LEFTBAR.BtnCover");
  Arrive();
  EXPECT_EQ(game().scene.GetCurrentScene(), "airplane_home");
  EXPECT_TRUE(ui().CheckGuideRecord("airplane_home"));
  GoTo("bj_wangfujing");
  EXPECT_FALSE(At(UI_LEFTBAR, "PlaneGuide").IsVisible());
}

}  // namespace
}  // namespace perlan::client
