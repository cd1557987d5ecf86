/*
 * Checks the chat's word filter through its two calls: FilterText puts one asterisk for each
 * masked character, and CheckFilter gives the pattern that matched, or a false result. Words from
 * the settings hold across logins, while those the server sends are added to them and go with the
 * session.
 */
#include "client/chat/chat.h"
#include "core/player/chat_protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class ChatFilter : public Journey {
 protected:
  const Chat& chat() const { return game().Get<Chat>(); }
};

TEST_F(ChatFilter, TheSettingsWordsAreMaskedInAnyCase) {
  Login();
  const struct {
    std::string text;
    std::string masked;
  } cases[] = {
      {"你这个笨蛋", "你这个**"},
      {"SCAM here", "****here"},  // a masked text loses its spaces
      {"加 微&信吧", "***吧"},
      {"Qq12345 qq1", "*******qq1"},
      {"傻瓜和傻瓜", "**和**"},
      {"你好 世界 & 我", "你好 世界 & 我"},
      {"", ""},
  };
  // In "加 微&信吧" the space and the & are dropped before masking, so three characters give three
  // asterisks. Text with no match keeps both.
  for (const auto& [text, masked] : cases) EXPECT_EQ(chat().FilterText(text), masked) << text;
  EXPECT_EQ(chat().CheckFilter("傻 瓜"), "傻瓜");
  EXPECT_TRUE(chat().CheckFilter("QQ2024"));
  // Two digits after qq are too few to match; the four above are enough.
  EXPECT_FALSE(chat().CheckFilter("qq12 你好"));
}

TEST_F(ChatFilter, TheServersWordsCountUntilLogout) {
  Login();
  EXPECT_EQ(chat().FilterText("BOSS说坏蛋"), "BOSS说坏蛋");
  Receive(core::message::QUERY_FILTER, {"Boss", "坏蛋", "v.x"});
  EXPECT_EQ(chat().FilterText("BOSS说坏蛋"), "****说**");
  // The dot in "v.x" stands for any character, so VqX matches, in either case.
  EXPECT_EQ(chat().FilterText("加VqX"), "加***");
  EXPECT_EQ(chat().CheckFilter("a boss"), "[bB][oO][sS][sS]");
  EXPECT_EQ(chat().FilterText("笨蛋"), "**");

  Relogin();
  EXPECT_EQ(chat().FilterText("BOSS说坏蛋"), "BOSS说坏蛋");
  EXPECT_FALSE(chat().CheckFilter("boss"));
  EXPECT_EQ(chat().FilterText("笨蛋"), "**");
}

TEST_F(ChatFilter, SavedRemarksAreShownMasked) {
  Login();
  ui().SaveFriendRemark("073001", "大笨蛋");
  Relogin();
  EXPECT_EQ(ui().GetFriendRemark("073001"), "大**");
}

}  // namespace
}  // namespace perlan::client
