/*
 * Plays push tasks, the paid task prompt and the timed shops through a logged-in player. Tasks and
 * file changes come before Login, since the game reads them as it starts. From there Act sends the
 * player's actions, Wait moves the clock, and the results are read from core, the save and the
 * log. State that a test changes directly, such as experience or the opening of a shop, goes
 * through OnBoth, so that later actions find both sides alike.
 */
#include "core/activity/activity.h"
#include "core/activity/event_types.h"
#include "core/money_history/money_history.h"
#include "task_fixture.h"

namespace perlan::core {
namespace {

class PushTaskTest : public TaskTest {
 protected:
  // At level 30: a store of 4 and 11 uses a day; for child jobs 2 and 3.
  const int job = Define(R"("tasktype": 3, "randomtask": 1)");
  // randomtask picks the store a task draws on: 1 for jobs, 3 for child jobs.
  const int babyJob = Define(R"("tasktype": 3, "randomtask": 3)");

  const PushTaskStatus& status(PushType type = TASK_PUSH_JOB) const { return core.Get<Task>().GetPushTaskStatus(type); }
};

// A point takes 30 minutes. Four jobs empty the store; 15 minutes are too short for a point, and
// at 75 minutes there are two, with 75 - 60 = 15 minutes gone towards the third, so 900 seconds
// remain.
TEST_F(PushTaskTest, PointsComeBackByTheIntervalAndAtLogin) {
  Login();
  for (int use = 0; use < 4; ++use) EXPECT_TRUE(Complete(job));
  EXPECT_FALSE(Act(action::START_TASK, job));
  Wait({.minutes = 15});
  EXPECT_FALSE(Act(action::RECOVER_PUSH_TASK, TASK_PUSH_JOB));
  Wait({.minutes = 60});
  EXPECT_TRUE(Act(action::RECOVER_PUSH_TASK, TASK_PUSH_JOB));
  EXPECT_EQ(status().nCount, 2);
  EXPECT_EQ(core.Get<Task>().CalcPushTaskRecoverTime(now), (std::map<PushType, Number>{{TASK_PUSH_JOB, 900}}));
  // Ten hours would be worth 20 points, but the store stops at 4. Once full, it has no entry among
  // the recovery times and a further recovery is refused.
  Wait({.hours = 10});
  EXPECT_TRUE(Act(action::RECOVER_PUSH_TASK, TASK_PUSH_JOB));
  EXPECT_EQ(status().nCount, 4);
  EXPECT_TRUE(core.Get<Task>().CalcPushTaskRecoverTime(now).empty());
  EXPECT_FALSE(Act(action::RECOVER_PUSH_TASK, TASK_PUSH_JOB)) << "the store is full";

  Complete(job);
  Wait({.hours = 10});
  EXPECT_TRUE(Act(action::RECOVER_PUSH_TASK, TASK_PUSH_JOB)) << "one point is missing";
  EXPECT_EQ(status().nCount, 4);

  Complete(job);
  Relogin();
  EXPECT_EQ(status().nCount, 4);
}

TEST_F(PushTaskTest, TheDailyCapEndsWithTheDayOrALevelUp) {
  Login();
  // Uses up the 3 child jobs of a day. The login after each one refills their store of 2, so the
  // refused fourth start comes from the day's cap and not from missing points.
  const auto useUp = [&] {
    for (int use = 0; use < 3; ++use) {
      EXPECT_TRUE(Complete(babyJob));
      Relogin();
    }
    EXPECT_FALSE(Act(action::START_TASK, babyJob));
  };
  useUp();
  Wait({.days = 1});
  useUp();
  OnBoth([&](Core& side) { side.Get<Me>().AddExp(side.Get<Me>().GetBaseAttrib().nMaxExp, now); });
  EXPECT_TRUE(Complete(babyJob));
  EXPECT_EQ(LoggedFields("levelup"), Json(R"({})"));
}

// A collection event allows more magazine shoots a day than the cap, and a level-up starts the day's count again from
// those.
TEST_F(PushTaskTest, AnEventAllowsMoreShootsAndALevelUpKeepsThemCounted) {
  const int shoot = Define(R"("tasktype": 3, "randomtask": 2)");
  Login();
  const Value event = Patched(SampleJson("server/events.json")[event_type::COLLECT_EXCHANGE].AsList()->front(),
                              Json(R"({"estimate_extra": 2})"));
  OnBoth([&](Core& side) { ASSERT_TRUE(side.Get<Activity>().UpdateEvent(event_type::COLLECT_EXCHANGE, List{event})); });
  // Fills the store on both sides before each shoot, so that a refusal comes from the day's count
  // and not from missing points.
  const auto shootOnce = [&] {
    OnBoth([](Core& side) {
      PushTaskStatus& points = side.Get<Me>().GetPlayer()->task->tbPushTaskStatus[TASK_PUSH_ESTIMATE];
      points.nCount = points.nMaxCount;
    });
    return Complete(shoot);
  };
  // The cap of 6 grows by the event's 2, so the eighth shoot passes and the ninth does not.
  // nActivity holds the 2 made beyond the cap.
  for (int use = 1; use <= 6 + 2; ++use) ASSERT_TRUE(shootOnce()) << use;
  EXPECT_EQ(std::pair(status(TASK_PUSH_ESTIMATE).nTimes, status(TASK_PUSH_ESTIMATE).nActivity), std::pair(8, 2));
  EXPECT_FALSE(shootOnce());
  // The store is emptied first, so that the 3 points found afterwards must come from the level-up.
  // The day's count falls from 8 to the 2 event shoots instead of to 0.
  OnBoth([&](Core& side) {
    side.Get<Me>().GetPlayer()->task->tbPushTaskStatus[TASK_PUSH_ESTIMATE].nCount = 0;
    side.Get<Me>().AddExp(side.Get<Me>().GetBaseAttrib().nMaxExp, now);
  });
  EXPECT_EQ(status(TASK_PUSH_ESTIMATE).nTimes, 2);
  EXPECT_EQ(status(TASK_PUSH_ESTIMATE).nCount, 3) << "the store of level 31";
}

TEST_F(PushTaskTest, ARefusedStartDoesNotTurnTheDay) {
  Login();
  Complete(babyJob);
  Complete(babyJob);
  Wait({.days = 1});
  // Two child jobs emptied the store of 2, and without a login or a recovery the wait brings
  // nothing back. The refused start must leave yesterday's count at 2 rather than set it to 0.
  EXPECT_FALSE(Act(action::START_TASK, babyJob));
  EXPECT_EQ(status(TASK_PUSH_BABY_JOB).nTimes, 2);
}

TEST_F(PushTaskTest, ACooldownCostsWhatIsLeftOfIt) {
  Login();
  Act(action::ENTER_TASK_CD, TASK_PUSH_JOB);
  EXPECT_TRUE(Act(action::CANCEL_TASK_CD, TASK_PUSH_JOB));
  Act(action::ENTER_TASK_CD, TASK_PUSH_JOB);
  // The first cancel pays the full 2 diamonds; the next one comes when the time is up and costs
  // nothing, so 5000 - 2 = 4998 remain and the log has one entry, not two.
  Wait({.seconds = TASK_PUSH_TASK_CD_TIME});
  EXPECT_TRUE(Act(action::CANCEL_TASK_CD, TASK_PUSH_JOB));
  EXPECT_EQ(base().nMoney2, 4998);
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 2) << "the day's diamonds spent";
  EXPECT_EQ(Logged("cancel_task_cd").size(), 1u);
  EXPECT_EQ(LoggedFields("cancel_task_cd"), Value(Record{{"type", TASK_PUSH_JOB}, {"money2", 2}, {"money3", 0}}));
  Act(action::ENTER_TASK_CD, TASK_PUSH_JOB);
  Complete(job);
  EXPECT_FALSE(status().tbCdTime);
}

TEST_F(PushTaskTest, ACooldownIsCancelledOnlyForItsWholePrice) {
  Login(RichSave(R"({"base": {"money2": 1, "money3": 0}})"));
  ASSERT_TRUE(Act(action::ENTER_TASK_CD, TASK_PUSH_JOB));
  EXPECT_FALSE(Act(action::CANCEL_TASK_CD, TASK_PUSH_JOB)) << "the whole cooldown is left: 2 diamonds";
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(1); });
  EXPECT_TRUE(Act(action::CANCEL_TASK_CD, TASK_PUSH_JOB));
  EXPECT_EQ(base().nMoney2, 0);
  EXPECT_FALSE(status().tbCdTime);
}

TEST_F(TaskTest, ThePromptIsBoughtForTheDay) {
  Login();
  EXPECT_TRUE(core.Get<Me>().GetTaskPromptVipLevel());
  EXPECT_TRUE(Act(action::BUY_TASK_PROMPT));
  EXPECT_FALSE(Act(action::BUY_TASK_PROMPT));
  // The clock is now in another day: the prompt sells again, and the day's spending counts 5 while
  // the balance shows both purchases, 5000 - 2 * 5 = 4990.
  Wait({.hours = 22});
  EXPECT_TRUE(Act(action::BUY_TASK_PROMPT));
  EXPECT_EQ(base().nMoney2, 5000 - 2 * TASK_PROMPT_COST_MONEY2);
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), TASK_PROMPT_COST_MONEY2)
      << "the day's diamonds spent";
  EXPECT_EQ(Logged("buy_task_prompt").size(), 2u);
  EXPECT_EQ(LoggedFields("buy_task_prompt"), Value(Record{{"money2", 5}, {"money3", 0}}));
}

// From VIP 3 on the prompt comes with the level and is not sold; a level below, it is bought.
TEST_F(TaskTest, AVipWithThePromptHasNothingToBuy) {
  const std::pair<Number, bool> cases[] = {{300, true}, {1000, false}};
  for (const auto& [recharge, buys] : cases) {
    Login(RichSave(Text(R"({"base": {"recharge": )", recharge, "}}")));
    // Asked before the purchase, so that the answer rests on the VIP level alone.
    EXPECT_EQ(core.Get<Me>().CanUseTaskPrompt(now), !buys) << recharge;
    EXPECT_EQ(Act(action::BUY_TASK_PROMPT), buys) << recharge;
    EXPECT_EQ(core.Get<Me>().GetTaskPromptVipLevel(), 3);
    Logout();
  }
}

TEST_F(TaskTest, ThePromptIsNotBoughtADiamondShort) {
  Login(RichSave(Text(R"({"base": {"money2": )", TASK_PROMPT_COST_MONEY2 - 1, R"(, "money3": 0}})")));
  EXPECT_FALSE(Act(action::BUY_TASK_PROMPT));
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(1); });
  EXPECT_TRUE(Act(action::BUY_TASK_PROMPT));
  EXPECT_EQ(base().nMoney2, 0);
}

TEST_F(TaskTest, ShopsOpenOnceAndOneAfterAnother) {
  const auto open = [&](std::string_view property) {
    OnBoth([&](Core& side) { side.Get<Me>().SetTaskProperty(property, now); });
  };
  Login();
  open("perlan_gift_shop");
  open("leading_role_shop");
  EXPECT_FALSE(core.Get<Me>().JudgeTaskProperty("perlan_gift_shop"));
  // Shop 2 waits behind shop 1, so its goods cannot be bought yet, and shop 1 does not sell item
  // 201.
  EXPECT_FALSE(Act(action::BUY_TASK_GOODS, {2, 201}));
  EXPECT_FALSE(Act(action::BUY_TASK_GOODS, {1, 201}));
  EXPECT_TRUE(Act(action::BUY_TASK_GOODS, {1, 501}));
  EXPECT_FALSE(Act(action::BUY_TASK_GOODS, {1, 501}));
  Wait({.hours = 1});
  // 601 is the last item of shop 1, so this purchase also closes it and starts shop 2 at this
  // moment instead of at the planned end of shop 1.
  EXPECT_TRUE(Act(action::BUY_TASK_GOODS, {1, 601}));
  EXPECT_EQ(base().nMoney3, 5000 - 35);
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 35) << "the day's diamonds spent";
  const Record bought[] = {
      {{"item", 501}, {"count", 1}, {"total_count", 1}, {"money1", 0}, {"money2", 0}, {"money3", 10}},
      {{"item", 601}, {"count", 1}, {"total_count", 1}, {"money1", 0}, {"money2", 0}, {"money3", 25}},
  };
  ASSERT_EQ(Logged("buy_item").size(), 2u);
  for (int index = 0; index < 2; ++index) EXPECT_EQ(LoggedFields("buy_item", index), bought[index]) << index;
  EXPECT_EQ(core.Get<Me>().GetCurTaskGoods(now)->nId, 2);
  EXPECT_EQ(core.Get<Me>().GetCurTaskGoods(now)->tbStartTime, now);
  // Shop 1 has lost its active mark and keeps its opening time of an hour ago; shop 2 runs from
  // now and remembers by pre_id which shop it waited for.
  const List shops{
      Record{{"id", 1}, {"start_time", Encode(Time::AddTime(now, {.hours = -1}))}, {"goods_list", List{501, 601}}},
      Record{{"id", 2}, {"start_time", Encode(now)}, {"active", true}, {"pre_id", 1}, {"goods_list", List{}}}};
  EXPECT_EQ(Save()["task"]["goods"], Value(shops)) << "the sold-out shop is closed at once";

  Wait({.hours = 12});
  // Shop 2 has run out after 12 hours, and setting its property again does not open it a second
  // time.
  EXPECT_FALSE(Act(action::BUY_TASK_GOODS, {2, 201}));
  open("leading_role_shop");
  EXPECT_EQ(core.Get<Me>().GetCurTaskGoods(now), nullptr);
}

// A shop sold out before the save, though still marked as open, holds up no shop opened after it.
TEST_F(TaskTest, ASoldOutShopHoldsUpNoOther) {
  const Record soldOut{{"id", 1}, {"start_time", Encode(now)}, {"active", true}, {"goods_list", List{501, 601}}};
  Login(Patched(RichSave(), Record{{"task", Record{{"goods", List{soldOut}}}}}));
  OnBoth([&](Core& side) { side.Get<Me>().SetTaskProperty("leading_role_shop", now); });
  // With its items bought, shop 1 counts as over whatever its active mark says, so shop 2 starts
  // now and names no predecessor.
  ASSERT_TRUE(core.Get<Me>().GetCurTaskGoods(now));
  EXPECT_EQ(core.Get<Me>().GetCurTaskGoods(now)->nId, 2);
  EXPECT_EQ(core.Get<Me>().GetCurTaskGoods(now)->tbStartTime, now);
  EXPECT_EQ(core.Get<Me>().GetCurTaskGoods(now)->nPreId, std::nullopt);
}

// Of two shops opened at the same moment, the first in the list is shown.
TEST_F(TaskTest, OfShopsOpenedTogetherTheFirstIsShown) {
  const auto shop = [&](int id) { return Record{{"id", id}, {"start_time", Encode(now)}, {"active", true}}; };
  Login(Patched(RichSave(), Record{{"task", Record{{"goods", List{shop(1), shop(2)}}}}}));
  ASSERT_TRUE(core.Get<Me>().GetCurTaskGoods(now));
  EXPECT_EQ(core.Get<Me>().GetCurTaskGoods(now)->nId, 1);
}

// A sold-out shop starts only the one that waited behind it: one queued behind that keeps its own start.
TEST_F(TaskTest, ASoldOutShopStartsOnlyTheOneBehindIt) {
  files.AppendTo("/common/task/task_goods.csv",
                 "9640,第三家,1440,third_shop,13,501,10,task_goods_1,601,25,task_goods_2\n");
  Login();
  const TimeStamp opened = now;
  for (std::string_view property : {"perlan_gift_shop", "leading_role_shop", "third_shop"}) {
    OnBoth([&](Core& side) { side.Get<Me>().SetTaskProperty(property, now); });
  }
  EXPECT_TRUE(Act(action::BUY_TASK_GOODS, {1, 501}));
  EXPECT_TRUE(Act(action::BUY_TASK_GOODS, {1, 601}));
  EXPECT_EQ(core.Get<Me>().GetCurTaskGoods(now)->nId, 2);
  EXPECT_EQ(core.Get<Me>().GetCurTaskGoods(now)->tbStartTime, now);
  Wait({.hours = 12});
  ASSERT_TRUE(core.Get<Me>().GetCurTaskGoods(now));
  EXPECT_EQ(core.Get<Me>().GetCurTaskGoods(now)->nId, 9640);
  // The start was fixed when the shops opened, as the 24 hours of shop 1 plus the 12 of shop 2. It
  // does not move when shop 1 sells out, yet the shop is shown once shop 2 ends, 24 hours ahead of
  // that start.
  EXPECT_EQ(core.Get<Me>().GetCurTaskGoods(now)->tbStartTime, Time::AddTime(opened, {.hours = 24 + 12}));
}

}  // namespace
}  // namespace perlan::core
