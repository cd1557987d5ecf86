// After a prayer's star lands, the wish number counts up over the same second as the bar, not at once.
#include "client/pray/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class PrayWishRoll : public Journey {};

TEST_F(PrayWishRoll, TheWishNumberAndTheBarArriveTogether) {
  Login(PastGuideSave(R"({"pray": {"baby_sex": 2, "aspiration_value": 40, "money1_time": {"week": 2921, "msec": 0},
      "money1_day_count": 3, "money2_time": {"week": 2921, "msec": 0}, "money2_day_count": 3}})"));
  Wait({.seconds = 10});
  Open(UI_PRAY);
  ASSERT_TRUE(IsOpen(UI_PRAY)) << Screen();
  ASSERT_EQ(TextOf(UI_PRAY, "TxtPrg"), "40");
  // Pressed without settling, so that each tenth of a second after it can be looked at.
  const_cast<standin::Control&>(At(UI_PRAY, "BtnPray1")).Press();
  int before = 0;
  for (int tick = 0; tick < 50; ++tick) {
    const bool old = TextOf(UI_PRAY, "TxtPrg") == "40";
    before += old;
    EXPECT_EQ(old, TextOf(UI_PRAY, "PrgAspiration") == Text(0.2)) << "at tick " << tick;
    host.Wait(0.1);
  }
  EXPECT_GE(before, 10) << "the number rolls for a second after the star";
  EXPECT_EQ(TextOf(UI_PRAY, "TxtPrg"), "50");
  EXPECT_EQ(TextOf(UI_PRAY, "PrgAspiration"), Text(0.25));
}

}  // namespace
}  // namespace perlan::client
