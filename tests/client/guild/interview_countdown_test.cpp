#include "client/guild/guild.h"
#include "client/guild/windows.h"
#include "common/time.h"
#include "core/guild/guild.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class InterviewCountdown : public Journey {
 protected:
  // A student of the sample academy who booked an interview five minutes ago.
  void JoinAfterABooking() {
    Login(PastGuideSave(R"({"base": {"level": 20}})"));
    ui().CloseOtherWindow();
    Settle();
    ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild("903001"));
    Settle();
    CloseBox();
    Logout();
    Login(Patched(server.StoredSave(ACCOUNT),
                  Json(Text(R"({"guild": {"interview": {"num": 1, "time": {"week": )", START_TIME.week, R"(, "msec": )",
                            START_TIME.msec - 300'000, "}}}}"))));
    ui().CloseOtherWindow();
  }
  Number Left() const {
    const core::InterviewInfo* info = core().Get<core::Guild>().GetInterviewInfo();
    return core::INTERVIEW_CD_TIME - Time::CalcTimeStampDiff(game().Now(), *info->tbLastTime);
  }
};

// The view's one-second timer counts the cool-down down, second by second, to its end, and then offers the free
// interview left of the day without being opened again.
TEST_F(InterviewCountdown, TheCoolDownIsCountedEachSecondToItsEndAndThenTheFreeBookingIsOffered) {
  JoinAfterABooking();
  ASSERT_TRUE(core().Get<core::Guild>().GetInterviewInfo() && core().Get<core::Guild>().GetInterviewInfo()->tbLastTime);
  ASSERT_GT(Left(), 70);
  Wait({.seconds = Left() - 62.5});
  ui().OpenWindow(UI_GUILD_VIEW, {.nCount = 12, .nYesterdayCount = 26});
  EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtLeftCount"), "冷却时间：01:02");
  for (const char* shown : {"冷却时间：01:01", "冷却时间：01:00", "冷却时间：00:59"}) {
    Wait({.seconds = 1});
    EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtLeftCount"), shown);
    EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtBuy"), "重置");
  }
  Wait({.seconds = 58});
  EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtLeftCount"), "冷却时间：00:01");
  Wait({.seconds = 1});
  EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtLeftCount"), "冷却时间：00:00");
  EXPECT_TRUE(At(UI_GUILD_VIEW, "CostMoney").IsVisible());
  Wait({.seconds = 1});
  EXPECT_FALSE(At(UI_GUILD_VIEW, "CostMoney").IsVisible());
  EXPECT_TRUE(At(UI_GUILD_VIEW, "TxtOrder").IsVisible());
  EXPECT_EQ(TextOf(UI_GUILD_VIEW, "TxtLeftCount"), "今日剩余次数：1/2");
}

}  // namespace
}  // namespace perlan::client
