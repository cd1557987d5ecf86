// The checks that every test relies on, each shown to catch a planted fault.
#include <gtest/gtest-spi.h>

#include "support/rules/checks.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

class SupportTest : public RulesTest {
 public:
  bool PayAndRefuse() { return !core.Get<Me>().CostMoney(1, 0); }
};

TEST_F(SupportTest, CatchesARefusalThatChangesTheSave) {
  constexpr Action<> FAULTY{"faulty"};
  Login();
  core.Get<Sync>().Add(FAULTY, this, &SupportTest::PayAndRefuse);
  EXPECT_NONFATAL_FAILURE(Act(FAULTY), "the refused faulty changed the save at base.money1");
  core.Get<Me>().AddMoney1(1);
}

TEST_F(SupportTest, CatchesSidesThatDriftApart) {
  Login();
  core.Get<Me>().AddMoney2(1);
  EXPECT_NONFATAL_FAILURE(Logout(), "client and server differ at base.money2: 5001 and 5000");
}

TEST_F(SupportTest, CatchesASaveThatDoesNotSurviveLoading) {
  Login();
  const Value save = Patched(Logout(), Json(R"({"base": {"luck": 1}})"));
  EXPECT_NONFATAL_FAILURE(test::ExpectSaveSettled(core, save, now), "at base.luck");
}

// On either side, by the kind that the log gives each warning, and never a note.
TEST_F(SupportTest, CatchesWhatWasNotUnderstood) {
  using enum host::WarningKind;
  Login();
  core.Sync2Server(now, "no_such_action", {});
  core.Sync2Server(now, "goto_scene", List{});
  core.Sync2Client("query_red_envelope", "much");
  core.log.Warning("a note");
  for (const host::WarningKind kind : {UnknownAction, UnreadableAction, UnreadableMessage})
    EXPECT_EQ(services.log.CountFaults(kind), 1) << standin::KindName(kind);
  EXPECT_EQ(services.log.CountFaults(Note), 0);
  services.log.faults.erase(services.log.faults.begin() + 1, services.log.faults.end());
  EXPECT_NONFATAL_FAILURE(test::ExpectAllUnderstood(services.log), "unknown action: c2s sync协议\"no_such_action\"");
  server.Sync2Client("no_such_message", {});
  EXPECT_NONFATAL_FAILURE(test::ExpectAllUnderstood(serverLog), "unknown message: s2c sync协议\"no_such_message\"");
  AllowUnreadableData();
}

// An entry of the operation log under a name that its readers don't know, on either side.
TEST_F(SupportTest, CatchesALogEntryOfAnUnknownEvent) {
  Login();
  core.RecordLog("buy_icgoods", {});
  EXPECT_NONFATAL_FAILURE(test::ExpectKnownLogEvents(services.log),
                          "an operation log entry of an unknown event: buy_icgoods");
  services.log.entries.clear();
  EXPECT_TRUE(test::IsLogEvent("buy_ibgoods"));
  EXPECT_TRUE(test::IsLogEvent("split_costune_item"));
}

}  // namespace
}  // namespace perlan::core
