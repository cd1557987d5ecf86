// An invitation or an application answered leaves the mailbox at once, and a rebuild of the mailbox from what the
// phone holds does not bring it back.
#include "client/bee/bee.h"
#include "core/bee/protocol.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Plays a guest refusing an invitation and a party holder answering an application, then checks
// the mailbox right after the answer and again after UpdateMsg(true). PutParties places the party
// record, and Enter logs in, closes the opening windows and settles. The first test enters before
// the party is there and learns of the invitation by a notice; the second places the party first
// and logs in afterwards.
class PartyMailAnswered : public Journey {
 protected:
  PartyMailAnswered() : Journey({.now = party::WEDNESDAY}) {}

  void Enter() {
    Login(party::HostSave());
    ui().CloseOtherWindow();
    Settle();
  }
};

TEST_F(PartyMailAnswered, ARefusedInvitationLeavesTheMailbox) {
  Enter();
  Bee& bee = game().Get<Bee>();
  core::BeeRecord held = party::Held("BEE7", party::STAYS, party::WEDNESDAY);
  held.invite_list.Set(ACCOUNT, Encode(party::WEDNESDAY));
  party::PutParties(host, {held});
  core::BeeNotify notice;
  notice.notify_type = "bee_invite";
  notice.time = server.Now();
  Receive(core::message::NOTIFY_BEE_INFO, notice);
  Settle();
  ASSERT_EQ(bee.GetUnreadMsgCount(core::MSG_TYPE_BEE_INVITE), 1);

  // The checks of the mailbox come before the next Settle, so the call itself has to clear the
  // message, without waiting for a reply.
  ASSERT_TRUE(bee.BeeAcceptInvite({.account = party::STAYS, .bee_id = "BEE7", .refuse = true}));
  EXPECT_EQ(Sent("bee_accept_invite"), Json(R"([{"account": "200003", "bee_id": "BEE7", "refuse": true}])"));
  EXPECT_TRUE(bee.GetBeeMsg().empty());
  EXPECT_EQ(bee.GetUnreadMsgCount(core::MSG_TYPE_BEE_INVITE), 0);
  Settle();
  EXPECT_EQ(CloseBox(), "您拒绝了星光夜派对的邀请！");
  bee.UpdateMsg(true);
  EXPECT_TRUE(bee.GetBeeMsg().empty()) << "the invitation is gone from what the phone holds";
}

TEST_F(PartyMailAnswered, AnAnsweredApplicationLeavesTheMailbox) {
  for (const bool refuse : {true, false}) {
    SCOPED_TRACE(refuse);
    core::BeeRecord held = party::Held("BEE3", ACCOUNT, party::WEDNESDAY);
    held.apply_list = {{party::STAYS, party::WEDNESDAY}, {party::LEAVES, party::WEDNESDAY}};
    party::PutParties(host, {held});
    Enter();
    Bee& bee = game().Get<Bee>();
    bee.UpdateMsg(true);
    ASSERT_EQ(bee.GetUnreadMsgCount(core::MSG_TYPE_BEE_APPLY), 2);

    // Both passes share one journey, so the request is counted as a difference; a request from the
    // first pass would otherwise upset the second.
    const size_t sent = Sent("bee_agree_apply").size();
    ASSERT_TRUE(bee.BeeAgreeApply({.account = party::LEAVES, .bee_id = "BEE3", .refuse = refuse}));
    EXPECT_EQ(Sent("bee_agree_apply").size() - sent, 1u);
    EXPECT_EQ(bee.GetUnreadMsgCount(core::MSG_TYPE_BEE_APPLY), 1);
    EXPECT_FALSE(bee.GetBeeInfo()->apply_list.contains(party::LEAVES));
    bee.UpdateMsg(true);
    // Two applied and one was answered, so the rebuilt mailbox must keep exactly the other
    // applicant's message.
    const std::vector<BeeMessage> mail = bee.GetBeeMsg();
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].sAccount, party::STAYS);
    Settle();
    CloseBox();
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
