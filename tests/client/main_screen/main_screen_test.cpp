#include <cmath>

#include "client/achievement/windows.h"
#include "client/activity/windows.h"
#include "client/avatar/windows.h"
#include "client/baby/windows.h"
#include "client/bee/bee.h"
#include "client/bee/party_support.h"
#include "client/bee/windows.h"
#include "client/casual_game/windows.h"
#include "client/channel/windows.h"
#include "client/ibshop/windows.h"
#include "client/item/item.h"
#include "client/lottery/windows.h"
#include "client/main_screen/windows.h"
#include "client/red_envelope/windows.h"
#include "client/return_back/return_back.h"
#include "client/return_back/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/task/windows.h"
#include "common/time.h"
#include "core/baby/constants.h"
#include "core/baby/protocol.h"
#include "core/bee/bee.h"
#include "core/guild/protocol.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/player/constants.h"
#include "core/player/protocol.h"
#include "core/recharge_bonus/recharge_bonus.h"
#include "host/sound.h"
#include "support/client/probe.h"

namespace perlan::client {
namespace {

class MallPage final : public Window {
 public:
  using Window::Window;

  void OnOpen(const IbShopArgs& args) { opened.push_back(args.nPage); }

  static inline std::vector<IbShopPage> opened;
};

class MainScreenJourney : public Journey {
 protected:
  using Journey::Journey;

  // Past the guide, and past the first loading screen.
  void Enter() {
    Login(PastGuideSave());
    Wait({.seconds = 2});
  }

  std::string Top(std::string_view control) { return TextOf(UI_MAIN, control); }

  // The buttons of the feature row on show, from the chat button leftwards, each where the row's step puts it.
  std::vector<std::string> FeatureRow() {
    std::vector<std::pair<Number, std::string>> shown;
    for (const char* button :
         {"BtnRed", "BtnChargeOne", "BtnRecruit", "BtnBee", "BtnDress", "BtnTaskGoods", "BtnReturn"}) {
      if (At(UI_MSGNOTIFY, button).IsVisible()) shown.emplace_back(At(UI_MSGNOTIFY, button).GetPosition().x, button);
    }
    std::ranges::sort(shown, std::greater{});
    std::vector<std::string> names;
    for (const auto& [x, name] : shown) {
      EXPECT_DOUBLE_EQ(x, 0.94921875 - 0.09765625 * (Count(names) + 1)) << name;
      names.push_back(name);
    }
    if (!names.empty())
      EXPECT_DOUBLE_EQ(At(UI_MSGNOTIFY, "BtnClose").GetPosition().x, 0.87841796875 - 0.09765625 * Count(names));
    return names;
  }
};

TEST_F(MainScreenJourney, TheTopBarShowsTheRecordAndFollowsItsChanges) {
  Enter();
  ASSERT_TRUE(IsOpen(UI_MAIN)) << Screen();
  EXPECT_EQ(Top("TxtLevel"), Text(base().nLevel));
  EXPECT_EQ(Top("TxtMoney1"), Text(base().nMoney1));
  EXPECT_EQ(Top("TxtMoney2"), Text(base().Diamonds()));
  EXPECT_EQ(Top("TxtEnergyOnly"), Text(base().nEnergy));
  EXPECT_EQ(Top("PrgEnergy"), Text(base().nEnergy / core().Get<core::Me>().GetEnergyLimit(game().Now())));
  EXPECT_EQ(Top("PrgExp"), Text(base().nExp / base().nMaxExp));
  EXPECT_EQ(Top("PrgFame"), Text(base().nCurFame / base().nMaxFame));
  EXPECT_FALSE(At(UI_MAIN, "TxtEnergy").IsVisible()) << "above 4 points the centred number stands alone";
  EXPECT_FALSE(At(UI_MAIN, "ImgGuideBg").IsVisible());

  OnBoth([](core::Core& side) { side.Get<core::Me>().AddMoney1(250); });
  Wait({.seconds = 2});
  EXPECT_EQ(Top("TxtMoney1"), Text(base().nMoney1));

  // Half way to the next rank, the bar opens half full.
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().AddFame(side.Get<core::Me>().GetBaseAttrib().nMaxFame / 2 -
                                 side.Get<core::Me>().GetBaseAttrib().nCurFame);
  });
  EXPECT_EQ(Top("ImgRankAni"), "") << "nothing twinkled at the opening";
  Wait({.seconds = 1});
  EXPECT_EQ(Top("ImgRankAni"), "image/ui/player/rank_ani") << "the rank twinkles as the bar runs";
  ui().CloseWindow(UI_MAIN);
  Open(UI_MAIN);
  EXPECT_EQ(Top("PrgFame"), "0.5");

  // Low energy shows the countdown beside the small number.
  const TimeStamp now = game().Now();
  OnBoth([now](core::Core& side) {
    side.Get<core::Me>().CostEnergy(side.Get<core::Me>().GetBaseAttrib().nEnergy - 3, now);
  });
  Wait({.seconds = 2});
  EXPECT_TRUE(At(UI_MAIN, "TxtEnergy").IsVisible());
  EXPECT_FALSE(At(UI_MAIN, "TxtEnergyOnly").IsVisible());
  EXPECT_THAT(Top("TxtEnergyRecover"), testing::MatchesRegex("[0-9]+:[0-9][0-9]"));
}

// A change of the cash rolls to its new number in a second.
TEST_F(MainScreenJourney, TheCashRollsToItsNewNumberInASecond) {
  Enter();
  const Number cash = base().nMoney1;
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddMoney1(100); });
  host.Wait(0.1);  // the frame that sees the change starts the roll
  host.Wait(0.8);
  EXPECT_EQ(Top("TxtMoney1"), Text(cash)) << "still rolling";
  host.Wait(0.3);
  EXPECT_EQ(Top("TxtMoney1"), Text(cash + 100));
}

// The small number follows the energy also while hidden: shown again at four points, it rolls from the last figure.
TEST_F(MainScreenJourney, TheSmallEnergyNumberRollsFromTheLastFigure) {
  Enter();
  ASSERT_GT(base().nEnergy, 50);
  const TimeStamp now = game().Now();
  OnBoth([now](core::Core& side) {
    side.Get<core::Me>().CostEnergy(side.Get<core::Me>().GetBaseAttrib().nEnergy - 50, now);
  });
  Wait({.seconds = 2});
  EXPECT_FALSE(At(UI_MAIN, "TxtEnergy").IsVisible());
  OnBoth([now](core::Core& side) { side.Get<core::Me>().CostEnergy(47, now); });
  host.Wait(0.1);  // the frame that sees the change starts the roll
  host.Wait(0.5);
  EXPECT_TRUE(At(UI_MAIN, "TxtEnergy").IsVisible());
  EXPECT_EQ(Top("TxtEnergy"), "50") << "still rolling";
  host.Wait(0.6);
  EXPECT_EQ(Top("TxtEnergy"), "3");
}

// Four points and fewer show the countdown; five and more the number alone, and above the limit in its own colour.
// The numbers are in her colour, and each button opens its page of the mall.
TEST_F(MainScreenJourney, TheEnergyBandsTheColoursAndTheMallButtons) {
  Enter();
  const TimeStamp now = game().Now();
  const auto setEnergy = [&](Number energy) {
    OnBoth([&](core::Core& side) {
      const Number held = side.Get<core::Me>().GetBaseAttrib().nEnergy;
      if (held > energy) side.Get<core::Me>().CostEnergy(held - energy, now);
      if (held < energy) side.Get<core::Me>().AddEnergy(energy - held, true, now);
    });
    Wait({.seconds = 2});
  };
  for (const char* text : {"TxtLevel", "TxtEnergy", "TxtEnergyOnly", "TxtEnergyRecover", "TxtMoney1", "TxtMoney2"})
    EXPECT_EQ(At(UI_MAIN, text).Colour(), "#995617") << text;
  setEnergy(4);
  EXPECT_TRUE(At(UI_MAIN, "TxtEnergy").IsVisible() && At(UI_MAIN, "TxtEnergyRecover").IsVisible());
  EXPECT_FALSE(At(UI_MAIN, "TxtEnergyOnly").IsVisible());
  EXPECT_EQ(Top("TxtEnergy"), "4");
  ui().CloseWindow(UI_MAIN);
  Open(UI_MAIN);
  EXPECT_TRUE(At(UI_MAIN, "TxtEnergy").IsVisible() && At(UI_MAIN, "TxtEnergyRecover").IsVisible()) << "at opening";
  EXPECT_FALSE(At(UI_MAIN, "TxtEnergyOnly").IsVisible()) << "at opening";
  setEnergy(5);
  EXPECT_FALSE(At(UI_MAIN, "TxtEnergy").IsVisible() || At(UI_MAIN, "TxtEnergyRecover").IsVisible());
  EXPECT_TRUE(At(UI_MAIN, "TxtEnergyOnly").IsVisible());
  EXPECT_EQ(Top("TxtEnergyOnly"), "5");
  EXPECT_EQ(At(UI_MAIN, "TxtEnergyOnly").Colour(), "#995617");
  setEnergy(core().Get<core::Me>().GetEnergyLimit(game().Now()) + 10);
  EXPECT_EQ(At(UI_MAIN, "TxtEnergyOnly").Colour(), "#ffff81");

  EXPECT_EQ(At(UI_MAIN, "BtnRank").Images().normal, "image/ui/player/rank_1");
  Replace<MallPage>(host, UI_IBSHOP);
  MallPage::opened.clear();
  for (const char* button : {"BtnEnergy", "BtnMoney1", "BtnAddMoney1", "BtnMoney2", "BtnAddMoney2"}) {
    Tap(Text("UI_MAIN.", button));
    ui().CloseWindow(UI_IBSHOP);
  }
  EXPECT_EQ(MallPage::opened, (std::vector{IBSHOP_ENERGY, IBSHOP_MONEY1, IBSHOP_MONEY1, IBSHOP_MONEY2, IBSHOP_MONEY2}));
}

// While the energy is low the time to its next point counts down once a second, counted afresh from each change of the
// energy, a gift as well: until a second has passed since the change, the countdown reads what it read at the change.
TEST_F(MainScreenJourney, TheEnergyCountdownTicksOnceASecondFromEachChange) {
  Enter();
  const auto shown = [this] {
    const Number seconds = core().Get<core::Me>().CalcRecoverTime(game().Now()).nEnergyTime.value_or(-1);
    return Format("%d:%02d", static_cast<int>(seconds / 60), static_cast<int>(std::fmod(seconds, 60)));
  };
  OnBoth([this](core::Core& side) {
    side.Get<core::Me>().CostEnergy(side.Get<core::Me>().GetBaseAttrib().nEnergy - 3, game().Now());
  });
  Wait({.seconds = 3});
  // Half a second past a mark of the time left, so that the next mark falls within the second after the change.
  for (const std::string before = shown(); shown() == before;) host.Wait(0.05);
  host.Wait(0.5);
  const TimeStamp change = game().Now();
  OnBoth([this](core::Core& side) { side.Get<core::Me>().AddEnergy(1, true, game().Now()); });
  host.Wait(0.05);
  const std::string atChange = Top("TxtEnergyRecover");
  bool ticked = false;
  while (Time::CalcTimeStampDiff(game().Now(), change) < 0.95) {
    ticked = ticked || shown() != atChange;
    EXPECT_EQ(Top("TxtEnergyRecover"), atChange) << Time::CalcTimeStampDiff(game().Now(), change);
    host.Wait(0.05);
  }
  ASSERT_TRUE(ticked) << "the time left passed a mark within the second";
  host.Wait(0.2);
  EXPECT_EQ(Top("TxtEnergyRecover"), shown()) << "a second after the change";
}

// A male player's numbers are green, the countdown among them.
TEST_F(MainScreenJourney, AMalePlayersNumbersAreGreen) {
  Login(PastGuideSave(R"({"sex": 2})"));
  Wait({.seconds = 2});
  for (const char* text : {"TxtLevel", "TxtEnergy", "TxtEnergyOnly", "TxtEnergyRecover", "TxtMoney1", "TxtMoney2"})
    EXPECT_EQ(At(UI_MAIN, text).Colour(), "green") << text;
}

// The mail badge shows the unread count once there is one and follows it as it grows.
TEST_F(MainScreenJourney, TheMailBadgeShowsTheUnreadCountAndFollowsIt) {
  Enter();
  ASSERT_TRUE(IsOpen(UI_MSGNOTIFY));
  EXPECT_FALSE(At(UI_MSGNOTIFY, "ImgUnread").IsVisible());
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddUnreadMsgCnt(2); });
  Wait({.seconds = 6});
  EXPECT_TRUE(At(UI_MSGNOTIFY, "ImgUnread").IsVisible());
  EXPECT_EQ(TextOf(UI_MSGNOTIFY, "TxtUnread"), "2");
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddUnreadMsgCnt(1); });
  Wait({.seconds = 6});
  EXPECT_EQ(TextOf(UI_MSGNOTIFY, "TxtUnread"), "3");
}

TEST_F(MainScreenJourney, TheFeatureMenuOpensTheAttributeScreenOnceTheListIsBack) {
  Enter();
  ASSERT_TRUE(IsOpen(UI_RIGHTMENU));
  Tap("BtnRightMenu");
  // The row holds the wardrobe, the make-up room and the attributes first.
  Tap("BtnHorizontal3");
  EXPECT_TRUE(IsOpen(UI_ATTRIBUTE));
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtName"), core().Get<core::Me>().GetPlayerName());
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtExp"), Text(base().nExp, "/", base().nMaxExp));
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBuffDetail1"), "暂无成长加速");
}

TEST_F(MainScreenJourney, AChangedSettingSurvivesARestart) {
  Enter();
  Open(UI_SYSTEMSETTING);
  Tap("GrdSetting/5/2");  // 聊天提醒
  Tap("GrdSetting/4/2");  // 好友申请
  Tap("GrdSetting/4/2");
  Tap("BtnClose");
  EXPECT_TRUE(Sent("set_config").empty()) << "toggling there and back sends nothing";
  Do("restart");
  EXPECT_FALSE(game().Get<Client>().GetSystemSetting().chat_tips);
  EXPECT_TRUE(game().Get<Client>().GetSystemSetting().task_guide);
}

// Either of the switches the server keeps, turned alone, is sent when the screen closes, with the other as it was.
TEST_F(MainScreenJourney, TheFriendOrLocationSwitchTurnedAloneIsSentAtClosing) {
  Enter();
  Open(UI_SYSTEMSETTING);
  Tap("GrdSetting/4/2");  // 好友申请
  Tap("BtnClose");
  EXPECT_EQ(Sent("set_config"), List{Json(R"({"disable_add_frd": true, "disable_location": false})")});
  Open(UI_SYSTEMSETTING);
  Tap("GrdSetting/2/2");  // 定位开关
  Tap("BtnClose");
  EXPECT_EQ(Sent("set_config"), (List{Json(R"({"disable_add_frd": true, "disable_location": false})"),
                                      Json(R"({"disable_add_frd": true, "disable_location": true})")}));
}

// The nine switches two to a row in their order, each drawn on or off, and each turning its own preference.
TEST_F(MainScreenJourney, EachSwitchShowsItsStateAndTurnsItsOwnPreference) {
  Enter();
  host.phone.LocalNotificationAfter("comeback", 100, "回来");
  Open(UI_SYSTEMSETTING);
  const standin::Control& grid = At(UI_SYSTEMSETTING, "GrdSetting");
  EXPECT_EQ(grid.GridSize(), (std::pair{5, 2}));
  const SystemSetting& setting = game().Get<Client>().GetSystemSetting();
  const struct {
    std::string label;
    bool on;
    std::function<bool()> now;
  } switches[] = {
      {"背景音乐", true, [&] { return setting.music > 0; }},
      {"音效开关", true, [&] { return setting.sfx > 0; }},
      {"定位开关", true, [&] { return host.phone.locating; }},
      {"推送开关", true, [&] { return setting.push; }},
      {"好友申请", true, [] { return true; }},
      {"聊天提醒", true, [&] { return setting.chat_tips; }},
      {"礼物特效", false, [&] { return setting.animation; }},
      {"礼物消息", true, [&] { return setting.present; }},
      {"任务引导", true, [&] { return setting.task_guide; }},
  };
  for (int index = 0; index < Count(switches); ++index) {
    const auto& [label, on, now] = switches[index];
    const auto look = [&] {
      return Text(grid.Layer(index, 1).Words(), " ", grid.Layer(index, 2).Picture(), " ", grid.Layer(index, 4).Words());
    };
    const std::string frame = [](bool lit) {
      return Text(lit ? "image/ui/player/set_frame_orange_9sprite" : "image/ui/player/set_frame_gray_9sprite");
    }(on);
    EXPECT_EQ(look(), Text(label, " ", frame, " ", on ? "开" : "关"));
    EXPECT_EQ(grid.Layer(index, 1).Colour(), "#BE7D17");
    // The knob stands at the lit end of the frame.
    EXPECT_EQ(grid.Layer(index, 3).Picture(), "image/ui/player/set_round_icon") << label;
    EXPECT_EQ(grid.Layer(index, 3).placement.x, on ? 0.85 : 0.65) << label;
    // The word stands at the other end, away from the knob.
    EXPECT_EQ(grid.Layer(index, 4).placement.x, on ? 0.7 : 0.8) << label;
    std::vector<bool> before;
    for (const auto& other : switches) before.push_back(other.now());
    Tap(Text("GrdSetting/", index, "/2"));
    for (int other = 0; other < Count(switches); ++other) {
      if (other != index)
        EXPECT_EQ(switches[other].now(), before[other]) << label << " turns " << switches[other].label;
    }
    EXPECT_EQ(grid.Layer(index, 4).Words(), on ? "关" : "开") << label;
    EXPECT_EQ(grid.Layer(index, 3).placement.x, on ? 0.65 : 0.85) << label;
    EXPECT_EQ(grid.Layer(index, 4).placement.x, on ? 0.8 : 0.7) << label;
    if (label != "好友申请") EXPECT_EQ(now(), !on) << label;
  }
  EXPECT_TRUE(host.phone.notifications.empty()) << "turning the notices off takes back those scheduled";
  EXPECT_FALSE(grid.Layer(9, 1).object) << "the last cell stays empty";
}

// The review build offers no gift codes; elsewhere the button opens their entry, and leaving asks first.
TEST_F(MainScreenJourney, TheGiftCodeAndTheLogoutButtons) {
  Enter();
  Open(UI_SYSTEMSETTING);
  Tap("BtnPresentCode");
  EXPECT_TRUE(IsOpen(UI_PRESENTCODE));
  ui().CloseWindow(UI_PRESENTCODE);
  Tap("BtnDeleteAccount");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "您确定要删除账号吗？此次操作不可恢复，请谨慎操作");
  Tap("取消");
  EXPECT_TRUE(Sent("delete_account").empty());
  EXPECT_TRUE(core().Get<core::Me>().GetPlayer());
  Tap("BtnLogout");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "您确定要退出游戏吗？");
  Tap("取消");
  EXPECT_TRUE(core().Get<core::Me>().GetPlayer());
  Tap("BtnLogout");
  Tap("确定");
  EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
}

TEST_F(MainScreenJourney, TheMusicSwitchKeepsTheVolumeThatTheDeviceGives) {
  Enter();
  Open(UI_SYSTEMSETTING);
  Tap("GrdSetting/0/2");
  EXPECT_EQ(game().Get<Client>().GetSystemSetting().music, 0);
  Tap("GrdSetting/0/2");
  EXPECT_EQ(game().Get<Client>().GetSystemSetting().music, game().host.sound.MusicVolume(1));
  EXPECT_GT(game().Get<Client>().GetSystemSetting().music, 0);
}

TEST_F(MainScreenJourney, TheFriendSwitchIsSentWhenTheScreenCloses) {
  Enter();
  Open(UI_SYSTEMSETTING);
  Tap("GrdSetting/4/2");
  Tap("BtnClose");
  EXPECT_EQ(Sent("set_config"), List{Json(R"({"disable_add_frd": true, "disable_location": false})")});
  EXPECT_TRUE(core().Get<core::Me>().GetPlayerConfig().bDisableAddFriend);
}

// The location switch stops positioning at once and starts it again.
TEST_F(MainScreenJourney, TheLocationSwitchStopsAndStartsPositioning) {
  Enter();
  Open(UI_SYSTEMSETTING);
  host.phone.locating = true;
  Tap("GrdSetting/2/2");
  EXPECT_FALSE(host.phone.locating);
  Tap("GrdSetting/2/2");
  EXPECT_TRUE(host.phone.locating);
}

TEST_F(MainScreenJourney, LocationOffOnTheDeviceTurnsTheSwitchOff) {
  host.phone.locationEnabled = false;
  Enter();
  Open(UI_SYSTEMSETTING);
  Tap("GrdSetting/2/2");
  EXPECT_EQ(BoxText(), host.phone.GetOpenLocationHintMessage());
  Tap("确定");
  Tap("BtnClose");
  EXPECT_EQ(Sent("set_config"), List{Json(R"({"disable_add_frd": false, "disable_location": true})")});
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class Panels : public MainScreenJourney {};

TEST_F(Panels, LeavingTheFirstRankShowsATipForSixSeconds) {
  Enter();
  ASSERT_EQ(base().nRank, 1);
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddFame(side.Get<core::Me>().GetBaseAttrib().nMaxFame); });
  Wait({.seconds = 2});
  ASSERT_EQ(base().nRank, 2);
  EXPECT_TRUE(At(UI_MAIN, "BtnRankTip").IsVisible());
  EXPECT_EQ(TextOf(UI_MAIN, "TxtRankTip"), "恭喜你！已经成为一颗小星星。名利场里有你更精彩！");
  EXPECT_EQ(At(UI_MAIN, "BtnRank").Images().normal, "image/ui/player/rank_2");
  EXPECT_EQ(At(UI_MAIN, "PrgFame").Images().normal, "image/ui/player/main_rank_2_prg_9sprite");
  Wait({.seconds = 5});
  EXPECT_FALSE(At(UI_MAIN, "BtnRankTip").IsVisible());

  // Only the first rank is left with a tip.
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddFame(side.Get<core::Me>().GetBaseAttrib().nMaxFame); });
  Wait({.seconds = 2});
  ASSERT_EQ(base().nRank, 3);
  EXPECT_FALSE(At(UI_MAIN, "BtnRankTip").IsVisible());
  EXPECT_EQ(At(UI_MAIN, "BtnRank").Images().normal, "image/ui/player/rank_3");
}

// The tip goes at once when it is tapped.
TEST_F(Panels, TheRankTipGoesWhenTapped) {
  Enter();
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddFame(side.Get<core::Me>().GetBaseAttrib().nMaxFame); });
  Wait({.seconds = 2});
  ASSERT_TRUE(At(UI_MAIN, "BtnRankTip").IsVisible());
  Tap("BtnRankTip");
  EXPECT_FALSE(At(UI_MAIN, "BtnRankTip").IsVisible());
}

// A gain plays its icon's animation until the number has rolled to it, and the icon then stands still again; a loss
// rolls the number alone.
TEST_F(Panels, AGainPlaysItsIconUntilItsNumberHasRolled) {
  Enter();
  const TimeStamp now = game().Now();
  OnBoth([now](core::Core& side) { side.Get<core::Me>().CostEnergy(10, now); });
  Wait({.seconds = 2});
  struct Case {
    const char* icon;
    const char* animation;
    const char* still;
    std::function<void(core::Core&)> change;
    bool outlivesOnePlay = true;  // experience stops at the first of its play and its bar
  };
  const Case cases[] = {
      {"ImgMoney1", "image/ui/player/money1_ani", "image/ui/player/money1_size_1",
       [](core::Core& side) { side.Get<core::Me>().AddMoney1(100); }},
      {"ImgMoney2", "image/ui/player/money2_ani", "image/ui/player/money2_size_1",
       [](core::Core& side) { side.Get<core::Me>().AddMoney3(5); }},
      {"ImgEnergy", "image/ui/player/energy_ani", "image/ui/player/energy_size_1",
       [now](core::Core& side) { side.Get<core::Me>().AddEnergy(3, true, now); }},
      {"ImgLevel", "image/ui/player/lv_ani", "image/ui/player/lv_size_1",
       [](core::Core& side) { side.Get<core::Me>().AddExp(1); }, false},
  };
  for (const Case& c : cases) {
    OnBoth(c.change);
    host.Wait(0.1);  // a frame, and no more
    EXPECT_EQ(TextOf(UI_MAIN, c.icon), c.animation) << c.icon;
    host.Wait(0.6);  // one play is over, the roll is not
    EXPECT_EQ(TextOf(UI_MAIN, c.icon), c.outlivesOnePlay ? c.animation : c.still) << c.icon;
    Wait({.seconds = 2});
    EXPECT_EQ(TextOf(UI_MAIN, c.icon), c.still) << c.icon;
  }

  const Number cash = base().nMoney1;
  OnBoth([](core::Core& side) { side.Get<core::Me>().CostMoney(100, 0); });
  host.Wait(0.1);  // a frame, and no more
  EXPECT_EQ(TextOf(UI_MAIN, "ImgMoney1"), "image/ui/player/money1_size_1") << "spent";
  Wait({.seconds = 2});
  EXPECT_EQ(TextOf(UI_MAIN, "TxtMoney1"), Text(cash - 100));

  // A potion that raises the limit redraws the bar over the same energy, and plays nothing.
  const Number energy = base().nEnergy;
  const Number limit = core().Get<core::Me>().GetEnergyLimit(now);
  OnBoth([now](core::Core& side) {
    side.Get<core::Me>().AddAcceleration(core::PLAYER_ACCELERATION_ADD_ENERGY_LIMIT,
                                         core::PLAYER_ACCELERATION_SOURCE_PORTION, 20,
                                         Time::AddTime(now, {.seconds = 3600}), now);
  });
  host.Wait(0.1);  // a frame, and no more
  EXPECT_EQ(TextOf(UI_MAIN, "ImgEnergy"), "image/ui/player/energy_size_1");
  Wait({.seconds = 2});
  EXPECT_EQ(TextOf(UI_MAIN, "PrgEnergy"), Text(energy / (limit + 20)));
}

// The red mark beside the energy shows while a potion runs and the energy is below the limit in force.
TEST_F(Panels, TheEnergyPotionMarkShowsWhileThePotionRunsBelowTheLimit) {
  Enter();
  const TimeStamp now = game().Now();
  OnBoth([now](core::Core& side) {
    side.Get<core::Me>().CostEnergy(side.Get<core::Me>().GetBaseAttrib().nEnergy - 10, now);
    side.Get<core::Me>().AddAcceleration(core::PLAYER_ACCELERATION_RECOVER_ENERGY,
                                         core::PLAYER_ACCELERATION_SOURCE_PORTION, 2,
                                         Time::AddTime(now, {.seconds = 3600}), now);
  });
  Wait({.seconds = 2});
  EXPECT_TRUE(At(UI_MAIN, "ImgEnergyAcc").IsVisible());
  ui().CloseWindow(UI_MAIN);
  ui().OpenWindow(UI_MAIN);  // the bar as first shown, before any frame redraws it
  EXPECT_TRUE(At(UI_MAIN, "ImgEnergyAcc").IsVisible()) << "at opening too";
  Settle();
  OnBoth([now](core::Core& side) {
    side.Get<core::Me>().AddEnergy(
        side.Get<core::Me>().GetEnergyLimit(now) - side.Get<core::Me>().GetBaseAttrib().nEnergy, true, now);
  });
  Wait({.seconds = 2});
  EXPECT_FALSE(At(UI_MAIN, "ImgEnergyAcc").IsVisible()) << "at the limit";
}

TEST_F(Panels, TheBadgeTellsThatTheNextRechargeIsFree) {
  Enter();
  EXPECT_FALSE(At(UI_MAIN, "ImgBtnBestieShop").IsVisible());
  // The 30-yuan goods: one order bought, and the second is the free one.
  OnBoth([](core::Core& side) { side.Get<core::RechargeBonus>().SetRechargeFreeInfo(1, 4, true, 2); });
  Wait({.seconds = 1});
  EXPECT_TRUE(At(UI_MAIN, "ImgBtnBestieShop").IsVisible());
  OnBoth([](core::Core& side) { side.Get<core::RechargeBonus>().SetRechargeFreeInfo(1, 4, true, 5); });
  Wait({.seconds = 1});
  EXPECT_FALSE(At(UI_MAIN, "ImgBtnBestieShop").IsVisible());
}

TEST_F(Panels, TheMenuPacksItsSlotsByGuideStep) {
  Enter();
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(4); });
  ui().CloseWindow(UI_RIGHTMENU);
  Open(UI_RIGHTMENU);
  ASSERT_TRUE(IsOpen(UI_RIGHTMENU));
  EXPECT_TRUE(At(UI_RIGHTMENU, "BtnHorizontal1").IsVisible());
  EXPECT_FALSE(At(UI_RIGHTMENU, "BtnHorizontal2").IsVisible());
  EXPECT_TRUE(At(UI_RIGHTMENU, "BtnVertical2").IsVisible());
  EXPECT_FALSE(At(UI_RIGHTMENU, "BtnVertical3").IsVisible());

  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(3); });
  ui().CloseWindow(UI_RIGHTMENU);
  Open(UI_RIGHTMENU);
  EXPECT_FALSE(IsOpen(UI_RIGHTMENU)) << "a female player below the menu's step has none";
}

// At the wardrobe step the menu brings the guide frame out with the list, and a window opening on the right puts both
// away.
TEST_F(Panels, AWindowOnTheRightPutsTheWardrobeGuideAway) {
  Enter();
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(4); });
  ui().CloseWindow(UI_RIGHTMENU);
  Open(UI_RIGHTMENU);
  Tap("BtnRightMenu");
  ASSERT_TRUE(At(UI_RIGHTMENU, "WndGuideFrame").IsVisible());
  ui().ReopenRightMenu(RIGHTMENU_STATUS_MENUBTN_HIDE);
  Settle();
  EXPECT_FALSE(At(UI_RIGHTMENU, "WndGuideFrame").IsVisible());
}

TEST_F(Panels, AReviewerSeesTheFirstRankAndNoSocialFeatures) {
  Enter();
  Receive(core::message::CHECK_AUDITOR, Value(true));
  Sync();
  ASSERT_TRUE(core().Get<core::Me>().IsAuditor());
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddFame(side.Get<core::Me>().GetBaseAttrib().nMaxFame); });
  Wait({.seconds = 1});
  ASSERT_GT(base().nRank, 1);
  ui().CloseWindow(UI_RIGHTMENU);
  Open(UI_RIGHTMENU);
  // Without the relations, nearby players and ranks, the column holds the achievements and the academy.
  EXPECT_TRUE(At(UI_RIGHTMENU, "BtnVertical2").IsVisible());
  EXPECT_FALSE(At(UI_RIGHTMENU, "BtnVertical3").IsVisible());
  Tap("BtnRightMenu");
  Tap("BtnVertical1");
  EXPECT_EQ(IsOpen(UI_ACHIEVEMENT), ui().HasClass(UI_ACHIEVEMENT));
  EXPECT_FALSE(At(UI_MAIN, "BtnRankTip").IsVisible());
  EXPECT_EQ(At(UI_MAIN, "BtnRank").Images().normal, "image/ui/player/rank_1");
  EXPECT_EQ(At(UI_MAIN, "PrgFame").Images().normal, "image/ui/player/main_rank_1_prg_9sprite");
  Open(UI_ATTRIBUTE);
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtRank"), "当前名望：");
}

// The child page names the child it shows, and the other one after the switch.
TEST_F(Panels, TheChildPageNamesEachChild) {
  Login(Patched(PastGuideSave(), Record{{"baby", TestJson("saves/baby.json")}}));
  Wait({.seconds = 2});
  Open(UI_ATTRIBUTE);
  Tap("BtnBaby");
  // The first adopted: a grown girl, whose figure and skill levels show.
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBabyName"), "朵朵");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "ImgBabySex"), "image/ui/player/female_icon_size_2");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "ImgChangeSex"), "image/ui/player/male_icon_size_2");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBabyFansNum"), "120");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBabyCloseNum"), "36");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBabyLevel"), "23");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBabyExp"), "40/360");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "PrgBabyExp"), Text(40.0 / 360));
  EXPECT_THAT(TextOf(UI_ATTRIBUTE, "TxtDance"), testing::MatchesRegex("[0-9]+级"));
  EXPECT_FALSE(At(UI_ATTRIBUTE, "ImgBaby").IsVisible() || At(UI_ATTRIBUTE, "ImgShade").IsVisible());
  // The boy has not grown up: a picture in his place, no skills, and no dressing up.
  Tap("BtnChangeBaby");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBabyName"), "宝宝");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "ImgChangeSex"), "image/ui/player/female_icon_size_2");
  for (const char* skill : {"TxtDance", "TxtCharm", "TxtMusic", "TxtActingBaby"})
    EXPECT_EQ(TextOf(UI_ATTRIBUTE, skill), "--") << skill;
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "ImgBaby"), "image/ui/player/baby_show_size_1");
  EXPECT_TRUE(At(UI_ATTRIBUTE, "ImgBaby").IsVisible() && At(UI_ATTRIBUTE, "ImgShade").IsVisible());
  Tap("BtnAvatar");
  EXPECT_EQ(CloseBox(), "需要宝宝长大之后才能解锁换装，要好好照顾宝宝哦。");
  EXPECT_FALSE(IsOpen(UI_BABYAVATAR));
  Tap("BtnChangeBaby");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBabyName"), "朵朵");
  EXPECT_FALSE(At(UI_ATTRIBUTE, "ImgBaby").IsVisible() || At(UI_ATTRIBUTE, "ImgShade").IsVisible())
      << "the little one's picture goes with him";
  Tap("BtnAvatar");
  EXPECT_TRUE(IsOpen(UI_BABYAVATAR) && !IsOpen(UI_ATTRIBUTE));

  // Opened on the child page for the boy, it shows him at once.
  ui().CloseWindow(UI_BABYAVATAR);
  Open(UI_ATTRIBUTE, {.nPageNo = 1, .nSex = core::PLAYER_MALE});
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBabyName"), "宝宝");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "ImgBabySex"), "image/ui/player/male_icon_size_2");
}

// The child page opens on the child adopted first, a boy adopted before his sister as well.
TEST_F(Panels, TheChildPageOpensOnTheFirstAdopted) {
  Value baby = TestJson("saves/baby.json");
  List& children = *baby.AsRecord()->Find("list")->AsList();
  for (const int child : {0, 1}) children[child].AsRecord()->Find("base")->AsRecord()->Set("sort", 2 - child);
  Login(Patched(PastGuideSave(), Record{{"baby", baby}}));
  Wait({.seconds = 2});
  Open(UI_ATTRIBUTE);
  Tap("BtnBaby");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBabyName"), "宝宝");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "ImgBabySex"), "image/ui/player/male_icon_size_2");
}

// With one child the page has no button to change to another; a second child brings it.
TEST_F(Panels, AnOnlyChildsPageOffersNoOther) {
  Value baby = TestJson("saves/baby.json");
  List only{(*baby["list"].AsList())[0]};
  Login(Patched(PastGuideSave(), Record{{"baby", Patched(baby, Record{{"list", only}})}}));
  Wait({.seconds = 2});
  Open(UI_ATTRIBUTE);
  Tap("BtnBaby");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBabyName"), "朵朵");
  EXPECT_FALSE(At(UI_ATTRIBUTE, "BtnChangeBaby").IsVisible());

  // A brother adopted while the page is open: the page offers him once it is shown again.
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddMoney1(core::SECOND_BABY_ADOPT_PRICE_MONEY1); });
  ASSERT_TRUE(game().Get<Client>().PostSync(core::action::ADOPT_SECOND_BABY, core::ADOPT_SECOND_BABY));
  Settle();
  ASSERT_EQ(core().Get<core::Me>().GetBabyCount(), 2);
  Tap("PageAttribute/0");
  Tap("BtnBaby");
  EXPECT_TRUE(At(UI_ATTRIBUTE, "BtnChangeBaby").IsVisible());
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "ImgChangeSex"), "image/ui/player/male_icon_size_2");
  Tap("BtnChangeBaby");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "ImgBabySex"), "image/ui/player/male_icon_size_2");
}

class NameAsked final : public Window {
 public:
  using Window::Window;
  void OnOpen(const ChangeBabyNameArgs& args) {
    sexes.push_back(args.nSex);
    named = args.fnCallback;
  }
  static inline std::vector<core::Sex> sexes;
  static inline std::function<void(const std::string&)> named;
};

// The child page renames the child it shows, and writes the new name at once; the saved outfits' button leads to them
// from the guide's end.
TEST_F(Panels, TheChildPageRenamesTheChildItShowsAndTheOutfitsLeadToTheirScreen) {
  Login(Patched(PastGuideSave(), Record{{"baby", TestJson("saves/baby.json")}}));
  Wait({.seconds = 2});
  Replace<NameAsked>(host, UI_CHANGE_BABYNAME);
  NameAsked::sexes.clear();
  Open(UI_ATTRIBUTE);
  Tap("BtnBaby");
  Tap("BtnChangeBaby");
  ASSERT_EQ(TextOf(UI_ATTRIBUTE, "TxtBabyName"), "宝宝");
  Tap("BtnChangeName");
  EXPECT_EQ(NameAsked::sexes, std::vector{core::PLAYER_MALE});
  ASSERT_TRUE(NameAsked::named);
  ui().CloseWindow(UI_CHANGE_BABYNAME);
  NameAsked::named("豆豆");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBabyName"), "豆豆");

  Tap("PageAttribute/0");
  ASSERT_TRUE(At(UI_ATTRIBUTE, "BtnSuit").IsVisible());
  Tap("BtnSuit");
  EXPECT_TRUE(IsOpen(UI_SUIT));
  EXPECT_FALSE(IsOpen(UI_ATTRIBUTE));
}

// Without a child there is no child's page; before the guide's end no saved outfits.
TEST_F(Panels, TheButtonsThatThePlayerHasNoUseForAreHidden) {
  Login(RichSave(R"({"guide": {"status": 54}})"));
  Open(UI_ATTRIBUTE);
  EXPECT_FALSE(At(UI_ATTRIBUTE, "BtnBaby").IsVisible());
  EXPECT_FALSE(At(UI_ATTRIBUTE, "BtnSuit").IsVisible());
  EXPECT_TRUE(At(UI_ATTRIBUTE, "BtnTaskPrompt").IsVisible());
}

// Below the VIP level that lists the tasks for free, the list is offered for the day's diamonds: one short of them
// she is sent to the mall, with exactly them she buys it.
TEST_F(Panels, TheTaskListIsOfferedForDiamondsBelowItsVipLevel) {
  Login(PastGuideSave(R"({"base": {"money2": 4, "money3": 0}})"));
  Wait({.seconds = 2});
  ASSERT_LT(base().nVipLevel, 3);
  Open(UI_ATTRIBUTE);
  Tap("BtnTaskPrompt");
  Tap("购买");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
  EXPECT_TRUE(Sent("buy_task_prompt").empty());
  EXPECT_FALSE(IsOpen(UI_TASK_PROMPT));
  Logout();

  Login(PastGuideSave(R"({"base": {"money2": 5, "money3": 0}})"));
  Wait({.seconds = 2});
  Open(UI_ATTRIBUTE);
  Tap("BtnTaskPrompt");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "任务推荐");
  EXPECT_EQ(BoxText(),
            "您的会员等级没有达到3无法免费享受该特权，是否花费5钻石使用任务推荐功能？（使用后当日有效，早上8点重置）");
  Tap("不了");
  EXPECT_TRUE(Sent("buy_task_prompt").empty());
  const Number diamonds = base().Diamonds();
  Tap("BtnTaskPrompt");
  Tap("购买");
  EXPECT_EQ(Count(Sent("buy_task_prompt")), 1);
  EXPECT_EQ(diamonds, 5);
  EXPECT_EQ(base().Diamonds(), 0);
  // The list, opened, has nothing to offer her now.
  EXPECT_EQ(CloseBox(), "您暂时没有可领取的任务，可稍后再试或者提升角色等级。");
}

TEST_F(Panels, ThePotionLinesCountDown) {
  Enter();
  Open(UI_ATTRIBUTE);
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBuffDetail1"), "暂无成长加速");
  const TimeStamp now = game().Now();
  OnBoth([now](core::Core& side) {
    side.Get<core::Me>().AddAcceleration(core::PLAYER_ACCELERATION_RECOVER_ENERGY,
                                         core::PLAYER_ACCELERATION_SOURCE_PORTION, 2,
                                         Time::AddTime(now, {.seconds = 3730}), now);
    side.Get<core::Me>().AddAcceleration(core::PLAYER_ACCELERATION_ADD_FLOWER_COUNT,
                                         core::PLAYER_ACCELERATION_SOURCE_PORTION, 3,
                                         Time::AddTime(now, {.days = 1, .seconds = 3720}), now);
  });
  Tap("PageAttribute/0");
  const int passed = static_cast<int>(std::ceil(Time::CalcTimeStampDiff(game().Now(), now)));
  ASSERT_LT(passed, 5);
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBuffDetail1"), Text("体力加速：体力额外恢复2点,剩余1小时2分", 10 - passed, "秒"));
  // With a day left the seconds are left out.
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBuffDetail2"), "收获增加：收获花束增加3朵,剩余1天1小时1分");
  Wait({.seconds = 5});
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBuffDetail1"), Text("体力加速：体力额外恢复2点,剩余1小时2分", 5 - passed, "秒"));
}

// The time left reads in whole days, hours and minutes, and in seconds too while less than a day is left: a unit
// reaches its next one exactly when it is full.
TEST_F(Panels, ThePotionsTimeLeftCarriesEachUnitIntoTheNextWhenFull) {
  const struct {
    Number seconds;
    const char* left;
  } cases[] = {
      {86400, "1天"},
      {86400 + 3600, "1天1小时"},
      {86400 + 60, "1天1分"},
      {86399, "23小时59分59秒"},
      {7200, "2小时0秒"},
      {3599, "59分59秒"},
      {120, "2分0秒"},
      {59, "59秒"},
      {2 * 86400 + 7260, "2天2小时1分"},
  };
  for (const auto& [seconds, left] : cases) {
    SCOPED_TRACE(left);
    Enter();
    const TimeStamp now = game().Now();
    // Half a second more, for what the link takes: the shown time drops its fraction.
    const TimeStamp end = Time::AddTime(now, {.seconds = seconds + 0.5});
    OnBoth([&](core::Core& side) {
      side.Get<core::Me>().AddAcceleration(core::PLAYER_ACCELERATION_ADD_ENERGY_LIMIT,
                                           core::PLAYER_ACCELERATION_SOURCE_PORTION, 20, end, now);
    });
    // Read as the window opens, before the clock moves on.
    ui().OpenWindow(UI_ATTRIBUTE);
    EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBuffDetail1"), Text("体力上限：体力上限增加20点,剩余", left));
    Logout();
  }
}

// Past the first rank the page names the rank, shows its emblem and the next one's, and fills the fame bar in the
// rank's own picture; at the last rank there is no next emblem.
TEST_F(Panels, ThePlayersPageNamesTheRankAndShowsItsEmblems) {
  Login(PastGuideSave(R"({"stage": {"acting": 11, "wisdom": 22, "elegance": 33, "beauty": 44}})"));
  Wait({.seconds = 2});
  Open(UI_ATTRIBUTE);
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtRank"), "当前名望：") << "the first rank goes unnamed";
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtLevel"), "30");
  const std::pair<const char*, const char*> attributes[] = {
      {"TxtActing", "11"}, {"TxtWisdom", "22"}, {"TxtElegance", "33"}, {"TxtBeauty", "44"}};
  for (const auto& [text, value] : attributes) EXPECT_EQ(TextOf(UI_ATTRIBUTE, text), value) << text;
  ui().CloseWindow(UI_ATTRIBUTE);
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddFame(side.Get<core::Me>().GetBaseAttrib().nMaxFame); });
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddFame(150 - side.Get<core::Me>().GetBaseAttrib().nCurFame); });
  ASSERT_EQ(base().nRank, 2);
  ASSERT_EQ(base().nCurFame, 150);
  Open(UI_ATTRIBUTE);
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtRank"), "当前名望：龙套演员");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "ImgCurRank"), "image/ui/player/player_rank_2_size_1");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "ImgNextRank"), "image/ui/player/player_rank_3_size_1");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtFame"), "150/300");
  EXPECT_EQ(At(UI_ATTRIBUTE, "PrgFame").Images().normal, "image/ui/player/rank_2_prg_9sprite");
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "PrgFame"), "0.5");
  EXPECT_TRUE(At(UI_ATTRIBUTE, "BtnSuit").IsVisible()) << "past the guide";
  ui().CloseWindow(UI_ATTRIBUTE);

  while (base().nRank < core::PLAYER_RANK_MAX) OnBoth([](core::Core& side) { side.Get<core::Me>().AddFame(100000); });
  Open(UI_ATTRIBUTE);
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "ImgCurRank"), "image/ui/player/player_rank_40_size_1");
  EXPECT_NE(TextOf(UI_ATTRIBUTE, "ImgNextRank"), "image/ui/player/player_rank_41_size_1");
}

// Each running speed-up has its line in the fixed order: the first in the upper line, the last in the lower one.
TEST_F(Panels, EachSpeedUpHasItsLineAndTheLastTakesTheLowerOne) {
  Enter();
  const TimeStamp now = game().Now();
  // A day, an hour, a minute and half a minute: the seconds are left out, and they pass unseen.
  const Time::Span left{.days = 1, .hours = 1, .minutes = 1, .seconds = 30};
  OnBoth([&](core::Core& side) {
    side.Get<core::Me>().AddAcceleration(core::PLAYER_ACCELERATION_REWARD_FAVOR,
                                         core::PLAYER_ACCELERATION_SOURCE_PORTION, 1, Time::AddTime(now, left), now);
    side.Get<core::Me>().AddAcceleration(core::PLAYER_ACCELERATION_ADD_ENERGY_LIMIT,
                                         core::PLAYER_ACCELERATION_SOURCE_PORTION, 20, Time::AddTime(now, left), now);
  });
  Open(UI_ATTRIBUTE);
  const std::string time = "1天1小时1分";
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBuffDetail1"), Text("好感加速：好感值获取双倍,剩余", time));
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBuffDetail2"), Text("体力上限：体力上限增加20点,剩余", time));
  OnBoth([&](core::Core& side) {
    side.Get<core::Me>().AddAcceleration(core::PLAYER_ACCELERATION_ADD_FLOWER_COUNT,
                                         core::PLAYER_ACCELERATION_SOURCE_PORTION, 3, Time::AddTime(now, left), now);
  });
  Wait({.seconds = 1});
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBuffDetail1"), Text("好感加速：好感值获取双倍,剩余", time));
  EXPECT_EQ(TextOf(UI_ATTRIBUTE, "TxtBuffDetail2"), Text("收获增加：收获花束增加3朵,剩余", time));
}

// Each favour rate has its word, from twice at 1 to four times at 3; a rate past the words names none.
TEST_F(Panels, EachFavourRateHasItsWord) {
  Enter();
  const std::pair<int, const char*> rates[] = {{1, "双倍"}, {2, "三倍"}, {3, "四倍"}, {4, ""}};
  for (const auto& [level, word] : rates) {
    SCOPED_TRACE(level);
    const int rate = level;
    const TimeStamp now = game().Now();
    OnBoth([&](core::Core& side) {
      side.Get<core::Me>().AddAcceleration(core::PLAYER_ACCELERATION_REWARD_FAVOR,
                                           core::PLAYER_ACCELERATION_SOURCE_PORTION, rate,
                                           Time::AddTime(now, {.minutes = 2}), now);
    });
    Open(UI_ATTRIBUTE);
    EXPECT_THAT(TextOf(UI_ATTRIBUTE, "TxtBuffDetail1"),
                testing::StartsWith(Text("好感加速：好感值获取", word, ",剩余1分")));
    ui().CloseWindow(UI_ATTRIBUTE);
    Wait({.minutes = 3});
  }
}

TEST_F(Panels, ThePanelShowsTheNpcAndThenTheSceneAgain) {
  Enter();
  ASSERT_TRUE(IsOpen(UI_LEFTBAR));
  EXPECT_TRUE(At(UI_LEFTBAR, "ImgSceneBg").IsVisible());
  ui().SelectNpc("漫画家小鹿", 20, {});
  Wait({.seconds = 1});
  EXPECT_EQ(TextOf(UI_LEFTBAR, "TxtNpcName"), "漫画家小鹿");
  EXPECT_TRUE(At(UI_LEFTBAR, "ImgNpcBg").IsVisible());
  EXPECT_FALSE(At(UI_LEFTBAR, "ImgSceneBg").IsVisible());
  EXPECT_TRUE(At(UI_LEFTBAR, "ImgNpcRank").IsVisible()) << "an NPC without an id shows its rank";
  ui().ReleaseNpc();
  Wait({.seconds = 1});
  ui().SelectNpc("漫画家小鹿", 20, 7);
  Wait({.seconds = 1});
  EXPECT_FALSE(At(UI_LEFTBAR, "ImgNpcRank").IsVisible()) << "a celebrity of rank 20 shows none";
  ui().ReleaseNpc();
  Wait({.seconds = 1});
  EXPECT_TRUE(At(UI_LEFTBAR, "ImgSceneBg").IsVisible());
  EXPECT_FALSE(At(UI_LEFTBAR, "ImgNpcBg").IsVisible());
}

// An NPC's rank shows to a player from level 10.
TEST_F(Panels, TheNpcsRankShowsFromLevelTen) {
  for (const auto& [level, shown] : {std::pair{9, false}, {10, true}}) {
    SCOPED_TRACE(level);
    Login(PastGuideSave(Text(R"({"base": {"level": )", level, "}}")));
    Wait({.seconds = 2});
    ui().SelectNpc("漫画家小鹿", 5, {});
    Wait({.seconds = 1});
    ASSERT_EQ(TextOf(UI_LEFTBAR, "TxtNpcName"), "漫画家小鹿");
    EXPECT_EQ(At(UI_LEFTBAR, "ImgNpcRank").IsVisible(), shown);
    Logout();
  }
}

// The grown-up daughter's NPC bears the player's own daughter's name; without a son the son's NPC keeps its own.
TEST_F(Panels, TheGrownUpChildsNpcBearsTheChildsName) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby", Json(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 30, "growup": true,
                                                             "sort": 1}}]})"));
  Login(save);
  Wait({.seconds = 2});
  for (const auto& [npc, shown] : {std::pair{"女儿", "小米"}, {"儿子", "儿子"}}) {
    ui().SelectNpc(npc, 1, {});
    Wait({.seconds = 1});
    EXPECT_EQ(TextOf(UI_LEFTBAR, "TxtNpcName"), shown) << npc;
    ui().ReleaseNpc();
    Wait({.seconds = 1});
  }
}

TEST_F(Panels, ThePlaneWantsFame) {
  Enter();
  ASSERT_TRUE(At(UI_LEFTBAR, "BtnPlane").IsVisible());
  ASSERT_LT(base().nRank, PLANE_OPEN_RANK);
  Tap("BtnPlane");
  EXPECT_EQ(BoxText(), "您的名望不足，暂时无法前往您的私人飞机");
}

TEST_F(Panels, TheFeatureRowFollowsTheGuideAndItsToggles) {
  Enter();
  ASSERT_TRUE(IsOpen(UI_MSGNOTIFY));
  EXPECT_EQ(FeatureRow(), (std::vector<std::string>{"BtnRed", "BtnChargeOne", "BtnRecruit", "BtnBee", "BtnDress"}));
  EXPECT_TRUE(At(UI_MSGNOTIFY, "BtnRed").IsVisible());
  Wait({.seconds = 1});
  EXPECT_FALSE(At(UI_MSGNOTIFY, "ImgRecruitUnread").IsVisible()) << "no recruiting reward to take";
  Tap("BtnClose");
  EXPECT_FALSE(At(UI_MSGNOTIFY, "BtnRed").IsVisible());
  EXPECT_TRUE(At(UI_MSGNOTIFY, "BtnOpen").IsVisible());
  // The row stays collapsed in the next scene.
  ui().CloseWindow(UI_MSGNOTIFY);
  Open(UI_MSGNOTIFY);
  EXPECT_FALSE(At(UI_MSGNOTIFY, "BtnRed").IsVisible());
  Tap("BtnOpen");
  EXPECT_TRUE(At(UI_MSGNOTIFY, "BtnRed").IsVisible());

  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(50); });
  ui().CloseWindow(UI_MSGNOTIFY);
  Open(UI_MSGNOTIFY);
  for (const char* button : {"BtnRed", "BtnRecruit", "BtnOpen", "BtnClose"})
    EXPECT_FALSE(At(UI_MSGNOTIFY, button).IsVisible()) << button;
}

TEST_F(Panels, ANewTaskShopOpensTheRowAndLeavesItWhenItEnds) {
  Enter();
  Tap("BtnClose");
  ASSERT_FALSE(At(UI_MSGNOTIFY, "BtnTaskGoods").IsVisible());
  const TimeStamp now = game().Now();
  OnBoth([now](core::Core& side) { side.Get<core::Me>().CheckTaskUnlockGoods("leading_role_shop", now); });
  Wait({.seconds = 1});
  EXPECT_TRUE(At(UI_MSGNOTIFY, "BtnTaskGoods").IsVisible()) << "the row opens for it";
  EXPECT_TRUE(At(UI_MSGNOTIFY, "ImgFlackerTaskGoods").IsVisible());
  EXPECT_THAT(TextOf(UI_MSGNOTIFY, "TxtLeftTimeTaskGoods"), testing::MatchesRegex("11:59:[0-9][0-9]"));
  Tap("BtnTaskGoods");
  ui().CloseWindow(UI_TASK_GOODS);
  EXPECT_FALSE(At(UI_MSGNOTIFY, "ImgFlackerTaskGoods").IsVisible());
  Wait({.hours = 13});
  EXPECT_FALSE(At(UI_MSGNOTIFY, "BtnTaskGoods").IsVisible());
}

// A returning player's button counts down the seven days of her period from the day's start, and flickers until
// she has pressed it once.
TEST_F(Panels, TheReturnButtonCountsDownItsPeriodAndFlickersUntilPressed) {
  const Record period{{"start_time", Encode(START_TIME)},
                      {"leave_time", Encode(Time::AddTime(START_TIME, {.days = -30}))}};
  Login(Patched(PastGuideSave(), Record{{"return_back", Record{{"new_return", period}}}}));
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  Open(UI_MSGNOTIFY);
  if (!CanTap("BtnReturn")) Tap("BtnOpen");
  // Seven days from the start of today, two hours ago at 00:00 UTC, less the seconds of the login.
  EXPECT_THAT(TextOf(UI_MSGNOTIFY, "TxtLeftTimeReturn"), testing::MatchesRegex("6天21:59:[0-9][0-9]"));
  EXPECT_TRUE(At(UI_MSGNOTIFY, "ImgFlackerReturn").IsVisible());
  // The badge counts the rewards waiting in her events: the day's login prize.
  ASSERT_EQ(game().Get<Return>().RewardActvityNum(), 1);
  EXPECT_TRUE(At(UI_MSGNOTIFY, "ImgReturnUnread").IsVisible());
  EXPECT_EQ(TextOf(UI_MSGNOTIFY, "TxtReturnUnread"), "1");
  Tap("UI_MSGNOTIFY.BtnReturn");
  EXPECT_TRUE(IsOpen(UI_RETURN));
  // The prize taken, the badge goes.
  Tap("TbvEvent/1/1");
  Tap("UI_EVENTVIEW8.BtnAction");
  Tap("GrdContent/0/19");
  ASSERT_EQ(game().Get<Return>().RewardActvityNum(), 0);
  ui().CloseOtherWindow();
  Open(UI_MSGNOTIFY);
  if (!CanTap("BtnReturn")) Tap("BtnOpen");
  Wait({.seconds = 1});
  EXPECT_FALSE(At(UI_MSGNOTIFY, "ImgFlackerReturn").IsVisible());
  EXPECT_FALSE(At(UI_MSGNOTIFY, "ImgReturnUnread").IsVisible());
}

// On the period's last day the countdown has no days in front of its hours.
TEST_F(Panels, TheReturnCountdownsLastDayShowsNoDays) {
  const TimeStamp start = Time::AddTime(START_TIME, {.days = -6});
  const Record period{{"start_time", Encode(start)}, {"leave_time", Encode(Time::AddTime(start, {.days = -30}))}};
  Login(Patched(PastGuideSave(), Record{{"return_back", Record{{"new_return", period}}}}));
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  Open(UI_MSGNOTIFY);
  if (!CanTap("BtnReturn")) Tap("BtnOpen");
  EXPECT_THAT(TextOf(UI_MSGNOTIFY, "TxtLeftTimeReturn"), testing::MatchesRegex("21:59:[0-9][0-9]"));
}

// The lessons button and the fortune cards come for her past guide steps 46 and 47; a male player sees neither.
TEST_F(Panels, TheLessonAndCardButtonsComeByStepAndSex) {
  struct Case {
    int sex;
    int step;
    bool shown;
  };
  for (const Case c : {Case{1, 46, false}, {1, 55, true}, {2, 60, false}}) {
    Login(PastGuideSave(Text(R"({"sex": )", c.sex, R"(, "guide": {"status": )", c.step, "}}")));
    Wait({.seconds = 2});
    ui().CloseWindow(UI_MSGNOTIFY);
    Open(UI_MSGNOTIFY);
    ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), c.step);
    EXPECT_EQ(At(UI_MSGNOTIFY, "BtnStage").IsVisible(), c.shown) << c.step;
    EXPECT_EQ(At(UI_MSGNOTIFY, "BtnLuckyCard").IsVisible(), c.shown) << c.step;
    Wait({.seconds = 6});
    EXPECT_EQ(At(UI_MSGNOTIFY, "BtnLuckyCard").IsVisible(), c.shown) << c.step << ", once the bar has looked again";
    Logout();
  }
}

// At guide step 47 alone her fortune cards come at the bar's next look, and the lessons send her to the director.
TEST_F(Panels, AtStepFortySevenTheLessonsSendHerToTheDirector) {
  // Her third film, still open, holds the step.
  Login(PastGuideSave(R"({"sex": 1, "task": {"list": [{"id": 3, "active": true, "sub": [{"id": 1}]}]}})"));
  Wait({.seconds = 2});
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(47); });
  ui().CloseWindow(UI_MSGNOTIFY);
  Open(UI_MSGNOTIFY);
  ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), 47);
  EXPECT_FALSE(At(UI_MSGNOTIFY, "BtnLuckyCard").IsVisible()) << "the opening shows it past the step only";
  Wait({.seconds = 6});
  EXPECT_TRUE(At(UI_MSGNOTIFY, "BtnLuckyCard").IsVisible()) << "the bar's next look shows it";
  // With it, the count of her free draws.
  const int free = game().Get<Item>().GetLuckyCardCount();
  ASSERT_GT(free, 0);
  EXPECT_TRUE(At(UI_MSGNOTIFY, "ImgLuckyCardCount").IsVisible());
  EXPECT_EQ(TextOf(UI_MSGNOTIFY, "TxtLuckyCardCount"), Text(free));
  Tap("UI_MSGNOTIFY.BtnStage");
  EXPECT_EQ(BoxText(), "气质提升了，现在去上海·思南公馆找导演吧！");
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_LIST));
}

class ChargeOnePage final : public Window {
 public:
  using Window::Window;

  void OnOpen(const ChargeOneArgs& args) { opened.push_back(args.nGoodsId); }

  static inline std::vector<std::optional<int>> opened;
};

// A pointer stands on the one-yuan purchase until its screen has been opened once; the button opens it for the goods
// 900.
TEST_F(Panels, TheOneYuanButtonPointsUntilItsScreenIsOpened) {
  Enter();
  ASSERT_FALSE(ui().CheckGuideRecord("charge_one"));
  EXPECT_TRUE(At(UI_MSGNOTIFY, "WndGuide").IsVisible());
  EXPECT_EQ(At(UI_MSGNOTIFY, "WndGuide").GetPosition().x, At(UI_MSGNOTIFY, "BtnChargeOne").GetPosition().x);
  Replace<ChargeOnePage>(host, UI_CHARGE_ONE);
  ChargeOnePage::opened.clear();
  Tap("UI_MSGNOTIFY.BtnChargeOne");
  EXPECT_EQ(ChargeOnePage::opened, (std::vector<std::optional<int>>{900}));
  EXPECT_FALSE(At(UI_MSGNOTIFY, "WndGuide").IsVisible());
  ui().CloseWindow(UI_CHARGE_ONE);
  ui().SaveGuideRecord("charge_one");  // as that screen does
  ui().CloseWindow(UI_MSGNOTIFY);
  Open(UI_MSGNOTIFY);
  EXPECT_FALSE(At(UI_MSGNOTIFY, "WndGuide").IsVisible());
}

// Without a party of her own the party club's button asks what she wants: to dress the scenes or to go to a party.
TEST_F(Panels, ThePartyButtonAsksWithoutAPartyOfHerOwn) {
  Enter();
  Replace(host, UI_BEE_SCENE);
  Replace(host, UI_BEE);
  for (const auto& [label, opened] : {std::pair("装扮场景", UI_BEE_SCENE.name), {"参加派对", UI_BEE.name}}) {
    Tap("UI_MSGNOTIFY.BtnBee");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "派对信息");
    EXPECT_EQ(BoxText(), "您可以查看、装扮派对场景或者参加、举办派对");
    Tap(label);
    EXPECT_TRUE(IsOpen(WindowKey{opened})) << label;
    ui().CloseWindow(UI_BEE_SCENE);
    ui().CloseWindow(UI_BEE);
  }
  Tap("UI_MSGNOTIFY.BtnBee");
  Tap("取消");
  EXPECT_FALSE(IsOpen(UI_MSGBOX) || IsOpen(UI_BEE) || IsOpen(UI_BEE_SCENE));
}

// The red envelope button is marked while an envelope waits to be grabbed, and no longer once it is grabbed.
TEST_F(Panels, TheRedEnvelopeButtonIsMarkedWhileAnEnvelopeWaits) {
  Enter();
  ASSERT_TRUE(At(UI_MSGNOTIFY, "BtnRed").IsVisible());
  EXPECT_FALSE(At(UI_MSGNOTIFY, "ImgRedNotify").IsVisible());
  host.lobby().HandOut({.sAccount = "200001",
                        .nId = 1,
                        .sMsg = "恭喜发财",
                        .nNumber = 3,
                        .tbSender = core::RedEnvelopeSender{{.sName = "林小鹿"}}});
  Wait({.seconds = 1});
  EXPECT_TRUE(At(UI_MSGNOTIFY, "ImgRedNotify").IsVisible());
  Tap("UI_MSGNOTIFY.BtnRed");
  Tap("公频");
  Tap("TbvChannelRedList/0/10");
  CloseBox();
  ui().CloseWindow(UI_RED_INFO);
  ui().CloseWindow(UI_RED_PACKET);
  Wait({.seconds = 1});
  EXPECT_FALSE(At(UI_MSGNOTIFY, "ImgRedNotify").IsVisible());
}

// The starter edition points from the event button to the full package from level 10, until the hub has been opened
// at that level.
TEST_F(Panels, TheStarterEditionPointsToTheFullPackageUntilTheHubIsOpenedAtThatLevel) {
  host.app.data.bStarterEdition = true;
  Login(PastGuideSave(R"({"base": {"level": 10}})"));
  Wait({.seconds = 6});
  ASSERT_TRUE(IsOpen(UI_MSGNOTIFY)) << Screen();
  EXPECT_TRUE(At(UI_MSGNOTIFY, "WndVerticalGuide").IsVisible());
  EXPECT_EQ(TextOf(UI_MSGNOTIFY, "TxtVerticalTipLeft"), "点击活动进入，可以提前下载完整包，优先体验全部内容。");
  EXPECT_EQ(FeatureRow(), (std::vector<std::string>{"BtnRed", "BtnRecruit", "BtnDress"}))
      << "no one-yuan purchase and no party club in the starter edition";
  Tap("UI_MSGNOTIFY.BtnActivity");
  ui().CloseWindow(UI_ACTIVITY);
  Wait({.seconds = 6});
  EXPECT_FALSE(At(UI_MSGNOTIFY, "WndVerticalGuide").IsVisible());
}

// The newest line of the public chat is tipped at the next slow refresh, as "name：line", and fades out four seconds
// later; with the chat tips turned off none shows, and the dot still follows the unread lines.
TEST_F(Panels, TheChatTipShowsTheNewestPublicLine) {
  Enter();
  const auto push = [&](std::string name, std::string msg) {
    Receive(core::message::SYNC_CHANNEL_MSG,
            core::ChannelFeedItem(
                core::ChannelPush{.account = "200010", .name = std::move(name), .rank = 1, .msg = std::move(msg)}));
  };
  // A line of the academy's channel is tipped under the academy's own picture.
  Receive(core::message::SYNC_GUILD_MSG,
          core::GuildChatLine(core::ChannelPush{.account = "200011", .name = "同学丙", .rank = 1, .msg = "开会啦"}));
  Wait({.seconds = 5});
  EXPECT_EQ(TextOf(UI_MSGNOTIFY, "TxtChatTips"), "同学丙：开会啦");
  EXPECT_EQ(TextOf(UI_MSGNOTIFY, "ImgChatTipsTrue"), "image/ui/channel/channel_gonghui_tips");
  Wait({.seconds = 5});
  // Then the public channel's newest line, under its own.
  push("路人甲", "第一句");
  push("路人甲", "大家好");
  Wait({.seconds = 5});
  EXPECT_TRUE(At(UI_MSGNOTIFY, "ImgChatNotify").IsVisible());
  EXPECT_EQ(TextOf(UI_MSGNOTIFY, "TxtChatTips"), "路人甲：大家好");
  EXPECT_EQ(TextOf(UI_MSGNOTIFY, "ImgChatTipsTrue"), "image/ui/channel/channel_tips");
  EXPECT_EQ(At(UI_MSGNOTIFY, "TxtChatTips").opacity(), 1);
  Wait({.seconds = 5});
  EXPECT_EQ(At(UI_MSGNOTIFY, "TxtChatTips").opacity(), 0);
  // A line tipped fades in, stays four seconds and fades out over one: the tip, its frame and its picture together.
  push("路人丁", "再见");
  const auto until = [&](const std::function<bool()>& done) {
    for (int step = 0; step < 400 && !done(); ++step) host.Wait(0.05);
    return host.clock.GetProcessTime();
  };
  const Number shown = until([&] { return TextOf(UI_MSGNOTIFY, "TxtChatTips") == "路人丁：再见"; });
  until([&] { return At(UI_MSGNOTIFY, "TxtChatTips").opacity() == 1; });
  const Number gone = until([&] { return At(UI_MSGNOTIFY, "TxtChatTips").opacity() == 0; });
  EXPECT_NEAR(gone - shown, 5, 0.1);
  for (const char* part : {"ImgChatTips", "ImgChatTipsTrue"}) EXPECT_EQ(At(UI_MSGNOTIFY, part).opacity(), 0) << part;

  game().Get<Client>().GetSystemSetting().chat_tips = false;
  push("路人乙", "还有人吗");
  Wait({.seconds = 6});
  EXPECT_EQ(TextOf(UI_MSGNOTIFY, "TxtChatTips"), "路人丁：再见");
  EXPECT_TRUE(At(UI_MSGNOTIFY, "ImgChatNotify").IsVisible());

  // The chat button opens the channels and puts the tip away.
  game().Get<Client>().GetSystemSetting().chat_tips = true;
  push("路人丙", "在的");
  until([&] { return At(UI_MSGNOTIFY, "TxtChatTips").opacity() == 1; });
  ASSERT_TRUE(At(UI_MSGNOTIFY, "ImgChatTips").IsVisible());
  Tap("BtnChat");
  EXPECT_TRUE(IsOpen(UI_CHANNELCHAT));
  EXPECT_FALSE(At(UI_MSGNOTIFY, "ImgChatTips").IsVisible());
}

// A line that comes while a tip stays, as when the server's clock moves the game's ahead, takes the tip's place and
// stays its four seconds from then, before the fade of one.
TEST_F(Panels, ALineTippedWhileATipStaysTakesItsPlaceForFourSeconds) {
  Enter();
  const auto push = [&](std::string msg) {
    Receive(core::message::SYNC_CHANNEL_MSG,
            core::ChannelFeedItem(
                core::ChannelPush{.account = "200010", .name = "路人甲", .rank = 1, .msg = std::move(msg)}));
  };
  const auto until = [&](const std::function<bool()>& done) {
    for (int step = 0; step < 400 && !done(); ++step) host.Wait(0.05);
    return host.clock.GetProcessTime();
  };
  push("第一句");
  until([&] { return TextOf(UI_MSGNOTIFY, "TxtChatTips") == "路人甲：第一句"; });
  host.Wait(1.5);
  push("第二句");
  host.clock.StartServerTime(Time::AddTime(game().Now(), {.seconds = 5}));
  const Number shown = until([&] { return TextOf(UI_MSGNOTIFY, "TxtChatTips") == "路人甲：第二句"; });
  EXPECT_EQ(At(UI_MSGNOTIFY, "TxtChatTips").opacity(), 1) << "no fade between the two";
  const Number gone = until([&] { return At(UI_MSGNOTIFY, "TxtChatTips").opacity() == 0; });
  EXPECT_NEAR(gone - shown, 5, 0.1);
}

// At guide step 44, before she has paid her respects, the laughing studio lays the guide's overlay over the bar.
TEST_F(Panels, TheGuideOverlayShowsInTheLaughingStudioUntilTheRespectIsPaid) {
  // At step 44 the guide waits for the second job to be done.
  Login(PastGuideSave(
      R"({"guide": {"status": 44}, "task": {"list": [{"id": 100001, "count": 1}, {"id": 100002, "count": 1},
                                  {"id": 100003, "count": 1}, {"id": 100004, "count": 1}, {"id": 100005, "count": 1},
                                  {"id": 1, "count": 1}, {"id": 100057, "count": 1}]}})"));
  Wait({.seconds = 4});
  ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), 44);
  EXPECT_FALSE(At(UI_MAIN, "ImgGuideBg").IsVisible()) << "elsewhere";
  game().Get<Scene>().LoadScene("studio_laugh");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "studio_laugh");
  ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), 44);
  EXPECT_TRUE(At(UI_MAIN, "ImgGuideBg").IsVisible());
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(43); });
  host.Wait(0.1);
  EXPECT_FALSE(At(UI_MAIN, "ImgGuideBg").IsVisible()) << "at another step";
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(44); });
  host.Wait(0.1);
  EXPECT_TRUE(At(UI_MAIN, "ImgGuideBg").IsVisible());
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetTaskProperty("RespectPerlan", START_TIME); });
  Wait({.msec = 100});
  EXPECT_FALSE(At(UI_MAIN, "ImgGuideBg").IsVisible()) << "respected";
}

// The overlay is her guide's: a man at the same step in the same studio sees the bar bare.
TEST_F(Panels, TheGuideOverlayIsNotLaidForAMan) {
  Login(PastGuideSave(
      R"({"sex": 2, "guide": {"status": 44}, "task": {"list": [{"id": 100001, "count": 1}, {"id": 100002, "count": 1},
                                  {"id": 100003, "count": 1}, {"id": 100004, "count": 1}, {"id": 100005, "count": 1},
                                  {"id": 1, "count": 1}, {"id": 100057, "count": 1}]}})"));
  Wait({.seconds = 4});
  game().Get<Scene>().LoadScene("studio_laugh");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "studio_laugh");
  ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), 44);
  ASSERT_EQ(core().Get<core::Me>().GetPlayerSex(), core::PLAYER_MALE);
  EXPECT_FALSE(At(UI_MAIN, "ImgGuideBg").IsVisible());
}

// The review build shows a beginner's level until the guide's story task is done, no task list and no gift codes.
class ReviewedTopBar : public MainScreenJourney {
 protected:
  ReviewedTopBar() : MainScreenJourney({.now = START_TIME, .platform = "nixa"}) {
    host.config.pending = true;
    host.app.device.sOemString = "brivane";
  }
};

TEST_F(ReviewedTopBar, TheLevelReadsOneUntilTheGuideTaskIsDone) {
  Login(PastGuideSave(R"({"task": {"list": [{"id": 100057, "count": 0, "active": true}]}})"));
  Wait({.seconds = 4});
  ASSERT_TRUE(game().Get<Client>().IsNixaAudit());
  ASSERT_GT(base().nLevel, 1);
  EXPECT_EQ(TextOf(UI_MAIN, "TxtLevel"), "1");
  EXPECT_EQ(TextOf(UI_MAIN, "PrgExp"), "0");
  Open(UI_ATTRIBUTE);
  EXPECT_FALSE(At(UI_ATTRIBUTE, "BtnTaskPrompt").IsVisible()) << "the review build offers no task list";
  ui().CloseWindow(UI_ATTRIBUTE);
  Open(UI_SYSTEMSETTING);
  EXPECT_FALSE(At(UI_SYSTEMSETTING, "BtnPresentCode").IsVisible()) << "nor gift codes";
  EXPECT_EQ(At(UI_SYSTEMSETTING, "BtnLogout").GetPosition().x, 0.5);
  ui().CloseWindow(UI_SYSTEMSETTING);
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddExp(1); });
  Wait({.seconds = 2});
  EXPECT_EQ(TextOf(UI_MAIN, "TxtLevel"), Text(base().nLevel)) << "the first change shows the real level";
}

TEST_F(ReviewedTopBar, TheRealLevelOnceTheGuideTaskIsDone) {
  Login(PastGuideSave());
  Wait({.seconds = 4});
  EXPECT_EQ(TextOf(UI_MAIN, "TxtLevel"), Text(base().nLevel));
}

// Outside the review build the review's guide task changes nothing: the real level shows while it runs.
TEST_F(MainScreenJourney, TheLevelIsRealOutsideTheReviewBuild) {
  Login(PastGuideSave(R"({"task": {"list": [{"id": 100057, "count": 0, "active": true}]}})"));
  Wait({.seconds = 4});
  ASSERT_FALSE(game().Get<Client>().IsNixaAudit());
  ASSERT_GT(base().nLevel, 1);
  EXPECT_EQ(TextOf(UI_MAIN, "TxtLevel"), Text(base().nLevel));
  EXPECT_EQ(TextOf(UI_MAIN, "PrgExp"), Text(base().nExp / base().nMaxExp));
}

TEST_F(Panels, DeletingTheAccountQueuesItBeforeTheLogout) {
  Enter();
  Open(UI_SYSTEMSETTING);
  Tap("BtnDeleteAccount");
  Tap("取消");
  EXPECT_TRUE(core().Get<core::Me>().GetPlayer());
  Tap("BtnDeleteAccount");
  Tap("确定");
  EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
  EXPECT_EQ(Count(Sent("delete_account")), 1);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

constexpr TimeStamp PARTY_EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 300) * 1000};

// A Wednesday, in the morning's apply window.
class PartyButton : public MainScreenJourney {
 protected:
  explicit PartyButton(TimeStamp now = party::WEDNESDAY) : MainScreenJourney({.now = now}) {}

  void EnterWith(std::optional<core::BeeRecord> party) {
    party::PutParties(host, party ? std::vector{*party} : std::vector<core::BeeRecord>{});
    Login(party::HostSave());
    Wait({.seconds = 4});
    ui().CloseOtherWindow();
    game().Get<Scene>().LoadScene("sh_home");
    Wait({.seconds = 4});
  }
};

// While the parties run, a member of one goes straight to its entry from the party button, which is marked while one
// of its games runs away from the venue; before they run, or without a party, the button asks what she wants.
TEST_F(PartyButton, DuringThePartiesAMemberGoesStraightToHers) {
  core::BeeRecord held = party::Held("BEE1", party::STAYS, party::WEDNESDAY, {ACCOUNT});
  core::BeeGameState& round = held.game[core::BEE_GAME_LIST.front()];
  round.round = 2;
  round.begin_time = Time::AddTime(PARTY_EVENING, {.seconds = -15});
  round.question_list = {{.index = 1, .count = 3, .costume = 500001}};
  EnterWith(held);
  ASSERT_TRUE(game().Get<Bee>().GetBeeInfo());
  Tap("UI_MSGNOTIFY.BtnBee");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "派对信息") << "not yet time";
  Tap("取消");
  EXPECT_FALSE(At(UI_LEFTUNIT, "BtnGameStart").IsVisible()) << "not yet time";

  Wait({.seconds = party::TO_EVENING + 300});
  ASSERT_TRUE(core::Bee::IsBeeGameTime(game().Now()));
  EXPECT_TRUE(At(UI_MSGNOTIFY, "ImgBtnBee").IsVisible());
  Tap("UI_MSGNOTIFY.BtnBee");
  EXPECT_EQ(BoxText(), "您确认要进入派对吗？");
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  EXPECT_FALSE(At(UI_MSGNOTIFY, "ImgBtnBee").IsVisible()) << "at the venue";
  Logout();

  EnterWith(std::nullopt);
  EXPECT_FALSE(At(UI_MSGNOTIFY, "ImgBtnBee").IsVisible());
  Tap("UI_MSGNOTIFY.BtnBee");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "派对信息");
  EXPECT_EQ(BoxText(), "您可以查看、装扮派对场景或者参加、举办派对");
}

// The side unit of a party that runs: a member away from the venue, or one who has just come, is offered the entry.
class PartySideUnit : public PartyButton {
 protected:
  PartySideUnit() : PartyButton(PARTY_EVENING) {}

  std::string Unit(std::string_view control) const { return TextOf(UI_LEFTUNIT, control); }
};

// The venue's strip holds the 20 newest lines, of which at most 10 of the chat: here the ten newest messages and the
// ten latest entries of the fourteen.
TEST_F(PartySideUnit, TheStripHoldsTheTwentyNewestLines) {
  core::BeeRecord held = party::Held("BEE1", party::STAYS, PARTY_EVENING, {ACCOUNT});
  std::vector<std::string> entered{party::STAYS, ACCOUNT};
  for (int guest = 701; guest <= 712; ++guest) entered.push_back(Text(200000 + guest));
  for (int k = 0; k < Count(entered); ++k) {
    held.member_list[entered[k]] = {.account = entered[k],
                                    .join_time = PARTY_EVENING,
                                    .enter_time = Time::AddTime(PARTY_EVENING, {.seconds = -3600.0 + 60 * k}),
                                    .wearing = std::vector<int>{150001, 130001, 410001, 290001}};
  }
  for (int line = 1; line <= 12; ++line) {
    held.msg_list.push_back({.account = "200701",
                             .msg = Text("第", line, "句"),
                             .time = Time::AddTime(PARTY_EVENING, {.seconds = -600.0 + 10 * line})});
  }
  EnterWith(held);
  Tap("UI_MSGNOTIFY.BtnBee");
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  const std::vector<std::string> strip = At(UI_LEFTUNIT, "TbvChat").Cells();
  ASSERT_EQ(Count(strip), 20) << testing::PrintToString(strip);
  EXPECT_EQ(strip[0], "苏小晴：第12句");
  EXPECT_EQ(strip[9], "苏小晴：第3句");
  EXPECT_EQ(strip[10], "月半弯进入了派对");
  EXPECT_EQ(strip[19], "夏沫进入了派对");
  // Each line stands in the top-left corner of its row: the chat in white, the party's news in gold.
  for (const int row : {0, 9, 10, 19}) {
    SCOPED_TRACE(row);
    const standin::CellLayer line = At(UI_LEFTUNIT, "TbvChat").Layer(row, 2);
    EXPECT_EQ(line.Colour(), row < 10 ? "#FFFFFF" : "#FFC946");
    EXPECT_EQ(std::tuple(line.placement.x, line.placement.y, line.placement.anchorX, line.placement.anchorY),
              std::tuple(0.0, 1.0, 0.0, 1.0));
  }
}

// Away from the venue during the run window the button offers the entry, once in this opening; in the venue, having
// entered, it shows the running game.
TEST_F(PartySideUnit, TheGameButtonOffersTheEntryAwayAndTheGameInTheVenue) {
  core::BeeRecord held = party::Held("BEE1", party::STAYS, PARTY_EVENING, {ACCOUNT});
  core::BeeGameState& round = held.game[core::BEE_GAME_LIST.front()];
  round.round = 2;
  round.begin_time = Time::AddTime(PARTY_EVENING, {.seconds = -15});
  round.question_list = {{.index = 1, .count = 3, .costume = 500001}};
  // A member who joined but hasn't come in.
  held.member_list["200713"] = {.account = "200713", .join_time = PARTY_EVENING};
  EnterWith(held);
  ASSERT_TRUE(At(UI_LEFTUNIT, "BtnGameStart").IsVisible());
  EXPECT_EQ(At(UI_LEFTUNIT, "BtnGameStart").Images().normal, "image/ui/party/party_enter");
  EXPECT_EQ(At(UI_LEFTUNIT, "BtnGameStart").Images().down, "image/ui/party/party_enter_hl");
  Tap("UI_LEFTUNIT.BtnGameStart");
  EXPECT_EQ(BoxText(), "您确认要进入派对吗？");
  Tap("稍后再来");
  Wait({.seconds = 1});
  EXPECT_FALSE(At(UI_LEFTUNIT, "BtnGameStart").IsVisible()) << "offered once in this opening";
  Tap("UI_MSGNOTIFY.BtnBee");
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  ASSERT_TRUE(At(UI_LEFTUNIT, "BtnGameStart").IsVisible());
  EXPECT_EQ(At(UI_LEFTUNIT, "BtnGameStart").Images().normal, "image/ui/party/party_game");
  // The venue's menu marks the running game, and no record without a reward.
  EXPECT_TRUE(At(UI_RIGHTMENU, "ImgBtnBeeGame").IsVisible()) << Screen();
  EXPECT_FALSE(At(UI_RIGHTMENU, "ImgBtnBeeRecord").IsVisible());
  // The strip tells of those who came in, and of nobody else.
  EXPECT_THAT(At(UI_LEFTUNIT, "TbvChat").Cells(),
              testing::ElementsAre("派对主人进入了派对", "闪耀的前辈进入了派对",
                                   "闪耀的前辈开启了知识问答，游戏将马上开始，赶紧来参与！"));
  // While the game's own window is open the button stands aside.
  Tap("UI_LEFTUNIT.BtnGameStart");
  Wait({.seconds = 1});
  EXPECT_FALSE(At(UI_LEFTUNIT, "BtnGameStart").IsVisible()) << Screen();
}

// A game that has not reached its first round is not told in the strip, though its start is set.
TEST_F(PartySideUnit, TheStripTellsOfNoGameBeforeItsFirstRound) {
  core::BeeRecord held = party::Held("BEE1", party::STAYS, PARTY_EVENING, {ACCOUNT});
  core::BeeGameState& round = held.game[core::BEE_GAME_LIST.front()];
  round.round = 0;
  round.begin_time = Time::AddTime(PARTY_EVENING, {.seconds = -15});
  EnterWith(held);
  Tap("UI_MSGNOTIFY.BtnBee");
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  EXPECT_THAT(At(UI_LEFTUNIT, "TbvChat").Cells(), testing::ElementsAre("派对主人进入了派对", "闪耀的前辈进入了派对"));
  // Each line is anchored by its top left corner to the top left of its row.
  for (int row = 0; row < 2; ++row) {
    const host::Placement place = At(UI_LEFTUNIT, "TbvChat").Layer(row, 2).placement;
    EXPECT_EQ((std::vector<Number>{place.x, place.y, place.anchorX, place.anchorY}), (std::vector<Number>{0, 1, 0, 1}))
        << row;
  }
}

// A game's first round is told in the strip, and so is a member's purchase of a game's chance; a purchase or a chat
// line by somebody the party doesn't know is not.
TEST_F(PartySideUnit, TheStripTellsOfAFirstRoundAndOnlyOfThoseThePartyKnows) {
  core::BeeRecord held = party::Held("BEE1", party::STAYS, PARTY_EVENING, {ACCOUNT});
  core::BeeGameState& round = held.game[core::BEE_GAME_LIST.front()];
  round.round = 1;
  round.begin_time = Time::AddTime(PARTY_EVENING, {.seconds = -15});
  const TimeStamp bought = Time::AddTime(PARTY_EVENING, {.seconds = -30});
  round.buy_list = {{.account = "209999", .type = core::BEE_GAME_LIST.front(), .time = bought},
                    {.account = ACCOUNT, .type = core::BEE_GAME_LIST.front(), .time = bought}};
  held.msg_list.push_back({.account = "209999", .msg = "你好", .time = bought});
  EnterWith(held);
  Tap("UI_MSGNOTIFY.BtnBee");
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  EXPECT_THAT(At(UI_LEFTUNIT, "TbvChat").Cells(),
              testing::ElementsAre("派对主人进入了派对", "闪耀的前辈进入了派对",
                                   "闪耀的前辈开启了知识问答，游戏将马上开始，赶紧来参与！",
                                   "派对主人购买了一次知识问答的游戏机会。"));
}

// In the venue the record's button is marked while a round that the player answered right in is over and its reward
// not taken: not for the round still running, nor one without a right answer, nor one already claimed.
TEST_F(PartySideUnit, TheRecordButtonIsMarkedWhileAFinishedRoundsRewardWaits) {
  const core::BeeGameType quiz = core::BEE_GAME_LIST.front();
  const struct {
    const char* what;
    core::BeeRightRecord record;
    bool marked;
  } cases[] = {
      {"over", {.type = quiz, .round = 1, .right_count = 2}, true},
      {"running", {.type = quiz, .round = 2, .right_count = 2}, false},
      {"no right answer", {.type = quiz, .round = 1, .right_count = 0}, false},
      {"claimed", {.type = quiz, .round = 1, .right_count = 2, .reward_time = PARTY_EVENING}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The second round begun just before by the clock as it stands, so that it runs.
    core::BeeRecord held = party::Held("BEE1", party::STAYS, PARTY_EVENING, {ACCOUNT});
    core::BeeGameState& round = held.game[quiz];
    round.round = 2;
    round.begin_time = Time::AddTime(host.world.Now(), {.seconds = -15});
    round.question_list = {{.index = 1, .count = 3, .costume = 500001}};
    held.member_list.at(ACCOUNT).right_list = {c.record};
    EnterWith(held);
    Tap("UI_MSGNOTIFY.BtnBee");
    Tap("进入");
    Wait({.seconds = 4});
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
    EXPECT_EQ(At(UI_RIGHTMENU, "ImgBtnBeeRecord").IsVisible(), c.marked);
    EXPECT_TRUE(At(UI_RIGHTMENU, "ImgBtnBeeGame").IsVisible()) << "the game runs";
    Logout();
  }
}

// The party's rules open from the guide button and from the heat panel itself, the same three lines from both.
TEST_F(PartySideUnit, TheRulesOpenFromTheGuideAndFromTheHeatPanel) {
  EnterWith(party::Held("BEE1", party::STAYS, PARTY_EVENING, {ACCOUNT}));
  Tap("UI_MSGNOTIFY.BtnBee");
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  ASSERT_TRUE(At(UI_LEFTUNIT, "ImgBeeHotShow").IsVisible());
  EXPECT_EQ(TextOf(UI_LEFTBAR, "TxtSceneDesc"), "派对时间\n19:00-21:00") << "the venue names the party's hours";
  for (const char* opener : {"UI_LEFTUNIT.BtnGuide", "UI_LEFTUNIT.ImgBeeHotShow"}) {
    Tap(opener);
    ASSERT_TRUE(IsOpen(UI_LESSONRULE)) << opener;
    EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "派对介绍") << opener;
    EXPECT_THAT(
        At(UI_LESSONRULE, "TbvContent").Cells(),
        testing::ElementsAre(
            "派对热力值：每位成员进入派对+40；发言每条+2，每人最多+20；点赞每次+5，每人最多+20；评论每条+20，"
            "每人最多+80；送礼每次+40，每人最多收15份礼物；智力大比拼答对每题+16，火眼金睛和猜猜我是谁答对每题+44。",
            "派对结束后全体成员的热力奖励：热力值达到2000奖励5体力，10000奖励10体力，20000奖励20体力，40000奖励30体力"
            "。",
            "个人热力值超过100才能获得奖励，奖励在每场派对结束后2小时内结算，以系统消息发放。"))
        << opener;
    ui().CloseWindow(UI_LESSONRULE);
  }
}

// During the run the tip names the next heat goal: the first threshold above the heat, or the last once all are
// reached; the heat shown is the party's total as the server last told it.
TEST_F(PartySideUnit, TheTipNamesTheFirstGoalAboveTheHeat) {
  EnterWith(party::Held("BEE1", party::STAYS, PARTY_EVENING, {ACCOUNT}));
  Tap("UI_MSGNOTIFY.BtnBee");
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  const std::tuple<Number, Number, const char*> goals[] = {
      {1, 280, "免费开启智力大比拼"},     {279, 280, "免费开启智力大比拼"},     {280, 1800, "免费开启火眼金睛"},
      {1999, 2000, "全体奖励5体力"},      {2000, 4950, "免费开启智力大比拼"},   {4950, 6600, "免费开启猜猜我是谁"},
      {6600, 10000, "全体奖励10体力"},    {10000, 10800, "免费开启智力大比拼"}, {10800, 20000, "全体奖励20体力"},
      {39999, 40000, "全体奖励30体力"},   {40000, 100000, "全体奖励40体力"},    {100000, 100000, "全体奖励40体力"},
      {250000, 100000, "全体奖励40体力"},
  };
  for (const auto& [hot, goal, reward] : goals) {
    Receive(core::message::NOTIFY_BEE_INFO, {.notify_type = "bee_praise", .total_hot = hot});
    Wait({.seconds = 2});
    EXPECT_EQ(Unit("TxtHot"), Text(hot));
    EXPECT_EQ(At(UI_LEFTUNIT, "TxtTips").Runs(),
              (std::vector<host::TextRun>{{"热力值达到"}, {Text(goal), "#63F78D", true}, {reward}}))
        << hot;
  }
}

}  // namespace
}  // namespace perlan::client
