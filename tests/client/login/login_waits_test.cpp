// What the title screen asks of the servers is awaited under the waiting window, which the answer closes: the zone list
// (but not its refresh every ten seconds), the global notice and the login server's authentication.
#include "client/login/login.h"
#include "client/login/windows.h"
#include "client/ui/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class LoginWaits : public Journey {};

TEST_F(LoginWaits, TheAuthenticationIsAwaitedUnderTheWaitingWindow) {
  Start();
  if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
  if (IsOpen(UI_NOTICE)) Tap("BtnClose");
  ASSERT_FALSE(IsOpen(UI_WAITING));
  host.web.ScriptOnce("%22auth%22", {.status = 500, .delay = 5});
  Tap("BtnEnterGame");
  EXPECT_TRUE(IsOpen(UI_WAITING));
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  Wait({.seconds = 6});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(BoxText(), "网络错误，请稍后重试。错误码：500");
}

TEST_F(LoginWaits, TheZoneListAndTheGlobalNoticeAreAwaitedAtTheStart) {
  host.files.PutSave("secret", "secret");
  const struct {
    std::string asked;
    standin::WebAnswer answer;
    WindowKey then;
  } requests[] = {
      {host.config.server.zone_server_url, {.status = 500, .delay = 5}, UI_MSGBOX},
      {"global_notice", {.body = R"([{"title": "公告", "content": "开学啦"}])", .delay = 5}, UI_NOTICE},
  };
  for (const auto& [asked, answer, then] : requests) {
    SCOPED_TRACE(asked);
    host.web.ScriptOnce(asked, answer);
    Start();
    EXPECT_TRUE(IsOpen(UI_WAITING));
    EXPECT_FALSE(IsOpen(then));
    Wait({.seconds = 6});
    EXPECT_FALSE(IsOpen(UI_WAITING));
    EXPECT_TRUE(IsOpen(then)) << Screen();
    host.Quit();
  }
  // The list asked again while the title stands comes without the waiting window.
  Start();
  if (IsOpen(UI_NOTICE)) Tap("BtnClose");
  host.web.ScriptOnce(host.config.server.zone_server_url, {.status = 500, .delay = 5});
  host.Wait(10.5);
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
}

}  // namespace
}  // namespace perlan::client
