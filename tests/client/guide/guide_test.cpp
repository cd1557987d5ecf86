#include "client/guide/guide.h"
#include "client/guide/windows.h"
#include "client/scene/scene.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class NewPlayerGuide : public Journey {
 protected:
  void AtStep(int step) {
    OnBoth([step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(step); });
    Settle();
  }
  int Step() { return core().Get<core::Me>().GetGuideInfo(); }
};

// Each test reads the step anew, so the goals already reached are passed in one frame.
TEST_F(NewPlayerGuide, OneFrameMovesOnOverEveryGoalReached) {
  Login(PastGuideSave());
  AtStep(8);
  EXPECT_EQ(Step(), 10);  // task 100003 was finished too, but it is no longer active
  EXPECT_EQ(server.core.Get<core::Me>().GetGuideInfo(), 10) << "each step goes to the server at once";
  EXPECT_EQ(Sent("guide_next"), (List{Value{}, Value{}}));
}

// Step 9 waits for the first task to be handed in, whatever the next one is doing.
TEST_F(NewPlayerGuide, StepNineHoldsWhileTheFirstTaskIsOpen) {
  Login(PastGuideSave(R"({"guide": {"status": 9}, "task": {"list": [{"id": 100001, "count": 1},
                            {"id": 100002, "count": 1, "active": true}, {"id": 100003, "count": 1}]}})"));
  AtStep(9);
  EXPECT_EQ(Step(), 9);
}

TEST_F(NewPlayerGuide, StepNineMovesOnOnceTheFirstTaskIsHandedIn) {
  Login(PastGuideSave(R"({"guide": {"status": 9}, "task": {"list": [{"id": 100001, "count": 1},
                            {"id": 100002, "count": 1}]}})"));
  AtStep(9);
  EXPECT_EQ(Step(), 10);
}

// Step 23 waits for the home task to be done: handed in, or still open with none of its parts left.
TEST_F(NewPlayerGuide, StepTwentyThreeWaitsForTheHomeTaskToBeDone) {
  const struct {
    const char* task;
    int step;
  } cases[] = {
      {R"({"id": 100005, "count": 1, "active": true, "sub": [{"id": 1}]})", 23},
      {R"({"id": 100005, "count": 1, "active": true})", 24},
      {R"({"id": 100005, "count": 1})", 24},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.task);
    Login(PastGuideSave(Text(R"({"guide": {"status": 23}, "task": {"list": [{"id": 100001, "count": 1},
                                 {"id": 100002, "count": 1}, {"id": 100003, "count": 1}, {"id": 100004, "count": 1},
                                 )",
                             each.task, "]}}")));
    AtStep(23);
    EXPECT_EQ(Step(), each.step);
  }
}

// Steps 43 and 44 wait for the laughter show's task to be done; once it is, the guide runs on to the next task's
// record at 45.
TEST_F(NewPlayerGuide, StepsFortyThreeAndFourWaitForTheShowsTask) {
  const struct {
    int step;
    const char* task;
    int reached;
  } cases[] = {
      {43, R"({"id": 2, "count": 1, "active": true, "sub": [{"id": 1}]})", 43},
      {43, R"({"id": 2, "count": 1})", 45},
      {44, R"({"id": 2, "count": 1, "active": true, "sub": [{"id": 1}]})", 44},
      {44, R"({"id": 2, "count": 1})", 45},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(Text(each.step, " ", each.task));
    Login(PastGuideSave(Text(R"({"guide": {"status": )", each.step, R"(}, "task": {"list": [)", each.task, "]}}")));
    AtStep(each.step);
    EXPECT_EQ(Step(), each.reached);
  }
}

// Steps 29, 41 and 49 wait for the lines of the job at hand to be read.
TEST_F(NewPlayerGuide, TheScriptStepsWaitForTheJobsLinesToBeRead) {
  const struct {
    int step;
    const char* job;
    int reached;
  } cases[] = {
      {29, "{}", 29},
      {29, R"({"current": {"id": 1}})", 29},
      {29, R"({"current": {"id": 1, "script": [1, 2]}})", 30},
      {41, R"({"current": {"id": 1}})", 41},
      {41, R"({"current": {"id": 1, "script": [1, 2]}})", 42},
      {49, R"({"current": {"id": 1}})", 49},
      {49, R"({"current": {"id": 1, "script": [1, 2]}})", 51},  // and over 50: its task is behind her
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(Text(each.step, " ", each.job));
    Login(PastGuideSave(Text(R"({"guide": {"status": )", each.step, R"(}, "job": )", each.job, "}")));
    AtStep(each.step);
    EXPECT_EQ(Step(), each.reached);
  }
}

TEST_F(NewPlayerGuide, MalePlayersAreNotWatched) {
  Login(PastGuideSave(R"({"sex": 2})"));
  AtStep(8);
  EXPECT_EQ(Step(), 8);
  EXPECT_FALSE(game().Get<Guide>().IsFemaleAt(8));
}

TEST_F(NewPlayerGuide, TipsComeFromTheirFilesAndAMissingFileGivesNone) {
  Login();
  EXPECT_THAT(game().Get<Guide>().GetTips(),
              testing::ElementsAre("换一身衣服，心情也会变好。", "每天记得去拍一张杂志封面。"));
  EXPECT_THAT(game().Get<Guide>().GetFemaleTips(), testing::ElementsAre("女孩子要多照顾自己哦。"));
  EXPECT_TRUE(game().Get<Guide>().GetMaleTips().empty());
}

// The guide closes the arrow as it moves on at 21, and as it takes the player home at 22.
TEST_F(NewPlayerGuide, TheArrowClosesWhenTheGuideMovesOn) {
  Login(PastGuideSave(R"({"guide": {"status": 20}, "task": {"list": [{"id": 100001, "count": 1},
                            {"id": 100002, "count": 1}, {"id": 100003, "count": 1}, {"id": 100004, "count": 1},
                            {"id": 100005, "count": 1, "active": true}]}})"));
  game().Get<Scene>().LoadScene("sh_nanjing_road");
  Wait({.seconds = 2});
  Open(UI_GUIDEARROW, {.nLayerId = 2, .nRightOffset = 0.98});
  ASSERT_TRUE(IsOpen(UI_GUIDEARROW));
  AtStep(21);
  EXPECT_FALSE(IsOpen(UI_GUIDEARROW));
  EXPECT_GE(Step(), 22);
}

TEST_F(NewPlayerGuide, OnlyTheCutOutOfTheRingedCoverTakesATouch) {
  Login();
  int touched = 0;
  Open(UI_GUIDECOVER, {.sTip = "点这里", .tbCutOut = {0.5, 0.5, 0.2, 0.1}, .fnCallback = [&] { ++touched; }});
  EXPECT_EQ(TextOf(UI_GUIDECOVER, "TxtTipLeft"), "点这里");
  EXPECT_TRUE(At(UI_GUIDECOVER, "ImgFrameLeft").IsVisible());
  EXPECT_FALSE(At(UI_GUIDECOVER, "ImgFrameRight").IsVisible());
  Tap("ImgCover");
  EXPECT_EQ(touched, 1);
  EXPECT_TRUE(IsOpen(UI_GUIDECOVER));

  Open(UI_GUIDECOVER2, {.nFrameType = GUIDECOVER_RIGHTBOTTOM, .sTip = "随便点", .fnCallback = [&] { touched += 10; }});
  Tap("BtnCover");
  EXPECT_EQ(touched, 11);
  Open(UI_GUIDECOVER2, {.sTip = "没有回调"});
  Tap("BtnCover");
  EXPECT_EQ(touched, 11);
}

// Each kind of frame shows its own picture with the tip in its own text, at the place given, and no other.
TEST_F(NewPlayerGuide, EachFrameKindShowsItsOwnFrameAndTip) {
  Login();
  const std::pair<GuideCoverFrame, std::string_view> kinds[] = {
      {GUIDECOVER_LEFT, "Left"},         {GUIDECOVER_RIGHT, "Right"},           {GUIDECOVER_LEFTTOP, "TopLeft"},
      {GUIDECOVER_RIGHTTOP, "TopRight"}, {GUIDECOVER_LEFTBOTTOM, "BottomLeft"}, {GUIDECOVER_RIGHTBOTTOM, "BottomRight"},
  };
  for (const auto& [kind, name] : kinds) {
    SCOPED_TRACE(name);
    Open(UI_GUIDECOVER, {.nFrameType = kind, .sTip = "看这里", .tbFramePos = {0.3, 0.4}});
    for (const auto& [other, otherName] : kinds) {
      EXPECT_EQ(At(UI_GUIDECOVER, Text("ImgFrame", otherName)).IsVisible(), other == kind) << otherName;
    }
    EXPECT_EQ(TextOf(UI_GUIDECOVER, Text("TxtTip", name)), "看这里");
    EXPECT_EQ(At(UI_GUIDECOVER, Text("ImgFrame", name)).GetPosition().x, 0.3);
    EXPECT_EQ(At(UI_GUIDECOVER, Text("ImgFrame", name)).GetPosition().y, 0.4);
    ui().CloseWindow(UI_GUIDECOVER);
  }
}

}  // namespace
}  // namespace perlan::client
