#include "client/item/windows.h"
#include "client/reward/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class BackpackPanel : public Journey {
 protected:
  // Holds the favour potion, whose line shows a running favour effect.
  void LoginWithPotion() { Login(RichSave(R"({"item": {"inventory": [{"id": 303, "count": 1}]}})")); }
  // Touches that cell, leaving the clock and the animations where they are.
  void Touch(int cell) {
    ui().OnMessage({.message = host::HOST_MSG_GRD_TOUCHED,
                    .window = std::string(UI_ITEM.name),
                    .control = "GrdItems",
                    .id = cell});
  }
  // A favour effect of that rate, from a potion, that ends that many seconds from now (and half a second, which the
  // time left leaves out).
  void RunFavour(Number rate, int seconds) {
    const TimeStamp now = game().Now();
    OnBoth([&](core::Core& side) {
      side.Get<core::Me>().AddAcceleration(core::PLAYER_ACCELERATION_REWARD_FAVOR,
                                           core::PLAYER_ACCELERATION_SOURCE_PORTION, rate,
                                           Time::AddTime(now, {.seconds = seconds + 0.5}), now);
    });
  }
};

// The item panel slides in from its right while it fades in from transparent, the first time only.
TEST_F(BackpackPanel, TheItemPanelSlidesAndFadesInOnce) {
  LoginWithPotion();
  Open(UI_ITEM);
  Touch(0);
  const standin::Control& panel = At(UI_ITEM, "ImgItemInfo");
  ASSERT_TRUE(panel.IsVisible());
  EXPECT_EQ(panel.opacity(), 0) << "it starts transparent";
  EXPECT_EQ(panel.GetPosition().x, panel.laidAt().x + panel.GetSize().width);
  Wait({.seconds = 1});
  EXPECT_EQ(panel.opacity(), 1);
  EXPECT_EQ(panel.GetPosition().x, panel.laidAt().x);
  Touch(0);
  EXPECT_EQ(panel.opacity(), 1) << "a panel on show stays";
  EXPECT_EQ(panel.GetPosition().x, panel.laidAt().x);
}

// The favour line names the first four rates in words and any other by its number, and the time left counts the
// days, hours and minutes only when there is a whole one of them.
TEST_F(BackpackPanel, TheFavourLineSaysItsRateAndTheTimeLeft) {
  struct Case {
    Number rate;
    int seconds;
    std::string rateShown, left;
  };
  const std::vector<Case> cases{
      {1, 59, "双倍", "59秒"},
      {3, 60, "四倍", "1分0秒"},
      {4, 3600, "5倍", "1小时0秒"},
      {4.5, 86400 + 3600 + 59, "5.5倍", "1天1小时59秒"},
      {2, 86399, "三倍", "23小时59分59秒"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    LoginWithPotion();
    Open(UI_ITEM);
    Tap("GrdItems/0");
    // Touched again at once, before the clock moves on.
    RunFavour(c.rate, c.seconds);
    Touch(0);
    ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "魅力香氛");
    EXPECT_EQ(TextOf(UI_ITEM, "TxtPortionDesc"), Text("好感加速：好感值获取", c.rateShown, "\n剩余", c.left, " \n"));
  }
}

// After a use the item stays selected while any of it is left, its panel filled again; the last one used takes the
// selection and the panel away.
TEST_F(BackpackPanel, UsingTheLastOneHidesThePanel) {
  const std::pair<int, bool> cases[] = {{2, true}, {1, false}};
  for (const auto& [held, stays] : cases) {
    SCOPED_TRACE(held);
    Login(RichSave(Text(R"({"item": {"inventory": [{"id": 302, "count": )", held, "}]}}")));
    Open(UI_ITEM);
    Tap("GrdItems/0");
    ASSERT_EQ(TextOf(UI_ITEM, "TxtCount"), Text("拥有", held, "件"));
    Tap("BtnFunc");
    while (IsOpen(UI_MSGBOX) || IsOpen(UI_BONUS))
      ui().CloseWindow(IsOpen(UI_BONUS) ? WindowKey(UI_BONUS) : WindowKey(UI_MSGBOX));
    ASSERT_EQ(core().Get<core::Me>().GetItemCount(302), held - 1);
    EXPECT_EQ(At(UI_ITEM, "ImgItemInfo").IsVisible(), stays);
    EXPECT_EQ(At(UI_ITEM, "TxtNoItemHint").IsVisible(), !stays);
    if (stays) EXPECT_EQ(TextOf(UI_ITEM, "TxtCount"), "拥有1件");
    ui().CloseWindow(UI_ITEM);
  }
}

// A design map's panel has no function button, only its materials; the next item's panel brings the button back.
TEST_F(BackpackPanel, TheFunctionButtonComesBackAfterADesignMap) {
  Login(RichSave(R"({"item": {"inventory": [{"id": 201, "count": 1}, {"id": 2, "count": 1}]}})"));
  Open(UI_ITEM);
  Tap("TabDrawing");
  Tap("GrdItems/0");
  ASSERT_TRUE(At(UI_ITEM, "ImgItemInfo").IsVisible());
  EXPECT_FALSE(At(UI_ITEM, "BtnFunc").IsVisible());
  Tap("TabStuff");
  Tap("GrdItems/0");
  ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "丝绸");
  EXPECT_TRUE(At(UI_ITEM, "BtnFunc").IsVisible());
  EXPECT_EQ(At(UI_ITEM, "BtnFunc").Content(), "获取途径");
}

}  // namespace
}  // namespace perlan::client
