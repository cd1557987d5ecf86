#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "common/time.h"
#include "core/bee/protocol.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 1800) * 1000};

class PartyChatAfterLeaving : public Journey {
 protected:
  PartyChatAfterLeaving() : Journey({.now = EVENING}) {}
};

// A player put out of the party while its chat is open has no party at hand: a chat line that comes after leaves the
// list as it was.
TEST_F(PartyChatAfterLeaving, ALineAfterThePlayerWasPutOutLeavesTheListAsItWas) {
  core::BeeRecord party = party::Held("T", party::STAYS, Time::AddTime(EVENING, {.seconds = -1200}), {ACCOUNT});
  for (int n = 1; n <= 3; ++n) {
    party.msg_list.push_back(
        {.account = party::STAYS, .msg = Text("第", n, "句"), .time = Time::AddTime(EVENING, {.seconds = n - 100.0})});
  }
  party::PutParties(host, {party});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_CHAT);
  Settle();
  const std::vector<std::string> before = At(UI_BEE_CHAT, "TbvChatList").Cells();
  ASSERT_EQ(before.size(), 3u);
  EXPECT_TRUE(HasText(before.front(), "第3句"));

  // The host puts her out.
  party.member_list.erase(ACCOUNT);
  party::PutParties(host, {party});
  core::BeeNotify quit;
  quit.notify_type = "bee_quit";
  quit.attach = ACCOUNT;
  quit.time = server.Now();
  Receive(core::message::NOTIFY_BEE_INFO, quit);
  ASSERT_FALSE(game().Get<Bee>().GetBeeInfo());

  core::BeeNotify line;
  line.notify_type = "bee_send_chat";
  line.attach = party::STAYS;
  line.msg = "还有人吗";
  line.time = server.Now();
  Receive(core::message::NOTIFY_BEE_INFO, line);
  ASSERT_TRUE(IsOpen(UI_BEE_CHAT));
  EXPECT_EQ(At(UI_BEE_CHAT, "TbvChatList").Cells(), before);
}

}  // namespace
}  // namespace perlan::client
