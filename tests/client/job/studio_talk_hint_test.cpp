// The studio's talk hint of the guide's second talk step goes as the step moves on to the shoot, however the talk was
// reached, and the arrow with it.
#include "client/guide/windows.h"
#include "client/scene/scene.h"
#include "core/me/me.h"
#include "support/client/job_journey.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;
using testing::Not;

class StudioTalkHint : public JobJourney {};

TEST_F(StudioTalkHint, TheHintGoesWhenTheStepMovesOnToTheShoot) {
  Login(PastGuideSave(R"({"scene": "studio_secret", "guide": {"status": 42},
                          "job": {"current": {"id": 1, "script": [1, 2]}}})"));
  Wait({.seconds = 5});
  ASSERT_THAT(Screen(), HasSubstr("正式开拍前，先要和场记对台词，别紧张！"));
  ASSERT_TRUE(IsOpen(UI_GUIDEARROW));
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(43); });
  game().Get<Scene>().Refresh();
  Wait({.seconds = 1});
  EXPECT_THAT(Screen(), Not(HasSubstr("正式开拍前")));
  bool framed = false;
  for (const auto& [id, thing] : host.scenes.things) framed |= HasText(thing.content, "guide_frame_right");
  EXPECT_FALSE(framed);
  EXPECT_FALSE(IsOpen(UI_GUIDEARROW));
}

}  // namespace
}  // namespace perlan::client
