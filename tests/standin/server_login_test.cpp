// The stand-in server's logins and registrations, driven directly with the test in the clients' place.
#include "base/text.h"
#include "client/game.h"
#include "client/login/login.h"
#include "client/ui/windows.h"
#include "core/me/me.h"
#include "core/red_envelope/protocol.h"
#include "standin/server/addresses.h"
#include "support/client/journey.h"
#include "support/standin/sessions.h"

namespace perlan::client {
namespace {

using core::LoginRequest;
using core::RegisterRequest;
using test::Session;

class ServerLogin : public Journey {
 protected:
  ServerLogin() { EndsUncompared("the test speaks for the clients, which hold no saves"); }

  standin::GameServer& OtherPhone() { return phones_.emplace_back(host, standin::HostOptions{.seed = 2}).server; }

  Value StoredBase(std::string_view account) const { return server.StoredSave(account)["base"]; }

  std::deque<standin::Host> phones_;
};

// A second login of a role ends the first session, whose save is written first, and comes again once the role is
// free: what the first one did stands, and what it sends afterwards reaches nothing.
TEST_F(ServerLogin, ASecondLoginOfARoleEndsTheFirst) {
  const core::GameAccount role = server.AddPlayer(RichSave());
  const Number paid = *StoredBase(role.account)["money3"].AsNumber();
  Session first(server, role.account);
  const core::RedEnvelopeOrder envelope{1, core::RED_ENVELOPE_CHANNEL_TYPE_ALL, "", 10};
  first.Act("create_red_envelope", Encode(envelope));

  Session second(OtherPhone());
  EXPECT_EQ(second.Ask("login", Encode(LoginRequest{role})), Value(core::LOGIN_CONTINUE));
  EXPECT_EQ(first.Heard("logout"), Value(core::LOGOUT_SUPPLANTED));
  EXPECT_TRUE(server.account().empty());
  EXPECT_EQ(StoredBase(role.account)["money3"], Value(paid - 30)) << "the first session's save was written";

  const Value reply = second.Ask("login", Encode(LoginRequest{role}));
  ASSERT_TRUE(reply.AsRecord());
  EXPECT_EQ(reply["save"]["base"]["money3"], Value(paid - 30));
  first.Act("create_red_envelope", Encode(envelope));
  EXPECT_TRUE(first.heard.empty()) << "the first session is out";
  second.Act("create_red_envelope", Encode(envelope));
  second.Ask("logout");
  EXPECT_EQ(StoredBase(role.account)["money3"], Value(paid - 60)) << "each envelope was paid";
  EXPECT_EQ(Count(host.lobby().Envelopes()), 2);
}

// A role's name follows the rules of a new name: two to six characters, none of the name filter's words.
TEST_F(ServerLogin, ANameOutsideTheRulesMakesNoRole) {
  Session client(server);
  server.asksCaptcha = false;
  const std::string refused[] = {"管理员", "GM001", std::string(200'000, 'x'), "星", "七个字的名字啊", "   ", ""};
  const auto before = test::ServerFiles(host.world);
  for (const std::string& name : refused) {
    EXPECT_EQ(client.Ask("register", Encode(RegisterRequest{name, core::PLAYER_FEMALE, 1, 1})),
              Value(core::REGISTER_ILLEGAL_NAME))
        << name.substr(0, 20);
  }
  EXPECT_EQ(test::ServerFiles(host.world), before);
  EXPECT_TRUE(client.Ask("register", Encode(RegisterRequest{"管理小星", core::PLAYER_FEMALE, 1, 1})).AsRecord());
}

// What the client can be told at a login or a registration, each where it holds.
TEST_F(ServerLogin, EachRefusalComesWhereItHolds) {
  Session client(server);
  const core::GameAccount role = server.AddPlayer(RichSave());

  // A captcha answered five minutes late has expired, right or wrong: a new one is asked for.
  EXPECT_TRUE(client.Ask("register", Encode(RegisterRequest{"小星", core::PLAYER_FEMALE, 1, 1})).AsText());
  host.Wait(standin::GameServer::CAPTCHA_LIFETIME + 1);
  EXPECT_EQ(client.Ask("answer_captcha", standin::GameServer::CAPTCHA), Value(core::REGISTER_CAPTCHA_EXPIRE));
  EXPECT_TRUE(client.Ask("change_captcha").AsText());
  EXPECT_TRUE(client.Ask("answer_captcha", standin::GameServer::CAPTCHA).AsRecord());

  // A role whose save is gone.
  host.world.disk.Remove(Text("server/saves/", role.account, ".json"));
  EXPECT_EQ(client.Ask("login", Encode(LoginRequest{role})), Value(core::LOGIN_NO_CHARACTER));

  // A client of a package older than the server takes.
  server.oldestPackage = 5;
  const core::ClientInfo old{.package_version = 4};
  EXPECT_EQ(client.Ask("login", Encode(LoginRequest{role, old})), Value(core::LOGIN_VERSION_ERROR));
  EXPECT_EQ(
      client.Ask("register", Encode(RegisterRequest{.name = "小星", .appearance = 1, .costume = 1, .client = old})),
      Value(core::REGISTER_VERSION_ERROR));
}

// Requests that no honest client sends: others' accounts and made-up ones, captchas out of turn, looks that no role
// starts with, huge and mistyped data. None lets anyone in, makes a role or leaves a file.
TEST_F(ServerLogin, AHostileClientGetsNoRoleAndChangesNothing) {
  const core::GameAccount other = server.AddPlayer(RichSave());
  Session client(OtherPhone());
  const std::string huge(1 << 20, '1');
  const std::pair<const char*, Value> cases[] = {
      {"login", Encode(LoginRequest{{other.account, "bm90LWhlcnM="}})},
      {"login", Encode(LoginRequest{{"999999", other.password}})},
      {"login", Encode(LoginRequest{{huge, huge}})},
      {"login", Record{{"account", 1001}, {"password", List{}}}},
      {"logout", Value()},
      {"answer_captcha", standin::GameServer::CAPTCHA},
      {"change_captcha", Value()},
      {"register", Encode(RegisterRequest{"小星", core::PLAYER_FEMALE, 999, 1})},
      {"register", Encode(RegisterRequest{"小星", core::PLAYER_FEMALE, 1, -3})},
      {"register", Record{{"name", "小星"}, {"sex", 7}, {"appearance", 1}, {"costume", 1}}},
      {"register", Record{{"name", List{"小星"}}, {"sex", "girl"}}},
      {"answer_captcha", standin::GameServer::CAPTCHA},
      {"sync", Encode(std::vector<SyncRecord>{{"create_red_envelope", Encode(core::RedEnvelopeOrder{1}), {}}})},
  };
  const auto before = test::ServerFiles(host.world);
  for (const auto& [name, data] : cases) {
    SCOPED_TRACE(Text(name, " ", Content(data).substr(0, 80)));
    const Value answer = client.Ask(name, data);
    EXPECT_FALSE(answer.AsRecord()) << "nobody is let in, and no role is made";
    EXPECT_TRUE(client.server.account().empty());
    EXPECT_EQ(test::ServerFiles(host.world), before);
  }
}

// The role plays on this phone; the same role logs in on another, which gets in once this one is out, and this one
// is told why it was sent back.
TEST_F(ServerLogin, TheSecondLoginSendsTheFirstPhoneBack) {
  Login();
  standin::Host other(host, {.seed = 2, .now = host.world.Now()});
  other.channel.auth = "second player";
  other.Start();
  other.Settle();
  other.game().Get<client::Login>().LoginWith(standin::GAME_SERVER_HOST, standin::GAME_SERVER_PORT,
                                              server.FindAccount(ACCOUNT).value());
  for (int round = 0; round < 2; ++round) {
    Settle();
    other.Settle();
  }
  EXPECT_EQ(other.game().core.Get<core::Me>().GetAccount(), ACCOUNT);
  EXPECT_EQ(BoxText(), "您的账号已在其它地方登录。");
  EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
  Tap("确定");
  EXPECT_TRUE(CanTap("BtnEnterGame"));
  other.Quit();
}

}  // namespace
}  // namespace perlan::client
