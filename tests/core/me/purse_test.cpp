// The player's purses, energy and renames: what each call takes, on both sides of what she has.
#include "core/activity/constants.h"
#include "core/activity/duty.h"
#include "core/baby/baby.h"
#include "core/bee/constants.h"
#include "core/guild/guild.h"
#include "core/player/player.h"
#include "core/rules.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

// Both serves changes that the two sides make alike, with an answer to check. FailureOf serves
// calls that should throw, and those are mostly made on core alone.
class PurseTest : public RulesTest {
 protected:
  // Runs a change on both sides and gives the client's answer.
  template <class Change>
  auto Both(const Change& change) {
    // The call inside decltype is never run; it only gives the answer's type, so one helper serves
    // bool as well as the optional price of CostMoney. That type must have a default value and be
    // assignable.
    decltype(change(core)) answer{};
    // Each run overwrites the answer, so what is returned comes from the side that OnBoth runs
    // last.
    OnBoth([&](Core& side) { answer = change(side); });
    return answer;
  }

  // Gives the message of the Error thrown, or an empty string when the call returns normally. An
  // exception of another type is not caught here and fails the test.
  std::string FailureOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const Error& error) {
      return error.what();
    }
    return {};
  }
};

// Money comes in only above 0; a negative amount is a programming error.
TEST_F(PurseTest, MoneyAddedCountsOnlyAbove0) {
  Login();
  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().AddMoney1(0); }));
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().AddMoney1(1); }));
  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().AddMoney2(0); }));
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().AddMoney2(2); }));
  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().AddMoney3(0); }));
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().AddMoney3(3); }));
  // The login starts with 100000, 5000 and 5000, so each purse has grown by its own amount of 1, 2
  // or 3; different amounts would show a gain that landed in the wrong purse.
  EXPECT_EQ(base().nMoney1, 100001);
  EXPECT_EQ(base().nMoney2, 5002);
  EXPECT_EQ(base().nMoney3, 5003);
  for (const auto add : {&Me::AddMoney1, &Me::AddMoney2, &Me::AddMoney3}) {
    EXPECT_EQ(FailureOf([&] { (core.Get<Me>().*add)(-1); }), "money added must not be negative");
  }
  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().AddRecharge(0); }));
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().AddRecharge(100); }));
  EXPECT_EQ(base().nRecharge, 100);
}

// Party coins are pieces of the coin item, apart from the party's surprise item.
TEST_F(PurseTest, PartyCoinsArePiecesOfTheCoinItem) {
  Login();
  // Counted before coins move, so the last check shows that neither the gain nor the cost touched
  // this item.
  const int surprises = core.Get<Me>().GetItemCount(BEE_SURPRISE_ITEM_ID);
  OnBoth([](Core& side) { side.Get<Me>().AddBeeCoin(5); });
  EXPECT_EQ(core.Get<Me>().GetItemCount(BEE_COIN_ITEM_ID), 5);
  OnBoth([](Core& side) { side.Get<Me>().CostBeeCoin(2); });
  EXPECT_EQ(core.Get<Me>().GetItemCount(BEE_COIN_ITEM_ID), 3);
  EXPECT_EQ(core.Get<Me>().GetBeeCoin(), 3);
  EXPECT_EQ(core.Get<Me>().GetItemCount(BEE_SURPRISE_ITEM_ID), surprises);
}

// A speed-up is taken only at a rate above 0, and not while one from the same source still runs.
TEST_F(PurseTest, ASpeedUpNeedsARateAbove0AndNoneRunningFromItsSource) {
  Login();
  const TimeStamp end = Time::AddTime(now, {.hours = 1});
  const auto add = [&](Number rate, AccelerationOrigin source, TimeStamp at) {
    return Both([&](Core& side) {
      return side.Get<Me>().AddAcceleration(PLAYER_ACCELERATION_RECOVER_ENERGY, source, rate, end, at);
    });
  };
  EXPECT_FALSE(add(-1, PLAYER_ACCELERATION_SOURCE_PORTION, now));
  EXPECT_FALSE(add(0, PLAYER_ACCELERATION_SOURCE_PORTION, now));
  EXPECT_EQ(core.Get<Me>().CheckAcceleration(PLAYER_ACCELERATION_RECOVER_ENERGY, std::nullopt, now), 0);
  EXPECT_TRUE(add(1, PLAYER_ACCELERATION_SOURCE_PORTION, now));
  // One second before its end the speed-up still blocks its source, even for a higher rate.
  EXPECT_FALSE(add(3, PLAYER_ACCELERATION_SOURCE_PORTION, Time::AddTime(end, {.seconds = -1})));
  EXPECT_TRUE(add(2, PLAYER_ACCELERATION_SOURCE_ACTIVITY, now));
  // Without a source the rates of all sources are summed, 1 + 2 = 3; with one, only its own rate
  // counts.
  EXPECT_EQ(core.Get<Me>().CheckAcceleration(PLAYER_ACCELERATION_RECOVER_ENERGY, std::nullopt, now), 3);
  EXPECT_EQ(
      core.Get<Me>().CheckAcceleration(PLAYER_ACCELERATION_RECOVER_ENERGY, PLAYER_ACCELERATION_SOURCE_PORTION, now), 1);

  // Only the potion is shown, with its whole seconds left, until its end; then a cleanup drops what has ended.
  const auto potion = [&](TimeStamp at) {
    return core.Get<Me>().GetItemAccelerationInfo(PLAYER_ACCELERATION_RECOVER_ENERGY, at);
  };
  ASSERT_TRUE(potion(Time::AddTime(now, {.msec = 500})));
  EXPECT_EQ(potion(Time::AddTime(now, {.msec = 500}))->rate, 1);
  // Of 3600 seconds 3599.5 are left, and the half is dropped.
  EXPECT_EQ(potion(Time::AddTime(now, {.msec = 500}))->secondsLeft, 3599);
  // The end itself no longer belongs to the speed-up.
  EXPECT_FALSE(potion(end));
  EXPECT_FALSE(core.Get<Me>().GetItemAccelerationInfo(PLAYER_ACCELERATION_ADD_FLOWER_COUNT, now));
  OnBoth([&](Core& side) { side.Get<Me>().CleanupAcceleration(PLAYER_ACCELERATION_RECOVER_ENERGY, end); });
  // Asked for now, when both speed-ups would still have been running, so the 0 shows that the
  // cleanup at end removed them and did not merely find them over.
  EXPECT_EQ(core.Get<Me>().CheckAcceleration(PLAYER_ACCELERATION_RECOVER_ENERGY, std::nullopt, now), 0);
  EXPECT_TRUE(add(2, PLAYER_ACCELERATION_SOURCE_PORTION, now)) << "the ended one is gone";
}

// Over three intervals the speed-ups that ran all along, one begun at the start among them, multiply the count; one
// that began or ended meanwhile adds its rate for each of its own whole intervals, each rounded down.
TEST_F(PurseTest, ASpeedUpAddsToTheRecoveryForTheIntervalsItRan) {
  Login();
  constexpr Number INTERVAL = PLAYER_ENERGY_RECOVER_INTERVAL;
  const auto at = [&](Number intervals) { return Time::AddTime(now, {.seconds = intervals * INTERVAL}); };
  // The window is exactly three intervals long, which gives 3 points without a speed-up.
  const TimeStamp since = at(-3);
  struct Running {
    AccelerationOrigin source;
    Number rate;
    TimeStamp end;
    // Empty when no start is known; such a speed-up counts as running from the beginning of the
    // window.
    std::optional<TimeStamp> start;
  };
  // Running all along, a rate of 2 gives 3 * (1 + 2) = 9 and 0.5 gives 4.5, so 4. Ended one
  // interval ago, a rate of 2 adds 2 * 2 to the 3, which makes 7. In the row for 10, the rate of 1
  // doubles the 3 to 6 and the later one adds 2 * 2. In the last row the two halves are summed
  // before rounding, 3 * (1 + 0.5 + 0.5) = 6; rounding each alone would lose a point.
  const struct {
    std::vector<Running> speedUps;
    Number points;
  } cases[] = {
      {{}, 3},
      {{{PLAYER_ACCELERATION_SOURCE_PORTION, 2, at(1), {}}}, 9},
      {{{PLAYER_ACCELERATION_SOURCE_PORTION, 0.5, at(1), {}}}, 4},
      {{{PLAYER_ACCELERATION_SOURCE_PORTION, 2, at(-1), {}}}, 7},
      {{{PLAYER_ACCELERATION_SOURCE_ACTIVITY, 2, at(1), at(-1)}}, 5},
      {{{PLAYER_ACCELERATION_SOURCE_ACTIVITY, 3, at(-1), at(-2)}}, 6},
      {{{PLAYER_ACCELERATION_SOURCE_PORTION, 2, Time::AddTime(since, {.seconds = -1}), {}}}, 3},
      {{{PLAYER_ACCELERATION_SOURCE_PORTION, 1, at(1), {}}, {PLAYER_ACCELERATION_SOURCE_ACTIVITY, 2, at(1), at(-2)}},
       10},
      {{{PLAYER_ACCELERATION_SOURCE_PORTION, 0.5, at(1), {}}, {PLAYER_ACCELERATION_SOURCE_ACTIVITY, 0.5, at(1), since}},
       6},
  };
  for (int row = 0; const auto& [speedUps, points] : cases) {
    // An ordinary reference for the lambda to capture, since not every compiler lets it capture a
    // structured binding.
    const std::vector<Running>& taken = speedUps;
    OnBoth([&](Core& side) {
      // Written straight into the record, because AddAcceleration refuses an end that is not in
      // the future and several rows need one in the past.
      auto& running = side.Get<Me>().GetPlayer()->tbRecoverAcceleration[PLAYER_ACCELERATION_RECOVER_ENERGY];
      // Without this a speed-up of the row before would count in this one too.
      running.clear();
      for (const Running& each : taken) {
        running[each.source] = {PLAYER_ACCELERATION_RECOVER_ENERGY, each.source, each.rate, each.end, each.start};
      }
    });
    const Recovered recovered = core.Get<Me>().CalcRecover(PLAYER_ACCELERATION_RECOVER_ENERGY, INTERVAL, since, now);
    EXPECT_EQ(recovered.points, points) << "row " << row;
    // No part of an interval is left over, so the clock lands on now.
    EXPECT_EQ(recovered.clock, now) << "row " << row++;
  }
}

// A gain of less than nothing, or a drop of the wrong form, is a programming error that names itself.
TEST_F(PurseTest, AGainBelowNothingIsAProgrammingError) {
  Login(FullSave());
  const std::pair<std::function<void(Core&)>, std::string_view> calls[] = {
      {[](Core& side) { side.Get<Me>().AddExp(-1); }, "experience added must not be negative"},
      {[](Core& side) { side.Get<Me>().AddFame(-1); }, "fame added must not be negative"},
      {[](Core& side) { side.Get<Me>().AddSearch(PLAYER_SEARCH_FAME, -1); },
       "search points added must not be negative"},
      {[](Core& side) { side.Get<Me>().AddJobStar(-1); }, "negative job progress"},
      {[](Core& side) { side.Get<Me>().AddDateStar(-1); }, "negative date progress"},
      {[](Core& side) { side.Get<Me>().AddPartyStar(-1); }, "negative party progress"},
      {[](Core& side) { side.Get<Baby>().AddExp(PLAYER_FEMALE, -1); }, "a child's experience can't go down"},
      {[](Core& side) { side.Get<Baby>().AddSkill(ART_SKILL_DANCE, -1); }, "a child's skill can't go down"},
      {[](Core& side) { side.Get<Baby>().AddFans(-1); }, "a child's fans can't go down"},
      {[](Core& side) { side.Get<Guild>().AddGuildMoney(-1); }, "academy money to add is negative"},
      {[](Core& side) { side.Get<Guild>().CostGuildMoney(-1); }, "academy money to take is negative"},
      {[](Core& side) { side.Get<Me>().DropReward(PLAYER_DROP_ITEM, 1); }, "this type is dropped by id"},
      {[](Core& side) { side.Get<Me>().DropReward(PLAYER_DROP_MONEY1, 5, 1); }, "this type is dropped without an id"},
      {[&](Core& side) {
         // The end equals the time of adding, which is already too early: it must be strictly
         // later.
         side.Get<Me>().AddAcceleration(PLAYER_ACCELERATION_RECOVER_ENERGY, PLAYER_ACCELERATION_SOURCE_PORTION, 2, now,
                                        now);
       },
       "a speed-up must end after it is added"},
      {[&](Core& side) {
         side.Get<Me>().GetDutyCount(now, Time::AddTime(now, {.days = MAX_DUTY_SAVE_DAY + 1}), DUTY_CLASS_FINISH_JOB);
       },
       "deeds are not kept for so long a period"},
  };
  for (const auto& [call, failure] : calls) {
    const auto& made = call;
    // A call that doesn't throw gives an empty message, which matches no row and so fails here.
    EXPECT_EQ(FailureOf([&] { made(core); }), failure);
  }
  // The longest period still allowed, one day shorter than the one refused in the table.
  EXPECT_EQ(FailureOf([&] {
              core.Get<Me>().GetDutyCount(now, Time::AddTime(now, {.days = MAX_DUTY_SAVE_DAY}), DUTY_CLASS_FINISH_JOB);
            }),
            "");
  // Zero is the border of both checks: it throws in neither, but paying it succeeds while adding
  // it reports no change.
  EXPECT_EQ(FailureOf([&] { EXPECT_TRUE(core.Get<Guild>().CostGuildMoney(0)); }), "") << "a price of nothing is paid";
  EXPECT_EQ(FailureOf([&] { EXPECT_FALSE(core.Get<Guild>().AddGuildMoney(0)); }), "") << "and nothing is no gain";

  // Experience is not added to a record that is already beyond the level table.
  BaseAttrib& attrib = core.Get<Me>().GetPlayer()->tbBaseAttrib;
  // A copy, whereas attrib refers to the live record. Each check below spoils that record and then
  // puts this copy back.
  const BaseAttrib kept = attrib;
  attrib.nLevel = PLAYER_LEVEL_MAX + 1;
  EXPECT_EQ(FailureOf([&] { core.Get<Me>().AddExp(1); }), "玩家等级大于const设置的最大等级！");
  attrib = kept;
  // The level has to be valid again by now, or its failure could hide this one. Experience equal
  // to nMaxExp is already too much; the highest valid value is one less.
  attrib.nExp = attrib.nMaxExp;
  EXPECT_EQ(FailureOf([&] { core.Get<Me>().AddExp(1); }), "玩家当前经验值大于配置中当前等级的最大经验值！");
  attrib = kept;
}

// Diamonds are taken from the bound ones first, and the rest from the paid ones; a price is refused whole.
TEST_F(PurseTest, APriceIsTakenBoundDiamondsFirstOrNotAtAll) {
  Login();
  // The purses hold 100000 cash, 5000 bound and 5000 paid diamonds, and Spent lists them in that
  // order. A price of 5001 diamonds takes all 5000 bound and 1 paid; 10001 is more than both
  // together. In the last row the diamond could be paid, but the missing cash refuses the whole
  // price.
  const struct {
    Number cash;
    Number diamonds;
    std::optional<Spent> spent;
  } cases[] = {
      {100000, 0, Spent{100000, 0, 0}}, {100001, 0, std::nullopt},        {0, 5000, Spent{0, 5000, 0}},
      {0, 5001, Spent{0, 5000, 1}},     {0, 10000, Spent{0, 5000, 5000}}, {0, 10001, std::nullopt},
      {1, 1, Spent{1, 1, 0}},           {100001, 1, std::nullopt},
  };
  // CanCostMoney only works out the split and takes nothing, so each row is judged against the
  // full purses.
  for (const auto& row : cases) {
    EXPECT_EQ(core.Get<Me>().CanCostMoney(row.cash, row.diamonds), row.spent) << row.cash << " and " << row.diamonds;
  }
  EXPECT_EQ(FailureOf([&] { core.Get<Me>().CanCostMoney(-1, 0); }), "a price must not be negative");
  EXPECT_EQ(FailureOf([&] { core.Get<Me>().CanCostMoney(0, -1); }), "a price must not be negative");

  // Now the money really goes: 10 of the cash, all 5000 bound diamonds and 1 of the paid ones,
  // which leaves 99990, 0 and 4999.
  EXPECT_EQ(Both([&](Core& side) { return side.Get<Me>().CostMoney(10, 5001, now); }), (Spent{10, 5000, 1}));
  EXPECT_EQ(base().nMoney1, 99990);
  EXPECT_EQ(base().nMoney2, 0);
  EXPECT_EQ(base().nMoney3, 4999);
  // CostMoney3 draws on the paid diamonds alone. The refusal takes nothing, as the next call can
  // still spend all 4999.
  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().CostMoney3(5000); }));
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().CostMoney3(4999); }));
  EXPECT_EQ(base().nMoney3, 0);
  // A price of 0 is paid even from an empty purse.
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().CostMoney3(0); }));
  EXPECT_EQ(FailureOf([&] { core.Get<Me>().CostMoney3(-1); }), "a price must not be negative");
}

// The steps build on each other, so their order matters. Throughout, tbEnergyTime is set only
// while energy is below the limit: the spending that brings it below starts the clock, and
// reaching the limit clears it.
TEST_F(PurseTest, EnergyIsSpentOnlyWhenThereIsEnough) {
  Login();
  const Number energy = base().nEnergy;
  ASSERT_GT(energy, 0);
  EXPECT_FALSE(Both([&](Core& side) { return side.Get<Me>().CostEnergy(energy + 1, now); }));
  EXPECT_TRUE(Both([&](Core& side) { return side.Get<Me>().CostEnergy(energy, now); }));
  EXPECT_EQ(base().nEnergy, 0);
  EXPECT_TRUE(core.Get<Me>().GetPlayer()->tbRecoverStatus.tbEnergyTime) << "the clock starts below the limit";
  EXPECT_FALSE(Both([&](Core& side) { return side.Get<Me>().AddEnergy(0, false, now, {}); }));
  EXPECT_EQ(FailureOf([&] { core.Get<Me>().CostEnergy(-1, now); }), "energy spent must not be negative");
  EXPECT_EQ(FailureOf([&] { core.Get<Me>().AddEnergy(-1, false, now, {}); }), "energy added must not be negative");

  // Energy is 0 here, so an unforced gain of limit + 5 is cut to the limit and still reports a
  // change.
  const Number limit = core.Get<Me>().GetEnergyLimit(now);
  EXPECT_TRUE(Both([&](Core& side) { return side.Get<Me>().AddEnergy(limit + 5, false, now, {}); }));
  EXPECT_EQ(base().nEnergy, limit) << "up to the limit";
  EXPECT_FALSE(core.Get<Me>().GetPlayer()->tbRecoverStatus.tbEnergyTime) << "and the clock stops there";
  EXPECT_FALSE(Both([&](Core& side) { return side.Get<Me>().AddEnergy(1, false, now, {}); }));
  // The second argument lets a gain pass the limit, where the same gain without it has just been
  // refused.
  EXPECT_TRUE(Both([&](Core& side) { return side.Get<Me>().AddEnergy(1, true, now, {}); })) << "forced";
  EXPECT_EQ(base().nEnergy, limit + 1);
  EXPECT_TRUE(Both([&](Core& side) { return side.Get<Me>().CostEnergy(1, now); }));
  EXPECT_FALSE(core.Get<Me>().GetPlayer()->tbRecoverStatus.tbEnergyTime) << "back at the limit, the clock stays still";
  // Moves now on, so that the check below shows the clock starting at this spending and not at an
  // earlier one.
  Wait({.seconds = 5});
  EXPECT_TRUE(Both([&](Core& side) { return side.Get<Me>().CostEnergy(1, now); }));
  EXPECT_EQ(core.Get<Me>().GetPlayer()->tbRecoverStatus.tbEnergyTime, now) << "one below it, it starts";

  // A point comes back each interval, and the clock moves on by whole intervals until the limit stops it.
  const Time::Span interval{.seconds = PLAYER_ENERGY_RECOVER_INTERVAL};
  // Leaves energy two below the limit, with the clock at this same moment.
  EXPECT_TRUE(Both([&](Core& side) { return side.Get<Me>().CostEnergy(1, now); }));
  const TimeStamp started = now;
  Wait(interval);
  // One and a half intervals have passed in all. That gives one point, and the clock moves to
  // started plus one interval, so the half already waited is kept for the next point.
  Wait({.seconds = PLAYER_ENERGY_RECOVER_INTERVAL / 2});
  EXPECT_TRUE(Both([&](Core& side) { return side.Get<Me>().RecoverEnergy(now); }));
  EXPECT_EQ(base().nEnergy, limit - 1);
  EXPECT_EQ(core.Get<Me>().GetPlayer()->tbRecoverStatus.tbEnergyTime, Time::AddTime(started, interval));
  // With the kept half, one and a half intervals lie behind the clock: enough for the one point
  // still missing.
  Wait(interval);
  EXPECT_TRUE(Both([&](Core& side) { return side.Get<Me>().RecoverEnergy(now); }));
  EXPECT_EQ(base().nEnergy, limit);
  EXPECT_FALSE(core.Get<Me>().GetPlayer()->tbRecoverStatus.tbEnergyTime) << "full, the clock stops";
}

// Energy spent and cash paid count as the day's deeds, by the amount; a refusal and diamonds count nothing.
TEST_F(PurseTest, EnergyAndCashSpentCountAsTheDaysDeeds) {
  Login();
  // From now to now is a period of a single day, today.
  const auto deeds = [&](DutyClass dutyClass) { return core.Get<Me>().GetDutyCount(now, now, dutyClass); };
  EXPECT_TRUE(Both([&](Core& side) { return side.Get<Me>().CostEnergy(3, now); }));
  EXPECT_TRUE(Both([&](Core& side) { return side.Get<Me>().CostEnergy(2, now); }));
  // One more than she has, so it is refused, and the sum below stays at 3 + 2 = 5.
  EXPECT_FALSE(Both([&](Core& side) { return side.Get<Me>().CostEnergy(base().nEnergy + 1, now); }));
  EXPECT_EQ(deeds(DUTY_CLASS_USE_ENERGY), 5);

  EXPECT_TRUE(Both([&](Core& side) { return side.Get<Me>().CostMoney(40, 7, now); }));
  EXPECT_TRUE(Both([&](Core& side) { return side.Get<Me>().CostMoney(0, 9, now); }));
  EXPECT_FALSE(Both([&](Core& side) { return side.Get<Me>().CostMoney(base().nMoney1 + 1, 0, now); }));
  // Only the 40 of cash counts: not the 7 and 9 diamonds, nor the refused price.
  EXPECT_EQ(deeds(DUTY_CLASS_USE_MONEY1), 40);
  EXPECT_EQ(deeds(DUTY_CLASS_USE_ENERGY), 5);
}

// The first rename is free, the second 50 diamonds, the third and fourth 100 and every later one 200.
TEST_F(PurseTest, ARenamesPriceGoesByTheRenamesDone) {
  // Pairs of renames done and the price of the next one. The 9 stands for the later ones, whose
  // price no longer rises.
  const std::pair<int, Number> prices[] = {{0, 0}, {1, 50}, {2, 100}, {3, 100}, {4, 200}, {9, 200}};
  for (const auto& [done, price] : prices) {
    Login(RichSave(Text(R"({"rename": )", done, "}")));
    // The price is worked out from the count in the save, so each row needs a login of its own.
    EXPECT_EQ(core.Get<Me>().GetRenameCount().price, price) << done;
    EXPECT_EQ(core.Get<Me>().GetRenameCount().done, done);
    Logout();
  }
}

// A name has two to six characters and differs from the present one.
TEST_F(PurseTest, ANameHasTwoToSixCharacters) {
  Login();
  // Characters are counted, not bytes: in UTF-8 the six Chinese characters take 18 bytes and are
  // accepted, while the single one takes 3 and is refused.
  const std::pair<std::string_view, bool> names[] = {
      {"一", false}, {"一二", true}, {"一二三四五六", true}, {"一二三四五六七", false}, {"小星", false}, {"ab", true},
  };
  for (const auto& [name, taken] : names) {
    const std::string wish(name);
    EXPECT_EQ(Both([&](Core& side) { return side.Get<Me>().RequireRename(wish, now); }), taken) << wish;
    // True drops the accepted wish without renaming her, and frees the place for the next. That is
    // why 小星 is still her present name when its row comes, and why the count below is 1 and not 4.
    if (taken) EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().DoneRename(true); }));
  }
  // An accepted rename is answered once and leaves room for the next.
  const auto rename = [&](const std::string& name) {
    return Both([&](Core& side) { return side.Get<Me>().RequireRename(name, now); });
  };
  ASSERT_TRUE(rename("小月"));
  // False carries the rename out: the name changes and the count goes up. The second call finds no
  // wish waiting and changes nothing.
  EXPECT_TRUE(Both([](Core& side) { return side.Get<Me>().DoneRename(false); }));
  EXPECT_FALSE(Both([](Core& side) { return side.Get<Me>().DoneRename(false); }));
  EXPECT_EQ(core.Get<Me>().GetPlayerName(), "小月");
  EXPECT_EQ(core.Get<Me>().GetRenameCount().done, 1);
  // Refused in the table as her present name, it can be taken again now that she is called 小月.
  EXPECT_TRUE(rename("小星"));
}

}  // namespace
}  // namespace perlan::core
