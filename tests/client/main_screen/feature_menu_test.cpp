// The feature menu of an ordinary scene: which features fill its slots, what each slot opens once the list is back,
// the taps it answers with a box instead, and when the list slides back by itself.
#include "client/achievement/windows.h"
#include "client/avatar/windows.h"
#include "client/bestie/windows.h"
#include "client/casual_game/windows.h"
#include "client/guild/guild.h"
#include "client/guild/windows.h"
#include "client/item/windows.h"
#include "client/ladder/windows.h"
#include "client/lbs/windows.h"
#include "client/main_screen/windows.h"
#include "client/relation/windows.h"
#include "client/scene/scene.h"
#include "client/star/star.h"
#include "client/star/windows.h"
#include "client/task/task.h"
#include "client/task_guide/task_guide.h"
#include "common/time.h"
#include "core/garden/constants.h"
#include "core/garden/record.h"
#include "core/garden/social_protocol.h"
#include "core/guild/record.h"
#include "core/me/me.h"
#include "core/player/protocol.h"
#include "core/task/record.h"
#include "support/client/probe.h"

namespace perlan::client {
namespace {

class FeatureMenu : public Journey {
 protected:
  using Journey::Journey;

  // Past the loading screen. Each window that the menu opens stands in as a bare one, so that only the opening is
  // seen.
  void Enter(const Value& save = PastGuideSave()) {
    Login(save);
    Wait({.seconds = 4});
    Replace(host, UI_AVATAR);
    Replace(host, UI_AVATARDIY);
    Replace(host, UI_ATTRIBUTE);
    Replace(host, UI_BESTIE);
    Replace(host, UI_STARCONTACT);
    Replace(host, UI_ITEM);
    Replace(host, UI_FRIEND);
    Replace(host, UI_ACHIEVEMENT);
    Replace(host, UI_LBS);
    Replace(host, UI_LEADERBOARD);
    Replace(host, UI_GUILD);
    Replace(host, UI_GUILD_HOME);
    Replace(host, UI_PERSONALINFO);
  }

  void Reopen() {
    ui().CloseWindow(UI_RIGHTMENU);
    Open(UI_RIGHTMENU);
  }

  // The button of each filled slot, by the picture it was given.
  std::vector<std::string> Slots(std::string_view row, int count) {
    std::vector<std::string> shown;
    for (int slot = 1; slot <= count; ++slot) {
      const standin::Control& button = At(UI_RIGHTMENU, Text(row, slot));
      if (button.IsVisible()) shown.push_back(button.Images().normal);
    }
    return shown;
  }
};

TEST_F(FeatureMenu, EachSlotOpensItsFeatureOnceTheListIsBack) {
  Enter();
  ASSERT_TRUE(IsOpen(UI_RIGHTMENU));
  // The list opens away, off the right edge, with the menu button in its place.
  EXPECT_EQ(At(UI_RIGHTMENU, "WndBackground").GetPosition().x, 2);
  EXPECT_EQ(At(UI_RIGHTMENU, "WndGuideFrame").GetPosition().x, 2);
  EXPECT_EQ(At(UI_RIGHTMENU, "ImgRightMenuBg").GetPosition().x, 1);
  for (const char* part : {"WndBackground", "WndGuideFrame", "ImgRightMenuBg"})
    EXPECT_EQ(At(UI_RIGHTMENU, part).GetPosition().y, 0) << part << " slides along the top edge";
  EXPECT_THAT(Slots("BtnHorizontal", 6),
              testing::ElementsAre("image/ui/player/icon_avatar_btn", "image/ui/player/icon_cosmetic_btn",
                                   "image/ui/player/icon_property_btn", "image/ui/close_friend/icon_closefriend_btn",
                                   "image/ui/player/icon_star_contact_btn", "image/ui/player/icon_bag_btn"));
  EXPECT_THAT(Slots("BtnVertical", 5),
              testing::ElementsAre("image/ui/player/icon_relation_btn", "image/ui/player/icon_achievement_btn",
                                   "image/ui/player/icon_lbs_btn", "image/ui/player/icon_ladder_btn",
                                   "image/ui/player/icon_gonghui_btn"));
  const host::ButtonImages images = At(UI_RIGHTMENU, "BtnHorizontal2").Images();
  EXPECT_EQ(images.selected, "image/ui/player/icon_cosmetic_btn_hl");
  EXPECT_EQ(images.down, "image/ui/player/icon_cosmetic_btn_hl");
  EXPECT_EQ(images.disabled, "image/ui/player/icon_cosmetic_btn");
  const host::Size row = At(UI_RIGHTMENU, "ImgBackgroundLeft").GetSize();
  EXPECT_DOUBLE_EQ(row.width, 0.09765625 + 0.0927734375 * 5);
  EXPECT_DOUBLE_EQ(row.height, 0.14583333333333334);
  EXPECT_DOUBLE_EQ(At(UI_RIGHTMENU, "ImgBackgroundTop").GetSize().height, 0.13020833333333334 + 0.1236979166666667 * 4);

  const std::pair<const char*, WindowKey> cases[] = {
      {"BtnHorizontal1", UI_AVATAR},    {"BtnHorizontal2", UI_AVATARDIY},     {"BtnHorizontal3", UI_ATTRIBUTE},
      {"BtnHorizontal4", UI_BESTIE},    {"BtnHorizontal5", UI_STARCONTACT},   {"BtnHorizontal6", UI_ITEM},
      {"BtnVertical1", UI_FRIEND},      {"BtnVertical2", UI_ACHIEVEMENT},     {"BtnVertical3", UI_LBS},
      {"BtnVertical4", UI_LEADERBOARD}, {"BtnConfiguration", UI_PERSONALINFO}};
  for (const auto& [slot, window] : cases) {
    host.sound.effects.clear();
    Tap("BtnRightMenu");
    EXPECT_EQ(host.sound.effects, std::vector<std::string>{"audio/sound/sound_menu_pop"}) << "the list slides out";
    Tap(slot);
    EXPECT_TRUE(IsOpen(window)) << slot;
    EXPECT_EQ(At(UI_RIGHTMENU, "WndBackground").GetPosition().x, 2) << slot << ": the list is away";
    EXPECT_EQ(At(UI_RIGHTMENU, "WndBackground").GetPosition().y, 0) << slot << ": along the top edge";
    EXPECT_EQ(At(UI_RIGHTMENU, "ImgRightMenuBg").GetPosition().x, 1) << slot << ": the menu button is back";
    ui().CloseWindow(window);
    Settle();
  }
  // The academy's button opens its home for a member, and the academy list for anyone else.
  Tap("BtnRightMenu");
  Tap("BtnVertical5");
  EXPECT_EQ(IsOpen(UI_GUILD_HOME), core().Get<core::Me>().GetPlayerGuildInfo()->sGuildId.has_value());
  EXPECT_NE(IsOpen(UI_GUILD), IsOpen(UI_GUILD_HOME));
}

// Each feature joins the list at the guide step that unlocks it, and the shown ones fill the slots from the first.
TEST_F(FeatureMenu, EachFeatureJoinsTheListAtTheGuideStepThatUnlocksIt) {
  Enter();
  constexpr std::pair<int, const char*> ROW[] = {
      {4, "image/ui/player/icon_avatar_btn"},        {11, "image/ui/player/icon_cosmetic_btn"},
      {47, "image/ui/player/icon_property_btn"},     {55, "image/ui/close_friend/icon_closefriend_btn"},
      {55, "image/ui/player/icon_star_contact_btn"}, {47, "image/ui/player/icon_bag_btn"}};
  constexpr std::pair<int, const char*> COLUMN[] = {{4, "image/ui/player/icon_relation_btn"},
                                                    {4, "image/ui/player/icon_achievement_btn"},
                                                    {50, "image/ui/player/icon_lbs_btn"},
                                                    {50, "image/ui/player/icon_ladder_btn"},
                                                    {55, "image/ui/player/icon_gonghui_btn"}};
  const auto unlocked = [](std::span<const std::pair<int, const char*>> entries, int step) {
    std::vector<std::string> shown;
    for (const auto& [unlock, image] : entries)
      if (step >= unlock) shown.emplace_back(image);
    return shown;
  };
  for (const int step : {5, 10, 11, 12, 46, 47, 49, 50, 54, 55}) {
    OnBoth([step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(step); });
    Reopen();
    Settle();
    EXPECT_EQ(Slots("BtnHorizontal", 6), unlocked(ROW, step)) << step;
    EXPECT_EQ(Slots("BtnVertical", 5), unlocked(COLUMN, step)) << step;
  }
}

// The bestie's slot waits for her level too: it joins the list at level 20 and not before.
TEST_F(FeatureMenu, TheBestieJoinsTheListAtItsLevel) {
  for (const int level : {19, 20}) {
    SCOPED_TRACE(level);
    Enter(PastGuideSave(Text(R"({"base": {"level": )", level, "}}")));
    const std::vector<std::string> row = Slots("BtnHorizontal", 6);
    EXPECT_EQ(std::ranges::count(row, "image/ui/close_friend/icon_closefriend_btn"), level >= 20 ? 1 : 0);
    Logout();
  }
}

// Until the server has told her membership, the academy's button answers with a box and opens neither window.
TEST_F(FeatureMenu, TheAcademyWaitsForItsMembershipToBeKnown) {
  Enter();
  for (const bool none : {false, true}) {
    OnBoth([none](core::Core& side) {
      std::optional<core::GuildMembership>& record = side.Get<core::Me>().GetPlayer()->guild->tbGuildInfo;
      if (none) return record.reset();
      record.emplace().bSynced = false;
    });
    Tap("BtnRightMenu");
    Tap("BtnVertical5");
    EXPECT_EQ(TitledBox(host), Titled("学院信息", "学院信息正在同步中，暂时不能使用学院功能，请稍后再试")) << none;
    CloseBox();
    EXPECT_FALSE(IsOpen(UI_GUILD) || IsOpen(UI_GUILD_HOME)) << none;
  }
}

// A second tap before the list is back replaces the first window in the queue; the list, once out, goes back by itself
// after five seconds.
TEST_F(FeatureMenu, TheLastTapBeforeTheListIsBackOpensAndTheListGoesBackByItself) {
  Enter();
  Tap("BtnRightMenu");
  ui().OnMessage({.window = "UI_RIGHTMENU", .control = "BtnHorizontal1"});
  ui().OnMessage({.window = "UI_RIGHTMENU", .control = "BtnHorizontal3"});
  Settle();
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  EXPECT_TRUE(IsOpen(UI_ATTRIBUTE));
  ui().CloseWindow(UI_ATTRIBUTE);

  Tap("BtnRightMenu");
  EXPECT_EQ(At(UI_RIGHTMENU, "WndBackground").GetPosition().x, 1);
  Wait({.seconds = 4});
  EXPECT_EQ(At(UI_RIGHTMENU, "WndBackground").GetPosition().x, 1);
  Wait({.seconds = 2});
  EXPECT_EQ(At(UI_RIGHTMENU, "WndBackground").GetPosition().x, 2);
  EXPECT_EQ(At(UI_RIGHTMENU, "WndBackground").GetPosition().y, 0);
  EXPECT_EQ(At(UI_RIGHTMENU, "ImgRightMenuBg").GetPosition().x, 1);
}

// At the wardrobe's and the make-up room's steps the list stays out with the step's own guide button, which opens its
// room.
TEST_F(FeatureMenu, AtTheDressingStepsTheListWaitsForTheGuideButton) {
  struct Case {
    int step;
    const char* button;
    const char* other;
    WindowKey window;
  };
  Enter();
  for (const auto& [step, button, other, window] : {Case{4, "BtnAvatarGuide", "BtnAvatarDiyGuide", UI_AVATAR},
                                                    Case{11, "BtnAvatarDiyGuide", "BtnAvatarGuide", UI_AVATARDIY}}) {
    OnBoth([step = step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(step); });
    Reopen();
    EXPECT_EQ(TextOf(UI_RIGHTMENU, "TxtAvatarTip1") == "参加晚宴前先换个发型", step == 11) << step;
    EXPECT_TRUE(At(UI_RIGHTMENU, "WndAvatarGuide").IsVisible()) << step;
    Tap("BtnRightMenu");
    Wait({.seconds = 10});
    EXPECT_EQ(At(UI_RIGHTMENU, "WndBackground").GetPosition().x, 1) << step;
    EXPECT_TRUE(At(UI_RIGHTMENU, button).IsVisible()) << step;
    EXPECT_FALSE(At(UI_RIGHTMENU, other).IsVisible()) << step;
    Tap(button);
    EXPECT_TRUE(IsOpen(window)) << step;
    EXPECT_FALSE(At(UI_RIGHTMENU, "WndGuideFrame").IsVisible()) << step;
    EXPECT_EQ(At(UI_RIGHTMENU, "WndGuideFrame").GetPosition().x, 2) << step << ": the guide goes back with the list";
    ui().CloseWindow(window);
    Settle();
  }
}

// While the photo task waits for its upload, the list brings the guide frame out with only the photo guide in it.
TEST_F(FeatureMenu, ThePhotoTaskBringsOutThePhotoGuide) {
  for (const auto& [subTask, frame] : {std::pair{1, true}, {2, false}}) {
    Enter(PastGuideSave(Text(R"({"task": {"list": [{"id": 4, "active": true, "sub": [{"id": )", subTask, "}]}]}}")));
    Tap("BtnRightMenu");
    EXPECT_EQ(At(UI_RIGHTMENU, "WndGuideFrame").IsVisible(), frame) << subTask;
    for (const char* away : {"ImgGuideBackground", "ImgGuideBackgroundLeft", "ImgGuideBackgroundTop", "BtnAvatarGuide",
                             "BtnAvatarDiyGuide"})
      EXPECT_FALSE(At(UI_RIGHTMENU, away).IsVisible()) << subTask << " " << away;
    Logout();
  }
}

// Taps that a box answers, or nothing: the list slides back all the same and no window opens.
TEST_F(FeatureMenu, TheDressingRoomsAtTheStudioStepAnswerByTheOpenSubTasks) {
  struct Case {
    const char* subTasks;
    const char* box;
  };
  for (const auto& [subTasks, box] :
       {Case{R"([{"id": 1}, {"id": 2}, {"id": 3}])", "vud在工作室等你呢，先去找他吧"},
        Case{R"([{"id": 2}, {"id": 3}])", "先要提升“气质”才行哦"}, Case{R"([{"id": 3}])", ""}}) {
    Enter(PastGuideSave(
        Text(R"({"guide": {"status": 46}, "task": {"list": [{"id": 3, "active": true, "sub": )", subTasks, "}]}}")));
    for (const char* slot : {"BtnHorizontal1", "BtnHorizontal2"}) {
      Tap("BtnRightMenu");
      Tap(slot);
      EXPECT_EQ(BoxText(), box) << subTasks << " " << slot;
      if (*box) CloseBox();
      EXPECT_FALSE(IsOpen(UI_AVATAR) || IsOpen(UI_AVATARDIY)) << subTasks << " " << slot;
    }
    Logout();
  }
}

class StarterMenu : public FeatureMenu {
 protected:
  StarterMenu() { host.app.data.bStarterEdition = true; }
};

TEST_F(StarterMenu, TheLeaderboardsAskForTheFullPackage) {
  Enter(PastGuideSave(R"({"base": {"level": 14, "reward_lv": 14, "fame": 0}, "star": {}})"));
  ASSERT_TRUE(game().Get<Client>().IsStarterEdition());
  Tap("BtnRightMenu");
  Tap("BtnVertical4");
  EXPECT_EQ(BoxText(), "当前新手包不能使用排行榜功能，想体验完整功能请下载完整版游戏。");
  EXPECT_FALSE(IsOpen(UI_LEADERBOARD));
}

// The review build withholds the star contacts, the backpack and the leaderboards, and packs the slots without them.
class ReviewedMenu : public FeatureMenu {
 protected:
  ReviewedMenu() : FeatureMenu({.now = START_TIME, .platform = "nixa"}) {
    host.config.pending = true;
    host.app.device.sOemString = "brivane";  // the maker's own package asks for no bound account
  }
};

TEST_F(ReviewedMenu, TheReviewBuildPacksTheSlotsWithoutItsWithheldFeatures) {
  Enter();
  ASSERT_TRUE(game().Get<Client>().IsNixaAudit());
  EXPECT_THAT(Slots("BtnHorizontal", 6),
              testing::ElementsAre("image/ui/player/icon_avatar_btn", "image/ui/player/icon_cosmetic_btn",
                                   "image/ui/player/icon_property_btn", "image/ui/close_friend/icon_closefriend_btn"));
  EXPECT_THAT(Slots("BtnVertical", 5),
              testing::ElementsAre("image/ui/player/icon_relation_btn", "image/ui/player/icon_achievement_btn",
                                   "image/ui/player/icon_lbs_btn", "image/ui/player/icon_gonghui_btn"));
  EXPECT_DOUBLE_EQ(At(UI_RIGHTMENU, "ImgBackgroundLeft").GetSize().width, 0.09765625 + 0.0927734375 * 3);
  ui().CloseWindow(UI_CASUALGAME_LIST);  // the review build's first screen
  Settle();
  Tap("BtnRightMenu");
  Tap("BtnVertical4");
  EXPECT_TRUE(IsOpen(UI_GUILD) || IsOpen(UI_GUILD_HOME));
}

// Until the reviewer's guide task is done she is a beginner on the top bar, at level 1 with no experience: with no
// record of the task or with the task still running; once it is done her own level and experience show.
TEST_F(ReviewedMenu, TheTopBarShowsABeginnerUntilTheReviewersGuideIsDone) {
  const struct {
    const char* tasks;
    bool done;
  } cases[] = {
      {R"({"task": {"list": []}})", false},
      {R"({"task": {"list": [{"id": 100057, "active": true, "sub": [{"id": 1}]}]}})", false},
      {nullptr, true},
  };
  for (const auto& [tasks, done] : cases) {
    SCOPED_TRACE(tasks ? tasks : "done");
    const Value save = PastGuideSave(R"({"base": {"exp": 50}})");
    Enter(tasks ? Patched(save, Json(tasks)) : save);
    const core::TaskRecord* task = core().Get<core::Me>().GetTaskInfo(100057);
    ASSERT_EQ(task && !task->bActive, done);
    ASSERT_GT(base().nLevel, 1);
    ASSERT_GT(base().nExp, 0);
    EXPECT_EQ(TextOf(UI_MAIN, "TxtLevel"), done ? Text(base().nLevel) : "1");
    EXPECT_EQ(TextOf(UI_MAIN, "PrgExp"), done ? Text(base().nExp / base().nMaxExp) : "0");
  }
}

class ItemPage final : public Window {
 public:
  using Window::Window;

  void OnOpen(const ItemArgs& args) { opened.push_back(args.nPage); }

  static inline std::vector<std::optional<ItemTab>> opened;
};

// In the garden the menu is the garden's own strip: its shown buttons stand from the right at equal steps, the log's
// button is left out, and the bag opens the backpack on its garden page.
TEST_F(FeatureMenu, TheGardenShowsItsOwnStrip) {
  Enter();
  game().Get<Scene>().LoadScene("sh_home_garden");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_home_garden");
  Replace<ItemPage>(host, UI_ITEM);
  ASSERT_TRUE(IsOpen(UI_RIGHTMENU));
  EXPECT_TRUE(At(UI_RIGHTMENU, "WndGardenBtn").IsVisible());
  for (const char* other : {"WndBeeBtn", "WndDressBtn", "WndBestieBtn", "WndBackground", "ImgRightMenuBg"})
    EXPECT_FALSE(At(UI_RIGHTMENU, other).IsVisible()) << other;
  const char* shown[] = {"BtnGardenOrder", "BtnGardenShop", "BtnGardenBag",
                         "BtnGardenCare",  "BtnGardenRank", "BtnGardenChat"};
  for (int place = 0; place < 6; ++place) {
    const standin::Control& button = At(UI_RIGHTMENU, shown[place]);
    EXPECT_TRUE(button.IsVisible()) << shown[place];
    EXPECT_DOUBLE_EQ(button.GetPosition().x, 0.9098360655737705 - place * 0.14084507042253525) << shown[place];
    EXPECT_DOUBLE_EQ(button.GetPosition().y, 0.5) << shown[place];
  }
  EXPECT_FALSE(At(UI_RIGHTMENU, "BtnGardenLog").IsVisible());
  Tap("BtnGardenBag");
  EXPECT_EQ(ItemPage::opened, std::vector<std::optional<ItemTab>>{TAB_GARGEN_ITEM});
  EXPECT_EQ(TAB_GARGEN_ITEM, 4);
}

// In the own garden the board's mark shows while its last message is newer than the player's last reading of it.
TEST_F(FeatureMenu, TheGardenBoardIsMarkedWhileItHoldsAMessageNewerThanItsLastReading) {
  Enter();
  game().Get<Scene>().LoadScene("sh_home_garden");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_home_garden");
  const TimeStamp last = game().Now();
  const TimeStamp older{.week = last.week, .msec = last.msec - 1000};
  const TimeStamp newer{.week = last.week, .msec = last.msec + 1000};
  const struct {
    const char* what;
    std::optional<TimeStamp> viewed;
    std::optional<TimeStamp> last;
    bool marked;
  } cases[] = {
      {"nothing written", std::nullopt, std::nullopt, false},
      {"never read", std::nullopt, last, true},
      {"read before it", older, last, true},
      {"read at it", last, last, false},
      {"read after it", newer, last, false},
      {"read, nothing written", last, std::nullopt, false},
  };
  for (const auto& c : cases) {
    OnBoth(
        [&c](core::Core& side) { side.Get<core::Me>().GetPlayer()->garden->tbGardenInfo.tbViewChatTime = c.viewed; });
    Receive(core::message::QUERY_GARDEN_CHAT_TIME, core::GardenChatTime{.time = c.last});
    Reopen();
    Settle();
    EXPECT_EQ(At(UI_RIGHTMENU, "ImgBtnGardenChat").IsVisible(), c.marked) << c.what;
  }
}

// In the own garden the ranking's mark shows while a place of the sweat ranking waits for its reward, and not once that
// reward was taken today; a check of an earlier day is asked for again.
TEST_F(FeatureMenu, TheGardenRankingIsMarkedWhileAPlaceWaitsForTodaysReward) {
  Enter();
  game().Get<Scene>().LoadScene("sh_home_garden");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_home_garden");
  const TimeStamp now = game().Now();
  const TimeStamp yesterday = Time::AddTime(now, {.days = -1});
  const struct {
    const char* what;
    std::optional<TimeStamp> taken;
    std::optional<int> place;
    bool marked;
  } cases[] = {
      {"a place, never taken", std::nullopt, 3, true},
      {"no place", std::nullopt, std::nullopt, false},
      {"a place, taken yesterday", yesterday, 3, true},
      {"a place, taken today", now, 3, false},
  };
  for (const auto& c : cases) {
    OnBoth([&c](core::Core& side) {
      side.Get<core::Me>().GetPlayer()->garden->tbGardenInfo.tbGetSweatRewardTime = c.taken;
    });
    Receive(core::message::CHECK_GARDEN_RANK,
            core::GardenRankCheck{.type = core::GARDEN_RANK_SWEAT, .time = now, .reward_rank = c.place});
    Settle();
    EXPECT_EQ(At(UI_RIGHTMENU, "ImgBtnGardenRank").IsVisible(), c.marked) << c.what;
  }
  OnBoth([](core::Core& side) { side.Get<core::Me>().GetPlayer()->garden->tbGardenInfo.tbGetSweatRewardTime.reset(); });
  const int asked = Count(Sent("check_garden_rank"));
  Receive(core::message::CHECK_GARDEN_RANK,
          core::GardenRankCheck{.type = core::GARDEN_RANK_SWEAT, .time = yesterday, .reward_rank = 3});
  Settle();
  EXPECT_EQ(Count(Sent("check_garden_rank")), asked + 1) << "yesterday's check is asked for again";
}

// A window on the right sends the menu button away, and the menu opened meanwhile has it away at once.
TEST_F(FeatureMenu, TheMenuOpensWithItsButtonAwayWhileAWindowStandsOnTheRight) {
  Enter();
  EXPECT_DOUBLE_EQ(At(UI_RIGHTMENU, "ImgRightMenuBg").GetPosition().x, 1);
  Open(UI_RIGHTMENU, {.nStatus = RIGHTMENU_STATUS_MENUBTN_HIDE});
  EXPECT_DOUBLE_EQ(At(UI_RIGHTMENU, "ImgRightMenuBg").GetPosition().x, 1.5);
  ui().ReopenRightMenu(RIGHTMENU_STATUS_MENUBTN_SHOW);
  Settle();
  EXPECT_DOUBLE_EQ(At(UI_RIGHTMENU, "ImgRightMenuBg").GetPosition().x, 1);
  ui().ReopenRightMenu(RIGHTMENU_STATUS_MENUBTN_HIDE);
  Settle();
  EXPECT_DOUBLE_EQ(At(UI_RIGHTMENU, "ImgRightMenuBg").GetPosition().x, 1.5);
}

// At the wardrobe's guide step the guide's tip goes away with the menu button and comes back with it; the list and the
// guide frame stay off the right edge.
TEST_F(FeatureMenu, AtTheWardrobeStepTheGuidesTipGoesAndComesWithTheMenuButton) {
  Enter();
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(4); });
  Reopen();
  ASSERT_TRUE(At(UI_RIGHTMENU, "WndAvatarGuide").IsVisible());
  const auto place = [this](std::string_view control) {
    const host::Point at = At(UI_RIGHTMENU, control).GetPosition();
    return std::pair(at.x, at.y);
  };
  ui().ReopenRightMenu(RIGHTMENU_STATUS_MENUBTN_HIDE);
  Settle();
  EXPECT_EQ(place("ImgRightMenuBg"), std::pair(1.5, 0.0));
  EXPECT_EQ(place("WndAvatarGuide"), std::pair(1.508203, 0.065104));
  EXPECT_EQ(place("WndBackground"), std::pair(2.0, 0.0));
  EXPECT_EQ(place("WndGuideFrame"), std::pair(2.0, 0.0));
  ui().ReopenRightMenu(RIGHTMENU_STATUS_MENUBTN_SHOW);
  Settle();
  EXPECT_EQ(place("ImgRightMenuBg"), std::pair(1.0, 0.0));
  EXPECT_EQ(place("WndAvatarGuide"), std::pair(0.908203, 0.065104));
}

// A window that comes on the right by itself, a star's notice, puts the slid-out list away at once with the menu
// button, and the list stays away when the notice has gone and the button is back.
TEST_F(FeatureMenu, ANoticeOnTheRightPutsTheSlidOutListAway) {
  Enter();
  Tap("BtnRightMenu");
  ASSERT_EQ(At(UI_RIGHTMENU, "WndBackground").GetPosition().x, 1);
  ASSERT_TRUE(game().Get<Star>().UnlockStar(78));
  host.Wait(0.1);
  ASSERT_TRUE(IsOpen(UI_STARNOTIFY));
  EXPECT_EQ(At(UI_RIGHTMENU, "WndBackground").GetPosition().x, 2);
  Wait({.seconds = 5});
  ASSERT_FALSE(IsOpen(UI_STARNOTIFY));
  EXPECT_EQ(At(UI_RIGHTMENU, "WndBackground").GetPosition().x, 2);
  EXPECT_DOUBLE_EQ(At(UI_RIGHTMENU, "ImgRightMenuBg").GetPosition().x, 1);
}

// An achievement reward to take, known from the second scene on, marks the menu button and the achievements' slot,
// wherever the packing put it.
TEST_F(FeatureMenu, ARewardToTakeMarksTheMenuButtonAndItsFeaturesSlot) {
  Enter();
  const auto marked = [this] {
    std::vector<std::string> shown;
    for (const std::string_view mark : {"ImgMenuNotify", "ImgMenuGuide"})
      if (At(UI_RIGHTMENU, mark).IsVisible()) shown.emplace_back(mark);
    for (int slot = 1; slot <= 6; ++slot) {
      if (At(UI_RIGHTMENU, Text("ImgHNotify", slot)).IsVisible()) shown.push_back(Text("ImgHNotify", slot));
      if (slot <= 5 && At(UI_RIGHTMENU, Text("ImgVNotify", slot)).IsVisible())
        shown.push_back(Text("ImgVNotify", slot));
    }
    return shown;
  };
  EXPECT_THAT(marked(), testing::IsEmpty());
  game().Get<Scene>().LoadScene("sh_shop");
  Wait({.seconds = 4});
  EXPECT_THAT(marked(), testing::ElementsAre("ImgMenuNotify", "ImgVNotify2"));
  // Without the relations, the achievements stand first in the column.
  Receive(core::message::CHECK_AUDITOR, Value(true));
  Reopen();
  EXPECT_THAT(marked(), testing::ElementsAre("ImgMenuNotify", "ImgVNotify1"));
  // The feature marks from the step that shows it.
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(4); });
  Reopen();
  EXPECT_THAT(marked(), testing::ElementsAre("ImgMenuNotify", "ImgVNotify1"));
}

// While an interview is to be booked on the academy's screens the menu button and the academy's slot carry the guide's
// mark, and no other slot does.
TEST_F(FeatureMenu, AnInterviewToBookGuidesToTheAcademysSlot) {
  constexpr int INTERVIEW_TASK = 9840;
  files.AppendTo("/common/task/tasklist_f.csv", Text(INTERVIEW_TASK, ",3,sample/guided.json,\n"));
  const auto append = [this](std::string_view path, const Value& entry) {
    Value list = files.GetSetting(path) ? Json(*files.GetSetting(path)) : Value(List{});
    list.AsList()->push_back(entry);
    files.Override(path, host.world.services.codecs.WriteJson(list));
  };
  append(
      "/common/task/task_condition.json",
      Json(Text(R"({"id": )", INTERVIEW_TASK, R"(, "tasktype": 1, "condition": {"accept_property": "interview"}})")));
  append(
      Text("/common/task/task_content/", INTERVIEW_TASK % 100 + 1, ".json"),
      Json(Text(R"({"id": )", INTERVIEW_TASK,
                R"(, "content": {"name": "引导", "getmethod": 1, "subtask": [{"type": "interview", "cond": 1}]}})")));
  Enter(PastGuideSave(R"({"base": {"level": 20}})"));
  ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild("903001"));
  Settle();
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetTaskProperty("interview", START_TIME); });
  ASSERT_TRUE(game().Get<Task>().StartTask(INTERVIEW_TASK));
  Settle();
  ASSERT_TRUE(game().Get<TaskGuide>().StartGuide(INTERVIEW_TASK));
  ASSERT_TRUE(game().Get<TaskGuide>().GetGuideInterviewStatus());
  Reopen();
  EXPECT_TRUE(At(UI_RIGHTMENU, "ImgMenuGuide").IsVisible());
  for (int slot = 1; slot <= 5; ++slot)
    EXPECT_EQ(At(UI_RIGHTMENU, Text("ImgVGuide", slot)).IsVisible(), slot == 5) << slot;
}

}  // namespace
}  // namespace perlan::client
