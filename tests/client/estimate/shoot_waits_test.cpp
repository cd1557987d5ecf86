// A shoot waits under the waiting window for the server's rating: a quick one for its rewards, one in the studio, once
// its show is over, for its result.
#include "client/estimate/estimate.h"
#include "client/estimate/windows.h"
#include "client/reward/windows.h"
#include "client/ui/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int SEASIDE = 2;

class ShootWaits : public Journey {};

TEST_F(ShootWaits, AQuickShootWaitsForItsRating) {
  Login(PastGuideSave(R"({"scene": "sh_magazine", "base": {"recharge": 1000}, "estimate": {"history": [
      {"id": 2, "star": 5, "maxstar": 5, "time": {"week": 2922, "msec": 0}}]}})"));
  Wait({.seconds = 5});
  ui().CloseOtherWindow();
  Settle();
  game().Get<Estimate>().QuickEstimate(SEASIDE);
  EXPECT_TRUE(IsOpen(UI_WAITING));
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  Settle();
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
}

TEST_F(ShootWaits, TheEndOfAShowWaitsForItsResult) {
  Login(PastGuideSave(R"({"scene": "sh_magazine_studio", "estimate": {"current": {"id": 2, "tips": true}}})"));
  Wait({.seconds = 5});
  ASSERT_TRUE(game().Get<Estimate>().DoEstimate(std::nullopt, std::nullopt));
  server.DelayOnce("end_estimate", 2);
  for (int step = 0; step < 300 && !IsOpen(UI_WAITING); ++step) host.Wait(0.1);
  ASSERT_TRUE(IsOpen(UI_WAITING)) << Screen();
  EXPECT_FALSE(IsOpen(UI_ESTIMATE));
  Wait({.seconds = 3});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_TRUE(IsOpen(UI_ESTIMATE)) << Screen();
}

}  // namespace
}  // namespace perlan::client
