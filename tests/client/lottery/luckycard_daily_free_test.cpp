#include "client/lottery/windows.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class DailyFreeCard : public Journey {
 protected:
  // The cash card's last draw at that moment, with no cash to pay for another and no ticket.
  void EnterDrawnAt(TimeStamp last) {
    const Value drawn = List{Record{{"type", 1}, {"time", Encode(last)}}};
    Login(Patched(PastGuideSave(R"({"base": {"money1": 0}})"), Record{{"lottery", drawn}}));
    Wait({.seconds = 2});
    Tap("BtnLuckyCard");
    ASSERT_TRUE(IsOpen(UI_LUCKYCARD)) << Screen();
    Wait({.seconds = 1});
    Tap("BtnPanelRight");
  }
};

// The cash card's daily free draw is free on any other day than that of its last draw, a day stamped ahead of the
// clock too; drawn already today, the draw asks for the cash it lacks.
TEST_F(DailyFreeCard, IsFreeOnAnyOtherDayThanItsLastDraw) {
  struct Case {
    Number hours;  // of the last draw, from now
    bool free;
  };
  for (const Case& c : {Case{-24, true}, Case{24, true}, Case{0, false}}) {
    SCOPED_TRACE(c.hours);
    if (host.IsRunning()) Logout();
    EnterDrawnAt(Time::AddTime(START_TIME, {.hours = c.hours}));
    Tap("BtnTarot");
    Wait({.seconds = 1});
    EXPECT_EQ(At(UI_LUCKYCARD, "ImgWitch").IsVisible(), c.free) << Screen();
    EXPECT_EQ(BoxText(), c.free ? "" : "您的现金不足，无法完成本次支付！");
  }
}

}  // namespace
}  // namespace perlan::client
