#include "client/login/login.h"
#include "client/login/windows.h"
#include "common/time.h"
#include "core/me/me.h"
#include "standin/server/addresses.h"
#include "support/client/journey.h"
#include "support/rules/checks.h"

namespace perlan::client {
namespace {

class LoginServer : public Journey {
 protected:
  void EnterWith(const standin::WebAnswer& auth) {
    Start();
    if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
    if (IsOpen(UI_NOTICE)) Tap("BtnClose");
    host.web.ScriptOnce("%22auth%22", auth);
    Tap("BtnEnterGame");
  }

  std::vector<Value> Sent(std::string_view name) const {
    std::vector<Value> sent;
    for (const ProtocolMessage& message : server.received) {
      if (message.name == name) sent.push_back(message.data);
    }
    return sent;
  }
};

// A failed status is a failure whatever its body names.
TEST_F(LoginServer, AFailedAuthenticationSaysWhyAndLeavesTheZoneUnauthenticated) {
  const std::vector<std::pair<standin::WebAnswer, std::string>> cases{
      {{404}, "会话超时，请重新登录。"},
      {{403}, "您的帐号已被系统冻结。如果存在任何疑问请联系客服QQ：10000。"},
      {{500}, "网络错误，请稍后重试。错误码：500"},
      {{.status = 502, .body = R"("session-1")"}, "网络错误，请稍后重试。错误码：502"},
      {{.body = "[]"}, "网络错误，请稍后重试。错误码：200"},
      {{.body = R"({"account": "001001"})"}, "网络错误，请稍后重试。错误码：200"},
  };
  for (const auto& [answer, text] : cases) {
    EnterWith(answer);
    EXPECT_EQ(BoxText(), text) << answer.body;
    EXPECT_FALSE(game().Get<client::Login>().IsLoginAuthed());
    Tap("确定");
    EXPECT_TRUE(IsOpen(UI_MAINMENU));
  }
  EXPECT_TRUE(Sent("login").empty());
}

// A channel login that gives nothing says the server can't be reached, and its confirmation logs in again.
TEST_F(LoginServer, AFailedChannelLoginSaysSoAndTriesAgain) {
  host.channel.auth = std::nullopt;
  Start();
  Settle();
  ASSERT_TRUE(IsOpen(UI_MSGBOX)) << Screen();
  EXPECT_EQ(TitledBox(host), Titled("错误", "无法连接到服务器，可能是服务器正在维护中，或是您的网络连接存在异常。"));
  host.channel.auth = "player";
  Tap("确定");
  Settle();
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  EXPECT_EQ(game().Get<Client>().GetSession().AuthInfo, "player");
}

// An authentication that can't be started says the same, and its confirmation asks again.
TEST_F(LoginServer, AnAuthenticationThatCantStartSaysSoAndAsksAgain) {
  Start();
  if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
  if (IsOpen(UI_NOTICE)) Tap("BtnClose");
  host.http.refusesToStart = true;
  Tap("BtnEnterGame");
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(TitledBox(host), Titled("错误", "无法连接到服务器，可能是服务器正在维护中，或是您的网络连接存在异常。"));
  host.http.refusesToStart = false;
  Tap("确定");
  Settle();
  EXPECT_TRUE(game().Get<client::Login>().IsLoginAuthed()) << Screen();
}

TEST_F(LoginServer, AMergedZoneTakesTheRoleWhoseAccountNamesIt) {
  EnterWith({.body = R"([{"account": "01aaaaaaaa", "password": "MQ==", "uid": "u-7"},
                         {"account": "02bbbbbbbb", "password": "Mg==", "uid": "u-8"},
                         {"account": "02ccccccc", "password": "Mw==", "uid": "u-9"}])"});
  const std::vector<Value> logins = Sent("login");
  ASSERT_EQ(logins.size(), 1u) << Screen();
  EXPECT_EQ(logins[0]["account"], Value("02bbbbbbbb"));
  EXPECT_EQ(logins[0]["password"], Value("Mg=="));
  EXPECT_EQ(logins[0]["uid"], Value("u-7"));
  EXPECT_EQ(TitledBox(host), Titled("错误", "您请求的帐号不存在或者密码不匹配！"));
}

TEST_F(LoginServer, TheChannelUserIdIsReadAsTheEditionWritesIt) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases{
      {"idra", "abcdefghijklmnopqrst", "hijklmnopq"},
      // From the 33rd character on, also of a text written as JSON.
      {"tamsa", "0123456789abcdefghijklmnopqrstuvWXYZ", "WXYZ"},
      {"tamsa", R"("0123456789abcdefghijklmnopqrstuvWX")", "WX"},
      {"lumaro", R"({"suid": "s-1", "uid": "u-1"})", "s-1"},
      {"7162", R"({"uid": "u-1", "userid": "x-1"})", "u-1"},
      {"rendu", R"({"userid": "r-1", "uid": "u-1"})", "r-1"},
      {"flenmo", R"({"umid": "f-1", "uid": "u-1"})", "f-1"},
      {"marlo", R"({"openid": "m-1", "uid": "u-1"})", "m-1"},
      {"pimola", R"({"uid": "p-1", "userid": "x-1"})", "p-1"},
      {"hbt", "plain-token", "plain-token"},
      {"other", R"({"uid": "u-1"})", "{}"},
  };
  for (const auto& [oem, auth, uid] : cases) {
    host.app.device.sOemString = oem;
    host.channel.auth = auth;
    Start();
    if (oem == "tamsa") Tap("确定");  // its notice holds the channel login
    EXPECT_EQ(game().Get<client::Login>().GetUid(), uid) << oem;
  }
}

TEST_F(LoginServer, AStrayOrUnusableLoginReplyIsNotTakenForTheRole) {
  server.scriptedLoginReplies.push_back(Record{{"login_time", Encode(START_TIME)}});
  host.AddSampleRole("veteran");
  EnterWith({.body = host.world.services.codecs.WriteJson(Encode(server.FindBoundRole("player").value()))});
  EXPECT_EQ(TitledBox(host), Titled("错误", "您的帐号数据存在异常，请联系客服。"));
  EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
  Tap("确定");
  Tap("BtnEnterGame");
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  const std::string name = core().Get<core::Me>().GetPlayerName();
  log.warnings.clear();
  server.Push("login", Encode(core::LoginReply{START_TIME, Record{{"name", "别人"}}}));
  Settle();
  EXPECT_EQ(core().Get<core::Me>().GetPlayerName(), name);
  EXPECT_EQ(log.warnings, std::vector<std::string>{"a \"login\" reply came while none was awaited"});
}

// The login's log record: both kinds of diamonds apart, and the role's creation in whole seconds since 1970 (the week
// of the time stamps begins on Friday, 2 January 1970).
TEST_F(LoginServer, TheLoginLogCarriesEachKindOfDiamondAndTheCreationInWholeSeconds) {
  Login(PastGuideSave(R"({"base": {"money2": 700, "money3": 300}, "create_time": {"week": 2900, "msec": 86399500}})"));
  const auto* entry = FindIf(log.entries, [](const auto& entry) { return entry.event == "login"; });
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->record["account"], Value(ACCOUNT));
  EXPECT_EQ(entry->record["name"], Value("小星"));
  EXPECT_EQ(entry->record["level"], Value(30));
  EXPECT_EQ(entry->record["money2"], Value(700));
  EXPECT_EQ(entry->record["money3"], Value(300));
  EXPECT_EQ(entry->record["cTime"], Value(86400 + 2900 * 604800 + 86399));
}

// The payment and the own-account service use the same box while a role plays: confirming it ends her login.
TEST_F(LoginServer, ConfirmingTheErrorBoxLogsAPlayingRoleOut) {
  EndsUncompared("the box drops the link before the logout, which the server never hears");
  Login(PastGuideSave());
  game().Get<client::Login>().ErrorMsgBox("支付失败", {});
  Settle();
  EXPECT_TRUE(core().Get<core::Me>().GetPlayer()) << "until it is confirmed";
  Tap("确定");
  EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
  EXPECT_TRUE(IsOpen(UI_MAINMENU)) << Screen();
  // The server's clock stops with the login.
  const TimeStamp stopped = game().Now();
  Wait({.seconds = 5});
  EXPECT_EQ(Time::CalcTimeStampDiff(game().Now(), stopped), 0);
}

TEST_F(LoginServer, TheTimeOutGuardsEveryPartOfASplitSave) {
  server.scriptedLoginReplies.push_back(Encode(
      core::LoginReply{.login_time = START_TIME, .save = Record{{"name", "半个"}}, .part = true, .nofinish = true}));
  host.AddSampleRole("veteran");
  EnterWith({.body = host.world.services.codecs.WriteJson(Encode(server.FindBoundRole("player").value()))});
  EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
  Wait({.seconds = host.config.server.game_server_timeout + 1});
  EXPECT_EQ(TitledBox(host), Titled("错误", "连接服务器超时！"));
  // A reply that comes after the time-out belongs to an attempt given up.
  server.Push("login", Encode(core::LoginReply{START_TIME, Record{{"name", "迟到"}}}));
  Settle();
  EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
  EXPECT_EQ(TitledBox(host), Titled("错误", "连接服务器超时！"));
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_MAINMENU));
}

TEST_F(LoginServer, AGameServerThatCantBeReachedSendsThePlayerBackToTheTitle) {
  host.AddSampleRole("veteran");
  host.link.refusesToStart = true;
  EnterWith({.body = host.world.services.codecs.WriteJson(Encode(server.FindBoundRole("player").value()))});
  EXPECT_EQ(TitledBox(host), Titled("错误", "服务器正在维护中！"));
  Tap("确定");
  host.link.refusesToStart = false;
  host.link.serverReachable = false;
  Tap("BtnEnterGame");
  EXPECT_EQ(TitledBox(host), Titled("错误", "连接服务器失败！"));
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_MAINMENU));
  host.link.serverReachable = true;
  Tap("BtnEnterGame");
  EXPECT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  EXPECT_EQ(Sent("login").size(), 1u);
}

TEST_F(LoginServer, ThePhonesClockKeepsTheServersWhenTheLoginReplyComesInALongFrame) {
  // A slow link, and the phone away for two days while the login reply is on its way: left alone, the reply comes in a
  // slow frame; paused, in the first frame after it comes back.
  const std::vector<std::pair<std::string_view, std::function<void()>>> cases{
      {"left alone", [&] { Wait({.days = 2}); }},
      {"paused",
       [&] {
         Wait({.seconds = 2});
         Do("pause 2d");
       }},
  };
  server.AddPlayer(ACCOUNT, RichSave());
  host.link.lag = 10;
  for (const auto& [away, leave] : cases) {
    Start();
    game().Get<client::Login>().LoginWith(standin::GAME_SERVER_HOST, standin::GAME_SERVER_PORT,
                                          server.FindAccount(ACCOUNT).value());
    leave();
    ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << away << "\n" << Screen();
    const Number behind = Time::CalcTimeStampDiff(host.world.Now(), host.clock.GetServerTime());
    EXPECT_GE(behind, 0) << away;
    EXPECT_LE(behind, host.link.lag) << away;
    host.Quit();
  }
}

// Each field of a zone is read under its name; the zone is a number or the text "--", which is no number to record.
TEST(ZoneRows, EveryFieldIsReadAndTheZoneIsANumberOrTwoDashes) {
  EXPECT_THAT(test::ColumnsLost<ZoneInfo>(Json(R"({"zone": 3, "name": "三区", "status": 2, "open_time": "10:00",
      "gs_host": "gs.perlan.test", "gs_port": 9001, "ls_url": "https://ls.perlan.test", "mix": true})")),
              testing::IsEmpty());
  EXPECT_EQ(test::RowError<ZoneInfo>(Json(R"({"zone": "--"})")), "");
  EXPECT_TRUE(Decode<ZoneInfo>(Json(R"({"zone": "--"})")).unnumbered);
  EXPECT_EQ(test::RowError<ZoneInfo>(Json(R"({"zone": "-"})")), "row: zone: neither a number nor \"--\"");
}

}  // namespace
}  // namespace perlan::client
