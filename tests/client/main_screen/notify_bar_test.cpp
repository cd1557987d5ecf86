// The contest's button of the feature row: before the first contest it says when that opens, below the contest's level
// it says which level opens it, and from that level on it asks for the contest.
#include "client/activity/activity.h"
#include "client/main_screen/windows.h"
#include "core/dress/constants.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class ContestButton : public Journey {
 protected:
  using Journey::Journey;

  void Press(int level) {
    Login(PastGuideSave(Text(R"({"base": {"level": )", level, "}}")));
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    ui().ShowMainUi();
    Settle();
    if (!CanTap("BtnDress")) Tap("BtnOpen");
    const int asked = Count(Sent("dress_info"));
    Tap("BtnDress");
    askedNow = Count(Sent("dress_info")) - asked;
  }

  int askedNow = 0;  // the contest's requests that the press sent
};

TEST_F(ContestButton, AsksForTheContestFromItsLevelOn) {
  const struct {
    int level;
    std::string says;
  } cases[] = {{core::DRESS_OPEN_LEVEL - 1, "您的等级未达到12级，还不能参加搭配赛！"},
               {core::DRESS_OPEN_LEVEL, ""},
               {core::DRESS_OPEN_LEVEL + 1, ""}};
  for (const auto& [level, says] : cases) {
    SCOPED_TRACE(level);
    Press(level);
    EXPECT_EQ(IsOpen(UI_MSGBOX) ? TextOf(UI_MSGBOX, "TxtTitle") : "", says.empty() ? "" : "提示");
    EXPECT_EQ(BoxText(), says);
    EXPECT_EQ(askedNow, says.empty() ? 1 : 0);
    Logout();
  }
}

class ContestButtonEarly : public ContestButton {
 protected:
  ContestButtonEarly() : ContestButton({.now = Time::AddTime(core::DRESS_START_TIME, {.minutes = -1})}) {}
};

TEST_F(ContestButtonEarly, BeforeTheFirstContestSaysWhenItOpens) {
  Press(core::DRESS_OPEN_LEVEL);
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "第一届搭配赛将在11月26日开启！届时记得参加！");
  EXPECT_EQ(askedNow, 0);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// The events' badge counts what can be claimed, and goes once nothing is left: here, without events and with the
// starter's reward taken, the first recharge's pack, bought and then claimed.
class EventsBadge : public Journey {
 protected:
  EventsBadge() { files.Override("/server/events.json", "{}"); }
};

TEST_F(EventsBadge, CountsWhatCanBeClaimedAndGoesWithTheLast) {
  Login(PastGuideSave(R"({"activity": {"starter_reward": true}})"));
  Wait({.seconds = 6});
  ASSERT_EQ(game().Get<Activity>().RewardActvityNum(), 0);
  EXPECT_FALSE(At(UI_MSGNOTIFY, "ImgActivityUnread").IsVisible());
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddRecharge(6); });
  ASSERT_EQ(game().Get<Activity>().RewardActvityNum(), 1);
  Wait({.seconds = 5});
  EXPECT_TRUE(At(UI_MSGNOTIFY, "ImgActivityUnread").IsVisible());
  EXPECT_TRUE(At(UI_MSGNOTIFY, "TxtActivityUnread").IsVisible());
  EXPECT_EQ(TextOf(UI_MSGNOTIFY, "TxtActivityUnread"), "1");
  OnBoth([](core::Core& side) { side.Get<core::Me>().GetPlayer()->activity->tbVipPack.insert(0); });
  ASSERT_EQ(game().Get<Activity>().RewardActvityNum(), 0);
  Wait({.seconds = 5});
  EXPECT_FALSE(At(UI_MSGNOTIFY, "ImgActivityUnread").IsVisible());
  EXPECT_FALSE(At(UI_MSGNOTIFY, "TxtActivityUnread").IsVisible());
}

}  // namespace
}  // namespace perlan::client
