// A recruitment reward claimed: the screen waits under the waiting mark for the answer, which shows what was granted.
#include "client/recruit/recruit.h"
#include "client/recruit/windows.h"
#include "client/reward/windows.h"
#include "client/ui/windows.h"
#include "standin/server/lobby.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using RecruitClaimWait = Journey;

TEST_F(RecruitClaimWait, AClaimWaitsForItsAnswerWhichShowsTheGrant) {
  // Two juniors of levels 25 and 48: the first two rewards are reached.
  host.lobby().store.WriteJson("server/recruit.json",
                               Json(R"({"recruiter": {"200002": "001001", "200003": "001001"}})"));
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  Open(UI_RECRUIT_REWARD);
  ASSERT_EQ(game().Get<Recruit>().CheckReward(2), true);
  host.link.lag = 5;
  Tap("TbvBase/1/10");
  EXPECT_TRUE(IsOpen(UI_WAITING));
  EXPECT_FALSE(IsOpen(UI_BONUS));
  host.link.lag = 0;
  Wait({.seconds = 12});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_TRUE(IsOpen(UI_BONUS));
  EXPECT_EQ(game().Get<Recruit>().CheckReward(2), false);
}

// The juniors left on the server's side after the relation was shown: the server refuses, and nothing is shown as
// granted.
TEST_F(RecruitClaimWait, AClaimThatTheServerRefusesGrantsNothing) {
  host.lobby().store.WriteJson("server/recruit.json",
                               Json(R"({"recruiter": {"200002": "001001", "200003": "001001"}})"));
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  Open(UI_RECRUIT_REWARD);
  ASSERT_EQ(game().Get<Recruit>().CheckReward(2), true);
  host.lobby().store.WriteJson("server/recruit.json", Json("{}"));
  const Number cash = base().nMoney1;
  Tap("TbvBase/1/10");
  ASSERT_EQ(Sent("recruit_reward").size(), 1u);
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_FALSE(IsOpen(UI_BONUS));
  EXPECT_EQ(base().nMoney1, cash);
  EXPECT_TRUE(IsOpen(UI_RECRUIT_REWARD));
}

}  // namespace
}  // namespace perlan::client
