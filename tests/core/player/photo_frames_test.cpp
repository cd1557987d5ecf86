// A frame bought for paid diamonds is worn at once, brings ten fame a diamond and counts as spent; a free one is only
// added.
#include "core/money_history/money_history.h"
#include "core/player/profile_protocol.h"
#include "core/player/protocol.h"
#include "core/rules.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using PhotoFramesTest = RulesTest;

TEST_F(PhotoFramesTest, OnlyAPaidFrameIsWornAtOnceAndCountsAsSpent) {
  constexpr int FREE_FRAME = 45;
  constexpr int STARLIGHT_FRAME = 2;  // 20 paid diamonds
  const struct {
    int frame;
    Number money3;
    Number fame;
  } frames[] = {{FREE_FRAME, 0, 0}, {STARLIGHT_FRAME, 20, 200}};
  for (const auto& row : frames) {
    Login(NewSave(R"({"base": {"money2": 100, "money3": 20}})"));
    const std::optional<int> worn = core.Get<Me>().GetPhotoFrame().nWear;
    ASSERT_TRUE(Act(action::BUY_PHOTO_FRAME, row.frame)) << row.frame;
    EXPECT_TRUE(Contains(core.Get<Me>().GetPhotoFrame().tbList, row.frame)) << row.frame;
    EXPECT_EQ(core.Get<Me>().GetPhotoFrame().nWear, row.money3 > 0 ? std::optional(row.frame) : worn) << row.frame;
    EXPECT_EQ(std::tuple(base().nFame, base().nMoney2, base().nMoney3), std::tuple(row.fame, 100, 20 - row.money3))
        << row.frame;
    EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now, true), row.money3) << row.frame;
    EXPECT_EQ(LoggedFields("buy_photo_frame"), Record({{"money3", row.money3}, {"photo_frame", row.frame}}))
        << row.frame;
    Logout();
  }
}

}  // namespace
}  // namespace perlan::core
