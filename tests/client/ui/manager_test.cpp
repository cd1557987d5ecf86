/*
 * Drives the window manager through probe windows that take the place of real ones. WindowManager
 * closes what the start left open, and its probes log openings and closings in one list, so a test
 * can check the order of queueing, replacing and closing. MainUi instead logs in from prepared
 * saves, calls ShowMainUi and looks at which windows came up. Windows are replaced after Start,
 * and again after a restart.
 */
#include "base/error.h"
#include "client/achievement/windows.h"
#include "client/activity/windows.h"
#include "client/guide/windows.h"
#include "client/main_screen/windows.h"
#include "client/reward/windows.h"
#include "support/client/probe.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;

using ProbeId = WindowId<ProbeArgs>;
// Real window ids, because the manager treats them differently: while ALWAYS is open, LEFT, RIGHT
// and OTHER_ALWAYS have to wait, but TOPMOST and PLAIN open at once.
constexpr ProbeId PLAIN{"UI_ITEM"};
constexpr ProbeId LEFT{"UI_TASKINFO"};
constexpr ProbeId RIGHT{"UI_NEWS"};
constexpr ProbeId ALWAYS{"UI_CHAT"};
constexpr ProbeId OTHER_ALWAYS{"UI_REWARD"};
constexpr ProbeId TOPMOST{"UI_RECVREWARD"};

// Turns the status the manager passes to Reopen into the visibility of one button, which a test
// can then look at.
class Menu final : public Probe, public RightMenuApi {
 public:
  using Probe::Probe;

  void Reopen(RightMenuStatus status) override { SetVisible("BtnMenu", status == RIGHTMENU_STATUS_MENUBTN_SHOW); }
};

class WindowManager : public Journey {
 protected:
  void SetUp() override {
    Start();
    ui().CloseOtherWindow();
    for (const ProbeId id : {PLAIN, LEFT, RIGHT, ALWAYS, OTHER_ALWAYS, TOPMOST}) Replace(host, id, R"(["BtnA"])");
  }

  // Logs "+name" when the window opens and "-name" when it closes. A request that is dropped from
  // the queue leaves neither.
  ProbeArgs Noting(std::string name) {
    return {.opened = [this, name](Window&) { seen.push_back("+" + name); },
            .closed = [this, name] { seen.push_back("-" + name); }};
  }

  std::vector<std::string> seen;
};

TEST_F(WindowManager, PopUpsWaitForThoseThatWouldCoverThem) {
  EXPECT_EQ(ui().OpenWindow(ALWAYS), Opening::Opened);
  EXPECT_TRUE(host.windows.RewardsRaised());
  EXPECT_EQ(ui().OpenWindow(RIGHT, Noting("replaced")), Opening::Queued);
  EXPECT_EQ(ui().OpenWindow(LEFT, Noting("left")), Opening::Queued);
  // A second request for a window that is already waiting replaces the first: "replaced" never
  // shows up in the log, and "right" comes after "left".
  EXPECT_EQ(ui().OpenWindow(RIGHT, Noting("right")), Opening::Queued);
  EXPECT_EQ(ui().OpenWindow(OTHER_ALWAYS, Noting("always")), Opening::Queued);
  EXPECT_EQ(ui().OpenWindow(TOPMOST), Opening::Opened);
  EXPECT_EQ(ui().OpenWindow(PLAIN), Opening::Opened);

  // TOPMOST is still open, so closing ALWAYS alone releases nothing from the queue. PLAIN stays
  // open to the end and holds nobody back.
  ui().CloseWindow(ALWAYS);
  EXPECT_FALSE(host.windows.RewardsRaised());
  EXPECT_THAT(seen, ElementsAre());
  // The continuation of a close runs before the queue moves on, hence "then" comes first. The
  // three waiting windows then open in order, without one closing another.
  ui().CloseWindow(TOPMOST, [&] { seen.push_back("then"); });
  EXPECT_THAT(seen, ElementsAre("then", "+left", "+right", "+always"));
}

TEST_F(WindowManager, ReopeningGivesWayToAWindowThatWasWaiting) {
  ui().OpenWindow(ALWAYS, Noting("first"));
  ui().OpenWindow(OTHER_ALWAYS, Noting("waiting"));
  // Opening a window that is already open closes it first. That lets "waiting" in, so the new
  // request has to queue behind it, and "second" opens only when "waiting" is closed.
  EXPECT_EQ(ui().OpenWindow(ALWAYS, Noting("second")), Opening::Queued);
  ui().CloseOtherWindow();
  EXPECT_THAT(seen, ElementsAre("+first", "-first", "+waiting", "-waiting", "+second"));
}

TEST_F(WindowManager, ARefusalIsAFullClose) {
  ProbeArgs refusing = Noting("a");
  refusing.accept = false;
  // A refusing window has already run its opened callback, so its closed callback must run too, to
  // undo whatever the first did.
  EXPECT_EQ(ui().OpenWindow(PLAIN, refusing), Opening::Refused);
  // Nothing is open under this id any more, so the continuation isn't called: "then" is missing
  // from the log.
  ui().CloseWindow(PLAIN, [&] { seen.push_back("then"); });
  EXPECT_THAT(seen, ElementsAre("+a", "-a"));
  EXPECT_THROW(ui().OpenWindow(ProbeId("UI_NONE")), Error);
}

// A window whose layout lacks a control it needs doesn't open, and leaves no layout loaded behind it.
class Broken final : public Window {
 public:
  using Window::Window;

  void OnOpen() {}

 private:
  // Bound while the window is being constructed, so the error comes before OnOpen could run.
  Label missing_ = Bind<Label>("TxtMissing");
};

TEST_F(WindowManager, AWindowThatFailsToBeMadeLeavesNoLayoutBehind) {
  constexpr WindowId<NoArgs, Broken> BROKEN{"UI_ITEM"};
  Replace<Broken>(host, BROKEN, R"(["BtnA"])");
  EXPECT_THROW(ui().OpenWindow(BROKEN), Error);
  EXPECT_FALSE(host.windows.IsFrameOpen("UI_ITEM"));
  // BROKEN and PLAIN share the id UI_ITEM, so this also asks whether the manager kept the failed
  // window as open.
  EXPECT_FALSE(IsOpen(PLAIN));
}

TEST_F(WindowManager, AHandlerOutlivesItsWindowButTimersDoNot) {
  Open(PLAIN, {.opened = [&](Window& window) {
         // Falls due within the ten seconds waited below, so it would be logged if it outlived its
         // window.
         window.SetTimer(5, [&] { seen.push_back("timer"); });
         window.OnClick("BtnA", [&] {
           // Replaces the window whose handler is running. The calls that follow still go to the
           // old one and must not touch the new: BtnA can be tapped at the end, so neither Hide
           // nor Close reached it.
           ui().OpenWindow(PLAIN);
           window.Hide("BtnA");
           window.Close();
           // A timer set once the window is closed never starts.
           EXPECT_FALSE(window.SetTimer(1, [&] { seen.push_back("late timer"); }));
           seen.push_back("went on");
         });
       }});
  Tap("BtnA");
  Wait({.seconds = 10});
  EXPECT_THAT(seen, ElementsAre("went on"));
  EXPECT_TRUE(CanTap("BtnA"));
}

TEST_F(WindowManager, AWindowMayOpenItsSuccessorAsItCloses) {
  // The callback asks for the very id that is closing, so the manager must be done with the old
  // window before calling it.
  ui().OpenWindow(PLAIN, {.closed = [&] { ui().OpenWindow(PLAIN, Noting("next")); }});
  ui().CloseWindow(PLAIN);
  EXPECT_THAT(seen, ElementsAre("+next"));
  EXPECT_TRUE(IsOpen(PLAIN));
}

TEST_F(WindowManager, ABannerMovesTheMenuButtonAside) {
  Replace<Menu>(host, UI_RIGHTMENU, R"(["BtnMenu"])");
  Open(UI_RIGHTMENU);
  Open(RIGHT);
  EXPECT_FALSE(At(UI_RIGHTMENU, "BtnMenu").IsVisible());
  ui().CloseWindow(RIGHT);
  EXPECT_TRUE(At(UI_RIGHTMENU, "BtnMenu").IsVisible());
}

TEST_F(WindowManager, AFullScreenClosesTheGuideArrow) {
  Replace(host, UI_GUIDEARROW);
  Open(UI_GUIDEARROW);
  // The waiting window leaves the arrow alone; PLAIN both closes it and keeps it from being
  // opened.
  Open(UI_WAITING);
  EXPECT_TRUE(ui().CheckGuideArrowOpenable());
  Open(PLAIN);
  EXPECT_FALSE(ui().CheckGuideArrowOpenable());
  EXPECT_FALSE(IsOpen(UI_GUIDEARROW));
}

TEST_F(WindowManager, PicturesGrowToCoverAWideScreen) {
  EXPECT_EQ(ui().GetSize(true).scale, 1);
  EXPECT_FALSE(ui().IsWideScreen());
  host.windows.SetResolution({2436, 1125});
  // With the flag, the scale is the screen's shape over 16:9: 2436 / 1125 * 9 / 16 = 1.218. The
  // tolerance is tight enough to tell it from the 1.2199 of the design's own shape.
  EXPECT_NEAR(ui().GetSize(true).scale, 1.218, 0.001);
  EXPECT_EQ(ui().GetSize(false).scale, 1);
  EXPECT_TRUE(ui().IsWideScreen());
  // Without the flag, a picture of the 1136 by 640 design is stretched to the width: 2436 * 640 / 1125 / 1136.
  EXPECT_NEAR(ui().GetSize(false).width.value_or(0), 1.2199, 0.0001);
  EXPECT_EQ(ui().GetSize(false, 0.5).height, 0.5);
  EXPECT_FALSE(ui().GetSize(true).width);
  // Exactly two to one is wide; a height of 0.56 of the width is still the design's shape.
  host.windows.SetResolution({2000, 1000});
  EXPECT_TRUE(ui().IsWideScreen());
  host.windows.SetResolution({1900, 1000});
  EXPECT_FALSE(ui().IsWideScreen());
  host.windows.SetResolution({1000, 560});
  EXPECT_EQ(ui().GetSize(true).scale, 1);
  host.windows.SetResolution({1250, 700});
  EXPECT_EQ(ui().GetSize(true).scale, 1);
  // With the flag, a picture is either scaled or stretched. This screen is too narrow for scaling,
  // so the scale stays 1 and a width is given: 1250 * 640 / 700 / 1136 = 1.0060.
  EXPECT_NEAR(ui().GetSize(true).width.value_or(0), 1.0060, 0.0001);
}

// Each photo address asks for its size scaled by the resources' width over the photos' own: with both alike the
// sizes stand as they are, and the design of 1136 over 960 makes the raw photo 1183.3333333333 pixels wide.
TEST_F(WindowManager, EachPhotoSizeIsItsOwnSquareScaledToTheResources) {
  const auto square = [](std::string_view n) {
    return Text("?imageMogr/v2/auto-orient/thumbnail/", n, "x", n, "/format/jpg&");
  };
  struct Case {
    const std::string Ui::*field;
    std::string_view plain;
  };
  const Case cases[] = {{&Ui::PHOTO_SIZE_RAW, "1000"},
                        {&Ui::PHOTO_SIZE_LARGE, "310"},
                        {&Ui::PHOTO_SIZE_MIDDLE, "188"},
                        {&Ui::PHOTO_SIZE_SMALL, "240"},
                        {&Ui::PHOTO_SIZE_TINY, "136"}};
  host.config.display.original_design_width = host.config.display.resource_design_width;
  Login();
  for (const Case& each : cases) EXPECT_EQ(ui().*each.field, square(each.plain)) << each.plain;

  host.config.display.original_design_width = 960;
  Login();
  EXPECT_EQ(ui().PHOTO_SIZE_RAW, square("1183.3333333333"));
  // 136 * 1136 / 960 = 160.9333. The sizes are compared as text, so the fourteen significant
  // digits they are written with matter as well.
  EXPECT_EQ(ui().PHOTO_SIZE_TINY, square("160.93333333333"));
}

TEST_F(WindowManager, ALogoutLeavesOnlyTheTitleScreenAlsoWhenAClosingWindowOpensAnother) {
  Login();
  ui().CloseOtherWindow();
  // This callback runs during the logout itself, so TOPMOST is opened while the windows are being
  // closed and has to go as well.
  Open(PLAIN, {.closed = [&] { ui().OpenWindow(TOPMOST); }});
  Open(LEFT);
  Logout();
  EXPECT_THAT(host.windows.OpenWindows(), ElementsAre("UI_MAINMENU"));
}

// A logout forgets the pop-up that was not to be interrupted and the NPC that was selected for display.
TEST_F(WindowManager, ALogoutForgetsTheExclusivePopUpAndTheSelectedNpc) {
  Login();
  ui().SetExclusiveWindowShowed(true);
  ui().SelectNpc("漫画家小鹿", 20, 7);
  ASSERT_TRUE(ui().GetCurrentNpc());
  Logout();
  EXPECT_FALSE(ui().IsExclusiveWindowShowed());
  EXPECT_FALSE(ui().GetCurrentNpc());
}

class MainUi : public Journey {
 protected:
  // Set in the constructor, so that it already holds when a test calls Start.
  MainUi() { dailyWindows = true; }
};

TEST_F(MainUi, ShowsEachDailyPopUpOnceALoginAfterTheGuide) {
  Start();
  Replace<Menu>(host, UI_RIGHTMENU, R"(["BtnMenu"])");
  Replace(host, UI_DAILY_SIGNIN);
  Replace(host, UI_DAILYREWARD);
  Login(RichSave(
      R"({"guide": {"status": 38}, "activity": {"login": {"day": 1, "time": {"week": 2922, "msec": 200000000}}}})"));
  ui().ShowMainUi();
  EXPECT_FALSE(IsOpen(UI_RIGHTMENU) || IsOpen(UI_DAILY_SIGNIN));

  // Set on both cores, so that the two sides agree on the guide's step.
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(55); });
  ui().ShowMainUi();
  EXPECT_TRUE(IsOpen(UI_RIGHTMENU));
  EXPECT_FALSE(IsOpen(UI_DAILYREWARD));
  // The daily reward waits behind the sign-in and comes up when that closes.
  ui().CloseWindow(UI_DAILY_SIGNIN);
  EXPECT_TRUE(IsOpen(UI_DAILYREWARD));
  ui().CloseWindow(UI_DAILYREWARD);
  ui().ShowMainUi();
  // Closed before the check, so that a daily pop-up waiting behind it would have come up by now.
  ui().CloseWindow(UI_ACTIVITY);
  EXPECT_FALSE(IsOpen(UI_DAILY_SIGNIN) || IsOpen(UI_DAILYREWARD));
}

class MenuStatus final : public Window, public RightMenuApi {
 public:
  using Window::Window;

  void OnOpen(const RightMenuArgs& args) { opened.push_back(args.nStatus); }
  void Reopen(RightMenuStatus) override {}

  // Static because the manager makes the windows and the test holds none of them. It therefore
  // outlives each window and must be cleared before use.
  static inline std::vector<std::optional<RightMenuStatus>> opened;
};

// Guide step 39 has no right menu; past it, a banner on the right hides the menu's button. A sign-in made today, or
// the starter edition, asks for none.
TEST_F(MainUi, TheRightMenuAndTheSignInStayAwayWhenTheyShould) {
  Start();
  // The menu's own layout: the guide and the panels reach into it.
  Replace<MenuStatus>(host, UI_RIGHTMENU,
                      *files.GetSetting(Text("/client/ui/", GetWindowRow(UI_RIGHTMENU.name).ClassName, ".json")));
  Replace(host, UI_DAILY_SIGNIN);
  Replace(host, UI_DAILYREWARD);
  Replace(host, UI_ACHIEVENOTIFY);
  MenuStatus::opened.clear();
  // Signed in this morning, the 5th.
  Login(RichSave(R"({"guide": {"status": 39},
                     "activity": {"signin": {"time": {"week": 2922, "msec": 266000000}, "day_record": [1, 4, 5]}}})"));
  ui().CloseOtherWindow();
  ui().ShowMainUi();
  EXPECT_TRUE(MenuStatus::opened.empty());
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(40); });
  Open(UI_ACHIEVENOTIFY);
  ui().ShowMainUi();
  // Exactly one entry: the call at step 39 added none, and this one found the achievement notice
  // open on the right.
  EXPECT_THAT(MenuStatus::opened, ElementsAre(std::optional(RIGHTMENU_STATUS_MENUBTN_HIDE)));
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(55); });
  ui().ShowMainUi();
  EXPECT_FALSE(IsOpen(UI_DAILY_SIGNIN));
  // Signed in on the 5th of last month: today is still to sign.
  Login(RichSave(R"({"guide": {"status": 55},
                     "activity": {"signin": {"time": {"week": 2918, "msec": 36000000}, "day_record": [5]}}})"));
  ui().ShowMainUi();
  EXPECT_TRUE(IsOpen(UI_DAILY_SIGNIN));
  Logout();

  // Set before the restart, so that the game starts as this edition. The save below has no
  // sign-in, so a record of one can't be what keeps the window away.
  host.app.data.bStarterEdition = true;
  host.Kill();
  Start();
  Replace(host, UI_DAILY_SIGNIN);
  Replace(host, UI_DAILYREWARD);
  Login(RichSave(R"({"guide": {"status": 55}})"));
  ui().ShowMainUi();
  EXPECT_FALSE(IsOpen(UI_DAILY_SIGNIN));
}

// A day made up this morning moved the sign-in's time to today, but today itself is still to sign.
TEST_F(MainUi, ADayMadeUpTodayStillLeavesTodaysSignIn) {
  Start();
  Replace(host, UI_DAILY_SIGNIN);
  Replace(host, UI_DAILYREWARD);
  // Together with the test above: a sign-in counts as made today only if its time is current and
  // day_record holds the day. Here the time fits but 5 is missing; there, 5 was present with last
  // month's time.
  Login(RichSave(R"({"guide": {"status": 55},
                     "activity": {"signin": {"time": {"week": 2922, "msec": 266000000}, "day_record": [1, 4]}}})"));
  ui().ShowMainUi();
  EXPECT_TRUE(IsOpen(UI_DAILY_SIGNIN));
}

}  // namespace
}  // namespace perlan::client
