/*
 * Checks what the player is given by the day, by the month or by VIP level, and what such gifts
 * cost, how often they come and what they log. A test typically logs a player in, sends requests
 * with Act, often moves the clock with Wait or Relogin, and then compares purses, records and log
 * entries. State that a test needs beforehand comes from the save or is written with OnBoth, so
 * that both cores change alike. Replaced settings tables are put in place before the start or
 * login that is to use them.
 */
#include "activity_test.h"
#include "core/achievement/record.h"
#include "core/activity/activity.h"
#include "core/chat_pop/protocol.h"
#include "core/daily_reward/daily_reward.h"
#include "core/daily_reward/protocol.h"
#include "core/job/settings.h"
#include "core/pet/record.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

using DailyRewardTest = ActivityTest;

TEST_F(DailyRewardTest, VipLevelsFollowTheRechargeTotal) {
  Start();
  // A level begins at its exact total: 999 is still level 2 and 1000 is level 3.
  for (const auto& [total, level] : {std::pair(0, 0), {59, 0}, {999, 2}, {1000, 3}, {9999999, ACT_MAX_VIP_LV}}) {
    EXPECT_EQ(core.Get<Vip>().CalcVipLevel(total), level);
  }
  // A flag is described at the level that brings it, 4, and not again at 5, while max_friend,
  // which is a number, is described at 5.
  EXPECT_TRUE(core.Get<Vip>().CheckShowVipdesc(4, "quick_garden"));
  EXPECT_FALSE(core.Get<Vip>().CheckShowVipdesc(5, "quick_garden"));
  EXPECT_TRUE(core.Get<Vip>().CheckShowVipdesc(5, "max_friend"));
  EXPECT_EQ(core.Get<Vip>().GetVipLevelSetting(0)->columns["avatar_discounts"], 1);
}

// Every VIP level from 0 to the top has its row.
TEST_F(DailyRewardTest, AVipLevelWithoutItsRowStopsTheStart) {
  const std::string path = "/common/activity/vip_level.csv";
  // The two ends of the range are the ones that a loop from 1, or one stopping below the top,
  // would miss. The other rows are there and rise by 100 a level, so the missing row is the one
  // thing wrong with the table.
  for (const int missing : {0, ACT_MAX_VIP_LV}) {
    std::string table = "vip,recharge\n";
    for (int vip = 0; vip <= ACT_MAX_VIP_LV; ++vip) {
      if (vip != missing) table += Text(vip, ",", vip * 100, "\n");
    }
    const std::optional<std::string> before = files.GetSetting(path);
    files.Override(path, table);
    EXPECT_EQ(StartError(), Text(path, ": no row for level ", missing));
    files.Override(path, before);
  }
}

// The smallest recharge opens the first recharge's pack.
TEST_F(DailyRewardTest, TheFirstRechargePackOpensWithTheSmallestRecharge) {
  AllowUnreadableData();
  Enter();
  EXPECT_FALSE(Act(action::REWARD_VIP_PACK));
  // A total of 1 is still VIP level 0, as even 59 is, so this pack hangs on having recharged at
  // all and not on a level.
  OnBoth([](Core& side) { side.Get<Me>().AddRecharge(1); });
  EXPECT_TRUE(Act(action::REWARD_VIP_PACK));
}

// A flag cell of 0 grants nothing, as an empty one; any other number grants the right, from the first such level on.
TEST_F(DailyRewardTest, AVipFlagOfZeroGrantsNothing) {
  std::string table = "vip,recharge,quick_garden\n";
  // Levels 0 and 1 have an empty cell, 2 and 3 have 0, and from 4 on it is 1. Level 2 is where a
  // cell is filled for the first time, so a reader that asks whether there is a text would grant
  // the right there.
  for (int vip = 0; vip <= ACT_MAX_VIP_LV; ++vip)
    table += Text(vip, ",", vip * 100, ",", vip < 2 ? "" : vip < 4 ? "0" : "1", "\n");
  files.Override("/common/activity/vip_level.csv", table);
  Start();
  for (int vip = 0; vip <= ACT_MAX_VIP_LV; ++vip)
    EXPECT_EQ(core.Get<Vip>().GetVipLevelSetting(vip)->quick_garden, vip >= 4) << vip;
  EXPECT_TRUE(core.Get<Vip>().CheckShowVipdesc(4, "quick_garden"));
  EXPECT_FALSE(core.Get<Vip>().CheckShowVipdesc(2, "quick_garden"));
}

TEST_F(DailyRewardTest, EachVipPackIsGivenOnce) {
  AllowUnreadableData();
  Enter();
  EXPECT_FALSE(Act(action::REWARD_VIP_PACK));
  OnBoth([](Core& side) { side.Get<Me>().AddRecharge(1000); });
  const auto holdings = [&] { return std::tuple(base().nMoney1, base().nMoney2, base().nEnergy); };
  const auto [money1, money2, energy] = holdings();
  EXPECT_TRUE(Act(action::REWARD_VIP_PACK));
  EXPECT_EQ(holdings(), std::tuple(money1 + 1000, money2 + 20, energy + 20));
  EXPECT_TRUE(Owns(191000));
  EXPECT_FALSE(Status(event_type::SPECIAL_EVENT, SPECIAL_EVENT_FIRST_RECHARGE).shown);
  // ActRaw sends numbers that are no open pack: 0, just taken, -1, 1.5, which is no level, and 4,
  // above the reached level 3. None of them may be rounded or cut to a level that has a pack.
  for (const Number level : {0.0, -1.0, 1.5, 4.0}) EXPECT_FALSE(ActRaw("reward_vip_pack", level)) << level;
  EXPECT_TRUE(Act(action::REWARD_VIP_PACK, 3));
  // Counted from before the first pack: 1000 and then 3000 cash, 20 and then 30 diamonds, and the
  // same for energy.
  EXPECT_EQ(holdings(), std::tuple(money1 + 4000, money2 + 50, energy + 50));
  EXPECT_TRUE(core.Get<Me>().GetPetInfo(2));
  EXPECT_EQ(LastLog("vip_pack"), Entry(R"({"pack": 3, "money1": 3000, "money2": 30, "energy": 30, "pet": 2})"));
  EXPECT_EQ(LoggedFields("vip_pack", 0),
            Json(R"({"costume": 191000, "energy": 20, "money1": 1000, "money2": 20, "pack": 0})"));
  EXPECT_EQ(LoggedFields("vip_pack", 1), Json(R"({"energy": 30, "money1": 3000, "money2": 30, "pack": 3, "pet": 2})"));
}

// The pack's pet comes fresh, in place of one already kept, and counts for the pet achievement.
TEST_F(DailyRewardTest, AVipPackPetReplacesTheOneKept) {
  AllowUnreadableData();
  Enter(R"({"base": {"recharge": 1000}})");
  // The pet is written in after the login, because a login brings the pet achievement up to the
  // pets in the save. SetPetInfo by itself leaves the count below 1, which the ASSERT_LT makes
  // sure of, so the later 1 comes from the pack.
  OnBoth([&](Core& side) {
    side.Get<Me>().SetPetInfo(
        2, {.nPetId = 2, .bBring = true, .nFavor = 40, .nKeep = 3, .tbTime = now, .tbFeedTime = now});
  });
  const auto petsCounted = [&] {
    const AchievementRecord* record = core.Get<Me>().GetAchievement(12);
    return record ? record->nPoint : -1;
  };
  ASSERT_LT(petsCounted(), 1);
  EXPECT_TRUE(Act(action::REWARD_VIP_PACK, 3));
  const PetInfo* pet = core.Get<Me>().GetPetInfo(2);
  ASSERT_TRUE(pet);
  EXPECT_EQ(std::tuple(pet->bBring, pet->nFavor, pet->nKeep, pet->tbTime, pet->tbFeedTime),
            std::tuple(false, 0, 0, std::optional<TimeStamp>(), std::optional<TimeStamp>()));
  EXPECT_EQ(petsCounted(), 1);
}

// Levels past the top may have rows, and a total may reach them, but no pack is given above the top level.
TEST_F(DailyRewardTest, NoVipPackIsGivenAboveTheTopLevel) {
  AllowUnreadableData();
  std::string table = "vip,recharge\n";
  for (int vip = 0; vip <= ACT_MAX_VIP_LV + 2; ++vip) table += Text(vip, ",", vip * 100, "\n");
  files.Override("/common/activity/vip_level.csv", table);
  // Without a pack row above the top, the request could fail for want of a row. With it, and with
  // the level really reached, the refusal comes from the top level alone.
  files.AppendTo("/common/activity/vip_packs_female.csv", Text(ACT_MAX_VIP_LV + 1, ",1,1,1,,,\n"));
  Enter(Text(R"({"base": {"recharge": )", (ACT_MAX_VIP_LV + 1) * 100, "}}"));
  ASSERT_EQ(core.Get<Me>().GetNowVipLevel(), ACT_MAX_VIP_LV + 1);
  EXPECT_FALSE(Act(action::REWARD_VIP_PACK, ACT_MAX_VIP_LV + 1));
  EXPECT_TRUE(Act(action::REWARD_VIP_PACK, ACT_MAX_VIP_LV));
}

// The day's records of spending rewards and exchanges hold one UTC day; a record of a later day, after the clock was
// put back, is still today's.
TEST_F(DailyRewardTest, TheDailyCostAndExchangeRecordsHoldTheirDay) {
  Enter();
  OnBoth([&](Core& side) {
    side.Get<Me>().SignDailyCostItem(DRINK, now);
    side.Get<Me>().SignDailyExchangeItem(7, 2, now);
  });
  const struct {
    Time::Span shift;
    bool taken;
    int exchanged;
  } cases[]{{{}, true, 2}, {{.days = -1}, true, 2}, {{.days = 1}, false, 0}};
  for (const auto& [shift, taken, exchanged] : cases) {
    const TimeStamp then = Time::AddTime(now, shift);
    SCOPED_TRACE(Time::FormatTime(core.calendar, then));
    EXPECT_EQ(core.Get<Me>().CheckDailyCostItem(DRINK, then), taken);
    EXPECT_EQ(core.Get<Me>().CheckDailyExchangeItem(7, then), exchanged);
  }
  const TimeStamp earlier = Time::AddTime(now, {.days = -1});
  // The day doesn't go back with the clock: 3 more join the 2 already there, giving 5.
  OnBoth([&](Core& side) { side.Get<Me>().SignDailyExchangeItem(7, 3, earlier); });
  EXPECT_EQ(core.Get<Me>().CheckDailyExchangeItem(7, now), 5) << "an earlier clock adds to today's record";
  const TimeStamp next = Time::AddTime(now, {.days = 1});
  // A later day starts the record anew, so the count is 1 and not 6.
  OnBoth([&](Core& side) { side.Get<Me>().SignDailyExchangeItem(7, 1, next); });
  EXPECT_EQ(core.Get<Me>().CheckDailyExchangeItem(7, next), 1);
  EXPECT_FALSE(core.Get<Me>().CheckDailyCostItem(DRINK, next));
}

TEST_F(DailyRewardTest, VipRightsComeOnceADayAndGrowWithTheLevel) {
  Enter(R"({"base": {"recharge": 300}})");
  EXPECT_FALSE(Act(action::GET_VIP_RIGHT_TICKET, "max_friend"));
  EXPECT_FALSE(Act(action::GET_VIP_RIGHT_TICKET, "garden_order_ticket"));
  EXPECT_TRUE(Act(action::GET_VIP_RIGHT_TICKET, "quick_job_ticket"));
  EXPECT_FALSE(Act(action::GET_VIP_RIGHT_TICKET, "quick_job_ticket"));
  EXPECT_FALSE(Act(action::GET_VIP_WELFARE, 2));
  OnBoth([](Core& side) { side.Get<Me>().AddRecharge(700); });
  // The tickets of a day are a total for the level, not a single grant. At a recharge of 300 the
  // player got 3; at 1000 the day's number is 5, so this second request gives the 2 still due.
  EXPECT_TRUE(Act(action::GET_VIP_RIGHT_TICKET, "quick_job_ticket"));
  EXPECT_EQ(Held(QUICK_JOB_TICKET), 3 + 2);

  EXPECT_TRUE(Act(action::GET_VIP_WELFARE, 2));
  EXPECT_EQ(LastLog("vip_welfare"), Entry(R"({"id": 2, "money2": 5, "item1_id": 301, "item1_count": 1, "item2_id": 251,
                                              "item2_count": 1})"));
  EXPECT_FALSE(Act(action::GET_VIP_WELFARE, 2));
  Relogin({.days = 1});
  EXPECT_EQ(core.Get<Vip>().CheckVipRightsTicket("quick_job_ticket", now), 5);
  EXPECT_TRUE(Act(action::GET_VIP_WELFARE, 2));
  EXPECT_EQ(Held(DRINK), 2);
  EXPECT_EQ(LoggedFields("vip_welfare", 0),
            Json(R"({"id": 2, "item1_count": 1, "item1_id": 301, "item2_count": 1, "item2_id": 251, "money2": 5})"));
}

TEST_F(DailyRewardTest, AFreeHornComesBackWhenItsMessageFails) {
  Enter(R"({"base": {"recharge": 300}})");
  OnBoth([&](Core& side) {
    EXPECT_TRUE(side.Get<Vip>().UseDailyHorn(now));
    EXPECT_FALSE(side.Get<Vip>().UseDailyHorn(now));
    const TimeStamp tomorrow = Time::AddTime(now, {.days = 1});
    EXPECT_TRUE(side.Get<Vip>().UseDailyHorn(tomorrow));
    // The last horn was used tomorrow, and a return under the earlier clock still applies to it.
    // The second return finds no use left to undo, and the count stays at 0 instead of falling to
    // -1.
    side.Get<Vip>().BackDailyHorn(now);
    side.Get<Vip>().BackDailyHorn(now);
    EXPECT_EQ(side.Get<Vip>().GetDailyHorn(tomorrow), (FreeUses{0, 1}));
  });
}

TEST_F(DailyRewardTest, TheLoginRewardOnlyGoesOn) {
  Login();
  EXPECT_FALSE(Act(action::REWARD_LOGIN));
  Logout();
  // The last reward lies many weeks back, yet day 6 follows day 5: days missed don't set the run
  // back to 1.
  Login(RichSave(R"({"activity": {"login": {"day": 5, "time": {"week": 2900, "msec": 0}}}})"));
  EXPECT_EQ(Act(action::REWARD_LOGIN)->day, 6);
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_MONEY1).amount, 800);
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_MONEY2).amount, 15);
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAME).amount, 0);
  EXPECT_FALSE(Act(action::REWARD_LOGIN));
  Wait({.days = 1});
  // Cost is what was taken, so the -50 means 50 diamonds gained. The gift of day 7 goes straight
  // into the purse, and after day 7 no further day opens.
  EXPECT_EQ(Cost([&] { return Act(action::REWARD_LOGIN); }), (Spent{0, -50, 0}));
  Wait({.days = 1});
  EXPECT_FALSE(Act(action::REWARD_LOGIN));
  EXPECT_EQ(LoggedFields("login_reward", 0), Json(R"({"day": 6, "fame": 0, "money1": 800, "money2": 15})"));
  EXPECT_EQ(LoggedFields("login_reward", 1), Json(R"({"day": 7, "fame": 30, "money1": 1000, "money2": 50})"))
      << "a day with a gift logs the gift's diamonds";
}

TEST_F(DailyRewardTest, SigningInGoesByTheMonth) {
  // Recharge 1000 makes VIP level 3, and both diamond purses start empty. The order of requests
  // matters: today's 10 diamonds are exactly what making up day 1 costs, so it is refused before
  // signing in and accepted after.
  Enter(R"({"base": {"recharge": 1000, "money2": 0, "money3": 0}})");
  EXPECT_FALSE(Act(action::REWARD_REPLENISH, 1)) << "no diamonds";
  EXPECT_EQ(Act(action::REWARD_SIGNIN)->money2, 10) << "doubled from VIP 3";
  EXPECT_FALSE(Act(action::REWARD_SIGNIN));
  // Today is 5 January: 0 is no day, 5 is already signed and 6 is still to come.
  for (const int day : {0, 5, 6}) EXPECT_FALSE(Act(action::REWARD_REPLENISH, day));
  EXPECT_TRUE(Act(action::REWARD_REPLENISH, 1));
  EXPECT_EQ(LastLog("signin"),
            Entry(R"({"date": "2026-01-01", "cost_money2": 10, "cost_money3": 0, "reward_money1": 210,
                                         "reward_money2": 0, "energy": 0, "replenish": true})"));
  EXPECT_EQ(SpentToday(), 10);

  Relogin({.days = 31});
  EXPECT_TRUE(Act(action::REWARD_SIGNIN));
  // Now it is 5 February. The record holds that day alone, without January's 1 and 5.
  EXPECT_THAT(core.Get<Me>().GetActivityInfo().tbSigninReward->tbDayRecord, ElementsAre(5));
  Wait({.days = 31});
  EXPECT_FALSE(Act(action::REWARD_SIGNIN)) << "March has no rows";
  EXPECT_EQ(
      LoggedFields("signin", 0),
      Json(R"({"date": "2026-01-05", "energy": 0, "replenish": false, "reward_money1": 0, "reward_money2": 10})"));
  EXPECT_EQ(
      LoggedFields("signin", 1),
      Json(
          R"({"cost_money2": 10, "cost_money3": 0, "date": "2026-01-01", "energy": 0, "replenish": true, "reward_money1": 210, "reward_money2": 0})"));
}

TEST_F(DailyRewardTest, OneReadingInEachWindow) {
  Login();
  // The waits add up, so the readings granted are those 2, 8 and 32 hours after the login. The
  // last comes exactly 24 hours after the one before, so a window gives a reading again on the
  // next day.
  const std::pair<Number, bool> steps[] = {{0, false}, {2, true}, {1, false}, {1, false}, {4, true}, {24, true}};
  for (const auto& [hours, granted] : steps) {
    Wait({.hours = hours});
    const Number energy = base().nEnergy;
    EXPECT_EQ(Act(action::READ_BOOK), granted) << Time::FormatTime(core.calendar, now);
    EXPECT_EQ(base().nEnergy - energy, granted ? ACT_READ_REWARD_ENERGY : 0) << "beyond the limit too";
  }
  // A window may run past midnight: from 22 for 4 hours covers 22, 23, 0 and 1, but not 2. One of
  // 24 hours covers the whole day, even hour 3 before its start at 5.
  static_assert(ReadHours{22, 4}.Covers(1) && !ReadHours{22, 4}.Covers(2) && ReadHours{5, 24}.Covers(3));
  EXPECT_THAT(core.Get<DailyReward>().GetBook(),
              testing::Optional(testing::AnyOf("《镜头前的一百种表情》", "《后台手记》", "《布料的语言》",
                                               "《一个人的剧场》", "《城市漫游指南》")))
      << "a title from the book list";
}

// Some kinds of the day's activity are counted from what their own records hold.
TEST_F(DailyRewardTest, TheDaysActivityReadsLessonsDrawsAndTheLogin) {
  Login();
  const auto progress = [&](std::string_view type) { return core.Get<Me>().GetSignalDailyCount(now, type).progress; };
  EXPECT_EQ(progress(DAILY_TYPE_LOGIN), 1);
  EXPECT_EQ(progress(DAILY_TYPE_LESSON), 0);
  OnBoth([&](Core& side) { side.Get<Me>().RecordDuty(now, DUTY_CLASS_FINISH_LESSON, 2); });
  EXPECT_EQ(progress(DAILY_TYPE_LESSON), 2);
  EXPECT_EQ(progress(DAILY_TYPE_LOTTERY), 0);
  OnBoth([&](Core& side) { side.Get<Me>().RecordDuty(now, DUTY_CLASS_LOTTERY, 1); });
  EXPECT_EQ(progress(DAILY_TYPE_LOTTERY), 1);
}

TEST_F(DailyRewardTest, ActivityPointsOpenTheDaysRewards) {
  Login();
  const auto finishJobs = [&](int count) {
    OnBoth([&](Core& side) { side.Get<Me>().AddDailyActive(now, DAILY_TYPE_JOB, count); });
  };
  finishJobs(2);
  // These 10 points are the login's. Two of three jobs give nothing yet: the jobs pay their 20
  // points when the count is full.
  EXPECT_EQ(core.Get<Me>().CountDailyActiveTotalPoint(now), 10);
  EXPECT_FALSE(Act(action::GET_DAILY_ACTIVE_REWARD, 1));
  finishJobs(3);
  // 2 and 3 jobs make 5, but progress stops at the 3 needed. With the login that is 30 points,
  // enough for the first reward.
  EXPECT_EQ(core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_JOB), (DailyProgress{3, 3, 20}));
  EXPECT_TRUE(Act(action::GET_DAILY_ACTIVE_REWARD, 1));
  EXPECT_FALSE(Act(action::GET_DAILY_ACTIVE_REWARD, 1));
  OnBoth([&](Core& side) { side.Get<Me>().RecordDuty(now, DUTY_CLASS_LOTTERY, 2, 1); });
  EXPECT_EQ(core.Get<Me>().CountDailyActiveTotalPoint(now), 40) << "here cash draws count";

  Relogin({.hours = 22});
  EXPECT_EQ(core.Get<Me>().CountDailyActiveTotalPoint(now), 10);
  finishJobs(3);
  EXPECT_TRUE(Act(action::GET_DAILY_ACTIVE_REWARD, 1));
  EXPECT_FALSE(core.Get<Me>().AddDailyActive(now, "juggling"));
  EXPECT_THAT(services.log.warnings, ElementsAre("无效的活跃度类型：juggling"));
  EXPECT_EQ(LoggedFields("daily_active_reward", 0),
            Json(R"({"energy": 0, "item_count": 0, "money1": 500, "money2": 0})"));
}

TEST_F(DailyRewardTest, ChatBubblesAreBoughtWithGardenCoins) {
  Login();
  EXPECT_FALSE(Act(action::USE_CHAT_POP, 2));
  EXPECT_FALSE(Act(action::BUY_CHAT_POP, 99)) << "no such bubble";
  EXPECT_FALSE(Act(action::BUY_CHAT_POP, 3)) << "garden level";
  // Adds the difference to get exactly 29 coins, one below the price of 30, whatever the save
  // held.
  OnBoth([](Core& side) { side.Get<Me>().AddGardenCoin(29 - side.Get<Me>().GetGardenCoin()); });
  EXPECT_FALSE(Act(action::BUY_CHAT_POP, 2));
  OnBoth([](Core& side) { side.Get<Me>().AddGardenCoin(1); });
  EXPECT_TRUE(Act(action::BUY_CHAT_POP, 2));
  EXPECT_EQ(LoggedFields("buy_garden_item"), Value(Record{{"chat_pop", 2}, {"garden_coin", 30}}));
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic());
  // The default bubble is put on first, so that bubble 2 being worn afterwards proves the second
  // request did something. That request costs nothing, as the one purchase in the log at the end
  // shows.
  EXPECT_TRUE(Act(action::USE_CHAT_POP, CHAT_POP_DEFAULT));
  EXPECT_TRUE(Act(action::BUY_CHAT_POP, 2)) << "owned, so only put on";
  EXPECT_EQ(core.Get<Me>().GetCurChatPop(), 2);
  const Number coins = core.Get<Me>().GetGardenCoin();
  EXPECT_TRUE(Act(action::BUY_CHAT_POP, 4)) << "free";
  EXPECT_TRUE(core.Get<Me>().GetChatPop(4));
  EXPECT_EQ(core.Get<Me>().GetGardenCoin(), coins);
  EXPECT_EQ(Logged("buy_garden_item").size(), 1u) << "a free bubble is no purchase";
}

// Rewards of other features hand a bubble over without putting it on.
TEST_F(DailyRewardTest, ARewardedBubbleIsOwnedButNotWorn) {
  Login();
  OnBoth([](Core& side) {
    EXPECT_TRUE(side.Get<Me>().AddChatPop(3, true));
    EXPECT_FALSE(side.Get<Me>().AddChatPop(99, true)) << "no such bubble";
  });
  EXPECT_TRUE(core.Get<Me>().GetChatPop(3));
  EXPECT_FALSE(core.Get<Me>().GetChatPop(99));
  EXPECT_EQ(core.Get<Me>().GetCurChatPop(), CHAT_POP_DEFAULT);
  EXPECT_TRUE(Act(action::BUY_CHAT_POP, 3)) << "owned, so put on below its garden level";
  EXPECT_EQ(core.Get<Me>().GetCurChatPop(), 3);
}

// The vine bubble is free from garden level 3, which takes 300 experience.
TEST_F(DailyRewardTest, ABubbleWaitsForItsGardenLevel) {
  for (const auto& [exp, bought] : {std::pair("299", false), {"300", true}}) {
    Login(RichSave(std::string(R"({"garden": {"exp": )") + exp + "}}"));
    EXPECT_EQ(static_cast<bool>(Act(action::BUY_CHAT_POP, 3)), bought) << exp;
    EXPECT_EQ(core.Get<Me>().GetChatPop(3), bought) << exp;
    Logout();
  }
}

TEST_F(DailyRewardTest, SmallRequestsHaveTheirLimits) {
  Login(RichSave(R"({"base": {"energy": 10}})"));
  const auto accepted = [&](auto action, auto... data) {
    // Sends the request until it is refused. The cap of 20 ends the loop when a limit is missing,
    // and the test then fails with 20 instead of hanging.
    int count = 0;
    while (count < 20 && Act(action, data...)) ++count;
    return count;
  };
  EXPECT_EQ(accepted(action::GET_STARTER_REWARD), 1);
  EXPECT_EQ(accepted(action::FESTIVAL_POP), 3);
  EXPECT_EQ(accepted(action::REPORT, ChatReport{"002002", "喂"}), REPORT_DAILY_COUNT);
  // The entry's account is the player reported; the one who reports stands in reporter.
  EXPECT_EQ(Logged("report")[0]["account"], "002002");
  EXPECT_EQ(accepted(action::PRESENT_CODE, ""), 0);
  // One code at a time: a second request is refused until the server has answered the first, and a
  // rejection counts as an answer too.
  EXPECT_EQ(accepted(action::PRESENT_CODE, "A1"), 1);
  Receive(message::PRESENT_CODE, PRESENT_EXCAHNGE_INVALID_CODE);
  EXPECT_EQ(accepted(action::PRESENT_CODE, "A2"), 1);
  EXPECT_EQ(accepted(action::LOTTERY_QUERY_LADDER, LOTTERY_RANK_TYPE), 1);
  Receive(message::LOTTERY_QUERY_LADDER);
  EXPECT_EQ(accepted(action::LOTTERY_QUERY_LADDER, LOTTERY_RANK_TYPE), 0) << "too soon";
  EXPECT_TRUE(Act(action::SET_BIND_TIME));

  Wait({.days = 1});
  EXPECT_EQ(accepted(action::FESTIVAL_POP), 3);
  EXPECT_EQ(accepted(action::LOTTERY_QUERY_LADDER, LOTTERY_RANK_TYPE), 1);
  EXPECT_TRUE(Act(action::SET_BIND_TIME));
  // The second request was accepted a day later but left the first time in place.
  EXPECT_EQ(core.Get<Activity>().GetBindTime(), START_TIME);
  EXPECT_EQ(LoggedFields("report", 0), Json(R"({"msg": "喂", "reporter": "001001"})"));
  EXPECT_EQ(
      LoggedFields("festival_pop", 0),
      Json(
          R"({"cost_energy": 1, "cost_money1": 20, "reward_energy": 0, "reward_fame": 5, "reward_item_count": 2, "reward_item_id": 1001, "reward_money1": 0, "reward_money2": 1})"));
  EXPECT_EQ(LoggedFields("get_starter_reward", 0), Json(R"({"money2": 100})"));
}

// A ranking query that passes the time test starts the wait again, even when the one before is still unanswered.
TEST_F(DailyRewardTest, ARankingQueryWaitsFromTheLastOneThatPassedTheTimeTest) {
  Login();
  // Counted from the first query, 9 seconds is too soon. At 10 the query passes the time test,
  // fails because no answer has come, and still restarts the wait. So 19 is too soon again and 20
  // is accepted.
  const auto query = [&] { return static_cast<bool>(Act(action::LOTTERY_QUERY_LADDER, LOTTERY_RANK_TYPE)); };
  ASSERT_TRUE(query());
  Wait({.seconds = 9});
  EXPECT_FALSE(query()) << "too soon";
  Wait({.seconds = 1});
  EXPECT_FALSE(query()) << "unanswered";
  Receive(message::LOTTERY_QUERY_LADDER);
  Wait({.seconds = 9});
  EXPECT_FALSE(query()) << "the wait ran from the unanswered query";
  Wait({.seconds = 1});
  EXPECT_TRUE(query());
}

// A festival bubble drops each of its rewards as its own kind.
TEST_F(DailyRewardTest, AFestivalBubbleDropsEachOfItsRewards) {
  // The reward amounts 2 to 6 are all different, so a reward dropped as another kind shows up as a
  // wrong number.
  files.Override("/common/activity/festival_activity.csv",
                 "start_date,end_date,daily_count,pop_path,cost_energy,cost_money1,reward_money1,reward_money2,"
                 "reward_energy,reward_fame,reward_item_id,reward_item_count\n"
                 "2020-01-01,2040-01-01,3,new_year,1,20,2,3,4,5,1001,6\n");
  Login();
  ASSERT_TRUE(Act(action::FESTIVAL_POP));
  for (const auto& [type, amount] : std::initializer_list<std::pair<DropType, Number>>{
           {PLAYER_DROP_MONEY1, 2}, {PLAYER_DROP_MONEY2, 3}, {PLAYER_DROP_ENERGY, 4}, {PLAYER_DROP_FAME, 5}}) {
    EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(type).amount, amount) << type;
  }
  EXPECT_EQ(FindOr(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_ITEM).byId, 1001), 6);
}

// A bubble costs one energy and 20 cash: one short of either, and it gives nothing.
TEST_F(DailyRewardTest, AFestivalBubbleIsRefusedOneShortOfItsPrice) {
  Login(RichSave(R"({"base": {"money1": 19}})"));
  // Leaves exactly 1 energy, the price of one bubble, so that cash is the one thing missing at
  // first. Later 20 cash are added again and energy is what's missing.
  OnBoth([&](Core& side) { side.Get<Me>().CostEnergy(side.Get<Me>().GetBaseAttrib().nEnergy - 1, now); });
  const auto pop = [&] { return static_cast<bool>(Act(action::FESTIVAL_POP)); };
  EXPECT_FALSE(pop()) << "one cash short";
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAME).amount, 0);
  OnBoth([](Core& side) { side.Get<Me>().AddMoney1(1); });
  EXPECT_TRUE(pop());
  EXPECT_EQ(std::pair(base().nMoney1, base().nEnergy), std::pair(Number(0), Number(0)));
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAME).amount, 5);
  OnBoth([](Core& side) { side.Get<Me>().AddMoney1(20); });
  EXPECT_FALSE(pop()) << "no energy left";
  EXPECT_EQ(Logged("festival_pop").size(), 1u);
}

TEST_F(DailyRewardTest, ACashChangeLogsThreeDetailsAsText) {
  Login();
  // Four details are given and the fourth, d, is dropped. Numbers turn into text, 2.5 into "2.5",
  // and the text 002 keeps its zeros.
  core.Get<Me>().RecordMoney1Change("赞美", 0, 5, {{"a", 1}, {"b", "002"}, {"c", 2.5}, {"d", 4}});
  EXPECT_EQ(LastLog("money1_change"),
            Entry(R"({"type": "赞美", "cost_money1": 0, "get_money1": 5, "key1": "a", "value1": "1",
                                                "key2": "b", "value2": "002", "key3": "c", "value3": "2.5"})"));
}

}  // namespace
}  // namespace perlan::core
