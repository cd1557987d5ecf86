#include "client/scene/scene.h"
#include "core/me/drops.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

using SceneBubbles = SceneJourney;

TEST_F(SceneBubbles, ASearchDropsItsRewardAndTheDropsPay) {
  Enter(PastGuideSave(R"({"base": {"exp": 9290}})"));
  ASSERT_TRUE(CanTap("pop/10001")) << Screen();
  Tap("pop/10001");
  EXPECT_TRUE(CanTap("bar/10001"));
  EXPECT_TRUE(CanTap("pop/10002"));
  // A second bubble's bar turns the first back into a bubble.
  Tap("pop/10002");
  EXPECT_TRUE(CanTap("pop/10001"));
  EXPECT_FALSE(CanTap("bar/10001"));

  const Number cash = base().nMoney1;
  const Number fame = base().nFame;
  const Number energy = base().nEnergy;
  Tap("bar/10002");
  EXPECT_EQ(Sent("search_obj").size(), 1);
  ASSERT_TRUE(CanTap("drops")) << Screen();
  Tap("drops");
  EXPECT_GT(base().nMoney1 + base().nFame + base().nEnergy, cash + fame + energy);
  EXPECT_FALSE(CanTap("drops"));

  // Experience that a feature left on the ground raises the level, and the box tells of it.
  OnBoth([](core::Core& side) { side.me.DropReward(core::PLAYER_DROP_EXP, 20); });
  game().scene.DropObj(core::PLAYER_DROP_EXP, 20);
  Settle();
  Tap("drops");
  EXPECT_EQ(base().nLevel, 31);
  Wait({.seconds = 1});
  EXPECT_EQ(BoxText(), "恭喜您升至31级了，您的体力恢复了！");
  Tap("确定");
  EXPECT_EQ(Sent("levelup_reward").size(), 1);
}

TEST_F(SceneBubbles, DropsLeftOnTheGroundAreKeptWhenThePlayerLeaves) {
  Enter(PastGuideSave());
  const Number before = base().nMoney1 + base().nFame + base().nEnergy;
  Tap("pop/10001");
  Tap("bar/10001");
  ASSERT_TRUE(CanTap("drops"));
  Tap("door/sh_shop");
  Arrive();
  EXPECT_EQ(game().scene.GetCurrentScene(), "sh_shop");
  EXPECT_GT(base().nMoney1 + base().nFame + base().nEnergy, before);
  EXPECT_EQ(Sent("pick_all_rewards").size(), 1);

  // The street rests five minutes after a search.
  Tap("door/sh_new_world");
  Arrive();
  EXPECT_FALSE(CanTap("pop/10001"));
  Wait({.minutes = 5});
  EXPECT_TRUE(CanTap("pop/10001") || CanTap("pop/10002")) << Screen();
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

TEST_F(SceneBubbles, ATaskBubbleCostsEnergyPerTapAndPaysWhenItsTapsAreDone) {
  Enter(Patched(PastGuideSave(), Json(R"({"task": {"list": [{"id": 20, "active": true,
      "last_time": {"week": 2922, "msec": 262800000}, "sub": [{"id": 1, "count": 1, "group": 1, "scene": "sh_home",
      "pop": [{"id": 2, "hit": 1, "max": 2}]}]}]}})")));
  Tap("door/sh_home");
  Arrive();
  // Task bubbles keep the search bubbles away.
  EXPECT_FALSE(CanTap("pop/10001"));
  Tap("pop/20002");
  EXPECT_THAT(Screen(), HasSubstr("50% <energy_icon 1> (bar/20002)"));
  const Number energy = base().nEnergy;
  Tap("bar/20002");
  EXPECT_EQ(base().nEnergy, energy - 1);
  EXPECT_EQ(Sent("do_touchpop").size(), 1);
  // One cash for the tap, and the bubble's own rewards for the last one; then the next bubble of the group.
  EXPECT_THAT(Screen(), HasSubstr("+1现金 <money1_1>"));
  EXPECT_THAT(Screen(), HasSubstr("+4经验 <exp1>"));
  EXPECT_TRUE(CanTap("pop/20003"));
  const Number cash = base().nMoney1;
  Tap("drops");
  EXPECT_EQ(base().nMoney1, cash + 11);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

TEST_F(SceneBubbles, AFestivalBubbleIsTappedOnceADayAndLeavesItsFinishedPicture) {
  Enter(PastGuideSave());
  Tap("door/sh_home");
  Arrive();
  ASSERT_TRUE(CanTap("pop/30001")) << Screen();
  ASSERT_TRUE(CanTap("pop/30002"));
  // The pictures of the festival's file lie in the scene's object folder.
  const auto picture = [this](int pop) {
    for (const auto& [id, shown] : host.scenes.pops) {
      if (id.id == pop && !shown.images.empty()) return shown.images.front();
    }
    return std::string();
  };
  EXPECT_EQ(picture(30001), "image/scene/obj/lantern");
  Tap("pop/30001");
  EXPECT_THAT(Screen(), HasSubstr("挂起灯笼 0% <energy_icon 1> <money1_icon 20> (bar/30001)"));
  Tap("bar/30001");
  EXPECT_EQ(Sent("festival_pop").size(), 1);
  EXPECT_FALSE(CanTap("pop/30001"));
  EXPECT_FALSE(CanTap("bar/30001"));
  EXPECT_THAT(Screen(), HasSubstr("fame"));
  EXPECT_TRUE(host.scenes.ShowsImage("image/scene/obj/lantern_lit"));
  Tap("drops");

  Tap("door/sh_new_world");
  Arrive();
  Tap("door/sh_home");
  Arrive();
  EXPECT_FALSE(CanTap("pop/30001"));
  EXPECT_TRUE(CanTap("pop/30002"));
}

}  // namespace
}  // namespace perlan::client
