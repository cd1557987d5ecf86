// The checks that every test relies on, each shown to catch a planted fault.
#include <gtest/gtest-spi.h>

#include "support/rules/checks.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

class SupportTest : public RulesTest {
 public:
  bool PayAndRefuse() { return !core.me.CostMoney(1, 0); }
};

TEST_F(SupportTest, CatchesARefusalThatChangesTheSave) {
  constexpr Action<> FAULTY{"faulty"};
  Login();
  core.sync.Add(FAULTY, this, &SupportTest::PayAndRefuse);
  EXPECT_NONFATAL_FAILURE(Act(FAULTY), "the refused faulty changed the save at base.money1");
  core.me.AddMoney1(1);
}

TEST_F(SupportTest, CatchesSidesThatDriftApart) {
  Login();
  core.me.AddMoney2(1);
  EXPECT_NONFATAL_FAILURE(Logout(), "client and server differ at base.money2: 5001 and 5000");
}

TEST_F(SupportTest, CatchesASaveThatDoesNotSurviveLoading) {
  Login();
  const Value save = Patched(Logout(), Json(R"({"base": {"luck": 1}})"));
  EXPECT_NONFATAL_FAILURE(test::ExpectSaveSettled(core, save, now), "at base.luck");
}

TEST_F(SupportTest, CatchesAnUnknownAction) {
  Login();
  ActRaw("no_such_action");
  EXPECT_NONFATAL_FAILURE(test::ExpectAllUnderstood(services.log), "no_such_action");
  AllowUnreadableData();
}

}  // namespace
}  // namespace perlan::core
