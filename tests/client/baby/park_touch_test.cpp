/*
 * Brings a grown daughter to the park, holds the talk that comes before the turn's bubbles, and
 * hands the scene touch messages built by hand. Wrong layers go first, while no bar is open yet.
 */
#include "client/scene/scene.h"
#include "core/baby/baby.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class ParkTouch : public SceneJourney {
 protected:
  void InThePark() {
    Value save = PastGuideSave();
    save.AsRecord()->Set("baby", test::Json(R"({"list": [
        {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}}]})"));
    Enter(save);
    GoTo("sh_home");
    TakeTheCall();
    Tap("npc/283");
    Tap("前往迪士尼乐园");
    Tap("当然可以～");
    Arrive();
    // A failure here leaves only this helper; the test goes on and stops at its own checks.
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "disney");
  }
};

// A park bubble answers only a touch on its own layer, with the button's sound: the same number on another layer
// opens no bar and plays nothing.
TEST_F(ParkTouch, ABubbleOpensOnlyForATouchOnItsOwnLayer) {
  InThePark();
  Tap("npc/283");
  Tap("BtnSelect1");
  Settle();
  const core::RunningOuting* outing = core().Get<core::Me>().GetDisneyCurInfo();
  ASSERT_TRUE(outing && !outing->tbPop.empty());
  const int id = outing->tbPop.front().nPopId;
  // Looked up by number alone, so that the layer can be read from where the scene shows the
  // bubble.
  const auto shown = std::ranges::find_if(host.scenes.pops, [id](const auto& each) { return each.first.id == id; });
  ASSERT_NE(shown, host.scenes.pops.end());
  const int layer = shown->second.spot.layer;
  // Forgets what the way here played, so the list holds only sounds of the touches below.
  host.sound.effects.clear();
  // For a bubble on layer 3 these are 2 and 4.
  for (const int other : {layer - 1, layer + 1}) {
    game().Get<Scene>().OnMessage({.message = host::SCENE_POP_TOUCHED, .target = {other, id}});
    Settle();
    EXPECT_TRUE(host.scenes.bars.empty()) << other;
    EXPECT_TRUE(CanTap(Text("pop/", id))) << other;
  }
  EXPECT_TRUE(host.sound.effects.empty()) << "nor is heard";
  Tap(Text("pop/", id));
  EXPECT_EQ(host.scenes.bars.size(), 1u);
  EXPECT_EQ(host.sound.effects, std::vector<std::string>{"audio/sound/sound_btn_on"}) << "the bubble's touch";
}

}  // namespace
}  // namespace perlan::client
