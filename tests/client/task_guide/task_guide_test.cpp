// The guide's refusals at its first step: a task under way with nothing left to do, and one whose open step the
// settings no longer know.
#include "client/task_guide/task_guide.h"
#include "core/me/me.h"
#include "core/task/record.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int PHONE_TASK = 77001;

class GuideRefusals : public Journey {};

TEST_F(GuideRefusals, ATaskWithNoStepToLeadToEndsTheGuide) {
  struct Case {
    std::string sub;  // the task's open steps, as saved
    std::string box;  // what the first step says
  };
  for (const Case& c : {Case{"[]", "没有找到未完成的子任务！"}, Case{R"([{"id": 99}])", ""}}) {
    SCOPED_TRACE(c.sub);
    Login(PastGuideSave(
        Text(R"({"task": {"list": [{"id": )", PHONE_TASK, R"(, "active": true, "sub": )", c.sub, "}]}}")));
    Wait({.seconds = 3});
    ui().CloseOtherWindow();
    ASSERT_TRUE(core().Get<core::Me>().GetTaskInfo(PHONE_TASK));
    EXPECT_FALSE(game().Get<TaskGuide>().StartGuide(PHONE_TASK));
    EXPECT_FALSE(game().Get<TaskGuide>().GetCurGuideTask());
    EXPECT_EQ(BoxText(), c.box);
    EXPECT_THAT(Screen(), Not(HasSubstr("guide_down_arrows")));
  }
}

}  // namespace
}  // namespace perlan::client
