// What a lying client or a forged payment can't make the stand-in game server pay or say: a bill pays the role that
// opened it, whoever plays on the phone when its payment comes, once, and only for what it was opened for; a gift
// goes to a player the server knows, and its answer names her as the server has her; a registration makes a role only
// in a zone that the server serves.
#include "core/ibshop/protocol.h"
#include "core/me/me.h"
#include "core/player/session.h"
#include "core/scene_effect/protocol.h"
#include "host/channel.h"
#include "support/client/journey.h"
#include "support/standin/sessions.h"

namespace perlan::client {
namespace {

using core::LoginRequest;
using core::RegisterRequest;
using test::Session;

class HostilePayments : public Journey {
 protected:
  HostilePayments() { EndsUncompared("the test speaks for the clients, which hold no saves"); }

  void SetUp() override {
    buyer = server.AddPlayer(PastGuideSave(R"({"name": "小星", "base": {"money3": 500}})"));
    other = server.AddPlayer(PastGuideSave(R"({"name": "阿月"})"));
  }

  core::GameAccount buyer;
  core::GameAccount other;
};

// A registration names the server's own zone (by false or by nothing) or one of the merged zones it serves. Any
// other number, or what isn't a whole number in range, makes no role and leaves no file.
TEST_F(HostilePayments, ARegistrationMakesARoleOnlyInAZoneThatTheServerServes) {
  Session client(server);
  server.asksCaptcha = false;
  const auto registered = [&](const Value& zone) {
    Value request = Encode(RegisterRequest{"小星", core::PLAYER_FEMALE, 1, 1});
    if (!zone.IsNull()) request.AsRecord()->Set("zone", zone);
    return client.Ask("register", request);
  };
  const auto refusesEach = [&](std::initializer_list<Value> zones) {
    for (const Value& zone : zones) {
      SCOPED_TRACE(Text("zone ", Content(zone)));
      const std::vector<std::string> files = host.world.disk.List("server");
      const Value accounts = server.ReadTable("accounts");
      EXPECT_EQ(registered(zone), Value(core::LOGIN_DATA_ERROR));
      EXPECT_EQ(host.world.disk.List("server"), files);
      EXPECT_EQ(server.ReadTable("accounts"), accounts);
    }
  };
  refusesEach({99, -1, 1.5, 0, 1e10, -1e10, 5, "5", true, List{5}, Record{{"zone", 5}}});
  EXPECT_EQ(registered(Value())["account"], Value("001003"));
  EXPECT_EQ(registered(false)["account"], Value("001004"));

  server.MergeZone(5, "合二区");
  refusesEach({3, 99, 5.5, 1e10, "5"});
  EXPECT_EQ(registered(5)["account"], Value("0500001001"));
  EXPECT_EQ(registered(false)["account"], Value("001005"));
}

}  // namespace
}  // namespace perlan::client
