// In the Sinan mansions the way-out arrow that the guide's steps 48 to 52 keep up is put up by the hall's refresh;
// at step 53 only the arrival puts it there, so a refresh that finds the step already past 52 adds none.
#include "client/scene/scene.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class SinanArrowRefresh : public Journey {};

TEST_F(SinanArrowRefresh, TheRefreshPutsTheArrowUpFrom48To52) {
  for (const auto& [step, pointed] : {std::pair{48, true}, {52, true}, {53, false}}) {
    SCOPED_TRACE(step);
    Login(PastGuideSave(R"({"scene": "sh_sinan_mansions", "sex": 1, "guide": {"status": 47},
        "task": {"list": [], "property": {"party_1": {"week": 2922, "msec": 0}}}})"));
    Wait({.seconds = 5});
    ui().CloseOtherWindow();
    Settle();
    ASSERT_FALSE(HasText(Screen(), "guide_down_arrows"));
    OnBoth([to = step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(to); });
    game().Get<Scene>().Refresh();
    EXPECT_EQ(HasText(Screen(), "guide_down_arrows"), pointed);
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
