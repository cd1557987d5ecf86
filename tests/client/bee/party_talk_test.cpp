// The party's talk lists: the chat shows its twenty newest lines and the quiz its fifteen newest answers, newest first.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "common/time.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 1800) * 1000};

class PartyTalk : public Journey {
 protected:
  PartyTalk() : Journey({.now = EVENING}) {}
};

TEST_F(PartyTalk, TheChatAndTheQuizShowOnlyTheirNewestLines) {
  core::BeeRecord party = party::Held("T", party::STAYS, Time::AddTime(EVENING, {.seconds = -1200}), {ACCOUNT});
  for (int n = 1; n <= 25; ++n) {
    const TimeStamp at = Time::AddTime(EVENING, {.seconds = n - 100.0});
    party.msg_list.push_back({.account = party::STAYS, .msg = Text("第", n, "句"), .time = at});
    party.game[core::BEE_GAME_TYPE_ANSWER].msg.push_back({.account = party::STAYS, .msg = Text("答", n), .time = at});
  }
  party::PutParties(host, {party});
  Login(party::HostSave());
  ui().CloseOtherWindow();

  Open(UI_BEE_CHAT);
  Settle();
  const std::vector<std::string> lines = At(UI_BEE_CHAT, "TbvChatList").Cells();
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_TRUE(HasText(lines.front(), "第25句"));
  EXPECT_TRUE(HasText(lines.back(), "第6句"));
  ui().CloseOtherWindow();

  Open(UI_BEE_ANSWER);
  Settle();
  const std::vector<std::string> answers = At(UI_BEE_ANSWER, "TbvChatList").Cells();
  ASSERT_EQ(answers.size(), 15u);
  EXPECT_TRUE(HasText(answers.front(), "答25"));
  EXPECT_TRUE(HasText(answers.back(), "答11"));
}

}  // namespace
}  // namespace perlan::client
