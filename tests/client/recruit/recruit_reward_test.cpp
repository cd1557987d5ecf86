// The reward list of recruitment, against the relation that the server answers.
#include "client/recruit/recruit.h"
#include "client/recruit/windows.h"
#include "core/recruit/protocol.h"
#include "standin/server/lobby.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using RecruitRewards = Journey;

// Rows drawn before the first answer of the login show that they wait, and show the progress once it comes.
TEST_F(RecruitRewards, RowsDrawnBeforeTheRelationIsKnownAreDrawnAgainWhenItComes) {
  server.On(core::action::QUERY_RECRUIT, [] {});
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  Open(UI_RECRUIT_REWARD);
  EXPECT_THAT(Screen(), HasSubstr("loading_size_2"));
  EXPECT_THAT(Screen(), Not(HasSubstr("0/1")));
  Receive(core::message::QUERY_RECRUIT,
          {.recruit_list = {"002001", "002002"},
           .info = {{.account = "002001", .level = 12}, {.account = "002002", .level = 25}},
           .time = server.Now()});
  EXPECT_THAT(Screen(), Not(HasSubstr("loading_size_2")));
  EXPECT_THAT(Screen(), HasSubstr("领取"));
  EXPECT_THAT(Screen(), HasSubstr("1/2"));
  EXPECT_THAT(Screen(), HasSubstr("0/5"));
  EXPECT_EQ(game().recruit.GetRewardCount(), 1);

  // The next login knows nothing of the last one's relation until the server answers again.
  Relogin();
  ui().CloseOtherWindow();
  EXPECT_EQ(game().recruit.GetRewardCount(), 0);
  Open(UI_RECRUIT_REWARD);
  EXPECT_THAT(Screen(), HasSubstr("loading_size_2"));
  EXPECT_THAT(Screen(), Not(HasSubstr("1/2")));
}

// A claim brings the list to the row that was claimed.
TEST_F(RecruitRewards, AClaimBringsTheListToItsRow) {
  // Two juniors of levels 25 and 48: the first two rewards are reached.
  host.lobby().store.WriteJson("server/recruit.json",
                               Json(R"({"recruiter": {"200002": "001001", "200003": "001001"}})"));
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  Open(UI_RECRUIT_REWARD);
  ASSERT_EQ(game().recruit.CheckReward(2), true);
  EXPECT_EQ(At(UI_RECRUIT_REWARD, "TbvBase").Content(), "0");
  Tap("TbvBase/1/10");
  EXPECT_EQ(game().recruit.CheckReward(2), false);
  EXPECT_EQ(At(UI_RECRUIT_REWARD, "TbvBase").Content(), "1");
}

}  // namespace
}  // namespace perlan::client
