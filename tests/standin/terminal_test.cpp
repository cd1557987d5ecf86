#include "standin/terminal/terminal.h"

#include <unistd.h>

#include <regex>
#include <sstream>

#include "client/activity/windows.h"
#include "client/avatar/dressing.h"
#include "client/avatar/windows.h"
#include "client/guide/windows.h"
#include "client/item/windows.h"
#include "client/lbs/windows.h"
#include "client/login/windows.h"
#include "client/present/windows.h"
#include "client/relation/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/protocol.h"
#include "client/runtime/timer.h"
#include "client/scene/scene.h"
#include "client/task/task.h"
#include "client/ui/ui.h"
#include "client/ui/window_list.h"
#include "core/guide/constants.h"
#include "core/me/drops.h"
#include "core/me/me.h"
#include "standin/host/layout.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::EndsWith;
using testing::MatchesRegex;
using testing::ThrowsMessage;

class TerminalTest : public Journey {
 protected:
  // The app starts before the first command is read, so that is where a test steps in.
  int Play(const std::string& commands, std::optional<std::string> script, std::function<void()> first = {}) {
    std::istringstream in(commands);
    std::ostringstream out;
    const auto stepIn = [&] {
      if (first) std::exchange(first, {})();
      return false;
    };
    const int status = standin::Play(host, {in, out, std::move(script), stepIn});
    shown = out.str();
    return status;
  }

  std::string shown;
};

TEST_F(TerminalTest, AScriptStopsAtItsFirstFailureAndAPlayerGoesOn) {
  const std::string commands = "# a remark\n\nexpect 问题\ntap 取消\nexpect 问题\nwait 1h\n";
  const auto ask = [&] { ui().Confirm("问题", "好吗？", {}); };
  EXPECT_EQ(Play(commands, "a.txt", ask), 1);
  EXPECT_THAT(shown, HasSubstr("a.txt:5: the screen does not show \"问题\""));
  EXPECT_LT(host.clock.GetProcessTime(), 3600);

  EXPECT_EQ(Play(commands, std::nullopt, ask), 0);
  EXPECT_GT(host.clock.GetProcessTime(), 3600);
}

// Nothing goes only to the log: a warning shows on one line as it comes, a window that can't open says so, and a
// touch that changes nothing on the screen says what became of it.
TEST_F(TerminalTest, WhatTheLogHearsIsShownOnOneLineAsItComes) {
  struct Refuser {
    bool Refuse(int) { return false; }
  } refuser;
  constexpr Action<int> WAVE{"wave"};
  std::function<void()> ask = [&] {
    ui().Confirm("问题", "好吗？", {"挥手", "打开"}, [&] {
      game().Get<Client>().PostSync(WAVE, 3);
      ask();
    });
  };
  const auto play = [&] {
    Login();
    OnBoth([&](core::Core& side) { side.Get<core::Sync>().Add(WAVE, &refuser, &Refuser::Refuse); });
    game().host.log.Warning("the first\nof two");
    ask();
  };
  EXPECT_EQ(Play("look\ntap 挥手\nlook\n", std::nullopt, play), 0);
  EXPECT_THAT(shown, HasSubstr("warning: the first of two\n"));
  EXPECT_THAT(shown, HasSubstr("note: refused: the action wave 3\n"));
  EXPECT_EQ(Count(Split(shown, ':')) - Count(Split(ReplaceAll(shown, "refused:", ""), ':')), 1);

  const std::span<const WindowRow> windows = GetWindowList();
  const WindowRow* classless = nullptr;
  const auto open = [&] {
    Login();
    classless = FindIf(windows, [&](const WindowRow& row) { return !Contains(ui().ListClasses(), WindowKey{row.id}); });
    ASSERT_NE(classless, nullptr);
    ui().OpenWindow(WindowId<>(classless->id));
  };
  EXPECT_EQ(Play("look\n", std::nullopt, open), 0);
  EXPECT_THAT(shown, HasSubstr(Text("warning: ", classless->id, " does not open: it has no class\n")));
}

// A pop-up that comes between two taps leaves the numbers of what was there alone, and what comes later never takes a
// number that the player saw last on something else.
TEST(Numbers, AWindowKeepsItsNumbersWhileItStaysOpenAndANewOneTakesNewOnes) {
  standin::Numbers numbers;
  const auto show = [&](const std::vector<std::pair<std::string, std::string>>& things) {
    standin::Page page;
    page.numbers = &numbers;
    std::vector<int> given;
    for (const auto& [holder, name] : things) {
      page.Offer({.owner = holder, .name = name});
      given.push_back(page.choices.back().number);
    }
    page.EndNumbers();
    return given;
  };
  EXPECT_THAT(show({{"main#1", "BtnA"}, {"main#1", "BtnB"}}), testing::ElementsAre(1, 2));
  EXPECT_THAT(show({{"call#2", "BtnAnswer"}, {"main#1", "BtnA"}, {"main#1", "BtnB"}}), testing::ElementsAre(3, 1, 2));
  EXPECT_THAT(show({{"call#2", "BtnAnswer"}, {"box#3", "BtnOk"}}), testing::ElementsAre(3, 4));
  EXPECT_THAT(show({{"box#3", "BtnOk"}, {"box#4", "BtnOk"}, {"box#4", "BtnOk"}}), testing::ElementsAre(4, 1, 2));
}

// A screen that waits for time, such as one that waits for an answer or a loading screen, says that only a wait
// goes on from it.
TEST_F(TerminalTest, AScreenWithNothingToTouchSaysThatTimeMustPass) {
  Login();
  ui().ShowWaiting();
  ASSERT_THAT(Screen(), HasSubstr("UI_WAITING"));
  EXPECT_THAT(Screen(), HasSubstr("(nothing to touch until time passes: wait 3s)"));
  ui().CloseWaiting();
  EXPECT_THAT(Screen(), Not(HasSubstr("nothing to touch")));
}

// A figure takes a touch only with a bubble over it, so a guide mark never names one without.
TEST_F(TerminalTest, AGuideMarkNamesTheNearestThingThatCanBeTouched) {
  Login(PastGuideSave());
  Wait({.seconds = 3});
  standin::Scenes& stage = host.scenes;
  const int layer = stage.layerOffsets.begin()->first;
  const Number left = stage.layerOffsets.begin()->second;
  const host::SceneId figure = stage.AddFigure({layer, left + 0.1, 0.6});
  stage.SetCaption(figure, {"npc/1", "路人"});
  const host::SceneId door = stage.AddTrigger("image/scene/door", {layer, left + 0.1, 0.7});
  stage.SetCaption(door, {"door/far", "远门"});
  stage.AddImage("image/ui/guide/guide_down_arrows", {layer, left + 0.1, 0.62}, {});
  EXPECT_THAT(Screen(), HasSubstr("guide_down_arrows → 远门 (door/far)"));
  stage.SetNpcStatus(figure, {}, "image/npc/chatpop");
  EXPECT_THAT(Screen(), HasSubstr("guide_down_arrows → 路人 (npc/1)"));

  // The rows of a list lie one under another from where it unfolds.
  stage.AddSelectList("image/scene/select_bg", {layer, left + 0.4, 0.8},
                      {{.text = "一"}, {.text = "二"}, {.text = "三"}}, host::Unfold::Downward);
  stage.AddImage("image/ui/guide/guide_right_arrows", {layer, left + 0.37, 0.6}, {});
  EXPECT_THAT(Screen(), HasSubstr("guide_right_arrows → 二 (list/2)"));
}

// A window's ring or pointer names what it marks, as the player would touch it, and only what is in view; a layout
// whose mark names nothing of its own is refused.
TEST_F(TerminalTest, AGuideMarkOfAWindowNamesWhatItPointsAt) {
  Login();
  ui().Confirm("问题", "好吗？", {});
  host::Widget& ring = Require(host.windows.FindWidget("UI_MSGBOX", "ImgGuideFlicker2"), "no ring");
  EXPECT_THAT(Screen(), Not(HasSubstr("guide →")));
  ring.SetVisible(true);
  const standin::Page page = host.Look();
  const standin::Choice& sure = Require(FindBy(page.choices, &standin::Choice::name, "BtnButton2"), "no button");
  EXPECT_THAT(page.text, HasSubstr(Text("guide → 确定 (BtnButton2): tap ", sure.number, "\n")));
  Require(host.windows.FindWidget("UI_MSGBOX", "BtnButton2"), "no button").SetVisible(false);
  EXPECT_THAT(Screen(), HasSubstr("guide → nothing in view\n"));

  EXPECT_THAT(
      [] {
        standin::ParseLayout(List{"BtnOk", "-ImgRing>BtnOk,BtnGone"});
      },
      ThrowsMessage<Error>(HasSubstr("ImgRing marks BtnGone, which is not listed")));
}

// Back on the title screen after the link dropped, the zone line names the zone entered: nothing is connecting.
TEST_F(TerminalTest, AfterADroppedLinkTheTitleScreenNamesTheZone) {
  Login();
  Do("drop");
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_MAINMENU));
  EXPECT_THAT(TextOf(UI_MAINMENU, "TxtZone"), Not(HasSubstr("正在连接")));
  EXPECT_THAT(TextOf(UI_MAINMENU, "TxtZone"), HasSubstr("区"));
  LoginAgain();
}

// A reward on the ground is named as the game names it when it is picked, and a figure alone on a screen after the
// name that its layout gives it.
TEST_F(TerminalTest, RewardsAndFiguresAreNamed) {
  Login(PastGuideSave());
  Wait({.seconds = 3});
  const int layer = host.scenes.layerOffsets.begin()->first;
  host.scenes.AddReward("image/scene/obj/money1_3", host::Spot{layer, 0.5, 0.5},
                        Encode(core::DropRecord{core::PLAYER_DROP_MONEY1, 400}), std::nullopt);
  host.scenes.AddReward("image/scene/obj/mystery", host::Spot{layer, 0.6, 0.5}, Value("not a drop"), std::nullopt);
  EXPECT_THAT(Screen(), HasSubstr("+400现金 <money1_3> (drop/1)"));
  EXPECT_THAT(Screen(), HasSubstr("mystery ×null (drop/2)"));
  EXPECT_THAT(Screen(), HasSubstr(Text("\n  现金 ", core().Get<core::Me>().GetBaseAttrib().nMoney1, "\n")));
}

// A cell or an icon shows the game's name for the costume, the item, the currency or the feature beside its picture.
TEST_F(TerminalTest, PicturesAreNamedAsTheGameNamesWhatTheyStandFor) {
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddItem(6111, 2); });
  EXPECT_THAT(Screen(), HasSubstr("现金 <money1_size_1>"));
  Open(UI_ITEM);
  EXPECT_THAT(Screen(), HasSubstr("有机肥 <item_6111"));
  ui().CloseWindow(UI_ITEM);
  Open(UI_AVATAR);
  EXPECT_THAT(Screen(), HasSubstr("碎花连衣裙 <suit_common_8> 现金 <money1_size_2>"));
  ui().CloseWindow(UI_AVATAR);
  Tap("BtnRightMenu");
  Wait({.seconds = 1});
  EXPECT_THAT(Screen(), HasSubstr("好友 <icon_relation_btn> (BtnVertical1)"));
  EXPECT_THAT(Screen(), HasSubstr("学院 <icon_gonghui_btn> (BtnVertical5)"));
}

TEST_F(TerminalTest, AWrongCommandChangesNothing) {
  Start();
  const Number before = host.clock.GetProcessTime();
  for (const char* command :
       {"99", "0", "tap", "tap BtnNone", "type x", "wait", "wait 5", "wait -1s", "wait 1e9d", "pause soon", "drop",
        "expect", "dance", "location 99 -99", "location 3.2 0", "location 0 1.6", "location 1"}) {
    EXPECT_NE(driver.Run(command), std::nullopt) << command;
  }
  EXPECT_EQ(host.clock.GetProcessTime(), before);
  EXPECT_EQ(driver.Run("tap \"13\""), "there is no \"13\" to touch");
  EXPECT_EQ(driver.Run("location -3.14159 -1.5707"), std::nullopt);
  // The range that the refusal gives is taken at each of its ends.
  const std::string refusal = driver.Run("location 4 0").value_or("");
  std::smatch range;
  ASSERT_TRUE(std::regex_search(refusal, range, std::regex(R"(from (\S+) to (\S+) and from (\S+) to (\S+):)")))
      << refusal;
  for (const int longitude : {1, 2}) {
    for (const int latitude : {3, 4}) {
      const std::string place = Text(range.str(longitude), " ", range.str(latitude));
      EXPECT_EQ(driver.Run(Text("location ", place)), std::nullopt) << place;
    }
  }
}

// An editor may begin a script with a byte-order mark, which nobody sees: the first command is read without it.
TEST_F(TerminalTest, AScriptMayBeginWithAByteOrderMark) {
  EXPECT_EQ(Play("\xEF\xBB\xBF"
                 "wait 1h\n",
                 "a.txt"),
            0)
      << shown;
  EXPECT_GE(host.clock.GetProcessTime(), 3600);
}

// A thing shown as [-] is there but takes no touch, and a touch of it says which it is and why: a button that is
// disabled, or one that the phone's camera or another window lies over.
TEST_F(TerminalTest, AThingShownAsTakingNoTouchSaysWhy) {
  Login(PastGuideSave());
  Open(UI_SIGNIN_DETAIL, {.tbReward = {.day = 5, .money2 = 5, .status = STATUS_ALREADYSIGNIN}});
  ASSERT_THAT(Screen(), HasSubstr("[-] 已领取 (BtnSignin)"));
  for (const char* target : {"已领取", "BtnSignin", "UI_SIGNIN_DETAIL.BtnSignin"}) {
    EXPECT_EQ(driver.Run(Text("tap ", target)), "已领取 (UI_SIGNIN_DETAIL.BtnSignin) takes no touch: it is disabled")
        << target;
  }
  ASSERT_TRUE(host.phone.AsyncCapturePhoto(""));
  ASSERT_THAT(Screen(), HasSubstr("[-] 关闭 (BtnClose)"));
  EXPECT_EQ(driver.Run("tap 关闭"), "关闭 (UI_SIGNIN_DETAIL.BtnClose) takes no touch: the phone's camera lies over it");
  EXPECT_EQ(driver.Run("tap Cancel"), std::nullopt);
  // A window that another hides isn't shown, but a touch of what it holds, which she may have seen before the other
  // opened, says which lies over it.
  ui().Notice("问题", "好吗？");
  Settle();
  ASSERT_THAT(Screen(), Not(HasSubstr("UI_SIGNIN_DETAIL")));
  EXPECT_EQ(driver.Run("tap UI_SIGNIN_DETAIL.BtnClose"),
            "关闭 (UI_SIGNIN_DETAIL.BtnClose) takes no touch: UI_MSGBOX lies over it");
  EXPECT_EQ(driver.Run("tap 确定"), std::nullopt);
  EXPECT_EQ(driver.Run("tap 关闭"), std::nullopt);
  EXPECT_FALSE(IsOpen(UI_SIGNIN_DETAIL));
}

// What doesn't fit into an input box is cut, and the terminal says what the box holds.
TEST_F(TerminalTest, TypingMoreThanTheBoxTakesSaysWhatItHolds) {
  Start();
  for (const auto& [typed, note] :
       std::vector<std::pair<std::string, std::string>>{{"1234", "the box takes up to 3 characters: it holds \"123\""},
                                                        {"星星星星", "it holds \"星星星\""},
                                                        {"123", ""}}) {
    ASSERT_TRUE(host.phone.AsyncInputBox("", 3, false));
    driver.noted.clear();
    EXPECT_EQ(driver.Run(Text("type ", typed)), std::nullopt);
    if (note.empty()) {
      EXPECT_THAT(driver.noted, testing::IsEmpty()) << typed;
    } else {
      EXPECT_THAT(Join(driver.noted, "\n"), HasSubstr(note)) << typed;
    }
  }
}

// A guide arrow on a city of the airport list shows as a mark after its name; the name alone still takes her there.
TEST_F(TerminalTest, ALabelNamesItsChoiceAlsoWhenItsIconsAreMarkedAfterIt) {
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_phone_call", game().Now()); });
  ASSERT_TRUE(game().Get<Task>().StartTask(77001));
  Settle();
  Tap("BtnTaskGuide");
  Tap("机场");
  ASSERT_THAT(Screen(), HasSubstr("北京·王府井 <guide_left_arrows> (list/2)"));
  EXPECT_NE(driver.Run("tap 北京·王"), std::nullopt);
  EXPECT_NE(driver.Run("tap 北京·王府井 <guide"), std::nullopt);
  EXPECT_EQ(driver.Run("tap 北京·王府井"), std::nullopt);
  Wait({.seconds = 10});
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "bj_wangfujing");
}

// A touch that changes nothing on the screen says so, and of a row whose button takes the touch, which button that is;
// one that closed a box and opened the same box again changed something.
TEST_F(TerminalTest, ATouchThatChangesNothingSaysSoAndNamesTheButtonOfItsRow) {
  Login(PastGuideSave());
  Wait({.seconds = 3});
  std::function<void()> ask = [&] { ui().Confirm("问题", "好吗？", {"好", "不"}, [&] { ask(); }); };
  ask();
  ASSERT_EQ(driver.Run("tap 好"), std::nullopt);
  EXPECT_THAT(driver.noted, testing::IsEmpty()) << "the box closed, and the next one opened";
  ui().CloseWindow(UI_MSGBOX);

  Open(UI_ACTIVITY);
  const standin::Page hub = host.Look();
  const standin::Choice* row = FindBy(hub.choices, &standin::Choice::name, "TbvEvent/1");
  const standin::Choice* button = FindBy(hub.choices, &standin::Choice::name, "TbvEvent/1/1");
  ASSERT_TRUE(row && button) << hub.text;
  driver.noted.clear();
  ASSERT_EQ(driver.Run(Text(row->number)), std::nullopt);
  ASSERT_EQ(driver.noted.size(), 1u);
  EXPECT_THAT(driver.noted[0], HasSubstr(Text("changed nothing; its button may act: [", button->number, "] ")));
  EXPECT_THAT(driver.noted[0], HasSubstr("(TbvEvent/1/1)"));
}

// A touch that the game takes without a change says so also where it is no button of a box: goods that are owned
// already, and a search for a number that is being searched; an action that the rules refuse is said also where the
// box that asked for it closes, and a box that only closes says nothing.
TEST_F(TerminalTest, TheGameTakingATouchWithoutAChangeSaysSo) {
  host.AddSampleRole("social");
  Login();
  Open(UI_PRESENT, {.account = "200101", .name = "苏念"});
  Wait({.seconds = 3});
  const auto run = [&](std::string_view command) {
    driver.noted.clear();
    EXPECT_EQ(driver.Run(command), std::nullopt) << command;
    return Join(driver.noted, "\n");
  };
  // The crane is only won in a draw, and its box offers it for nothing.
  ASSERT_THAT(Screen(), HasSubstr("<crane> (GrdStuff/2)"));
  run("tap GrdStuff/2");
  EXPECT_THAT(run("tap GrdStuff/2/8"), "");
  ASSERT_THAT(BoxText(), HasSubstr("千纸鹤"));
  EXPECT_THAT(run("tap 取消"), "");
  run("tap GrdStuff/2/8");
  EXPECT_EQ(run("tap UI_MSGBOX.BtnButton2"), R"(refused: the action send_present {account: "200101", present_id: 3})");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  ui().CloseWindow(UI_PRESENT);

  Open(UI_LBS);
  run("tap BtnAccount");
  run("type 200102");
  run("lag 5s");
  run("tap 查找");
  EXPECT_THAT(run("tap 查找"), MatchesRegex(R"(touching \[[0-9]+\] 查找 \(BtnAction\) changed nothing)"));
  run("wait 6s");
  EXPECT_THAT(Screen(), HasSubstr("陈一鸣"));
  run("lag 0s");
  ui().CloseWindow(UI_LBS);

  Open(UI_ACTIVITY);
  const standin::Page hub = host.Look();
  const standin::Choice& sale =
      Require(FindIf(hub.choices, [](const standin::Choice& choice) { return choice.label.starts_with("限时抢购 "); }),
              "no sale");
  run(Text("tap ", sale.name, "/1"));
  run("tap 去购买");
  ASSERT_THAT(Screen(), HasSubstr("夜莺长裙 <dress_event_14> 夜莺长裙 现金 <money1_size_2> 1000 (GrdGoodsList/1)"));
  run("tap GrdGoodsList/1/11");
  run("tap 确定");
  run("tap UI_RECVREWARD.BtnOk");
  ASSERT_THAT(Screen(), HasSubstr("夜莺长裙 <complete_label>"));
  EXPECT_THAT(run("tap GrdGoodsList/1/11"),
              MatchesRegex(R"(touching \[[0-9]+\] 抢购 \(GrdGoodsList/1/11\) changed nothing)"));
}

// The current tab's label is starred, and names it with or without the star; a figure without words of its own shows
// after its control's name.
TEST_F(TerminalTest, AStarredLabelNamesItsTab) {
  Login(PastGuideSave());
  Wait({.seconds = 3});
  Open(UI_ACTIVITY);
  ASSERT_THAT(Screen(), HasSubstr("*活动 (PageActivity/0)"));
  EXPECT_EQ(driver.Run("tap 活动"), std::nullopt);
  EXPECT_EQ(driver.Run("tap *活动"), std::nullopt);
  EXPECT_THAT(Screen(), testing::ContainsRegex("\n  TxtExActivityUnread [0-9]+\n"));
}

// A number is the thing of that number, and a label that is a number is touched in quotes; where the two differ the
// terminal says which is which.
TEST_F(TerminalTest, ANumberIsTheThingOfThatNumberAndAQuotedNumberALabel) {
  Login(PastGuideSave());
  Wait({.seconds = 3});
  int confirmed = 0;
  const auto ask = [&] { ui().Confirm("问题", "好吗？", {"2", "1"}, [&] { ++confirmed; }); };
  ask();
  EXPECT_EQ(driver.Run("tap \"2\""), std::nullopt);
  EXPECT_EQ(confirmed, 1);

  ask();
  const standin::Page page = host.Look();
  const standin::Choice& one = Require(FindBy(page.choices, &standin::Choice::label, "1"), "no 1");
  const std::string said = driver.Run("tap 1").value_or("") + Join(driver.noted, "\n");
  EXPECT_THAT(said, HasSubstr(Text("labelled 1, [", one.number, "] 1 (BtnButton3), is tap \"1\""))) << page.text;
}

// A picture downloaded from a player's album is named by whose it is and which photo; a tab whose button the screen
// hides, as the friends' screen hides the social app's friends outside that app, is not offered.
TEST_F(TerminalTest, ADownloadedPictureIsNamedByWhatItShowsAndAHiddenTabIsNotOffered) {
  host.AddSampleRole("social");
  Login();
  Open(UI_FRIEND);
  Wait({.seconds = 3});
  EXPECT_THAT(Screen(), HasSubstr("portrait of 苏念 <200101-"));
  EXPECT_THAT(Screen(), Not(HasSubstr("jpg&")));
  ASSERT_THAT(Screen(), HasSubstr("(PageFriend/2)"));
  EXPECT_THAT(Screen(), Not(HasSubstr("霓夏好友")));
  EXPECT_NE(driver.Run("tap 霓夏好友"), std::nullopt);
  EXPECT_NE(driver.Run("tap PageFriend/3"), std::nullopt);
}

TEST_F(TerminalTest, TheEndOfInputLogsOutAndTheLastLineIsTheVerdict) {
  EXPECT_EQ(Play("wait 2d\n", std::nullopt, [&] { Login(); }), 0);
  EXPECT_THAT(shown, EndsWith("records agree.\n"));
  EXPECT_EQ(server.received.back().name, "logout");

  const auto cheat = [&] {
    Login();
    host.rules().Get<core::Me>().AddMoney1(1);
  };
  EXPECT_EQ(Play("quit\n", std::nullopt, cheat), 1);
  EXPECT_THAT(shown, EndsWith("records differ at base.money1: 100001 and 100000.\n"));
  Tolerate("base.money1");
}

TEST_F(TerminalTest, ActionsLostWithTheLinkAreCountedButNoDisagreement) {
  constexpr Action<> WAVE{"wave"};
  const auto play = [&] {
    Login();
    OnBoth([&](core::Core& side) { side.Get<core::Sync>().Accept(WAVE); });
    game().Get<Client>().PostSync(WAVE);
    game().Get<Client>().PostSync(WAVE);
  };
  EXPECT_EQ(Play("drop\n", std::nullopt, play), 0);
  EXPECT_THAT(shown, EndsWith(Text(host.link.lostActions, " actions were lost with a dropped link.\n")));
  EXPECT_GE(host.link.lostActions, 2);
  // The next login starts from the server's save.
  LoginAgain();
}

// Late messages let the player go on meanwhile, and keep their order when the lag shrinks.
TEST_F(TerminalTest, ALaggingLinkDeliversLateAndInOrder) {
  Login();
  std::vector<std::string> heard;
  game().Get<Protocol>().Add(Message<int>{"late"}, [&](int data) { heard.push_back(Text("late ", data)); });
  for (core::Core* side : {&host.rules(), &server.core}) side->Get<core::Sync>().Accept(Message<int>{"late"});
  Do("lag 10s");
  server.Send(Message<int>{"late"}, 1);
  Do("lag 0s");
  server.Send(Message<int>{"late"}, 2);
  Settle();
  EXPECT_THAT(heard, testing::IsEmpty());
  EXPECT_EQ(host.link.inFlight(), 2);
  host.Wait(10);
  EXPECT_THAT(heard, testing::ElementsAre("late 1", "late 2"));
  EXPECT_NE(driver.Run("lag soon"), std::nullopt);
}

TEST_F(TerminalTest, WaitingDaysTakesFewFramesAndEndsOnTime) {
  Start();
  // The callbacks outlive this body: the logout at the end of the test still runs frames.
  const auto frames = std::make_shared<int>(0), ticks = std::make_shared<int>(0);
  game().Get<Client>().RegisterRefresh([frames] { ++*frames; });
  game().Get<Timer>().SetTimer(1, [ticks] { return ++*ticks > 0; });
  host.Wait(120);
  EXPECT_EQ(*ticks, 120);

  *frames = 0;
  const TimeStamp before = server.Now();
  host.Wait(2 * Time::SEC_PER_DAY);
  EXPECT_EQ(Time::CalcTimeStampDiff(server.Now(), before), 2 * Time::SEC_PER_DAY);
  EXPECT_LT(*frames, 400);
}

TEST(Home, RolesAndTheDataVersionOutliveTheHost) {
  const std::filesystem::path home = std::filesystem::path(testing::TempDir()) / Text("perlan-home-", getpid());
  {
    standin::Host host({.home = home, .now = START_TIME});
    host.AddSampleRole("veteran");
    host.updates.Publish(2, "a.zip", {{"res/a/b", "x"}});
    host.Start();
    host.Settle();
  }
  standin::Host host({.home = home, .now = START_TIME});
  EXPECT_EQ(host.app.data.nPackageVersion, 2);
  EXPECT_EQ(host.files.Read({host::KV_FS_RESOURCE, "a/b"}), "x");
  EXPECT_EQ(host.server.StoredSave(host.server.FindBoundRole("player").value().account),
            SampleJson("server/saves/veteran.json"));
  EXPECT_THROW(host.AddSampleRole("veteran"), Error);
  std::filesystem::remove_all(home);
}

// A save that can't be kept is an error that says why, and the save before it stays; a kept one leaves no draft.
TEST(Home, AFileIsReplacedWholeOrNotAtAll) {
  const std::filesystem::path home = std::filesystem::path(testing::TempDir()) / Text("perlan-disk-", getpid());
  standin::Disk disk(home);
  disk.Write("server/saves/001001.json", "old");
  disk.Write("server/saves/001001.json", "new");
  EXPECT_EQ(disk.Read("server/saves/001001.json"), "new");
  EXPECT_FALSE(std::filesystem::exists(home / "server/saves/001001.json.new"));

  disk.Write("server/blocked", "a file where a folder should be");
  try {
    disk.Write("server/blocked/001001.json", "lost");
    ADD_FAILURE() << "a write that could not be done was passed over";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), HasSubstr("cannot write " + (home / "server/blocked/001001.json").string() + ": "));
  }
  std::filesystem::create_directory(home / "server/saves/001001.json.new");
  EXPECT_THROW(disk.Write("server/saves/001001.json", "lost"), Error);
  EXPECT_EQ(disk.Read("server/saves/001001.json"), "new");
  std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class CoverAtTheTerminal : public Dressing {};

// As on a phone, the guide's cover lets no touch through but on its cut-out, and a touch of what the cut-out holds
// is one of the cover. The cover says what that is, and a touch elsewhere is refused with the reason.
TEST_F(CoverAtTheTerminal, OnlyTheCutOutTakesATouchAndTheCoverSaysWhatItHolds) {
  Enter();
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().SetGuideInfo(11);
    side.Get<core::Me>().AddCostume(core::GUIDE_HAIR_ID);
  });
  Open(UI_AVATARDIY);
  ASSERT_THAT(Screen(), HasSubstr("点击换上这个发型"));
  EXPECT_THAT(Screen(), HasSubstr("the guide's cut-out over UI_AVATARDIY.GrdHairStyle/0 (ImgCover)"));
  EXPECT_THAT(Screen(), HasSubstr("[-] 关闭 (BtnClose)"));
  for (const char* elsewhere : {"UI_AVATARDIY.BtnClose", "关闭", "GrdHairStyle/1"}) {
    EXPECT_THAT(driver.Run(Text("tap ", elsewhere)).value_or(""),
                HasSubstr("the guide's cover lets no touch through but on its cut-out, which holds "
                          "UI_AVATARDIY.GrdHairStyle/0: tap "))
        << elsewhere;
  }
  EXPECT_TRUE(IsOpen(UI_AVATARDIY));

  Tap("GrdHairStyle/0");
  EXPECT_THAT(Screen(), HasSubstr("完美，可以去参加晚宴了"));
  EXPECT_THAT(Screen(), HasSubstr("the guide's cut-out over UI_AVATARDIY.BtnClose"));
  EXPECT_NE(driver.Run("tap GrdHairStyle/1"), std::nullopt);
  Tap("关闭");
  EXPECT_FALSE(IsOpen(UI_AVATARDIY));
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER));
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 12);
}

}  // namespace
}  // namespace perlan::client
