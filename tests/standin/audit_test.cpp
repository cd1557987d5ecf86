// The checks that every journey relies on, each shown to catch a planted fault.
#include "client/runtime/protocol.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// A rule of one side that gives a coin.
struct Giver {
  core::Core& side;

  bool Give() {
    side.Get<core::Me>().AddMoney1(1);
    return true;
  }
};

class AuditTest : public Journey {
 public:
  bool PayAndRefuse() { return !host.rules().Get<core::Me>().CostMoney(1, 0); }
};

TEST_F(AuditTest, CatchesARefusalThatChangesTheSave) {
  constexpr Action<> FAULTY{"faulty"};
  Login();
  host.rules().Get<core::Sync>().Add(FAULTY, this, &AuditTest::PayAndRefuse);
  EXPECT_FALSE(game().Get<Client>().PostSync(FAULTY));
  EXPECT_THAT(host.Problems(),
              testing::Contains("the refused faulty changed the save at base.money1: 100000 and 99999"));
  host.audit.refusals.clear();
  host.rules().Get<core::Me>().AddMoney1(1);
}

TEST_F(AuditTest, ALoginThatEndsUncomparedSaysWhy) {
  Login();
  host.link.Drop();
  Settle();
  EXPECT_THAT(CheckTheEnd(), HasSubstr("were not compared at the end of the last login: it ended without a logout"));
  EndsUncompared("the link breaks at the end");
  EXPECT_EQ(CheckTheEnd(), "");
}

TEST_F(AuditTest, AReasonForALoginThatWasComparedIsFalse) {
  Login();
  EndsUncompared("the link breaks at the end");
  Logout();
  EXPECT_THAT(CheckTheEnd(), HasSubstr("though the test says they can't be: the link breaks"));
  EndsUncompared("");
}

// An answer that crosses an action on the link first gains its item on each side at another place in the list.
TEST_F(AuditTest, ComparesWhatTheInventoryHoldsAndNotTheOrderFirstGained) {
  constexpr int SILK = 2;
  constexpr int LACE = 3;
  Login();
  Sync();
  core::Core& client = host.rules();
  client.Get<core::Me>().AddItem(SILK, 1);
  client.Get<core::Me>().AddItem(LACE, 1);
  server.core.Get<core::Me>().AddItem(LACE, 1);
  server.core.Get<core::Me>().AddItem(SILK, 1);
  Logout();
  EXPECT_EQ(host.audit.compared, 1);
  EXPECT_THAT(host.audit.differences, testing::IsEmpty());

  LoginAgain();
  Sync();
  server.core.Get<core::Me>().AddItem(SILK, 1);
  Logout();
  EXPECT_THAT(host.audit.differences, testing::ElementsAre(testing::StartsWith("item.inventory[")));
  EXPECT_THAT(host.audit.differences[0], testing::EndsWith(".count: 1 and 2"));
  host.audit.differences.clear();
}

// Until it has come the server is a step ahead, and the saves can't be compared.
TEST_F(AuditTest, TheEndWaitsForALateMessage) {
  constexpr Message<int> GIFT{"gift"};
  Login();
  Giver client{host.rules()};
  Giver kept{server.core};
  host.rules().Get<core::Sync>().Add(GIFT, &client, &Giver::Give);
  server.core.Get<core::Sync>().Add(GIFT, &kept, &Giver::Give);
  game().Get<Protocol>().Add(GIFT, [](int) {});
  Do("lag 20s");
  server.Send(GIFT, 1);
  host.Quit();
  EXPECT_EQ(host.Uncompared(), std::nullopt);
  EXPECT_THAT(host.audit.differences, testing::IsEmpty());
}

}  // namespace
}  // namespace perlan::client
