// What a private chat line must be before it leaves: some text besides blanks, and at most 40 characters however many
// bytes each takes.
#include "core/player/chat_protocol.h"
#include "core/rules.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using ChatChecksTest = RulesTest;

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST_F(ChatChecksTest, APrivateLineHasTextAndAtMostItsCharacters) {
  Login();
  const std::pair<std::string, bool> lines[] = {
      {"早", true},
      {" \t ", false},
      {"", false},
      {Repeated("星", CHANNEL_MSG_MAX_CHARS), true},
      {Repeated("星", CHANNEL_MSG_MAX_CHARS + 1), false},
      {Repeated("a", CHANNEL_MSG_MAX_CHARS + 1), false},
  };
  for (const auto& [line, sent] : lines) {
    EXPECT_EQ(bool(Act(action::SEND_CHAT, {.account = "001002", .msg = line})), sent) << "[" << line << "]";
  }
  AllowUnreadableData();
  EXPECT_FALSE(ActRaw("send_chat", Record{{"account", "001002"}})) << "no line at all";
}

}  // namespace
}  // namespace perlan::core
