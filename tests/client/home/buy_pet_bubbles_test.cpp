#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class BuyPetBubbles : public Journey {};

// The bubbles that sell a pet over its empty place come, like the decorating one, only to a girl from guide step 41
// on.
TEST_F(BuyPetBubbles, ComeFromTheGuidesStepInTheHome) {
  const struct {
    int step;
    int sex;
    bool shown;
  } cases[] = {{40, 1, false}, {41, 1, true}, {42, 1, true}, {55, 2, false}};
  for (const auto& [step, sex, shown] : cases) {
    // Past the magazine studio, short of the comedy job's task that the next step waits for.
    Login(PastGuideSave(Text(R"({"sex": )", sex, R"(, "guide": {"status": )", step, R"(}, "task": {"list": [
        {"id": 100001, "count": 1}, {"id": 100002, "count": 1}, {"id": 100003, "count": 1}, {"id": 100004, "count": 1},
        {"id": 100005, "count": 1}, {"id": 1, "count": 1}, {"id": 100057, "count": 1}]}})")));
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    Settle();
    game().Get<Scene>().LoadScene("sh_home");
    Wait({.seconds = 2});
    EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), step);
    EXPECT_EQ(CanTap("pop/201"), shown) << step;
    EXPECT_EQ(CanTap("pop/100"), shown) << step;
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
