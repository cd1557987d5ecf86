#include "core/me/me.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class TvSwitchBar : public SceneJourney {};

// The guide's first touch on the TV's bubble takes the bubble down and puts up, over the TV, the bar that the second
// touch fills: it says what it does and points down at the TV.
TEST_F(TvSwitchBar, TheFirstTouchPutsUpTheBarThatSwitchesTheTvOff) {
  Enter(PastGuideSave(R"({"scene": "sh_home", "guide": {"status": 5}})"));
  ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), 5);
  ASSERT_TRUE(host.scenes.bars.empty());
  Tap("pop/0");
  EXPECT_FALSE(CanTap("pop/0"));
  ASSERT_EQ(host.scenes.bars.size(), 1u);
  const auto& [id, bar] = *host.scenes.bars.begin();
  EXPECT_EQ(id.layer, 5);
  EXPECT_EQ(id.id, 1);
  EXPECT_EQ(bar.look.text, "关闭电视机");
  EXPECT_TRUE(bar.look.arrowDown);
  EXPECT_FALSE(bar.look.arrowLeft);
  EXPECT_EQ(bar.look.barImage, "img_job_progress");
  EXPECT_EQ(bar.spot.x, 0.58);
  EXPECT_EQ(bar.spot.y, 0.3);
  EXPECT_TRUE(CanTap("bar/1"));
}

}  // namespace
}  // namespace perlan::client
