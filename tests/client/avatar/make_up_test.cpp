#include "client/avatar/dressing.h"
#include "client/avatar/windows.h"

namespace perlan::client {
namespace {

constexpr int LONG_CURLS = 340002;  // a hair of 100 cash

class MakeUpRoom : public Dressing {};

TEST_F(MakeUpRoom, AHairIsPaidForOnLeavingAndWorn) {
  Enter(PastGuideSave());
  const Number cash = base().nMoney1;
  Open(UI_AVATARDIY);
  Tap("GrdHairStyle/2");
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你需要支付100现金购买身上的装扮，或者卸妆离开。");
  Tap("立即购买");
  EXPECT_FALSE(IsOpen(UI_AVATARDIY));
  EXPECT_EQ(cash - base().nMoney1, 100);
  Sync();
  EXPECT_THAT(core().me.GetWearing(), testing::Contains(LONG_CURLS));
}

TEST_F(MakeUpRoom, GivingUpTheMakeUpLeavesTheOutfitAlone) {
  Enter(PastGuideSave());
  const std::vector<int> worn = core().me.GetWearing();
  Open(UI_AVATARDIY);
  Tap("GrdHairStyle/2");
  Tap("BtnClose");
  Tap("卸妆离开");
  EXPECT_FALSE(IsOpen(UI_AVATARDIY));
  EXPECT_EQ(core().me.GetWearing(), worn);
  EXPECT_FALSE(core().me.GetCostumeStatus(LONG_CURLS));
}

}  // namespace
}  // namespace perlan::client
