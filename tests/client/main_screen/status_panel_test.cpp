#include "client/job/job.h"
#include "client/job/windows.h"
#include "client/main_screen/windows.h"
#include "client/scene/scene.h"
#include "core/job/record.h"
#include "support/client/job_journey.h"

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
