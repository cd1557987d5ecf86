#include "client/bestie/bestie.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using BestieLogin = Journey;

// Every login asks for the pair's record, which the stand-in's players, who have no bestie, get empty.
TEST_F(BestieLogin, EveryLoginAsksForThePairsRecord) {
  Login();
  EXPECT_EQ(Sent("query_bestie_info").size(), 1u);
  const core::BestieNews* news = game().Get<Bestie>().GetBestieInfo();
  ASSERT_TRUE(news);
  EXPECT_TRUE(news->time);
  EXPECT_FALSE(news->bestie_info);
  // A word on the relation that holds none tells the player that it has ended; one without a time counts for nothing.
  EXPECT_FALSE(game().Get<Bestie>().CheckBestie(false));
  EXPECT_EQ(TitledBox(host), Titled("闺蜜", "您的闺蜜关系已经解除，请重新添加闺蜜！"));
  Tap("确定");
  Receive(core::message::QUERY_BESTIE_INFO);
  EXPECT_TRUE(game().Get<Bestie>().CheckBestie(false));
  EXPECT_EQ(TitledBox(host), Titled("", ""));

  Logout();
  EXPECT_FALSE(game().Get<Bestie>().GetBestieInfo());
  LoginAgain();
  EXPECT_EQ(Sent("query_bestie_info").size(), 2u);
  EXPECT_TRUE(game().Get<Bestie>().GetBestieInfo());
}

}  // namespace
}  // namespace perlan::client
