// A job's time limit in the agent's list counts whole minutes of sixty seconds, the hours apart.
#include "support/client/job_journey.h"

namespace perlan::client {
namespace {

class OrderTimeLimit : public JobJourney {
 protected:
  // Swaps the limit inside the job's own stage file and leaves the rest as it is. Only the exact
  // text "timeout": 3600 matches, so a file with another value or spacing stays unchanged.
  void Timeout(std::string_view job, int seconds) {
    const std::string path = Text("/common/job/", job, "/stage.json");
    const std::string stage(*files.GetSetting(path));
    files.Override(path, ReplaceAll(stage, R"("timeout": 3600)", Text(R"("timeout": )", seconds)));
  }
};

TEST_F(OrderTimeLimit, AMinuteIsSixtySeconds) {
  constexpr int TIME = 7;
  // 60 seconds gives one minute with no hour part; 5400 is 3600 + 30 * 60, so one hour and thirty
  // minutes.
  const struct {
    const char* job;
    const char* title;
    int seconds;
    const char* shown;
  } cases[] = {{"summer_ad", "夏日汽水广告", 60, "1分钟"}, {"city_lights", "城市之光", 5400, "1小时30分钟"}};
  // Both files are overridden before the login and before the list opens.
  for (const auto& one : cases) Timeout(one.job, one.seconds);
  Login(PastGuideSave(R"({"scene": "agent_office", "base": {"fame": 1000},
      "job": {"history": [{"id": 4, "best_star": 3, "last_star": 3, "total_star": 6, "total_finish": 2,
                           "last_time": {"week": 2922, "msec": 0}},
                          {"id": 2, "best_star": 3, "last_star": 3, "total_star": 3, "total_finish": 1,
                           "last_time": {"week": 2922, "msec": 0}}]}})"));
  Wait({.seconds = 5});
  Tap("npc/78002");
  Tap("接拍影视剧");
  ASSERT_TRUE(IsOpen(UI_ORDERJOB));
  const standin::Control& list = At(UI_ORDERJOB, "TbvJobList");
  for (const auto& one : cases) {
    // A title missing from the order list stops the test here, before its row is read below.
    ASSERT_LT(RowOf(one.title), Count(game().Get<Job>().GetOrderList())) << one.title;
    EXPECT_EQ(list.Layer(RowOf(one.title), TIME).Words(), one.shown) << one.title;
  }
}

}  // namespace
}  // namespace perlan::client
