// The search bubbles of a scene after its last search.
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

using SearchRest = SceneJourney;

// Once both of its bubbles are searched, the scene offers none for five minutes from the last search, and then offers
// them again while points are left.
TEST_F(SearchRest, ASceneRestsFiveMinutesFromItsLastSearch) {
  Enter(PastGuideSave(R"({"base": {"search": [0, 3, 3]},
                          "recover": {"search_time": [{"id": 1, "time": {"week": 2922, "msec": 266400000}},
                                                      {"id": 2, "time": {"week": 2922, "msec": 266400000}},
                                                      {"id": 3, "time": {"week": 2922, "msec": 266400000}}]}})"));
  TimeStamp searched;
  for (const char* bubble : {"10001", "10002"}) {
    ASSERT_TRUE(CanTap(Text("pop/", bubble))) << Screen();
    Tap(Text("pop/", bubble));
    // The search is made as the bar is touched; the touch then waits for the bar to fill.
    searched = game().Now();
    Tap(Text("bar/", bubble));
    Settle();
  }
  ASSERT_EQ(Sent("search_obj").size(), 2);
  const auto offered = [this] { return CanTap("pop/10001") || CanTap("pop/10002"); };
  // Frame by frame, as the scene looks for its bubbles again.
  const auto waitUntil = [&](Number seconds) {
    while (Time::CalcTimeStampDiff(game().Now(), searched) < seconds) host.Wait(0.5);
  };
  EXPECT_FALSE(offered());
  waitUntil(299.5);
  EXPECT_FALSE(offered()) << "half a second before the five minutes";
  waitUntil(300.5);
  EXPECT_TRUE(offered()) << Screen();
}

}  // namespace
}  // namespace perlan::client
