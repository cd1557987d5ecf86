#include "client/scene/windows.h"
#include "client/ui/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int HOST_NPC = 4001;  // the star who hosts the Waldorf's party

class PartyHostGreeting : public Journey {};

// The hosting star greets a player she has never met with her first-meeting line, and one who knows her with the
// everyday one; either way the greeting offers the party.
TEST_F(PartyHostGreeting, TheStarGreetsAStrangerFirstAndAnAcquaintanceAsUsual) {
  struct Case {
    const char* stars;
    const char* line;
    const char* not_line;
  };
  for (const Case& c : {Case{"[]", "你好，我是顾言舟", "又见面了"},
                        Case{R"([{"id": 1, "favor": 10, "favor_lv": 1}])", "又见面了，今晚玩得开心点。", "顾言舟"}}) {
    SCOPED_TRACE(c.stars);
    if (host.IsRunning()) Logout();
    Login(PastGuideSave(Text(R"({"scene": "sh_waldorf", "base": {"energy": 100}, "star": {"list": )", c.stars,
                             R"(}, "task": {"property": {"party_1": {"week": 2922, "msec": 0}}}})")));
    Wait({.seconds = 5});
    ui().CloseOtherWindow();
    Settle();
    Tap(Text("npc/", HOST_NPC));
    ASSERT_TRUE(IsOpen(UI_CHAT));
    EXPECT_THAT(TextOf(UI_CHAT, "TxtChat"), HasSubstr(c.line));
    EXPECT_THAT(TextOf(UI_CHAT, "TxtChat"), Not(HasSubstr(c.not_line)));
    EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect1"), "进入派对");
    EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect2"), "稍后再来");
  }
}

}  // namespace
}  // namespace perlan::client
