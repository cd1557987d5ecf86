#include "client/job/job.h"
#include "client/job/windows.h"
#include "client/main_screen/windows.h"
#include "client/scene/scene.h"
#include "core/job/record.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int ORDER_BUTTON = 26;  // the tag of a job row's order button

class StatusPanelJourney : public Journey {
 protected:
  void Enter() {
    Login(PastGuideSave(R"({"scene": "agent_office", "base": {"energy": 100},
                            "task": {"property": {"job_53": {"week": 2922, "msec": 0}}}})"));
    Wait({.seconds = 5});
  }

  void Book(std::string_view title) {
    Tap("npc/78002");
    Tap("接拍影视剧");
    ASSERT_TRUE(IsOpen(UI_ORDERJOB));
    const std::vector<JobEntry> list = game().job.GetOrderList();
    int row = 0;
    while (row < Count(list) && game().job.GetJobName(list[row].id) != title) ++row;
    ASSERT_LT(row, Count(list));
    Tap(Text("TbvJobList/", row, "/", ORDER_BUTTON));
    Tap("确定");
  }
};

TEST_F(StatusPanelJourney, AJobInItsStudioShowsItsNameAndProgress) {
  Enter();
  Book("夏日汽水广告");
  Tap("pop/0");  // the script on the desk
  Tap("BtnClose");
  const JobRecord* job = core().me.GetCurrentJob();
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
