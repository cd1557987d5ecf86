#include "client/scene/scene.h"
#include "core/achievement/constants.h"
#include "core/me/achievements.h"
#include "core/me/attributes.h"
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
  // While the bar fills the other spot's bubble is away; it comes back once the fill is over.
  const auto bar = std::ranges::find_if(host.scenes.bars, [](const auto& shown) { return shown.first.id == 10002; });
  ASSERT_NE(bar, host.scenes.bars.end());
  // The bar's arrow points the way its bubble pops, and its pictures are the scene's own.
  const host::ProgressBar& look = bar->second.look;
  EXPECT_EQ(look.arrowImage, Text("image/scene/obj/img_progress_", look.arrowDown ? "down" : "up"));
  EXPECT_EQ(look.emptyImage, "image/scene/obj/img_progress_bg_black");
  EXPECT_EQ(look.backgroundImage, "image/scene/obj/img_progress_bg_white");
  game().Get<Scene>().OnMessage({.message = host::SCENE_POP_PROGRESS_TOUCHED, .target = bar->first});
  EXPECT_FALSE(CanTap("pop/10001"));
  Settle();
  EXPECT_TRUE(CanTap("pop/10001"));
  EXPECT_FALSE(CanTap("bar/10002"));
  EXPECT_EQ(Sent("search_obj").size(), 1);
  ASSERT_TRUE(CanTap("drops")) << Screen();
  Tap("drops");
  EXPECT_GT(base().nMoney1 + base().nFame + base().nEnergy, cash + fame + energy);
  EXPECT_FALSE(CanTap("drops"));

  // Experience that a feature left on the ground raises the level, and the box tells of it.
  OnBoth([](core::Core& side) { side.Get<core::Me>().DropReward(core::PLAYER_DROP_EXP, 20); });
  game().Get<Scene>().DropObj(core::PLAYER_DROP_EXP, 20);
  Settle();
  Tap("drops");
  EXPECT_EQ(base().nLevel, 31);
  Wait({.seconds = 1});
  EXPECT_EQ(BoxText(), "恭喜您升至31级了，您的体力恢复了！");
  Tap("确定");
  EXPECT_EQ(Sent("levelup_reward").size(), 1);
}

// The number of search bubbles is that of the usable points, two at most; energy points count only while the energy is
// below its limit.
TEST_F(SceneBubbles, TheSearchPointsSayHowManyBubblesShow) {
  struct Case {
    const char* base;
    int bubbles;
  };
  const Case cases[] = {{R"({"search": [0, 1, 0]})", 1},
                        {R"({"search": [0, 0, 3]})", 2},
                        {R"({"search": [0, 0, 0]})", 0},
                        {R"({"search": [2, 0, 0], "energy": 84})", 0},
                        {R"({"search": [2, 0, 0], "energy": 50})", 2},
                        {R"({"search": [1, 0, 0], "energy": 50})", 1}};
  for (const auto& [base, bubbles] : cases) {
    if (host.IsRunning()) host.Kill();
    // The clocks start now, so that nothing is recovered at the login.
    Enter(PastGuideSave(Text(R"({"base": )", base, R"(, "recover": {"energy_time": {"week": 2922, "msec": 266400000},
        "search_time": [{"id": 1, "time": {"week": 2922, "msec": 266400000}},
                        {"id": 2, "time": {"week": 2922, "msec": 266400000}},
                        {"id": 3, "time": {"week": 2922, "msec": 266400000}}]}})")));
    EXPECT_EQ(CanTap("pop/10001") + CanTap("pop/10002"), bubbles) << base;
  }
}

// Each drop lies in the piles of its type: hundreds, tens and ones (five of a unit make one pile, the rest another), at
// most five counted objects, one object for diamonds and items, each with the picture of its pile's size.
TEST_F(SceneBubbles, EachDropLiesInThePilesOfItsType) {
  Enter(PastGuideSave());
  struct Case {
    core::DropType type;
    int id;
    Number amount;
    std::vector<std::string> objects;  // the picture, the amount and, for a drop by id, the id
  };
  const std::string obj = "image/scene/obj/";
  const Case cases[] = {
      {core::PLAYER_DROP_EXP, 0, 500, {obj + "img_obj_exp3 500"}},
      {core::PLAYER_DROP_EXP,
       0,
       499,
       {obj + "img_obj_exp3 400", obj + "img_obj_exp2 50", obj + "img_obj_exp2 40", obj + "img_obj_exp1 5",
        obj + "img_obj_exp1 4"}},
      {core::PLAYER_DROP_MONEY1, 0, 1000, {obj + "img_obj_money1_3 500", obj + "img_obj_money1_3 500"}},
      {core::PLAYER_DROP_MONEY1,
       0,
       1234,
       {obj + "img_obj_money1_3 500", obj + "img_obj_money1_3 700", obj + "img_obj_money1_2 30",
        obj + "img_obj_money1_1 4"}},
      {core::PLAYER_DROP_FAME, 0, 60, {obj + "img_obj_fame2 50 flies", obj + "img_obj_fame2 10 flies"}},
      {core::PLAYER_DROP_BABYEXP_GIRL, 0, 7, {obj + "img_obj_girl_exp_size_1 5", obj + "img_obj_girl_exp_size_1 2"}},
      {core::GARDEN_DROP_SWEAT, 0, 20, {obj + "garden_work_size_2 20"}},
      {core::PLAYER_DROP_ENERGY,
       0,
       7,
       {obj + "img_obj_energy 3", obj + "img_obj_energy 1", obj + "img_obj_energy 1", obj + "img_obj_energy 1",
        obj + "img_obj_energy 1"}},
      {core::PLAYER_DROP_JOBSTAR,
       0,
       5,
       {obj + "img_obj_job_star 1", obj + "img_obj_job_star 1", obj + "img_obj_job_star 1", obj + "img_obj_job_star 1",
        obj + "img_obj_job_star 1"}},
      {core::PLAYER_DROP_DATESTAR, 0, 2, {obj + "img_obj_date_star 1", obj + "img_obj_date_star 1"}},
      {core::PLAYER_DROP_PARTYSTAR, 0, 1, {obj + "img_obj_party_star 1"}},
      {core::PLAYER_DROP_BABYEXP_BOY, 0, 30, {obj + "img_obj_boy_exp_size_2 30"}},
      {core::PLAYER_DROP_BABYSKILL_DANCE, 0, 6, {obj + "img_obj_baby_dance1 5", obj + "img_obj_baby_dance1 1"}},
      {core::PLAYER_DROP_BABYSKILL_CHARM, 0, 200, {obj + "img_obj_baby_charm3 200"}},
      {core::PLAYER_DROP_BABYSKILL_MUSIC, 0, 12, {obj + "img_obj_baby_music2 10", obj + "img_obj_baby_music1 2"}},
      {core::PLAYER_DROP_BABYSKILL_ACTING, 0, 3, {obj + "img_obj_baby_show1 3"}},
      {core::PLAYER_DROP_BABYCLOSE_BOY, 0, 60, {obj + "son_relationship2 50", obj + "son_relationship2 10"}},
      {core::PLAYER_DROP_BABYCLOSE_GIRL, 0, 4, {obj + "daughter_relationship1 4"}},
      {core::GARDEN_DROP_EXP, 0, 700, {obj + "garden_exp_icon3 500", obj + "garden_exp_icon3 200"}},
      {core::PLAYER_DROP_MONEY2, 0, 0, {}},
      {core::PLAYER_DROP_MONEY2, 0, 120, {obj + "img_obj_money2 120"}},
      {core::PLAYER_DROP_FAVOR, 8, 120, {obj + "img_obj_love3 8:100", obj + "img_obj_love2 8:20"}},
      // A favour raised by a rate: the fraction lies with the ones, beside their five.
      {core::PLAYER_DROP_FAVOR, 8, 5.5, {obj + "img_obj_love1 8:5", obj + "img_obj_love1 8:0.5"}},
      {core::PLAYER_DROP_FAVOR, 8, 4.5, {obj + "img_obj_love1 8:4.5"}},
      {core::PLAYER_DROP_DECORATE, 2, 15, {obj + "img_obj_decorate2 2:10", obj + "img_obj_decorate1 2:5"}},
      {core::PLAYER_DROP_ITEM, 0, 0, {}},
      {core::PLAYER_DROP_ITEM, 1, 3, {obj + "item_box_size_2 1:3"}},
      {core::PLAYER_DROP_ITEM, 201, 2, {obj + "reward_drawing_icon_size_2 201:2"}},  // a design map
  };
  for (const Case& drop : cases) {
    host.scenes.rewards.clear();
    if (drop.id) {
      game().Get<Scene>().DropObj(drop.type, drop.id, drop.amount);
    } else {
      game().Get<Scene>().DropObj(drop.type, drop.amount);
    }
    std::vector<std::string> objects;
    for (const auto& [number, reward] : host.scenes.rewards) {
      const Value& info = reward.data["info"];
      const std::string amount =
          info.AsNumber() ? Text(*info.AsNumber()) : Text(*info["id"].AsNumber(), ":", *info["num"].AsNumber());
      objects.push_back(Text(reward.image, " ", amount, reward.flies ? " flies" : ""));
      EXPECT_EQ(*reward.data["type"].AsNumber(), drop.type) << drop.type;
    }
    EXPECT_EQ(objects, drop.objects) << drop.type << " " << drop.amount;
  }
  host.scenes.rewards.clear();
}

// At the top level with the experience one short of the level's end, experience falls as fame, which flies to the bar.
TEST_F(SceneBubbles, ExperienceAtTheTopFallsAsFame) {
  Enter(PastGuideSave(R"({"base": {"level": 60, "exp": 0}})"));
  const Number fame = base().nFame;
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().AddExp(side.Get<core::Me>().GetBaseAttrib().nMaxExp - 1);
    side.Get<core::Me>().DropReward(core::PLAYER_DROP_EXP, 20);
  });
  ASSERT_TRUE(core().Get<core::Me>().IsExpFull());
  host.scenes.rewards.clear();
  game().Get<Scene>().DropObj(core::PLAYER_DROP_EXP, 20);
  ASSERT_EQ(Count(host.scenes.rewards), 1);
  EXPECT_EQ(host.scenes.rewards.begin()->second.image, "image/scene/obj/img_obj_fame2");
  EXPECT_TRUE(host.scenes.rewards.begin()->second.flies);
  Tap("drops");
  EXPECT_EQ(base().nFame, fame + 20);
}

TEST_F(SceneBubbles, DropsLeftOnTheGroundAreKeptWhenThePlayerLeaves) {
  Enter(PastGuideSave());
  const Number before = base().nMoney1 + base().nFame + base().nEnergy;
  Tap("pop/10001");
  Tap("bar/10001");
  ASSERT_TRUE(CanTap("drops"));
  Tap("door/sh_shop");
  Arrive();
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_shop");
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

// A bubble of three taps: each tap wants a point of energy, the first also its cash and diamonds, whose icons show only
// before it; a tap that can't be paid opens the box that says what is missing and sends nothing.
TEST_F(SceneBubbles, OnlyTheFirstTapOfATaskBubblePaysItsMoney) {
  files.Override("/common/task/female/side/tidy_home/pop1.csv",
                 "id,layer,x,y,desc,pop_dir,progress_dir,hit_num,cost_money1,cost_money2,drop_item,drop_item_count,"
                 "drop_energy,drop_money1,drop_money2,drop_fame,drop_exp,achievement\n"
                 "1,2,0.3,0.5,叠衣服,0,1,1,,,1,1,,,,,2,10\n"
                 "2,2,0.5,0.6,擦窗户,1,1,2,,,,,,10,,,4,10\n"
                 "3,2,0.7,0.5,摆上鲜花,0,0,3,5,2,,,1,20,1,2,6,\n");
  Enter(Patched(PastGuideSave(R"({"base": {"energy": 0, "money1": 3},
                              "recover": {"energy_time": {"week": 2922, "msec": 266400000}}})"),
                Json(R"({"task": {"list": [{"id": 20, "active": true,
      "last_time": {"week": 2922, "msec": 262800000}, "sub": [{"id": 1, "count": 0, "group": 1, "scene": "sh_home",
      "pop": [{"id": 1, "hit": 0, "max": 1}, {"id": 3, "hit": 0, "max": 3}]}]}]}})")));
  Tap("door/sh_home");
  Arrive();
  Tap("pop/20003");
  EXPECT_FALSE(CanTap("pop/20003")) << "its bar takes the bubble's place";
  EXPECT_THAT(Screen(), HasSubstr("摆上鲜花 0% <energy_icon 3> <money1_icon 5> <money2_icon 2> (bar/20003)"));
  Tap("bar/20003");
  EXPECT_THAT(CloseBox(), HasSubstr("体力点不足无法完成此次操作"));
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddEnergy(10, true, std::nullopt); });
  Tap("bar/20003");
  EXPECT_EQ(CloseBox(), "您的现金不足，无法完成本次支付！");
  EXPECT_TRUE(Sent("do_touchpop").empty());

  OnBoth([](core::Core& side) { side.Get<core::Me>().AddMoney1(100); });
  const Number diamonds = base().Diamonds();
  Tap("bar/20003");
  EXPECT_EQ(Sent("do_touchpop").size(), 1);
  EXPECT_EQ(base().nMoney1, 103 - 5);
  EXPECT_EQ(base().Diamonds(), diamonds - 2);
  EXPECT_EQ(base().nEnergy, 9);
  EXPECT_THAT(Screen(), HasSubstr("摆上鲜花 33% <energy_icon 2> (bar/20003)"));
  EXPECT_FALSE(CanTap("pop/20003")) << "the bubble stays away under its bar";
  Tap("bar/20003");
  EXPECT_EQ(base().nMoney1, 98);
  EXPECT_EQ(base().Diamonds(), diamonds - 2);
  EXPECT_EQ(base().nEnergy, 8);
  // The last tap: the bubble is done, and its rewards fall with the cash of each tap.
  const int sounds = Count(host.sound.effects);
  const int before = LastDrop();
  Tap("bar/20003");
  // At the bubble: the tap's cash, then the bubble's energy, cash, diamonds, fame and experience, in that order.
  const auto at = [](core::DropType kind, Number amount) { return Text(kind, " ", amount, " at 2 0.7 0.5"); };
  EXPECT_THAT(Drops(before), testing::ElementsAre(at(core::PLAYER_DROP_MONEY1, 1), at(core::PLAYER_DROP_ENERGY, 1),
                                                  at(core::PLAYER_DROP_MONEY1, 20), at(core::PLAYER_DROP_MONEY2, 1),
                                                  at(core::PLAYER_DROP_FAME, 2), at(core::PLAYER_DROP_EXP, 5),
                                                  at(core::PLAYER_DROP_EXP, 1)));
  EXPECT_FALSE(CanTap("bar/20003"));
  EXPECT_THAT(host.sound.effects, testing::Contains("audio/sound/sound_bubble_vanish"));
  EXPECT_GT(Count(host.sound.effects), sounds);
  const Number fame = base().nFame;
  Tap("drops");
  EXPECT_EQ(base().nMoney1, 98 + 3 + 20);
  EXPECT_EQ(base().Diamonds(), diamonds - 2 + 1);
  EXPECT_EQ(base().nEnergy, 7 + 1);
  EXPECT_EQ(base().nFame, fame + 2);

  // The other bubble's one tap drops its item.
  const int items = core().Get<core::Me>().GetItemCount(1);
  const int beforeItem = LastDrop();
  Tap("pop/20001");
  Tap("bar/20001");
  EXPECT_THAT(Drops(beforeItem), testing::Contains(Text(core::PLAYER_DROP_ITEM, " 1:1 at 2 0.3 0.5")));
  Tap("drops");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(1), items + 1);
}

// A bubble's item without its count is given nowhere: neither the pile nor the rule holds one.
TEST_F(SceneBubbles, ATaskBubblesItemWithoutACountDropsNothing) {
  files.Override("/common/task/female/side/tidy_home/pop1.csv",
                 "id,layer,x,y,desc,pop_dir,progress_dir,hit_num,cost_money1,cost_money2,drop_item,drop_item_count,"
                 "drop_energy,drop_money1,drop_money2,drop_fame,drop_exp,achievement\n"
                 "1,2,0.3,0.5,叠衣服,0,1,1,,,1,,,,,,2,10\n"
                 "2,2,0.5,0.6,擦窗户,1,1,2,,,,,,10,,,4,10\n"
                 "3,2,0.7,0.5,摆上鲜花,0,0,3,5,,,,1,20,,2,6,10\n");
  Enter(Patched(PastGuideSave(), Json(R"({"task": {"list": [{"id": 20, "active": true,
      "last_time": {"week": 2922, "msec": 262800000}, "sub": [{"id": 1, "count": 0, "group": 1, "scene": "sh_home",
      "pop": [{"id": 1, "hit": 0, "max": 1}]}]}]}})")));
  Tap("door/sh_home");
  Arrive();
  const int items = core().Get<core::Me>().GetItemCount(1);
  const int before = LastDrop();
  Tap("pop/20001");
  Tap("bar/20001");
  ASSERT_EQ(Sent("do_touchpop").size(), 1);
  for (const std::string& drop : Drops(before))
    EXPECT_FALSE(drop.starts_with(Text(core::PLAYER_DROP_ITEM, " "))) << drop;
  Tap("drops");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(1), items);
}

// The badge of an achievement rises with its stars and waits two seconds before it squashes, sinks and goes; the
// stars wait three, sink as long as the badge did, and go.
TEST_F(SceneBubbles, AnAchievementsStarsGoThreeSecondsAndASinkAfterTheyRose) {
  Enter();
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddAchieve(core::ACHIEVE_POP, 82, 1); });
  struct Row {
    int layer = 2;
    Number x = 0.3, y = 0.5;
    std::string desc = "叠衣服";
    bool pop_dir = false, progress_dir = true;
  };
  game().Get<Scene>().ShowAchievement(82, BubbleSpot(Row{}));
  const std::string stars = "image/scene/achievement/show_achievement_star_ani at 2 0.35 0.48828125";
  EXPECT_THAT(SceneObjects(), testing::Contains(stars));
  host.Wait(2.2);
  EXPECT_THAT(SceneObjects(),
              testing::UnorderedElementsAre(
                  "image/scene/achievement/image/ui/achievement/ani_clapper at 2 0.35 0.48828125", stars));
  host.Wait(0.5);
  EXPECT_THAT(SceneObjects(), testing::ElementsAre(stars));
  host.Wait(0.5);
  EXPECT_THAT(SceneObjects(), testing::ElementsAre(stars));
  host.Wait(0.2);
  EXPECT_THAT(SceneObjects(), testing::IsEmpty());
}

// The festival's bubbles come from the guide's forty-first step on, and not before it.
TEST_F(SceneBubbles, TheFestivalsBubblesComeFromTheGuidesFortyFirstStep) {
  for (const int step : {39, 41}) {
    SCOPED_TRACE(step);
    Login(PastGuideSave(Text(R"({"scene": "sh_home", "guide": {"status": )", step, "}}")));
    Arrive();
    ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), step);
    EXPECT_EQ(host.scenes.pops.contains({1, 30001}), step >= 41) << Screen();
    Logout();
  }
}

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
  EXPECT_THAT(Drops(), testing::ElementsAre("4 1 at 1 0.4 0.5", "5 5 at 1 0.4 0.5", "11 1001:2 at 1 0.4 0.5"))
      << "diamonds, fame and the item, at the bubble";
  EXPECT_FALSE(CanTap("pop/30001"));
  EXPECT_FALSE(CanTap("bar/30001"));
  EXPECT_THAT(Screen(), HasSubstr("fame"));
  EXPECT_TRUE(host.scenes.ShowsImage("image/scene/obj/lantern_lit"));
  // The running festival's rewards: a diamond, five fame and two of its item, for a point of energy and 20 cash.
  const core::BaseAttrib before = base();
  const int items = core().Get<core::Me>().GetItemCount(1001);
  Tap("drops");
  EXPECT_EQ(base().Diamonds(), before.Diamonds() + 1);
  EXPECT_EQ(base().nFame, before.nFame + 5);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(1001), items + 2);

  Tap("door/sh_new_world");
  Arrive();
  Tap("door/sh_home");
  Arrive();
  EXPECT_FALSE(CanTap("pop/30001"));
  EXPECT_TRUE(CanTap("pop/30002"));
}

// A bubble with an animation plays it once where the bubble was, and then it gives way to the finished picture.
TEST_F(SceneBubbles, AFestivalBubblesAnimationMakesWayForItsFinishedPicture) {
  files.Override("/client/activity/festival_pop/new_year.csv",
                 "id,scene,date,layer,x,y,pop_init_img,pop_finish_img,doing_anmi,pop_dir,progress_dir,desc\n"
                 "1,sh_home,2026-01-05,1,0.4,0.5,lantern,lantern_lit,lantern_swing,0,0,挂起灯笼\n");
  Enter(PastGuideSave());
  Tap("door/sh_home");
  Arrive();
  Tap("pop/30001");
  Tap("bar/30001");
  Wait({.seconds = 5});
  EXPECT_FALSE(host.scenes.ShowsImage("image/scene/obj/lantern_swing")) << Screen();
  EXPECT_TRUE(host.scenes.ShowsImage("image/scene/obj/lantern_lit"));
}

// While a task bubble's bar fills, the round's other bubbles are away; they come back when it is full.
TEST_F(SceneBubbles, TheOtherTaskBubblesStepAsideWhileABarFills) {
  Enter(Patched(PastGuideSave(), Json(R"({"task": {"list": [{"id": 20, "active": true,
      "last_time": {"week": 2922, "msec": 262800000}, "sub": [{"id": 1, "count": 0, "group": 1, "scene": "sh_home",
      "pop": [{"id": 1, "hit": 0, "max": 1}, {"id": 3, "hit": 0, "max": 3}]}]}]}})")));
  Tap("door/sh_home");
  Arrive();
  Tap("pop/20003");
  ASSERT_TRUE(CanTap("pop/20001")) << Screen();
  const auto bar = std::ranges::find_if(host.scenes.bars, [](const auto& shown) { return shown.first.id == 20003; });
  ASSERT_NE(bar, host.scenes.bars.end());
  const auto shown = std::ranges::find_if(host.scenes.pops, [](const auto& pop) { return pop.first.id == 20001; });
  ASSERT_NE(shown, host.scenes.pops.end());
  const host::SceneId other = shown->first;
  game().Get<Scene>().OnMessage({.message = host::SCENE_POP_PROGRESS_TOUCHED, .target = bar->first});
  EXPECT_FALSE(host.scenes.pops.contains(other)) << "away while the bar fills";
  host.Wait(0.6);
  EXPECT_FALSE(host.scenes.pops.contains(other));
  Settle();
  EXPECT_EQ(Sent("do_touchpop").size(), 1);
  EXPECT_TRUE(host.scenes.pops.contains(other)) << "back once it is full";
  EXPECT_FALSE(CanTap("pop/20003")) << "the bubble tapped still waits under its bar";
}

}  // namespace
}  // namespace perlan::client
