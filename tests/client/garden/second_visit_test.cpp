/*
 * Drives one logged-in client through three garden visits without a restart, so anything a visit
 * leaves in the game or the scene is still there when the next is checked.
 */
#include "client/garden/garden.h"
#include "client/scene/scene.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class SecondVisit : public Journey {
 protected:
  // Returns void because ASSERT_EQ leaves its function with a bare return.
  void Visit(const char* account) {
    game().Get<Garden>().SetVisitAccount(account);
    game().Get<Scene>().LoadScene("sh_others_garden");
    Wait({.seconds = 3});
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_others_garden");
  }
};

// A garden visited after another shows its own owner and its own pots, not those of the garden visited before.
TEST_F(SecondVisit, EachGardenVisitedShowsItsOwnOwnerAndPots) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  struct Case {
    const char* account;
    const char* owner;
    bool fourthPot;
  };
  // The first account comes back last, so pop/404 must be tappable, then not, then tappable again:
  // a leftover pot fails the second visit, a pot not restored the third.
  for (const Case& c :
       {Case{"200001", "林小鹿", true}, Case{"200002", "街角的阿杰", false}, Case{"200001", "林小鹿", true}}) {
    SCOPED_TRACE(c.account);
    Visit(c.account);
    const auto* owner = host.scenes.Named("owner");
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->caption.text, c.owner);
    EXPECT_EQ(CanTap("pop/404"), c.fourthPot);
    ASSERT_TRUE(game().Get<Garden>().GetVisitGardenInfo());
    EXPECT_EQ(game().Get<Garden>().GetVisitGardenInfo()->account, c.account);
  }
}

}  // namespace
}  // namespace perlan::client
