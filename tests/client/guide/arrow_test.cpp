#include "client/guide/windows.h"
#include "client/scene/scene.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// The street's layers are twice as wide as they are high, so a wide screen shows 0.89 of one.
constexpr int LAYER = 2;

class GuideArrowJourney : public Journey {
 protected:
  void SetUp() override {
    Login(PastGuideSave());
    game().Get<Scene>().LoadScene("sh_nanjing_road");
    Wait({.seconds = 2});
    ASSERT_FALSE(game().Get<Scene>().IsLoading());
  }

  // With a frame at once: the stand-in's idle frames are long.
  void Drag(Number offset) {
    host.scenes.Drag(LAYER, offset);
    host.Wait(0.02);
  }
  const standin::Control& Left() const { return At(UI_GUIDEARROW, "ImgLeftArrow"); }
  const standin::Control& Right() const { return At(UI_GUIDEARROW, "ImgRightArrow"); }
  Number Tip() const { return At(UI_GUIDEARROW, "ImgTip").opacity(); }
};

TEST_F(GuideArrowJourney, PointsRightUntilTheViewIsDraggedInRange) {
  Open(UI_GUIDEARROW, {.nLayerId = LAYER, .nRightOffset = 0.98});
  host.Wait(2.8);
  EXPECT_FALSE(Right().IsVisible()) << "the view has not been out of range for long enough";
  EXPECT_EQ(Tip(), 0);

  host.Wait(0.3);
  EXPECT_TRUE(Right().IsVisible());
  EXPECT_EQ(Right().Content(), "image/ui/guide/guide_light_left");
  EXPECT_FALSE(Left().IsVisible());
  // The tip pulses, 1.32 seconds in and 1.32 out, for as long as the arrow is wanted.
  host.Wait(1.4);
  EXPECT_EQ(Tip(), 1);
  host.Wait(1.32);
  EXPECT_EQ(Tip(), 0);
  host.Wait(1.32);
  EXPECT_EQ(Tip(), 1);
  EXPECT_TRUE(Right().IsVisible()) << "the arrow plays again and again";

  // The tip is fading out now: it finishes, the arrow its animation, and both stay out of sight.
  host.Wait(0.2);
  Drag(0.1);
  EXPECT_TRUE(Right().IsVisible());
  host.Wait(0.6);
  EXPECT_FALSE(Right().IsVisible());
  host.Wait(1.3);
  EXPECT_EQ(Tip(), 0);
  host.Wait(1.32);
  EXPECT_EQ(Tip(), 0);
  host.Wait(5);
  EXPECT_FALSE(Right().IsVisible());
  EXPECT_EQ(Tip(), 0);
  EXPECT_TRUE(IsOpen(UI_GUIDEARROW)) << "its caller closes it";
}

TEST_F(GuideArrowJourney, WithOnlyALeftOffsetOnlyTheLeftArrowAppears) {
  // The view ends short of the layer's right edge, which no offset asks for.
  Open(UI_GUIDEARROW, {.nLayerId = LAYER, .nLeftOffset = 0.05});
  host.Wait(4);
  EXPECT_FALSE(Right().IsVisible());
  EXPECT_FALSE(Left().IsVisible());

  // Out of range for two seconds at a time is not enough: each wait starts anew.
  Drag(0.3);
  host.Wait(2);
  Drag(0);
  host.Wait(0.1);
  Drag(0.3);
  host.Wait(2);
  EXPECT_FALSE(Left().IsVisible());
  EXPECT_EQ(Tip(), 0);

  host.Wait(1.1);
  EXPECT_TRUE(Left().IsVisible());
  EXPECT_EQ(Left().Content(), "image/ui/guide/guide_light_right");
  EXPECT_FALSE(Right().IsVisible());
  host.Wait(1.4);
  EXPECT_EQ(Tip(), 1);
  // It plays again and again while wanted, and goes at the end of its play once the view is back in range.
  host.Wait(3);
  EXPECT_TRUE(Left().IsVisible());
  Drag(0);
  host.Wait(1.5);
  EXPECT_FALSE(Left().IsVisible());
  EXPECT_FALSE(Right().IsVisible());
}

// With both offsets, the tip stops after its pulse once either side is in range, even at its very bound, while
// the arrow of the side still out keeps playing, and the arrow's next play starts the tip again.
TEST_F(GuideArrowJourney, WithBothOffsetsOneSideInRangeStopsTheTip) {
  struct Case {
    Number left;   // beyond the view's start
    Number right;  // beyond the view's end
    bool pointsLeft;
  };
  for (const Case& c : {Case{-0.1, 0, true}, Case{0, 0.05, false}}) {
    SCOPED_TRACE(c.pointsLeft);
    Drag(0.1);
    const host::LayerView view = host.scenes.GetLayerView(LAYER);
    Open(UI_GUIDEARROW, {.nLayerId = LAYER,
                         .nLeftOffset = view.offset + c.left,
                         .nRightOffset = view.offset + view.visible.width + c.right});
    host.Wait(3.1);
    EXPECT_TRUE((c.pointsLeft ? Left() : Right()).IsVisible());
    EXPECT_FALSE((c.pointsLeft ? Right() : Left()).IsVisible());
    host.Wait(1.4);
    EXPECT_EQ(Tip(), 1);
    host.Wait(1.32);
    EXPECT_EQ(Tip(), 0);
    host.Wait(1.32);
    EXPECT_EQ(Tip(), 0) << "one side in range is enough";
    EXPECT_TRUE((c.pointsLeft ? Left() : Right()).IsVisible());
    host.Wait(1);
    EXPECT_EQ(Tip(), 1) << "the arrow's next play starts the tip again";
    ui().CloseWindow(UI_GUIDEARROW);
  }
}

}  // namespace
}  // namespace perlan::client
