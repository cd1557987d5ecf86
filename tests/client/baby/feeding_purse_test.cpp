// A diamond feeding asks only for diamonds: a purse without cash is no bar to it.
#include "client/baby/baby.h"
#include "client/ui/windows.h"
#include "core/me/me.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class FeedingPurse : public SceneJourney {};

TEST_F(FeedingPurse, ADiamondFeedingNeedsNoCash) {
  Value save = PastGuideSave(R"({"base": {"money1": 0, "money2": 1000}})");
  save.AsRecord()->Set("baby", test::Json(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 23, "sort": 1,
      "growup": true}, "feed": {"money1": 5, "time1": {"week": 2922, "msec": 265700000}}}]})"));
  Enter(save);
  ASSERT_EQ(base().nMoney1, 0);
  EXPECT_TRUE(game().Get<Baby>().FeedBaby({.sex = core::PLAYER_FEMALE, .money2 = true}));
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  Settle();
  EXPECT_EQ(Sent("feed_baby").size(), 1u);
}

}  // namespace
}  // namespace perlan::client
