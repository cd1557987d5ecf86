// The sample social veteran reaches her bestie's windows and the guardian stars the way a player does: from the menu,
// through the bestie's garden and the star contact book.
#include "client/bestie/windows.h"
#include "client/garden/windows.h"
#include "client/scene/scene.h"
#include "client/star/windows.h"
#include "core/bestie/constants.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class WaysIn : public Journey {
 protected:
  WaysIn() : Journey({.now = {2923, 126'300'000}}) {}

  void Enter() {
    host.AddSampleRole("social");
    Start();
    Tap("BtnOk");
    Tap("BtnEnterGame");
    Wait({.seconds = 3});
    // The day's rewards and notices that greet her are closed as she would close them.
    for (int pass = 0; pass < 12; ++pass) {
      driver.Run("tap BtnClose");
      driver.Run("tap BtnOk");
      Wait({.seconds = 1});
    }
  }
};

TEST_F(WaysIn, TheBestiesGardenLeadsToHerLogShopAndAlbum) {
  Enter();
  Tap("BtnRightMenu");
  Tap("闺蜜");
  Wait({.seconds = 3});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), core::BESTIE_SCENE) << Screen();

  Tap("BtnBestieLog");
  EXPECT_TRUE(IsOpen(UI_BESTIE_LOG));
  Tap("BtnClose");
  Tap("BtnBestieShop");
  EXPECT_TRUE(IsOpen(UI_BESTIE_SHOP));
  Tap("BtnClose");

  // The photos of the three free slots are viewed, and the second is taken up again with its members, places and
  // background.
  Tap("BtnBestiePhoto");
  ASSERT_TRUE(IsOpen(UI_BESTIE_PHOTO)) << Screen();
  for (const auto& [slot, name] : {std::pair{"GridList/0/10", "初见"}, std::pair{"GridList/2/10", "树下野餐"}}) {
    Tap(slot);
    ASSERT_TRUE(IsOpen(UI_BESTIE_VIEW)) << Screen();
    EXPECT_EQ(TextOf(UI_BESTIE_VIEW, "TxtTitle"), name);
    Tap("BtnClose");
    ASSERT_TRUE(IsOpen(UI_BESTIE_PHOTO)) << Screen();
  }
  Tap("GridList/1/10");
  ASSERT_TRUE(IsOpen(UI_BESTIE_VIEW)) << Screen();
  Tap("BtnEdit");
  Settle();
  ASSERT_TRUE(IsOpen(UI_BESTIE_PREVIEW)) << Screen();
  Tap("BtnPause");
  ASSERT_TRUE(IsOpen(UI_BESTIE_MEMBER));
  Tap("TbvMemberList/0/10");
  EXPECT_TRUE(IsOpen(UI_BESTIE_PHOTO_EDIT));
  Tap("BtnReturn");
  Tap("BtnClose");
  Tap("BtnUseItem");
  EXPECT_TRUE(IsOpen(UI_BESTIE_PHOTO_BG));
  Tap("BtnClose");
  Tap("BtnBack");
  Settle();
  ASSERT_TRUE(IsOpen(UI_BESTIE_PHOTO));

  // The slots that the pair bought at the tree's level hold no photo yet: the fourth is staged anew.
  EXPECT_THAT(Screen(), testing::Not(HasSubstr("解锁 (GridList/3/11)")));
  Tap("GridList/3/10");
  Settle();
  ASSERT_TRUE(IsOpen(UI_BESTIE_PREVIEW)) << Screen();
  EXPECT_EQ(TextOf(UI_BESTIE_PREVIEW, "TxtName"), "午后草坪");
}

TEST_F(WaysIn, TheStarContactBookLeadsToTheGuardianStarsTheirFansAndTheExchange) {
  Enter();
  Tap("BtnRightMenu");
  Tap("明星");
  ASSERT_TRUE(IsOpen(UI_STARCONTACT)) << Screen();
  Tap("BtnGardenNpc");
  Settle();
  ASSERT_TRUE(IsOpen(UI_GARDEN_STAR)) << Screen();
  Tap("BtnRank");
  Settle();
  ASSERT_TRUE(IsOpen(UI_GARDEN_STAR_RANK)) << Screen();
  Tap("BtnClose");
  ASSERT_TRUE(IsOpen(UI_GARDEN_STAR)) << "the fans close into the stars";
  Tap("BtnItemExchange");
  EXPECT_TRUE(IsOpen(UI_GARDEN_EXCHANGE));
  Tap("BtnClose");
  Tap("BtnClose");
  EXPECT_TRUE(IsOpen(UI_STARCONTACT)) << "the stars close into the book";
}

}  // namespace
}  // namespace perlan::client
