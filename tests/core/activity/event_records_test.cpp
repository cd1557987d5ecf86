// What the event rules make of an event's record: a threshold reward is claimed only for goods the catalogue holds,
// and a page's text is there though the record has none.
#include "activity_test.h"
#include "core/scene_effect/protocol.h"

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
    const EventSetting* setting = core.Get<Activity>().GetEventSetting(*core.Get<Activity>().GetEventType(name), 1);
    ASSERT_TRUE(setting) << name;
    EXPECT_EQ(setting->fields["content"], Value("")) << name;
  }
}

// A login event's `type` says whether its rewards go by date: any number but 0 marks it, else the field is gone.
TEST_F(EventRecordTest, ALoginEventByDateIsMarked) {
  Enter();
  for (const auto& [changes, byDate] : {std::pair("{}", Value()),
                                        {R"({"type": 0})", Value()},
                                        {R"({"type": 1})", Value(true)},
                                        {R"({"type": 2})", Value(true)}}) {
    Change(LOGIN_EVENT, changes);
    EXPECT_EQ(core.Get<Activity>().GetEventSetting(*core.Get<Activity>().GetEventType(LOGIN_EVENT), 1)->fields["type"],
              byDate)
        << changes;
  }
}

// A scene effect's reward is hinted only where there is a costume or an item to give, and only for the buying of a
// scene effect.
TEST_F(EventRecordTest, AnEffectsRewardNeedsAPrizeAndItsKindOfDeed) {
  Enter();
  ASSERT_TRUE(Act(action::BUY_SCENE_EFFECT, {.id = 1}));
  Value prizeless = Sample(TIME_LIMITED_REWARD, "{}");
  prizeless.AsRecord()->Set("reward_costume", {});
  Announce(TIME_LIMITED_REWARD, List{prizeless});
  EXPECT_EQ(Status(TIME_LIMITED_REWARD).hint, 0) << "nothing to give";
  Change(TIME_LIMITED_REWARD, R"({"action_type": "buy_costume"})");
  EXPECT_EQ(Status(TIME_LIMITED_REWARD).hint, 0);
  EXPECT_FALSE(Do(TIME_LIMITED_REWARD)) << "a deed the rules don't know";
  EXPECT_FALSE(Owns(191018));
  Change(TIME_LIMITED_REWARD, "{}");
  EXPECT_EQ(Status(TIME_LIMITED_REWARD).hint, 1);
}

}  // namespace
}  // namespace perlan::core
