// What a rename reports: the spending only when the server agrees, under the request's day, and diamonds in the log
// only when some were paid.
#include "core/money_history/money_history.h"
#include "core/player/protocol.h"
#include "core/rules.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using RenamingTest = RulesTest;

TEST_F(RenamingTest, OnlyAnAgreedPaidRenameCountsAsSpentOnTheDayItWasAsked) {
  Login(NewSave(R"({"base": {"money2": 30, "money3": 100}})"));
  const auto spent = [&](TimeStamp day, bool onlyPaid) {
    return core.Get<MoneyHistory>().CountSpendingRecord(day, day, onlyPaid);
  };
  ASSERT_TRUE(Act(action::RENAME, "新名字"));
  EXPECT_TRUE(Receive(message::RENAME));
  EXPECT_EQ(LoggedFields("rename"), Json(R"({"name": "小星", "rename": "新名字"})")) << "the first is free";
  EXPECT_EQ(spent(now, false), 0);

  ASSERT_TRUE(Act(action::RENAME, "小星"));
  EXPECT_TRUE(Receive(message::RENAME, 3));
  EXPECT_EQ(spent(now, false), 0) << "a refused rename is refunded and spends nothing";

  const TimeStamp asked = now;
  ASSERT_TRUE(Act(action::RENAME, "小星"));
  Wait({.days = 2});
  EXPECT_TRUE(Receive(message::RENAME));
  EXPECT_EQ(std::pair(spent(asked, false), spent(asked, true)), std::pair(50.0, 20.0));
  EXPECT_EQ(spent(now, false), 0);
  EXPECT_EQ(LoggedFields("rename"), Json(R"({"name": "新名字", "rename": "小星", "money2": 30, "money3": 20})"));
}

}  // namespace
}  // namespace perlan::core
