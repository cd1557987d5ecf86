// The classic page counts down the diamond draws left before the special one, down to the draw that is it.
#include "client/lottery/windows.h"
#include "core/lottery/lottery.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class LuckyCardCounter : public Journey {};

TEST_F(LuckyCardCounter, TheDrawsLeftBeforeTheSpecialOneAreCountedDown) {
  const std::pair<int, const char*> cases[] = {
      {0, "再购买9次后"}, {17, "再购买2次后"}, {18, "再购买1次后"}, {19, "本次购买"}, {20, "再购买9次后"}};
  for (const auto& [count, shown] : cases) {
    const Value drawn = List{Record{{"type", core::LOTTERY_TYPE_MONEY2},
                                    {"time", Encode(START_TIME)},
                                    {"last_free_time", Encode(START_TIME)},
                                    {"count", count}}};
    Login(Patched(PastGuideSave(), Record{{"lottery", drawn}}));
    Wait({.seconds = 2});
    Open(UI_LUCKYCARD, {.nLotteryType = 4});
    Wait({.seconds = 1});
    EXPECT_EQ(TextOf(UI_LUCKYCARD, "TxtCostumeTimes"), shown) << count;
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
