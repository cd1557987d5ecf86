#include "activity_test.h"
#include "core/activity/activity.h"

namespace perlan::core {
namespace {

using namespace event_type;
using BoutiqueFillTest = ActivityTest;

// The server fills the list anew as it answers a paid refresh: until that answer comes, nothing of the old list sells.
TEST_F(BoutiqueFillTest, NothingSellsWhileAPaidListIsAwaited) {
  Login();
  Change(BOUTIQUE, "{}");
  ASSERT_TRUE(Act(action::GET_BOUTIQUE_ITEM));
  Receive(message::GET_BOUTIQUE_ITEM, BoutiqueRecord{now, {{3, false}, {2, false}}});
  ASSERT_TRUE(Act(action::REFRESH_BOUTIQUE_ITEM));
  EXPECT_FALSE(Buy(BOUTIQUE, "3"));
  Receive(message::GET_BOUTIQUE_ITEM, BoutiqueRecord{now, {{3, false}}});
  EXPECT_EQ(Buy(BOUTIQUE, "3"), (Spent{300, 5, 0}));
}

// Without a refill period only a missing or empty list is due: not the days, nor an offer gone from the settings.
TEST_F(BoutiqueFillTest, WithoutARefillPeriodOnlyAnEmptyListIsDue) {
  Login();
  Change(BOUTIQUE, R"({"refresh_time": 0})");
  ASSERT_TRUE(Act(action::GET_BOUTIQUE_ITEM));
  Receive(message::GET_BOUTIQUE_ITEM, BoutiqueRecord{now, {{3, false}, {99999, false}}});
  EXPECT_FALSE(Act(action::GET_BOUTIQUE_ITEM)) << "an offer has left the settings";
  Wait({.days = 30});
  EXPECT_FALSE(Act(action::GET_BOUTIQUE_ITEM));
  EXPECT_EQ(Buy(BOUTIQUE, "3"), (Spent{300, 5, 0}));
  EXPECT_TRUE(Act(action::REFRESH_BOUTIQUE_ITEM));
  Receive(message::GET_BOUTIQUE_ITEM, BoutiqueRecord{now, {}});
  EXPECT_TRUE(Act(action::GET_BOUTIQUE_ITEM)) << "an empty list";
}

}  // namespace
}  // namespace perlan::core
