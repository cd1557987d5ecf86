// What the event rules make of an event's record: a threshold reward is claimed only for goods the catalogue holds,
// and a page's text is there though the record has none.
#include "activity_test.h"

namespace perlan::core {
namespace {

using namespace event_type;
using EventRecordTest = ActivityTest;

TEST_F(EventRecordTest, ARewardOfUnknownGoodsIsRefused) {
  Enter();
  Change(CUMULATIVE_COST, R"({"costume1_id": 99999, "item1_id": 99998, "star_costume1_id": 99997})");
  Spend(600, 100);
  for (const char* claim : {R"({"nCostumeId": 99999})", R"({"nItemId": 99998})", R"({"nStarCostumeId": 99997})"}) {
    EXPECT_FALSE(Do(CUMULATIVE_COST, claim)) << claim;
  }
  EXPECT_FALSE(Owns(99999));
  EXPECT_EQ(Held(99998), 0);
}

// The pages of these types show a content text, empty where the event has none.
TEST_F(EventRecordTest, APageWithoutContentShowsAnEmptyOne) {
  Enter();
  for (const std::string_view name :
       {DUTY, JIGSAW, CIRCLE_DRAW, GARDEN_STAR, LOGIN_EVENT, COST_LUCKY, SERIES_RECHARGE}) {
    Value event = Sample(name, "{}");
    event.AsRecord()->Set("content", {});
    Announce(name, List{event});
    const EventSetting* setting = core.activity.GetEventSetting(*core.activity.GetEventType(name), 1);
    ASSERT_TRUE(setting) << name;
    EXPECT_EQ(setting->fields["content"], Value("")) << name;
  }
}

}  // namespace
}  // namespace perlan::core
