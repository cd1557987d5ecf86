#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/task/task.h"
#include "client/task/windows.h"
#include "client/task_guide/task_guide.h"
#include "core/me/me.h"
#include "core/task/record.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int PHONE_TASK = 77001;

class Navigation : public Journey {
 protected:
  void Enter() {
    Login(PastGuideSave());
    Wait({.seconds = 3});
    OnBoth([this](core::Core& side) { side.me.SetTaskProperty("sample_phone_call", game().Now()); });
    ASSERT_TRUE(game().task.StartTask(PHONE_TASK));
    Settle();
  }
  TaskGuide& guide() { return game().task_guide; }
  std::string Here() { return game().scene.GetCurrentScene(); }
};

TEST_F(Navigation, LeadsAcrossTwoCitiesToTheNpc) {
  Enter();
  ASSERT_EQ(Here(), "sh_new_world");
  // The tracker has opened the detail of the task just started; pressing its button again closes it.
  ASSERT_TRUE(IsOpen(UI_TASKINFO));
  Tap("BtnTask1");
  EXPECT_FALSE(IsOpen(UI_TASKINFO));
  Tap("BtnTask1");
  Tap("BtnTaskGuide");
  EXPECT_FALSE(IsOpen(UI_TASKINFO));
  EXPECT_EQ(guide().GetCurGuideTask(), PHONE_TASK);
  EXPECT_EQ(guide().GetGuideNextScene(false), "bj_wangfujing");
  EXPECT_THAT(Screen(), HasSubstr("marks: guide_down_arrows"));
  Tap("机场");
  EXPECT_THAT(Screen(), HasSubstr("北京·王府井 <guide_left_arrows>"));
  Tap("list/2");
  Wait({.seconds = 10});
  ASSERT_EQ(Here(), "bj_wangfujing");

  // The talk has a price.
  Tap("npc/3");
  EXPECT_THAT(Screen(), HasSubstr("想打听消息？这可不便宜。"));
  const Number diamonds = base().nMoney2;
  Tap("请你喝杯咖啡");
  Settle();
  EXPECT_EQ(base().nMoney2, diamonds - 5);
  EXPECT_FALSE(core().me.GetTaskInfo(PHONE_TASK)->FindOpen(1));

  // Navigation goes on with the bubbles back in Shanghai, and says nothing of the change.
  Wait({.seconds = 2});
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(guide().GetCurGuideInfo().nSubTaskId, 2);
  EXPECT_EQ(guide().GetGuideNextScene(false), "sh_new_world");
  guide().StopGuide();
  EXPECT_FALSE(guide().GetCurGuideTask());
  EXPECT_THAT(Screen(), Not(HasSubstr("guide_down_arrows")));
}

TEST_F(Navigation, AKindItCannotLeadToEndsItOnTheFirstStep) {
  Enter();
  OnBoth([this](core::Core& side) { side.me.SetTaskProperty("sample_every_kind", game().Now()); });
  ASSERT_TRUE(game().task.StartTask(77002));
  EXPECT_FALSE(guide().StartGuide(77002));
  EXPECT_EQ(BoxText(), "当前任务尚未开启引导功能，敬请期待！");
  EXPECT_FALSE(guide().GetCurGuideTask());
}

TEST_F(Navigation, AlreadyThereAtTheBubbles) {
  Enter();
  ASSERT_TRUE(game().task.SelectDialogTask(PHONE_TASK, 1, 1));
  Settle();
  ASSERT_TRUE(guide().StartGuide(PHONE_TASK));
  EXPECT_EQ(BoxText(), "点击当前场景中的气泡完成子任务！");
}

TEST_F(Navigation, SwitchedOffInThePreferences) {
  Enter();
  ASSERT_TRUE(guide().StartGuide(PHONE_TASK));
  game().client.GetSystemSetting().task_guide = false;
  Settle();
  EXPECT_FALSE(guide().GetCurGuideTask());
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class Routes : public Journey {
 protected:
  void Line(const std::string& from, const std::string& to, int level = 1, int rank = 1) {
    game().task_guide.addTrafficWay(from, {.scene = to, .req_lv = level, .req_rank = rank}, {1, 0.5, 0.5});
  }
  TaskGuide& graph() { return game().task_guide; }
};

TEST_F(Routes, TenHopsAtMostAndGatesOnTheWay) {
  Login(PastGuideSave());
  for (int i = 0; i < 11; ++i) Line(Text("r", i), Text("r", i + 1));
  EXPECT_EQ(graph().SearchWay("r0", "r10").size(), 11u);
  EXPECT_TRUE(graph().SearchWay("r0", "r11").empty());
  EXPECT_EQ(graph().SearchWay("r3", "r3"), std::vector<std::string>{"r3"});

  Line("g0", "gated", 99);
  Line("gated", "beyond");
  Line("g0", "famous", 1, 99);
  EXPECT_EQ(graph().FindShortfall("gated"), "等级");
  EXPECT_EQ(graph().FindShortfall("famous"), "名望");
  EXPECT_TRUE(graph().SearchWay("g0", "beyond").empty());  // a gated city also blocks the way through it
  EXPECT_EQ(graph().FindCity("gated"), "gated");

  Line("taiwan_1", "r0");
  EXPECT_TRUE(graph().SearchWay("taiwan_1", "r0").empty());
}

}  // namespace
}  // namespace perlan::client
