#include "client/star/star.h"
#include "client/star/windows.h"
#include "core/star/star.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class StarBanner : public Journey {
 protected:
  // Celebrity 5 is locked again where `lockFive` is set.
  void Enter(bool lockFive = false) {
    Value star = TestJson("saves/star.json");
    if (lockFive) star.AsRecord()->Find("list")->AsList()->at(2).AsRecord()->Set("locked", true);
    Value save = PastGuideSave();
    save.AsRecord()->Set("star", std::move(star));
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
  EXPECT_FALSE(game().Get<Star>().Showing());
  // The next new contact has a banner of its own, and the one before is not told again.
  ASSERT_TRUE(game().Get<Star>().UnlockStar(78));
  Wait({.seconds = 0.1});
  ASSERT_TRUE(IsOpen(UI_STARNOTIFY));
  EXPECT_EQ(TextOf(UI_STARNOTIFY, "TxtName"), "霍云深");
  Wait({.seconds = 5});
  EXPECT_FALSE(IsOpen(UI_STARNOTIFY));
}

// The banner slides in for half a second, stays three seconds and slides out for half a second, to the tenth.
TEST_F(StarBanner, ItsSlidesAndItsStayLastTheirTimes) {
  Enter();
  const Number opened = host.clock.GetProcessTime();
  ui().OpenWindow(UI_STARNOTIFY, {.tbStatus = {.nStarId = 1}});
  ASSERT_TRUE(IsOpen(UI_STARNOTIFY));
  const auto at = [&](Number seconds) { host.Wait(opened + seconds - host.clock.GetProcessTime()); };
  const auto place = [this] {
    const host::Point point = At(UI_STARNOTIFY, "ImgBg").GetPosition();
    return std::pair(point.x, point.y);
  };
  at(0.4);
  EXPECT_NE(place(), std::pair(1.0, 0.0)) << "still sliding in";
  at(0.6);
  EXPECT_EQ(place(), std::pair(1.0, 0.0)) << "in";
  at(3.4);
  ASSERT_TRUE(IsOpen(UI_STARNOTIFY));
  EXPECT_EQ(place(), std::pair(1.0, 0.0)) << "staying";
  at(3.9);
  EXPECT_TRUE(IsOpen(UI_STARNOTIFY)) << "sliding out";
  at(4.1);
  EXPECT_FALSE(IsOpen(UI_STARNOTIFY)) << "out";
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
  EXPECT_FALSE(game().Get<Star>().Showing());
  Wait({.seconds = 5});
  EXPECT_FALSE(IsOpen(UI_STARNOTIFY));
}

// A banner still waiting at the logout is news of that session: the next login knows the star already, and a star
// unlocked then has its banner at once.
TEST_F(StarBanner, ABannerLeftWaitingAtTheLogoutIsNotShownAtTheNextLogin) {
  Enter(/*lockFive=*/true);
  UnlockCelebrity();
  ASSERT_TRUE(IsOpen(UI_STARNOTIFY));
  ASSERT_TRUE(game().Get<Star>().UnlockStar(78));
  Wait({.seconds = 0.1});
  EXPECT_EQ(TextOf(UI_STARNOTIFY, "TxtName"), "苏晚晴");
  Logout();
  LoginAgain();
  Wait({.seconds = 1});
  EXPECT_FALSE(IsOpen(UI_STARNOTIFY));
  ASSERT_TRUE(game().Get<Star>().UnlockStar(5));
  Wait({.seconds = 0.1});
  ASSERT_TRUE(IsOpen(UI_STARNOTIFY));
  EXPECT_EQ(TextOf(UI_STARNOTIFY, "TxtName"), "裴景行");
}

}  // namespace
}  // namespace perlan::client
