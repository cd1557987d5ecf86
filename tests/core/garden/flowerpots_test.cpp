/*
 * Takes the garden's pots from planting to harvest, along with the care of a neighbour's flowers,
 * garden levels and the extra rewards of seeds. Act makes a request and tells whether the rules
 * allow it, Receive brings in the server's answer, and Pick takes the drop which that answer
 * leaves; harvests, waterings and picked flowers count once that drop is taken. The steps of a
 * test share one player and one clock, `now`, which Wait and Relogin move, so their order matters.
 * Relogin also shows what survives in the save.
 */
#include "core/activity/duty.h"
#include "garden_fixture.h"

namespace perlan::core {
namespace {

using testing::HasSubstr;

// One flower's whole life in a single pot, with the refusals checked at the point where they
// apply. Steps that the rest depends on use ASSERT_TRUE, so a failed planting or harvest ends the
// test there.
TEST_F(GardenTest, AFlowerIsPlantedTendedAndHarvested) {
  Login();
  Give(SEED, 2);
  Give(FERTILIZER, 2);
  EXPECT_FALSE(Act(action::PLANT_FLOWER, {3, SEED})) << "not her pot";
  EXPECT_FALSE(Act(action::PLANT_FLOWER, {1, FERTILIZER})) << "no seed";
  ASSERT_TRUE(Act(action::PLANT_FLOWER, {1, SEED}));
  // The planting time is kept because the answer to a sync has to repeat it: visitors' waterings
  // are matched to the plant by it.
  const TimeStamp planted = now;
  // She still holds a second seed, so it is the occupied pot that refuses.
  EXPECT_FALSE(Act(action::PLANT_FLOWER, {1, SEED}));
  EXPECT_EQ(core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_PLANT_FLOWER).progress, 1) << "the day's planting";
  EXPECT_FALSE(Act(action::FEED_FLOWER, {1, SEED})) << "no fertilizer";
  EXPECT_TRUE(Act(action::FEED_FLOWER, {1, FERTILIZER}));
  EXPECT_TRUE(Act(action::TAKE_CARE_FLOWER, 1));
  // One second short of the interval the next care is refused even after a new login, so the time
  // of the last care is kept in the save. The second added below reaches the interval exactly, and
  // that is enough.
  Relogin({.seconds = GARDEN_TAKE_CARE_INTERVAL - 1});
  EXPECT_FALSE(Act(action::TAKE_CARE_FLOWER, 1));
  Wait({.seconds = 1});
  EXPECT_TRUE(Act(action::TAKE_CARE_FLOWER, 1));

  EXPECT_TRUE(Act(action::SYNC_FLOWER));
  EXPECT_TRUE(
      Pick(Receive(message::SYNC_FLOWER, {{{1, {.garden_seed = SEED, .time = planted, .water = 2}}}}), "sync_flower"));
  // The seed needs 3600 seconds; one fertilizer saves 600 and two visitors' waterings 300 each,
  // which leaves 2400. At that very moment the flower isn't ripe yet, and half a second later it
  // is.
  now = Time::AddTime(planted, {.seconds = 2400});
  EXPECT_FALSE(Act(action::HARVEST_FLOWER, 1));
  Wait({.msec = 500});
  // One of the two fertilizers is left, so the refusal is due to the ripe flower and not to an
  // empty bag.
  EXPECT_FALSE(Act(action::FEED_FLOWER, {1, FERTILIZER})) << "ripe";
  ASSERT_TRUE(Act(action::HARVEST_FLOWER, 1));
  // The single harvest still awaits its answer at this point.
  EXPECT_FALSE(Act(action::HARVEST_ALL_FLOWER));

  const Harvest harvest{
      .flower_id = FLOWER,
      .flower_count = 5,
      .surprise = 6202,
      .garden_exp = 10,
      .sweat = 3,
      .extra =
          HarvestExtra{.money1 = 7, .money2 = 10, .energy = 4, .exp = 6, .fame = 8, .item_id = 6202, .item_count = 2},
      .time = now};
  // The values have to be read before the pick, since the drop changes them.
  const BaseAttrib before = base();
  EXPECT_TRUE(Pick(Receive(message::HARVEST_FLOWER, harvest), "harvest_flower"));
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(GARDEN_DROP_SWEAT).amount, 3)
      << "the sweat lies on the ground with the rest";
  // Cash, energy and fame are there as soon as the drop is taken, before the call to
  // PickAllRewards below.
  EXPECT_EQ(std::tuple(base().nMoney1, base().nEnergy, base().nFame),
            std::tuple(before.nMoney1 + 7, before.nEnergy + 4, before.nFame + 8));
  EXPECT_FALSE(Pick(Receive(message::HARVEST_FLOWER, harvest), "harvest_flower")) << "nothing is pending";
  PickAllRewards();
  EXPECT_TRUE(garden().tbPlant.empty());
  EXPECT_EQ(Held(FLOWER), 5);
  // One from the surprise and two from the extra reward, which name the same item here.
  EXPECT_EQ(Held(6202), 1 + 2);
  EXPECT_EQ(base().nMoney2, 5010);
  // Two cares and the answer's garden_exp of 10 are in this sum. The extra's experience of 6 is
  // not: it doesn't go to the garden.
  EXPECT_EQ(garden().nExp, 3 + 2 * GARDEN_TAKE_CARE_ADD_EXP + 10);
  EXPECT_EQ(Logged("harvest_flower").at(0)["ext_moeny2"], 10);

  // LoggedFields without an index gives the newest entry of an event, which for the waterings is
  // the second care.
  const std::pair<std::string_view, Record> logged[] = {
      {"plant_flower", {{"garden_seed", SEED}, {"tub", 1}}},
      {"feed_flower", {{"garden_seed", SEED}, {"tub", 1}, {"fertilizer", FERTILIZER}}},
      {"water_flower", {{"garden_seed", SEED}, {"tub", 1}}},
      {"harvest_flower",
       {{"garden_seed", SEED},
        {"tub", 1},
        {"flower_id", FLOWER},
        {"flower_count", 5},
        {"suprise", 6202},
        {"sweat", 3},
        {"ext_money1", 7},
        {"ext_moeny2", 10},
        {"ext_energy", 4},
        {"ext_exp", 6},
        {"ext_fame", 8},
        {"ext_item_id", 6202},
        {"ext_item_count", 2}}},
  };
  for (const auto& [event, fields] : logged) EXPECT_EQ(LoggedFields(event), Value(fields)) << event;
  // Two cares were accepted and one was refused, so a refusal writes no entry.
  EXPECT_EQ(Logged("water_flower").size(), 2u);
}

// Care is due for a growing flower only: once its time is past, to the second, it waits for the harvest alone.
TEST_F(GardenTest, ARipeFlowerTakesNoCare) {
  // Two pots are needed to have flowers planted a second apart under one clock.
  Login(RichSave(R"({"garden": {"exp": 0, "tubs": [1, 2]}})"));
  Give(SEED, 2);
  ASSERT_TRUE(Act(action::PLANT_FLOWER, {1, SEED}));
  Wait({.seconds = 1});
  ASSERT_TRUE(Act(action::PLANT_FLOWER, {2, SEED}));
  // Pot 1 is now 3601 seconds old and pot 2 exactly 3600. A flower at exactly its ripening time
  // still counts as growing, the same limit at which a harvest is refused.
  Wait({.seconds = 3600});
  EXPECT_FALSE(Act(action::TAKE_CARE_FLOWER, 1)) << "ripe a second ago";
  EXPECT_TRUE(Act(action::TAKE_CARE_FLOWER, 2)) << "ripe at the next second";
  EXPECT_EQ(LoggedFields("water_flower"), Value(Record{{"garden_seed", SEED}, {"tub", 2}}));
  EXPECT_EQ(Logged("water_flower").size(), 1u);
}

TEST_F(GardenTest, AHarvestsExtraGrantsOnlyTheKindsItNames) {
  Login();
  Give(SEED, 1);
  ASSERT_TRUE(Act(action::PLANT_FLOWER, {1, SEED}));
  Wait({.hours = 2});
  ASSERT_TRUE(Act(action::HARVEST_FLOWER, 1));
  const BaseAttrib before = base();
  // The extra names fame alone. The other kinds are left unset, and the comparison below holds
  // cash, diamonds, energy and experience to their old values.
  const Harvest harvest{.flower_id = FLOWER, .flower_count = 1, .extra = HarvestExtra{.fame = 8}, .time = now};
  EXPECT_TRUE(Pick(Receive(message::HARVEST_FLOWER, harvest), "harvest_flower"));
  EXPECT_EQ(std::tuple(base().nMoney1, base().nMoney2, base().nEnergy, base().nExp, base().nFame),
            std::tuple(before.nMoney1, before.nMoney2, before.nEnergy, before.nExp, before.nFame + 8));
}

TEST_F(GardenTest, TheGardenIsClosedBelowItsLevel) {
  Login(NewSave());
  // The seed is there so that a lack of one can't be what refuses the planting.
  Give(SEED, 1);
  EXPECT_FALSE(Act(action::PLANT_ALL_FLOWER, {SEED}));
  EXPECT_FALSE(Act(action::VISIT_GARDEN, NEIGHBOUR));
  EXPECT_FALSE(Act(action::HELP_WATER_FLOWER, {NEIGHBOUR, 1}));
  EXPECT_FALSE(Act(action::SURPRISE_FLOWER, {NEIGHBOUR, 1}));
  EXPECT_FALSE(Act(action::SYNC_FLOWER));
}

TEST_F(GardenTest, APotionAddsFlowersToASingleHarvestOnly) {
  Login(RichSave(R"({"garden": {"exp": 0, "tubs": [2, 1, 3, 4]}})"));
  // Three seeds for four pots: planting stops when the seeds run out, and the harvests below find
  // the flowers in pots 1, 2 and 3.
  Give(SEED, 3);
  EXPECT_TRUE(Act(action::PLANT_ALL_FLOWER, {SEED}));
  EXPECT_EQ(garden().tbPlant.size(), 3U);
  Wait({.hours = 2});
  // The potion has to be given on both sides, or they would reckon with different counts. It lasts
  // an hour and the clock stands still from here on, so it is active during every harvest below.
  OnBoth([&](Core& side) {
    side.Get<Me>().AddAcceleration(PLAYER_ACCELERATION_ADD_FLOWER_COUNT, PLAYER_ACCELERATION_SOURCE_PORTION, 2,
                                   Time::AddTime(now, {.hours = 1}), now);
  });
  const auto yield = [](int tub) { return Harvest{.tub = tub, .flower_id = FLOWER, .flower_count = 5}; };

  ASSERT_TRUE(Act(action::HARVEST_FLOWER, 1));
  // ReceiveRaw is used because the test needs the decoded answer as well as its drop: the 5
  // flowers in it have been raised to 7 for the handler.
  const Delivery answer = ReceiveRaw(message::HARVEST_FLOWER.name, Encode(yield(1)));
  EXPECT_TRUE(Pick(answer.verdict.As<AsyncDropId>(), "harvest_flower"));
  EXPECT_EQ(std::static_pointer_cast<Harvest>(answer.data)->flower_count, 7) << "the handler shows the raised count";

  ASSERT_TRUE(Act(action::HARVEST_ALL_FLOWER));
  const std::optional<AsyncDropId> all = Receive(message::HARVEST_ALL_FLOWER, {yield(2), yield(3)});
  // The second answer arrives before the first is picked, so both are let in. The request goes to
  // whichever is picked first.
  const std::optional<AsyncDropId> again = Receive(message::HARVEST_ALL_FLOWER, {yield(2)});
  EXPECT_TRUE(Pick(all, "harvest_all_flower"));
  // 7 from the single harvest and 5 from each of the two pots harvested together: the potion adds
  // nothing to the latter.
  EXPECT_EQ(Held(FLOWER), 17);
  EXPECT_FALSE(Pick(again, "harvest_all_flower")) << "the first answer took the request";
  // With the request used up, a further answer no longer yields a drop at all.
  EXPECT_FALSE(Receive(message::HARVEST_ALL_FLOWER, {yield(2)}));
}

TEST_F(GardenTest, AHarvestOfAllThatNamesAnEmptyPotTakesNothing) {
  Login();
  Give(SEED, 1);
  EXPECT_TRUE(Act(action::PLANT_FLOWER, {1, SEED}));
  Wait({.hours = 2});
  ASSERT_TRUE(Act(action::HARVEST_ALL_FLOWER));
  // Pot 1 could be harvested, but pot 2 holds no plant, and one wrong pot voids the whole answer:
  // the flower in pot 1 stays.
  EXPECT_FALSE(
      Pick(Receive(message::HARVEST_ALL_FLOWER, {{.tub = 1, .flower_id = FLOWER, .flower_count = 5}, {.tub = 2}}),
           "harvest_all_flower"));
  EXPECT_EQ(garden().tbPlant.size(), 1U);
}

TEST_F(GardenTest, VisitorsWateringsCountOnlyForTheSamePlantAndNeverGoDown) {
  Login();
  Give(SEED, 1);
  EXPECT_TRUE(Act(action::PLANT_FLOWER, {1, SEED}));
  // Delivers one sync answer and returns the count kept for pot 1, whichever pot the answer names.
  // The pick succeeds even when the answer changes nothing, so only the returned count tells.
  const auto synchronize = [&](TimeStamp planted, int water, int seed = SEED, int tub = 1) {
    EXPECT_TRUE(Pick(Receive(message::SYNC_FLOWER, {{{tub, {.garden_seed = seed, .time = planted, .water = water}}}}),
                     "sync_flower"));
    return garden().tbPlant.at(1).nWaterTimes;
  };
  EXPECT_EQ(synchronize(now, 2), 2);
  // A lower count, as from an answer that was overtaken, doesn't replace the 2.
  EXPECT_EQ(synchronize(now, 1), 2);
  // A planting time only a millisecond off means another plant, so its 3 waterings are ignored.
  EXPECT_EQ(synchronize(Time::AddTime(now, {.msec = 1}), 3), 2);
  EXPECT_EQ(synchronize(now, 3, SEED + 1), 2) << "another seed in the same pot";
  EXPECT_EQ(synchronize(now, 3, SEED, 2), 2) << "another pot";
  EXPECT_EQ(synchronize(now, 3), 3);
}

TEST_F(GardenTest, OnlyASuccessfulHelpWateringCountsAndCoolsDown) {
  Login();
  // A refused request ends the call before any answer is delivered.
  const auto help = [&](const VisitReward& reward) {
    return Act(action::HELP_WATER_FLOWER, {NEIGHBOUR, 2}) &&
           Pick(Receive(message::HELP_WATER_FLOWER, reward), "help_water_flower");
  };
  // A status of 1 reports a failure: the drop is picked, but no cooldown starts and the day's
  // count stays, as the full number of helps below proves.
  EXPECT_TRUE(help({.status = 1}));
  EXPECT_EQ(core.Get<Garden>().GetHelpWaterCD(NEIGHBOUR, 2, now), 0);
  // The same pot is watered each time with no wait between, so it is the day's count that holds
  // back the next request, not the cooldown.
  for (int i = 0; i < GARGEN_MAX_HELP_WATER_COUNT; ++i)
    EXPECT_TRUE(help({.money1 = 50, .item_id = SEED, .item_count = 1}));
  EXPECT_FALSE(help({}));
  EXPECT_EQ(Held(SEED), GARGEN_MAX_HELP_WATER_COUNT);

  Wait({.seconds = 10.5});
  // After 10.5 seconds only the 10 whole ones are taken off. A planting time given as the last
  // argument clears the cooldown if the flower was planted after the watering.
  EXPECT_EQ(core.Get<Garden>().GetHelpWaterCD(NEIGHBOUR, 2, now), GARDEN_HELP_WATER_CD - 10);
  EXPECT_EQ(core.Get<Garden>().GetHelpWaterCD(NEIGHBOUR, 2, now, now), 0) << "replanted";
  Relogin({.seconds = GARDEN_HELP_WATER_CD - 10.5});
  // The cooldown has just run out, but the record is still saved; a day later it is dropped and
  // the count starts again.
  EXPECT_FALSE(Save()["garden"]["help"].IsNull());
  Relogin({.days = 1});
  EXPECT_TRUE(Save()["garden"]["help"].IsNull());
  const Number coins = base().nMoney1;
  EXPECT_TRUE(help({.item_id = SEED, .item_count = 1}));
  EXPECT_EQ(core.Get<Garden>().GetGardenHelpWaterCount(now), 1);
  PickAllRewards();
  EXPECT_EQ(base().nMoney1, coins) << "a reward without coins drops none";

  // Two waterings leave room for a third, three don't. An acc of 3601 is past the 3600 seconds
  // this seed needs, so there is nothing left to speed up.
  EXPECT_TRUE(core.Get<Garden>().CheckCanHelpWater({.garden_seed = SEED, .time = now, .water = 2}, now));
  EXPECT_FALSE(core.Get<Garden>().CheckCanHelpWater({.garden_seed = SEED, .time = now, .water = 3}, now));
  EXPECT_FALSE(core.Get<Garden>().CheckCanHelpWater({.garden_seed = SEED, .time = now, .acc = 3601}, now));
  // Index 0 is the oldest entry. It belongs to the first help that succeeded, so the failed one
  // before it wasn't logged.
  EXPECT_EQ(LoggedFields("help_water_flower", 0),
            Json(R"({"reward_item_count": 1, "reward_item_id": 6201, "reward_money1": 50})"));
  Relogin({.days = -1});
  EXPECT_EQ(core.Get<Garden>().GetGardenHelpWaterCount(now), 1) << "a clock set back keeps the later day's count";
  EXPECT_TRUE(help({.item_id = SEED, .item_count = 1}));
  EXPECT_EQ(core.Get<Garden>().GetGardenHelpWaterCount(now), 2) << "and counts on from it";
}

TEST_F(GardenTest, AFailedPickIsGivenBack) {
  Login();
  ASSERT_TRUE(Act(action::SURPRISE_FLOWER, {NEIGHBOUR, 1, FLOWER}));
  // The pick is counted with the request, before any answer, and a second one is refused while the
  // first waits.
  EXPECT_EQ(core.Get<Garden>().GetGardenPickUpCount(now), 1);
  EXPECT_FALSE(Act(action::SURPRISE_FLOWER, {NEIGHBOUR, 2, FLOWER}));
  // The failure gives the count back. Without that, the loop below would be refused one pick
  // before its end.
  EXPECT_TRUE(Pick(Receive(message::SURPRISE_FLOWER, {.status = 1}), "surprise_flower"));
  for (int i = 0; i < GARGEN_MAX_PICK_UP_FLOWER_COUNT; ++i) {
    EXPECT_TRUE(Act(action::SURPRISE_FLOWER, {NEIGHBOUR, 1, FLOWER}));
    EXPECT_TRUE(Pick(Receive(message::SURPRISE_FLOWER, {.item_id = FLOWER, .item_count = 2}), "surprise_flower"));
  }
  EXPECT_FALSE(Act(action::SURPRISE_FLOWER, {NEIGHBOUR, 1, FLOWER}));
  EXPECT_EQ(Held(FLOWER), 2 * GARGEN_MAX_PICK_UP_FLOWER_COUNT);
  Relogin({.days = -1});
  EXPECT_FALSE(Act(action::SURPRISE_FLOWER, {NEIGHBOUR, 1, FLOWER})) << "a clock set back keeps the later day's count";
  EXPECT_EQ(LoggedFields("surprise_flower", 0), Json(R"({"reward_item_count": 2, "reward_item_id": 6221})"));
}

// The count of a picked flower is the answer's own: one that names the flower but no count gives none of it.
TEST_F(GardenTest, APickWithoutACountGivesNothing) {
  Login();
  ASSERT_TRUE(Act(action::SURPRISE_FLOWER, {NEIGHBOUR, 1, FLOWER}));
  EXPECT_TRUE(Pick(Receive(message::SURPRISE_FLOWER, {.item_id = FLOWER}), "surprise_flower"));
  EXPECT_EQ(Held(FLOWER), 0);
  EXPECT_EQ(core.Get<Garden>().GetGardenPickUpCount(now), 1) << "the pick still counts";
  EXPECT_EQ(LoggedFields("surprise_flower"), Json(R"({"reward_item_id": 6221})"));
  EXPECT_FALSE(Pick(Receive(message::SURPRISE_FLOWER, {.item_id = FLOWER, .item_count = 2}), "surprise_flower"))
      << "an answer to no pick";
  EXPECT_EQ(Held(FLOWER), 0);
}

TEST_F(GardenTest, LevelsAreWalkedUpToAFullLastOne) {
  // Level 4 has no row, so the walk ends at level 3 and the row of level 5 is never reached. 350
  // is 100 and 200 for the first two levels and 50 into the third; 10000 stays at the 300 that
  // fill level 3.
  files.Override("/common/garden/level.csv", "level,exp\n1,100\n2,200\n3,300\n5,500\n");
  Start();
  const std::map<Number, LevelProgress> levels{{99, {1, 99}}, {100, {2, 0}}, {350, {3, 50}}, {10000, {3, 300}}};
  for (const auto& [exp, expected] : levels) EXPECT_EQ(core.Get<Garden>().GetGardenLevelByExp(exp), expected) << exp;
}

TEST_F(GardenTest, ALevelWithoutItsExpIsPassedAtOnce) {
  // Level 2 needs nothing, so 100 leads straight to level 3, and 399 is 299 into it. The override
  // comes before Start so that the start reads this table.
  files.Override("/common/garden/level.csv", "level,exp\n1,100\n2,\n3,300\n");
  Start();
  const std::map<Number, LevelProgress> levels{{99, {1, 99}}, {100, {3, 0}}, {399, {3, 299}}, {400, {3, 300}}};
  for (const auto& [exp, expected] : levels) EXPECT_EQ(core.Get<Garden>().GetGardenLevelByExp(exp), expected) << exp;
}

TEST_F(GardenTest, AnExtraRewardOfNothingStopsTheStart) {
  files.Override("/common/garden/garden_seed_extra_reward.csv",
                 "seed_id,item_id,item_count,chance\n种子,,,\n6201,6202,0,5\n");
  EXPECT_THAT(StartError(), HasSubstr("garden_seed_extra_reward.csv第3行至少有一种奖励"));
}

}  // namespace
}  // namespace perlan::core
