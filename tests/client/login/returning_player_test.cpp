#include "client/login/login.h"
#include "client/login/windows.h"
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
};

TEST_F(ReturningPlayer, WaitsOutTheOldLoginTakesASplitSaveRecoversFromADropAndIsSupplanted) {
  server.scriptedLoginReplies.push_back(LOGIN_CONTINUE);
  server.saveParts = 3;
  Tap("BtnEnterGame");
  ASSERT_TRUE(core().me.GetPlayer()) << Screen();
  EXPECT_EQ(core().me.GetPlayerName(), server.core.me.GetPlayerName());
  const std::vector<Value> logins = LoginsSent();
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[0], logins[1]);
  const auto* entry = FindIf(log.entries, [](const auto& entry) { return entry.event == "login"; });
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->record["account"], Value(core().me.GetAccount()));
  EXPECT_EQ(entry->record["zoneId"], Value(2));
  EXPECT_EQ(entry->record["zoneName"], Value("梦想剧场"));
  EXPECT_TRUE(Contains(log.lines, "Account logged in."));

  ASSERT_TRUE(host.link.Drop());
  Settle();
  EXPECT_EQ(BoxText(), "您的角色进入了离线恢复状态，点击确定后重新进入。");
  Tap("确定");
  EXPECT_FALSE(core().me.GetPlayer());
  ASSERT_TRUE(IsOpen(UI_MAINMENU)) << Screen();
  // The zone was authenticated already: no zone list, no second "auth".
  const size_t requests = host.web.requested.size();
  Tap("BtnEnterGame");
  ASSERT_TRUE(core().me.GetPlayer()) << Screen();
  EXPECT_EQ(host.web.requested.size(), requests);

  Sync();
  server.Kick(LOGOUT_SUPPLANTED);
  Settle();
  EXPECT_TRUE(IsOpen(UI_MAINMENU));
  EXPECT_EQ(BoxText(), "您的账号已在其它地方登录。");
  Tap("确定");
  // The channel logged out and in again: the title screen asks for the zones anew.
  EXPECT_FALSE(game().login.IsLoginAuthed());
  EXPECT_TRUE(game().login.IsChannelLogeed());
  EXPECT_TRUE(CanTap("BtnEnterGame"));
}

}  // namespace
}  // namespace perlan::client
