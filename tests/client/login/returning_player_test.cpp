#include "client/login/login.h"
#include "client/login/windows.h"
#include "client/main_screen/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class ReturningPlayer : public Journey {
 protected:
  void SetUp() override {
    host.AddSampleRole("veteran");
    Start();
    Tap("BtnOk");
  }

  std::vector<Value> LoginsSent() const {
    std::vector<Value> logins;
    for (const ProtocolMessage& message : server.received) {
      if (message.name == "login") logins.push_back(message.data);
    }
    return logins;
  }

  // Taps enter and lets frames pass only until the role is logged in, with the first scene still loading.
  void EnterUntilLoggedIn() {
    const standin::Page page = host.Look();
    const auto* enter = FindIf(page.choices, [](const auto& choice) { return choice.name == "BtnEnterGame"; });
    ASSERT_TRUE(enter) << page.text;
    enter->touch();
    for (int frame = 0; frame < 500 && !core().Get<core::Me>().GetPlayer(); ++frame) host.Frame();
    ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  }
};

TEST_F(ReturningPlayer, WaitsOutTheOldLoginTakesASplitSaveRecoversFromADropAndIsSupplanted) {
  server.scriptedLoginReplies.push_back(core::LOGIN_CONTINUE);
  server.saveParts = 3;
  Tap("BtnEnterGame");
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  EXPECT_EQ(core().Get<core::Me>().GetPlayerName(), server.core.Get<core::Me>().GetPlayerName());
  const std::vector<Value> logins = LoginsSent();
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[0], logins[1]);
  const auto* entry = FindIf(log.entries, [](const auto& entry) { return entry.event == "login"; });
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->record["account"], Value(core().Get<core::Me>().GetAccount()));
  EXPECT_EQ(entry->record["zoneId"], Value(2));
  EXPECT_EQ(entry->record["zoneName"], Value("梦想剧场"));
  EXPECT_TRUE(Contains(log.lines, "Account logged in."));

  ASSERT_TRUE(host.link.Drop());
  Settle();
  EXPECT_EQ(TitledBox(host), Titled("离线恢复", "您的角色进入了离线恢复状态，点击确定后重新进入。"));
  Tap("确定");
  EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
  ASSERT_TRUE(IsOpen(UI_MAINMENU)) << Screen();
  // The zone was authenticated already: no zone list, no second "auth".
  const size_t requests = host.web.requested.size();
  Tap("BtnEnterGame");
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  EXPECT_EQ(host.web.requested.size(), requests);

  Sync();
  server.Kick(core::LOGOUT_SUPPLANTED);
  Settle();
  EXPECT_TRUE(IsOpen(UI_MAINMENU));
  EXPECT_EQ(TitledBox(host), Titled("错误", "您的账号已在其它地方登录。"));
  Tap("确定");
  // The channel logged out and in again: the title screen asks for the zones anew.
  EXPECT_FALSE(game().Get<client::Login>().IsLoginAuthed());
  EXPECT_TRUE(game().Get<client::Login>().IsChannelLogeed());
  EXPECT_TRUE(CanTap("BtnEnterGame"));
  EndsUncompared("another device took the role over");
}

// The link breaks while the loading screen still covers the first scene: the offline notice stays on top, and
// confirming it, whether before or after the scene is there, leads to the title screen alone.
// The server ends a login for a reason it names, and the title says it; a code of no known reason says its number.
TEST_F(ReturningPlayer, EachEndOfALoginByTheServerSaysWhy) {
  const std::pair<core::SessionCode, std::string> ends[] = {
      {core::LOGOUT_FROZEN, Text("您的帐号出现异常，已被系统冻结。如果存在任何疑问请联系客服QQ：",
                                 host.config.edition.support_contact, "。")},
      {core::LOGOUT_MAINTENANCE, "服务器进入维护状态，请稍后重试。"},
      {static_cast<core::SessionCode>(99), "网络错误，请稍后重试。错误码：99"},
  };
  for (const auto& [code, text] : ends) {
    Tap("BtnEnterGame");
    ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
    Sync();
    server.Kick(code);
    Settle();
    EXPECT_TRUE(IsOpen(UI_MAINMENU));
    EXPECT_EQ(BoxText(), text) << code;
    Tap("确定");
    EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
  }
  EndsUncompared("the server ended each login before a logout could compare the saves");
}

TEST_F(ReturningPlayer, ALinkLostBehindTheLoadingScreenLeavesTheOfflineNoticeOnTop) {
  for (const bool confirmAtOnce : {false, true}) {
    SCOPED_TRACE(confirmAtOnce ? "confirmed while loading" : "confirmed once loaded");
    EnterUntilLoggedIn();
    ASSERT_TRUE(IsOpen(UI_LOADING)) << Screen();
    ASSERT_TRUE(host.link.Drop());
    host.Frame();
    if (!confirmAtOnce) {
      host.Wait(3);
      Settle();
      EXPECT_FALSE(IsOpen(UI_LOADING));
      EXPECT_FALSE(IsOpen(UI_MAIN)) << Screen();
    }
    EXPECT_EQ(BoxText(), "您的角色进入了离线恢复状态，点击确定后重新进入。") << Screen();
    Tap("确定");
    host.Wait(3);
    EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
    EXPECT_TRUE(IsOpen(UI_MAINMENU)) << Screen();
    EXPECT_FALSE(IsOpen(UI_MAIN)) << Screen();
  }
  // And the role enters again.
  Tap("BtnEnterGame");
  EXPECT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
}

// A role whose save the server has lost is sent back to the title; a package older than the server takes must be
// updated first, and the app closes for it.
TEST_F(ReturningPlayer, ARoleWithoutASaveGoesBackToTheTitleAndAnOldPackageQuits) {
  const std::string account = server.FindBoundRole(host.channel.auth.value()).value().account;
  host.world.disk.Remove(Text("server/saves/", account, ".json"));
  Tap("BtnEnterGame");
  EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
  EXPECT_EQ(TitledBox(host), Titled("错误", "角色不存在！"));
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_MAINMENU)) << Screen();
  EXPECT_TRUE(host.IsRunning());

  server.oldestPackage = host.app.data.nPackageVersion + 1;
  Tap("BtnEnterGame");
  EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
  EXPECT_EQ(TitledBox(host), Titled("错误", "您的客户端版本过旧，请重启游戏进行自动更新。"));
  Tap("确定");
  EXPECT_FALSE(host.IsRunning());
}

// A busy server and a code of no known reason each refuse the login with their text, and lead back to the title;
// faulty account data or a wrong password log the channel out as well, so that the zone is authenticated anew.
TEST_F(ReturningPlayer, ABusyServerOrAnUnknownRefusalLeadsBackToTheTitle) {
  const std::tuple<core::SessionCode, std::string, bool> refusals[] = {
      {core::LOGIN_SERVER_BUSY, "服务器繁忙，请稍后重试。", false},
      {static_cast<core::SessionCode>(77), "网络错误，请稍后重试。错误码：77", false},
      {core::LOGIN_DATA_ERROR, "您的帐号数据存在异常，请联系客服。", true},
      {core::LOGIN_AUTH_ERROR, "您请求的帐号不存在或者密码不匹配！", true},
  };
  for (const auto& [code, text, channelLogout] : refusals) {
    server.scriptedLoginReplies.push_back(code);
    Tap("BtnEnterGame");
    EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "错误");
    EXPECT_EQ(BoxText(), text) << code;
    ASSERT_TRUE(game().Get<client::Login>().IsLoginAuthed());
    Tap("确定");
    EXPECT_EQ(game().Get<client::Login>().IsLoginAuthed(), !channelLogout) << code;
    EXPECT_TRUE(IsOpen(UI_MAINMENU)) << code << Screen();
    EXPECT_TRUE(host.IsRunning());
    EXPECT_TRUE(game().Get<client::Login>().IsChannelLogeed());
  }
  Tap("BtnEnterGame");
  EXPECT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
}

}  // namespace
}  // namespace perlan::client
