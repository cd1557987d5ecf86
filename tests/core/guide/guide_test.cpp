/*
 * Checks how the player moves through the guide, a step number kept in her save and raised by
 * GUIDE_NEXT requests. Some steps have a guard that looks at tasks or past deeds, and a request is
 * refused while the guard of the current step fails. The tests reach a step either by playing up
 * to it or by loading a save that starts there, and ask PassesGuard directly about steps the
 * player has not reached.
 */
#include "core/guide/guide.h"

#include "core/achievement/record.h"
#include "core/home/record.h"
#include "core/player/protocol.h"
#include "core/stage/protocol.h"
#include "core/task/protocol.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using GuideTest = RulesTest;

TEST_F(GuideTest, TheFirstTaskEarnsTheFirstHome) {
  Login(NewSave());
  // The results of these requests are not checked; that the guide moves after FINISH_TASK, and not
  // before it, shows that they took effect.
  Act(action::GOTO_SCENE, "los_angeles_awards");
  Act(action::START_TASK, 100001);
  Act(action::DIALOG_TASK, {100001, 1, 1});
  Act(action::FINISH_SUBTASK, {100001, 1});
  EXPECT_FALSE(Act(action::GUIDE_NEXT));
  EXPECT_TRUE(Save()["guide"].IsNull());
  Act(action::FINISH_TASK, 100001);
  // Asserted, since the lines below dereference home 1, which this step grants.
  ASSERT_TRUE(Act(action::GUIDE_NEXT));
  EXPECT_EQ(Keys(core.Get<Me>().GetHomeInfo()), (std::vector{1, 23}));
  EXPECT_EQ(core.Get<Me>().GetHomeInfo(1)->tbFurniture.size(), 4u);
  EXPECT_GT(core.Get<Me>().GetHomeInfo(1)->nDecorate, 0);
  ASSERT_TRUE(core.Get<Me>().GetAchievement(14));
  EXPECT_EQ(core.Get<Me>().GetAchievement(14)->nPoint, 1) << "a home counts once";
  EXPECT_TRUE(core.Get<Me>().GetAchievement(14)->IsClaimable());

  EXPECT_FALSE(Act(action::GUIDE_NEXT));
  Act(action::GOTO_SCENE, "sh_home");
  Act(action::START_TASK, 100002);
  // The guide stands at 1 and needs task 100002 to be started. Steps 2 to 7 have no guard, so
  // seven requests lead to 8, where the next guard refuses.
  for (int step = 1; step < 8; ++step) EXPECT_TRUE(Act(action::GUIDE_NEXT)) << step;
  EXPECT_FALSE(Act(action::GUIDE_NEXT));
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_MONEY2).amount, GUIDE_TRUN_OFF_TV_REWARD);
  EXPECT_EQ(LoggedFields("guide_next"), Json(R"({"now_guide": 8})"));
}

TEST_F(GuideTest, GuardsLookAtTheOpenSubTasksAndTheLesson) {
  Login(RichSave(R"({"guide": {"status": 14}, "task": {"list": [{"id": 100003, "active": true},
      {"id": 100004, "active": true, "sub": [{"id": 2}]}, {"id": 1, "active": true, "sub": [{"id": 1}, {"id": 2}, {"id": 3}]},
      {"id": 7, "active": true, "sub": [{"id": 2}]}]}})"));
  // The guards are asked by step number, whatever the saved status of 14. Task 1 has three
  // sub-tasks here, so step 27, which wants two, fails; task 7 has one, so step 52 passes.
  for (const int step : {14, 16, 17, 19, 24, 51, 52}) EXPECT_TRUE(core.Get<Guide>().PassesGuard(step)) << step;
  for (const int step : {20, 21, 27, 28, 29, 31, 35, 39, 46, 53, 54})
    EXPECT_FALSE(core.Get<Guide>().PassesGuard(step)) << step;
  // Step 46 was refused above and passes once a stage has been entered and left.
  Act(action::ENTER_STAGE, 3);
  Act(action::LEAVE_STAGE, {});
  Receive(message::LEAVE_STAGE);
  EXPECT_TRUE(core.Get<Guide>().PassesGuard(46));

  for (const int steps : {0, -1, 2'000'000'000}) EXPECT_FALSE(Act(action::GUIDE_NEXT, steps));
  // The guide moves by the count given: 14 + 3 = 17.
  EXPECT_TRUE(Act(action::GUIDE_NEXT, 3));
  EXPECT_EQ(core.Get<Me>().GetGuideInfo(), 17);
}

// A hop over the guide is at most as long as the whole guide.
TEST_F(GuideTest, AHopIsAtMostTheWholeGuide) {
  Login(RichSave(R"({"guide": {"status": 14}, "task": {"list": [{"id": 100003, "active": true}]}})"));
  // Asserted first, so that the refusal below comes from the length of the hop and not from the
  // guard of step 14.
  ASSERT_TRUE(core.Get<Guide>().PassesGuard(14));
  EXPECT_FALSE(Act(action::GUIDE_NEXT, GUIDE_FINISHED + 1));
  EXPECT_TRUE(Act(action::GUIDE_NEXT, GUIDE_FINISHED));
  // The sum is kept as it is, not cut down to GUIDE_FINISHED.
  EXPECT_EQ(core.Get<Me>().GetGuideInfo(), 14 + GUIDE_FINISHED);
}

// Step 27 waits for the first task to have two sub-tasks left, step 52 for the seventh to have one at most.
TEST_F(GuideTest, TheGuardsOfOpenSubTasksCountThem) {
  for (int left = 0; left <= 3; ++left) {
    // Both tasks get the same sub-tasks, with ids 1 to left. With none, step 27 fails and step 52
    // passes; with two it is the other way round.
    List subs;
    for (int id = 1; id <= left; ++id) subs.push_back(Record{{"id", id}});
    const auto task = [&](int id) { return Record{{"id", id}, {"active", true}, {"sub", subs}}; };
    Login(
        Patched(RichSave(R"({"guide": {"status": 14}})"), Record{{"task", Record{{"list", List{task(1), task(7)}}}}}));
    EXPECT_EQ(core.Get<Guide>().PassesGuard(27), left == 2) << left;
    EXPECT_EQ(core.Get<Guide>().PassesGuard(52), left <= 1) << left;
    Logout();
  }
}

// A new player has no record of any guide task but the first, which is still running, and no job, shoot or party.
TEST_F(GuideTest, EveryGuardedStepWaitsForItsOwnTaskOrDeed) {
  Login();
  // The two lists together hold each step from 0 to 55 exactly once, so a step that gains or loses
  // a guard has to change lists.
  for (const int step : {0,  1,  8,  9,  10, 14, 17, 19, 20, 21, 23, 24, 27, 28, 29, 31, 32,
                         33, 35, 39, 40, 41, 42, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54}) {
    EXPECT_FALSE(core.Get<Guide>().PassesGuard(step)) << step;
  }
  for (const int step : {2, 3, 4, 5, 6, 7, 11, 12, 13, 15, 16, 18, 22, 25, 26, 30, 34, 36, 37, 38, 43, 55}) {
    EXPECT_TRUE(core.Get<Guide>().PassesGuard(step)) << step;
  }
}

// A male player's guide has no guards and gives nothing: each request moves on by its count, from any record.
TEST_F(GuideTest, AMalePlayerMovesOnWithoutGuardsOrGifts) {
  Login(RichSave(R"({"sex": 2})"));
  for (const int steps : {2, 3, 1}) EXPECT_TRUE(Act(action::GUIDE_NEXT, steps)) << steps;
  // The hops add up to 2 + 3 + 1 = 6. They start at step 0, whose guard holds back the new player
  // of the test above.
  EXPECT_EQ(core.Get<Me>().GetGuideInfo(), 6);
  EXPECT_TRUE(core.Get<Me>().GetHomeInfo().empty());
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_MONEY2).amount, 0) << "the step of the television";
  EXPECT_FALSE(Act(action::GUIDE_NEXT, 0));
}

TEST_F(GuideTest, RespectIsRewardedOnce) {
  Login();
  EXPECT_TRUE(Act(action::GUIDE_RESPECT));
  EXPECT_GT(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_ENERGY).amount, 0);
  // The refusal comes after a new login, so the mark that the reward was taken must outlast the
  // session.
  Relogin();
  EXPECT_FALSE(Act(action::GUIDE_RESPECT));
}

}  // namespace
}  // namespace perlan::core
