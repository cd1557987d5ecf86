#include "core/activity/activity_test.h"
#include "core/draw/draw.h"

namespace perlan::core {
namespace {

using WheelTest = ActivityTest;

// The free turns of the day need nothing; a multiple turn without its diamonds is refused.
TEST_F(WheelTest, ATurnWithoutItsDiamondsIsRefused) {
  Enter(R"({"base": {"money2": 0, "money3": 0}})");
  EXPECT_FALSE(Act(action::CIRCLE_DRAW, {1, true}));
  ASSERT_GT(core.Get<Me>().GetFreeCircleDrawCount(now, 1), 0);
  EXPECT_TRUE(Act(action::CIRCLE_DRAW, {1}));
}

}  // namespace
}  // namespace perlan::core
