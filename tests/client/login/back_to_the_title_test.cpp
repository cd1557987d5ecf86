// Failures on the way into a zone whose error box leads back to the title screen, and to no role list.
#include "client/login/login.h"
#include "client/login/windows.h"
#include "core/me/me.h"
#include "core/player/session.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class BackToTheTitle : public Journey {
 protected:
  void AtTitle() {
    Start();
    if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
    if (IsOpen(UI_NOTICE)) Tap("BtnClose");
  }

  // The box says this, and its button leaves the title screen alone on top.
  void ExpectBoxLeadingToTheTitle(std::string_view text) {
    ASSERT_TRUE(IsOpen(UI_MSGBOX)) << Screen();
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "错误");
    EXPECT_EQ(BoxText(), text);
    Tap("确定");
    EXPECT_TRUE(IsOpen(UI_MAINMENU)) << Screen();
    EXPECT_FALSE(IsOpen(UI_ROLE_SELECT));
    EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
  }
};

// An authentication answered with neither a session nor a role that can be taken.
TEST_F(BackToTheTitle, AnAuthenticationThatNamesNoSessionNorRole) {
  for (const std::string_view body : {"[]", R"({"account": "", "password": "c2VjcmV0"})"}) {
    SCOPED_TRACE(body);
    AtTitle();
    host.web.ScriptOnce("%22auth%22", {.body = std::string(body)});
    Tap("BtnEnterGame");
    ExpectBoxLeadingToTheTitle("网络错误，请稍后重试。错误码：200");
    EXPECT_FALSE(game().Get<client::Login>().IsLoginAuthed());
  }
}

// The login asks to come again, and the game server can't be reached the second time.
TEST_F(BackToTheTitle, ALoginToComeAgainThatCantReachTheServer) {
  host.AddSampleRole("veteran");
  AtTitle();
  server.scriptedLoginReplies.push_back(core::LOGIN_CONTINUE);
  host.link.tamper = [this](ProtocolMessage& message) {
    if (message.name == "login") host.link.refusesToStart = true;
  };
  Tap("BtnEnterGame");
  ExpectBoxLeadingToTheTitle("服务器正在维护中！");
}

}  // namespace
}  // namespace perlan::client
