#include "core/scene_effect/scene_effect.h"

#include "core/activity/duty.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using SceneEffectTest = RulesTest;

// An effect bought for a friend is a gift of the day's activity; one bought for oneself is not.
TEST_F(SceneEffectTest, OnlyAnEffectForAFriendCountsAsAGiftSent) {
  const auto gifts = [&] { return core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_SEND_GIFT).progress; };
  Login();
  ASSERT_TRUE(Act(action::BUY_SCENE_EFFECT, {.id = 1}));
  EXPECT_EQ(gifts(), 0);
  ASSERT_TRUE(Act(action::BUY_SCENE_EFFECT, {.id = 1, .account = "002002"}));
  EXPECT_EQ(gifts(), 1);
}

// The fireflies wait for level 10 and the meteors for level 20 and rank 5 (at 2000 fame); each is paid in paid
// diamonds alone.
TEST_F(SceneEffectTest, AnEffectWaitsForItsLevelAndRank) {
  constexpr int FIREFLIES = 2;
  constexpr int METEORS = 3;
  const std::tuple<int, int, Number, bool> cases[] = {{FIREFLIES, 9, 0, false},
                                                      {FIREFLIES, 10, 0, true},
                                                      {METEORS, 19, 2000, false},
                                                      {METEORS, 20, 1999, false},
                                                      {METEORS, 20, 2000, true}};
  for (const auto& [effect, level, fame, bought] : cases) {
    SCOPED_TRACE(testing::Message() << effect << " at level " << level << " with fame " << fame);
    Login(RichSave(Text(R"({"base": {"level": )", level, R"(, "reward_lv": )", level, R"(, "fame": )", fame, "}}")));
    EXPECT_EQ(bool(Act(action::BUY_SCENE_EFFECT, {.id = effect})), bought);
    Logout();
  }
  Login(RichSave(R"({"base": {"money2": 5000, "money3": 59}})"));
  EXPECT_FALSE(Act(action::BUY_SCENE_EFFECT, {.id = 1})) << "bound diamonds don't pay";
}

// Her own effect is worn in its scene for its hours and gives its fame; one for a friend raises the friendship when
// the server says they are friends, and one given to her runs from the time it was given. Nobody gives herself one.
TEST_F(SceneEffectTest, AnEffectRunsForItsHoursInItsScene) {
  constexpr int CHERRY = 1;  // 60 paid diamonds, 24 hours in the Shanghai flat, 30 fame, 10 friendship
  Login();
  EXPECT_FALSE(Act(action::BUY_SCENE_EFFECT, {.id = CHERRY, .account = ACCOUNT}));
  const std::pair<Number, Number> before{base().nMoney3, base().nFame};
  ASSERT_TRUE(Act(action::BUY_SCENE_EFFECT, {.id = CHERRY}));
  EXPECT_EQ(std::pair(base().nMoney3, base().nFame), std::pair(before.first - 60, before.second + 30));
  EXPECT_EQ(LoggedFields("add_scene_effect"), Json(R"({"money3": 60, "scene_effect": 1})"));
  EXPECT_EQ(core.Get<SceneEffect>().GetWearSceneEffect("sh_home", Time::AddTime(now, {.hours = 24, .msec = -1})),
            CHERRY);
  EXPECT_EQ(core.Get<SceneEffect>().GetWearSceneEffect("sh_home", Time::AddTime(now, {.hours = 24})), std::nullopt);

  for (const bool isFriend : {false, true}) {
    ASSERT_TRUE(Act(action::BUY_SCENE_EFFECT, {.id = CHERRY, .account = "002002"}));
    Receive(message::BUY_SCENE_EFFECT, {.is_friend = isFriend, .id = CHERRY, .account = "002002"});
    EXPECT_EQ(core.Get<Me>().GetFriendshipPoint("002002"), isFriend ? 10 : 0) << isFriend;
  }
  EXPECT_EQ(LoggedFields("add_scene_effect"), Json(R"({"money3": 60, "recv_account": "002002", "scene_effect": 1})"));

  const TimeStamp given = Time::AddTime(now, {.hours = -30});
  Receive(message::RECV_SCENE_EFFECT, {.id = 2, .time = given, .account = "003003"});
  EXPECT_EQ(LoggedFields("add_scene_effect"), Json(R"({"money3": 0, "send_account": "003003", "scene_effect": 2})"));
  EXPECT_EQ(core.Get<SceneEffect>().GetWearSceneEffect("sh_home", Time::AddTime(given, {.hours = 48, .msec = -1})), 2);
}

// A purchase while the effect runs extends it from its end; one after it ran out starts it again from the purchase.
// At the very millisecond of its end it can still be put on, though the scene no longer shows it.
TEST_F(SceneEffectTest, ABoughtEffectRunsOnFromItsEndOrAgainFromThePurchase) {
  constexpr int CHERRY = 1;  // 24 hours in the Shanghai flat
  Login();
  const auto shownAt = [&](TimeStamp start, Number hours) {
    const auto shown = [&](Number msec) {
      return core.Get<SceneEffect>().GetWearSceneEffect("sh_home",
                                                        Time::AddTime(start, {.hours = hours, .msec = msec}));
    };
    return shown(-1) == CHERRY && shown(0) == std::nullopt;
  };
  const TimeStamp first = now;
  ASSERT_TRUE(Act(action::BUY_SCENE_EFFECT, {.id = CHERRY}));
  Wait({.hours = 1});
  ASSERT_TRUE(Act(action::BUY_SCENE_EFFECT, {.id = CHERRY}));
  EXPECT_TRUE(shownAt(first, 48));

  Wait({.hours = 49});
  const TimeStamp again = now;
  ASSERT_TRUE(Act(action::BUY_SCENE_EFFECT, {.id = CHERRY}));
  EXPECT_TRUE(shownAt(again, 24));

  Wait({.hours = 24});
  EXPECT_TRUE(Act(action::WEAR_SCENE_EFFECT, CHERRY)) << "at its last millisecond";
  Wait({.msec = 1});
  EXPECT_FALSE(Act(action::WEAR_SCENE_EFFECT, CHERRY));
}

}  // namespace
}  // namespace perlan::core
