// A role's name, as the rename rule takes it on the phone and on the server: text that every other player's phone shows
// as it stands, of two to six characters.
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/player/protocol.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using RoleNames = RulesTest;

// Each a name that a lying client has sent: controls, an escape sequence, bytes that aren't UTF-8, zero-width spaces,
// DEL, blanks.
const char* const HOSTILE[] = {
    "\x01\x02\x03", "小\n星", "\x1b[2J",      "\xff\xfe\xfd", "\u200b\u200b",
    "小\x7f星",     "  \t ",  "\u3000\u3000", "小\u202e星",   "\ufeff小星",
};

TEST_F(RoleNames, ARoleNameIsShowableTextOfTwoToSixCharacters) {
  Start();
  const std::pair<std::string_view, bool> names[] = {
      {"小星", true},    {"一二三四五六", true},  {"Star小星", true},
      {"ab", true},      {"星", false},           {"一二三四五六七", false},
      {"小\n星", false}, {"\u200b\u200b", false}, {"\xff\xfe\xfd", false},
      {"", false},
  };
  for (const auto& [name, legal] : names) EXPECT_EQ(core.Get<Player>().IsRoleName(name), legal) << name;
}

TEST_F(RoleNames, ARenameToANameThatOthersCantBeShownIsRefusedOnBothSides) {
  Login();
  const std::string held = core.Get<Me>().GetPlayerName();
  for (const char* name : HOSTILE) {
    EXPECT_FALSE(Act(action::RENAME, name)) << name;
    EXPECT_FALSE(server.Sync2Server(now, action::RENAME.name, Value(name))) << name;
  }
  EXPECT_EQ(server.Get<Me>().GetPlayerName(), held);
  // A good name, Chinese or mixed, still goes.
  ASSERT_TRUE(Act(action::RENAME, "小星Star"));
  EXPECT_TRUE(Receive(message::RENAME));
  EXPECT_EQ(server.Get<Me>().GetPlayerName(), "小星Star");
}

}  // namespace
}  // namespace perlan::core
