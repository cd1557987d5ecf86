#include "client/star/star.h"
#include "client/star/windows.h"
#include "core/star/star.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class StarBanner : public Journey {
 protected:
  void Enter() {
    Value save = PastGuideSave();
    save.AsRecord()->Set("star", TestJson("saves/star.json"));
    EnterGame(save);
  }

  // Celebrity 6, bought from the contact book.
  void UnlockCelebrity() {
    Open(UI_STARCONTACT);
    Tap("名人");
    Tap("TbvNpcList/1/10");
    Tap("确定");
    Tap("确定");
    Tap("BtnClose");
    Wait({.seconds = 0.1});
  }
};

TEST_F(StarBanner, ANewCelebritySlidesInShowsItsNameAndSlidesOut) {
  Enter();
  UnlockCelebrity();
  ASSERT_TRUE(IsOpen(UI_STARNOTIFY));
  EXPECT_EQ(TextOf(UI_STARNOTIFY, "TxtTitle"), "新的名人关系");
  EXPECT_EQ(TextOf(UI_STARNOTIFY, "TxtName"), "苏晚晴");
  // Half a second in, three seconds shown, half a second out.
  Wait({.seconds = 2.5});
  EXPECT_TRUE(IsOpen(UI_STARNOTIFY));
  Wait({.seconds = 2.5});
  EXPECT_FALSE(IsOpen(UI_STARNOTIFY));
  EXPECT_FALSE(game().star.Showing());
  // The next new contact has a banner of its own, and the one before is not told again.
  ASSERT_TRUE(game().star.UnlockStar(78));
  Wait({.seconds = 0.1});
  ASSERT_TRUE(IsOpen(UI_STARNOTIFY));
  EXPECT_EQ(TextOf(UI_STARNOTIFY, "TxtName"), "霍云深");
  Wait({.seconds = 5});
  EXPECT_FALSE(IsOpen(UI_STARNOTIFY));
}

// A star that is no celebrity keeps the banner's own title.
TEST_F(StarBanner, AnOrdinaryStarKeepsTheBannersTitle) {
  Enter();
  Open(UI_STARNOTIFY, {.tbStatus = {.nStarId = 1}});
  EXPECT_EQ(TextOf(UI_STARNOTIFY, "TxtTitle"), "新的明星关系");
  EXPECT_EQ(TextOf(UI_STARNOTIFY, "TxtName"), "顾言舟");
}

TEST_F(StarBanner, ATouchWhileItSlidesInOpensTheContactBookAndFreesTheSlot) {
  Enter();
  UnlockCelebrity();
  ASSERT_TRUE(IsOpen(UI_STARNOTIFY));
  Tap("BtnPhone");
  EXPECT_FALSE(IsOpen(UI_STARNOTIFY));
  EXPECT_TRUE(IsOpen(UI_STARCONTACT));
  EXPECT_FALSE(game().star.Showing());
  Wait({.seconds = 5});
  EXPECT_FALSE(IsOpen(UI_STARNOTIFY));
}

}  // namespace
}  // namespace perlan::client
