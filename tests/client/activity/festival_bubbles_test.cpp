// The festival's bubbles in the scene: a lantern without an animation is lit as soon as its bar has filled.
#include "client/scene/scene.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

using FestivalBubbles = SceneJourney;

// The shipped lanterns have no animation: the lit one stands where the bubble was the moment the second's fill is over,
// and nothing plays before it.
TEST_F(FestivalBubbles, ALanternWithoutAnAnimationIsLitWhenItsBarHasFilled) {
  Enter(PastGuideSave());
  Tap("door/sh_home");
  Arrive();
  Tap("pop/30001");
  const auto bar = std::ranges::find_if(host.scenes.bars, [](const auto& shown) { return shown.first.id == 30001; });
  ASSERT_NE(bar, host.scenes.bars.end()) << Screen();
  game().Get<Scene>().OnMessage({.message = host::SCENE_POP_PROGRESS_TOUCHED, .target = bar->first});
  host.Wait(0.9);
  EXPECT_FALSE(host.scenes.ShowsImage("image/scene/obj/lantern_lit")) << "still filling";
  host.Wait(0.2);
  EXPECT_TRUE(host.scenes.ShowsImage("image/scene/obj/lantern_lit"));
  const auto playing = std::ranges::count_if(host.scenes.things, [](const auto& thing) {
    return thing.second.kind == standin::Scenes::Kind::Image && thing.second.look.find("once") != std::string::npos;
  });
  EXPECT_EQ(playing, 0);
  EXPECT_FALSE(CanTap("pop/30001"));
}

// A second touch while the bar fills asks for nothing more.
TEST_F(FestivalBubbles, ASecondTouchWhileTheBarFillsIsIgnored) {
  Enter(PastGuideSave());
  Tap("door/sh_home");
  Arrive();
  Tap("pop/30001");
  const auto bar = std::ranges::find_if(host.scenes.bars, [](const auto& shown) { return shown.first.id == 30001; });
  ASSERT_NE(bar, host.scenes.bars.end()) << Screen();
  const host::SceneId target = bar->first;
  const int before = LastDrop();
  game().Get<Scene>().OnMessage({.message = host::SCENE_POP_PROGRESS_TOUCHED, .target = target});
  host.Wait(0.3);
  game().Get<Scene>().OnMessage({.message = host::SCENE_POP_PROGRESS_TOUCHED, .target = target});
  Settle();
  EXPECT_EQ(Sent("festival_pop").size(), 1u);
  EXPECT_THAT(Drops(before), testing::ElementsAre("4 1 at 1 0.4 0.5", "5 5 at 1 0.4 0.5", "11 1001:2 at 1 0.4 0.5"));
}

}  // namespace
}  // namespace perlan::client
