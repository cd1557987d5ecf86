// Each party request that the player waits for covers the screen under the waiting mark from the moment it is sent
// until its answer comes, whatever the answer says.
#include <functional>

#include "client/bee/bee.h"
#include "core/bee/protocol.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class PartyWaiting : public Journey {
 protected:
  PartyWaiting() : Journey({.now = party::WEDNESDAY}) {}
};

TEST_F(PartyWaiting, EachRequestWaitsUnderTheWaitingMarkForItsAnswer) {
  struct Case {
    std::string action;
    std::vector<core::BeeRecord> parties;
    std::function<bool(Bee&)> ask;
  };
  core::BeeRecord hosted = party::Held("BEE3", ACCOUNT, party::WEDNESDAY);
  hosted.apply_list = {{party::STAYS, party::WEDNESDAY}};
  const Case cases[] = {
      {"bee_invite", {hosted}, [](Bee& bee) { return bee.BeeInvite({.account = party::LEAVES, .bee_id = "BEE3"}); }},
      {"bee_agree_apply",
       {hosted},
       [](Bee& bee) { return bee.BeeAgreeApply({.account = party::STAYS, .bee_id = "BEE3"}); }},
      {"bee_quit",
       {party::Held("BEE7", party::STAYS, party::WEDNESDAY, {ACCOUNT})},
       [](Bee& bee) { return bee.BeeQuit({.bee_id = "BEE7"}); }},
      // A refused one too: she isn't in the party she asked to leave.
      {"bee_quit",
       {party::Held("BEE7", party::STAYS, party::WEDNESDAY, {ACCOUNT})},
       [](Bee& bee) { return bee.BeeQuit({.bee_id = "BEE9"}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    party::PutParties(host, c.parties);
    Login(party::HostSave());
    ui().CloseOtherWindow();
    Settle();
    const size_t sent = Sent(c.action).size();
    host.link.lag = 5;
    ASSERT_TRUE(c.ask(game().Get<Bee>()));
    EXPECT_EQ(Sent(c.action).size() - sent, 1u);
    EXPECT_TRUE(IsOpen(UI_WAITING));
    host.link.lag = 0;
    Wait({.seconds = 12});
    EXPECT_FALSE(IsOpen(UI_WAITING));
    EXPECT_TRUE(IsOpen(UI_MSGBOX)) << "the answer is told";
    ui().CloseOtherWindow();
    Logout();
  }
}

// In the evening, in the venue of her party: a praise, a gift and a remark to a guest.
TEST_F(PartyWaiting, EachDeedInTheVenueWaitsUnderTheWaitingMarkForItsAnswer) {
  party::PutParties(host, {party::Held("BEE3", ACCOUNT, party::WEDNESDAY, {party::STAYS})});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  Wait({.seconds = party::TO_EVENING});
  game().Get<Bee>().BeeEnter();
  Settle();
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_TRUE(game().Get<Bee>().IsJoinBee());
  const struct {
    std::string action;
    std::function<bool(Bee&)> ask;
    std::string says;
  } cases[] = {
      {"bee_praise", [](Bee& bee) { return bee.BeePraise({.account = party::STAYS}); }, "您赞了闪耀的前辈一下。"},
      {"bee_send_gift", [](Bee& bee) { return bee.BeeSendGift({.account = party::STAYS, .send_gift_count = 1}); },
       "送礼成功！"},
      {"bee_remark", [](Bee& bee) { return bee.BeeRemark({.account = party::STAYS, .msg = "好看"}); },
       "您成功对闪耀的前辈评语！"},
  };
  for (const auto& [action, ask, says] : cases) {
    SCOPED_TRACE(action);
    ui().CloseOtherWindow();
    const size_t sent = Sent(action).size();
    host.link.lag = 5;
    ASSERT_TRUE(ask(game().Get<Bee>()));
    EXPECT_EQ(Sent(action).size() - sent, 1u);
    EXPECT_TRUE(IsOpen(UI_WAITING));
    host.link.lag = 0;
    Wait({.seconds = 12});
    EXPECT_FALSE(IsOpen(UI_WAITING));
    EXPECT_EQ(CloseBox(), says);
  }
}

}  // namespace
}  // namespace perlan::client
