#include "client/task/task.h"
#include "client/task/windows.h"
#include "client/task_guide/task_guide.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int PHONE_TASK = 77001;
constexpr char HIDDEN[] =
    "?????"
    "(完成前面的子任务才能显示)";

class TaskDetail : public Journey {
 protected:
  void Enter() {
    Login(PastGuideSave());
    Wait({.seconds = 3});
    OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_phone_call", game().Now()); });
    ASSERT_TRUE(game().Get<Task>().StartTask(PHONE_TASK));
  }
  void OpenDetail(std::optional<int> slot = {}) {
    Open(UI_TASKINFO,
         {.nIndex = slot, .nTaskId = PHONE_TASK, .fnCallback = [this](bool taken) { results.push_back(taken); }});
  }
  std::vector<bool> results;
};

// On a screen at least twice as wide as high the tracker stands 0.03 in from the left edge, and so does the detail
// that opens beside one of its slots, halfway down; on another they stand at the edge itself.
TEST_F(TaskDetail, OnAWideScreenTheTrackerAndTheDetailStandInFromTheEdge) {
  Enter();
  const struct {
    host::Size resolution;
    Number x;
  } screens[] = {{{1136, 640}, 0}, {{1999, 1000}, 0}, {{2000, 1000}, 0.03}, {{2436, 1125}, 0.03}};
  for (const auto& [resolution, x] : screens) {
    SCOPED_TRACE(Text(resolution.width, "x", resolution.height));
    host.windows.SetResolution(resolution);
    ui().CloseWindow(UI_TASKNAVIGATE);
    Open(UI_TASKNAVIGATE);
    ASSERT_TRUE(IsOpen(UI_TASKNAVIGATE));
    EXPECT_EQ(At(UI_TASKNAVIGATE, "").GetPosition(), (host::Point{x, 0}));
    OpenDetail(1);
    ASSERT_TRUE(IsOpen(UI_TASKINFO));
    EXPECT_EQ(At(UI_TASKINFO, "").GetPosition(), (host::Point{x, 0.5}));
    EXPECT_EQ(At(UI_TASKINFO, "").anchor(), (host::Point{0, 0.5})) << "by its left middle";
    ui().CloseWindow(UI_TASKINFO);
    Settle();
  }
}

// What the player reads: the mark of a done sub-task stands right below its line.
TEST_F(TaskDetail, TheScreenMarksADoneSubTaskBelowItsLine) {
  Enter();
  OpenDetail(1);
  EXPECT_THAT(Screen(), HasSubstr("  去王府井找店员小艾了解情况\n  ?????"));
  ASSERT_TRUE(game().Get<Task>().SelectDialogTask(PHONE_TASK, 1, 1));
  Settle();
  EXPECT_THAT(Screen(), HasSubstr("  去王府井找店员小艾了解情况\n  <✓>\n  收拾房间(0/3)\n"));
}

TEST_F(TaskDetail, HidesWhatLiesAheadAndOffersNavigation) {
  Enter();
  OpenDetail(1);
  EXPECT_TRUE(ui().IsExclusiveWindowShowed());
  EXPECT_EQ(TextOf(UI_TASKINFO, "TxtTitle"), "(主线)一通电话");
  EXPECT_EQ(At(UI_TASKINFO, "TxtTitle").Runs(), (std::vector<host::TextRun>{{"(主线)", "#F15D84"}, {"一通电话"}}));
  EXPECT_EQ(TextOf(UI_TASKINFO, "TxtSubTask1"), "去王府井找店员小艾了解情况");
  // The place stands out in its colour.
  EXPECT_EQ(At(UI_TASKINFO, "TxtSubTask1").Runs(),
            (std::vector<host::TextRun>{{"去"}, {"王府井", "#F456A4"}, {"找店员小艾了解情况"}}));
  EXPECT_EQ(TextOf(UI_TASKINFO, "TxtSubTask2"), HIDDEN);
  EXPECT_EQ(TextOf(UI_TASKINFO, "TxtSubTask3"), HIDDEN);
  EXPECT_FALSE(At(UI_TASKINFO, "ImgCheckBox1").IsVisible());
  EXPECT_EQ(TextOf(UI_TASKINFO, "TxtReward1"), "30");
  EXPECT_EQ(TextOf(UI_TASKINFO, "TxtReward2"), "100");
  EXPECT_FALSE(At(UI_TASKINFO, "ImgReward3").IsVisible());
  EXPECT_FALSE(At(UI_TASKINFO, "BtnTakeReward").IsVisible());
  ASSERT_TRUE(At(UI_TASKINFO, "BtnTaskGuide").IsVisible());

  // The sub-task done while the detail shows gets its mark, and the next line comes to light.
  ASSERT_TRUE(game().Get<Task>().SelectDialogTask(PHONE_TASK, 1, 1));
  Settle();
  EXPECT_TRUE(At(UI_TASKINFO, "ImgCheckBox1").IsVisible());
  EXPECT_EQ(TextOf(UI_TASKINFO, "TxtSubTask2"), "收拾房间(0/3)");

  Tap("BtnTaskGuide");
  EXPECT_FALSE(IsOpen(UI_TASKINFO));
  EXPECT_FALSE(ui().IsExclusiveWindowShowed());
  EXPECT_EQ(game().Get<TaskGuide>().GetCurGuideTask(), PHONE_TASK);
  EXPECT_EQ(results, std::vector<bool>{false});
  OpenDetail();
  EXPECT_TRUE(At(UI_TASKINFO, "BtnCancelTaskGuide").IsVisible());
  Tap("BtnCancelTaskGuide");
  EXPECT_FALSE(game().Get<TaskGuide>().GetCurGuideTask());
  EXPECT_TRUE(At(UI_TASKINFO, "BtnTaskGuide").IsVisible());
  EXPECT_FALSE(At(UI_TASKINFO, "BtnCancelTaskGuide").IsVisible());
  Tap("BtnClose");
  // The dinner's hint flickers only at its own guide step, and this player is past the guide.
  Open(UI_TASKINFO, {.nTaskId = 100003, .fnCallback = [](bool) {}});
  EXPECT_FALSE(At(UI_TASKINFO, "ImgGuideFlicker3").IsVisible());
}

// The category of a task stands before its title in its own colour, and the tracker shows it by its icon.
TEST_F(TaskDetail, EachCategoryHasItsLabelAndIcon) {
  struct Category {
    int task;
    std::string label;
    std::string colour;
    std::string icon;
  };
  const Category categories[] = {
      {201, "(每日)", "#FFF710", "image/ui/task/task_meiri_icon"},
      {1, "(主线)", "#F15D84", "image/ui/task/task_zhuxian_icon"},
      {4, "(支线)", "#34E7D8", "image/ui/task/task_zhixian_icon"},
  };
  Login(PastGuideSave());
  Wait({.seconds = 3});
  for (const Category& category : categories) {
    EXPECT_EQ(game().Get<Task>().GetTaskTypeImg(category.task), category.icon) << category.task;
    Open(UI_TASKINFO, {.nTaskId = category.task, .fnCallback = [](bool) {}});
    const std::vector<host::TextRun> runs = At(UI_TASKINFO, "TxtTitle").Runs();
    ASSERT_EQ(runs.size(), 2u) << category.task;
    EXPECT_EQ(runs[0], (host::TextRun{category.label, category.colour})) << category.task;
    ui().CloseWindow(UI_TASKINFO);
  }
  EXPECT_EQ(game().Get<Task>().GetTaskTypeImg(999999), std::nullopt);
}

// Beside the tracker's button it was opened from, frame and arrow alike; opened from elsewhere, without the arrow.
TEST_F(TaskDetail, StandsBesideTheTrackerButtonItWasOpenedFrom) {
  Enter();
  const std::pair<Number, Number> places[] = {{516, 578}, {436, 478}, {356, 378}, {276, 278}};
  for (int slot = 1; slot <= 4; ++slot) {
    OpenDetail(slot);
    const auto [frame, arrow] = places[slot - 1];
    EXPECT_EQ(At(UI_TASKINFO, "ImgFrame").GetPosition(), (host::Point{410.0 / 1024, frame / 768})) << slot;
    EXPECT_EQ(At(UI_TASKINFO, "ImgArrow").GetPosition(), (host::Point{86.0 / 1024, arrow / 768})) << slot;
    EXPECT_TRUE(At(UI_TASKINFO, "ImgArrow").IsVisible()) << slot;
    Tap("BtnClose");
  }
  OpenDetail();
  EXPECT_FALSE(At(UI_TASKINFO, "ImgArrow").IsVisible());
  Tap("BtnClose");
  // Past the guide no hint comes up beside the tracker.
  OpenDetail(1);
  Wait({.seconds = 3});
  EXPECT_FALSE(At(UI_TASKINFO, "ImgGuideFlicker1").IsVisible());
  EXPECT_FALSE(At(UI_TASKINFO, "ImgGuideFlicker2").IsVisible());
  Tap("BtnClose");
  // A task that no setting describes has no detail.
  Open(UI_TASKINFO, {.nTaskId = 99999, .fnCallback = [](bool) {}});
  EXPECT_FALSE(IsOpen(UI_TASKINFO));
}

// In the guide a woman's detail points the way: at step 3, opened from the tracker, it says to set out two seconds on;
// at step 9 it flickers over the reward; at step 12 the dinner's detail flickers over its button, and no other's.
TEST_F(TaskDetail, TheGuidesHintsComeAtTheirOwnSteps) {
  constexpr int DINNER = 100003;
  const struct {
    int sex;
    int step;
    std::optional<int> slot;
    int task;
    bool setOut, reward, dinner;
  } cases[] = {
      {1, 3, 1, PHONE_TASK, true, false, false},
      {1, 3, std::nullopt, PHONE_TASK, false, false, false},
      {2, 3, 1, PHONE_TASK, false, false, false},
      {1, 4, 1, PHONE_TASK, false, false, false},
      {1, 9, std::nullopt, PHONE_TASK, false, true, false},
      {1, 12, std::nullopt, DINNER, false, false, true},
      {1, 12, std::nullopt, PHONE_TASK, false, false, false},
      {1, 11, std::nullopt, DINNER, false, false, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(
        Text("sex ", each.sex, ", step ", each.step, ", task ", each.task, each.slot ? " from the tracker" : ""));
    Login(PastGuideSave(Text(R"({"sex": )", each.sex, R"(, "guide": {"status": )", each.step, "}}")));
    // Some steps move on as the game starts: the detail is opened at the step itself.
    const int step = each.step;
    OnBoth([step](core::Core& core) { core.Get<core::Me>().SetGuideInfo(step); });
    Open(UI_TASKINFO, {.nIndex = each.slot, .nTaskId = each.task, .fnCallback = [](bool) {}});
    ASSERT_TRUE(IsOpen(UI_TASKINFO));
    host.Wait(1.9);
    EXPECT_FALSE(At(UI_TASKINFO, "ImgGuideFlicker1").IsVisible());
    EXPECT_FALSE(At(UI_TASKINFO, "ImgGuideFlicker2").IsVisible());
    host.Wait(0.2);
    EXPECT_EQ(At(UI_TASKINFO, "ImgGuideFlicker1").IsVisible(), each.setOut);
    EXPECT_EQ(TextOf(UI_TASKINFO, "TxtGuideTip1"), each.setOut ? "准备好就出发吧！" : "");
    EXPECT_EQ(At(UI_TASKINFO, "ImgGuideFlicker2").IsVisible(), each.reward);
    EXPECT_EQ(At(UI_TASKINFO, "ImgGuideFlicker3").IsVisible(), each.dinner);
    ui().CloseWindow(UI_TASKINFO);
    Logout();
  }
}

TEST_F(TaskDetail, TheListOpensTheDetailWhoseRewardIsTaken) {
  Enter();
  std::vector<int> taken;
  Open(UI_TASKLIST, {.fnCallback = [&](int taskId) { taken.push_back(taskId); }});
  ASSERT_TRUE(IsOpen(UI_TASKLIST));
  EXPECT_THAT(At(UI_TASKLIST, "TbvTaskList").Cells(), testing::Contains(HasSubstr("一通电话")));
  Tap("TbvTaskList/0/2");
  ASSERT_TRUE(IsOpen(UI_TASKINFO));
  Tap("BtnClose");
  EXPECT_TRUE(IsOpen(UI_TASKLIST));
  EXPECT_TRUE(taken.empty());
}

// Setting off to a task from a detail opened from the list leaves both; the list's opener hears nothing.
TEST_F(TaskDetail, NavigationFromTheListsDetailClosesTheListToo) {
  Enter();
  std::vector<int> taken;
  Open(UI_TASKLIST, {.fnCallback = [&](int taskId) { taken.push_back(taskId); }});
  Tap("TbvTaskList/0/2");
  ASSERT_TRUE(IsOpen(UI_TASKINFO));
  Tap("BtnTaskGuide");
  EXPECT_EQ(game().Get<TaskGuide>().GetCurGuideTask(), PHONE_TASK);
  EXPECT_FALSE(IsOpen(UI_TASKINFO));
  EXPECT_FALSE(IsOpen(UI_TASKLIST));
  EXPECT_TRUE(taken.empty());
}

}  // namespace
}  // namespace perlan::client
