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

TEST_F(MakeUpRoom, FiltersAndTheShowAllButtonChooseWhatIsListed) {
  Enter();
  Open(UI_AVATARDIY);
  EXPECT_FALSE(At(UI_AVATARDIY, "BtnFace").IsVisible());
  Tap("GrdHairStyle/0");
  EXPECT_EQ(TextOf(UI_AVATARDIY, "TxtName"), "清爽马尾");
  Tap("BtnShowPart");
  Tap("GrdHairStyle/0");
  EXPECT_EQ(TextOf(UI_AVATARDIY, "TxtName"), "齐肩短发");
  Tap("BtnShowPart");

  Tap("PageAvatarDiy/1");
  EXPECT_TRUE(At(UI_AVATARDIY, "ImgArrowFace").IsVisible());
  EXPECT_FALSE(At(UI_AVATARDIY, "BtnInputName").IsVisible());
  Tap("BtnEyes");
  EXPECT_TRUE(At(UI_AVATARDIY, "ImgArrowEye").IsVisible());
  EXPECT_FALSE(At(UI_AVATARDIY, "ImgArrowFace").IsVisible());
  Tap("GrdFaces/0");
  EXPECT_THAT(TextOf(UI_AVATARDIY, "TxtName"), Not(testing::IsEmpty()));
  Tap("PageAvatarDiy/2");
  EXPECT_FALSE(At(UI_AVATARDIY, "BtnEyes").IsVisible());
  EXPECT_FALSE(CanTap("GrdSkin/30"));  // the skins of fixed suits are left out
}

}  // namespace
}  // namespace perlan::client
