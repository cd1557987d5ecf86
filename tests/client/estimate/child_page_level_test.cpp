// The booking list's child page opens from level 40: one level below, its tab is hidden and a request for it opens
// the player's own page.
#include "client/estimate/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class ChildPageLevel : public Journey {};

TEST_F(ChildPageLevel, TheChildPageOpensFromLevelForty) {
  for (const int level : {39, 40}) {
    SCOPED_TRACE(level);
    Login(PastGuideSave(Text(R"({"scene": "sh_magazine", "base": {"level": )", level, "}}")));
    Wait({.seconds = 5});
    ui().CloseOtherWindow();
    Open(UI_ORDERESTIMATE, {.nPage = 1});
    ASSERT_TRUE(IsOpen(UI_ORDERESTIMATE)) << Screen();
    EXPECT_EQ(At(UI_ORDERESTIMATE, "BtnBaby").IsVisible(), level >= 40);
    EXPECT_EQ(At(UI_ORDERESTIMATE, "PageEstimate").Content(), level >= 40 ? "1" : "0");
    ui().CloseWindow(UI_ORDERESTIMATE);
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
