#include "core/scene_effect/scene_effect.h"

#include "core/activity/duty.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using SceneEffectTest = RulesTest;

// An effect bought for a friend is a gift of the day's activity; one bought for oneself is not.
TEST_F(SceneEffectTest, OnlyAnEffectForAFriendCountsAsAGiftSent) {
  const auto gifts = [&] { return core.me.GetSignalDailyCount(now, DAILY_TYPE_SEND_GIFT).progress; };
  Login();
  ASSERT_TRUE(Act(action::BUY_SCENE_EFFECT, {.id = 1}));
  EXPECT_EQ(gifts(), 0);
  ASSERT_TRUE(Act(action::BUY_SCENE_EFFECT, {.id = 1, .account = "002002"}));
  EXPECT_EQ(gifts(), 1);
}

}  // namespace
}  // namespace perlan::core
