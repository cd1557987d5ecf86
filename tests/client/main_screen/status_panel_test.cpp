#include "client/bee/bee.h"
#include "client/bestie/bestie.h"
#include "client/job/job.h"
#include "client/job/windows.h"
#include "client/main_screen/windows.h"
#include "client/scene/scene.h"
#include "common/time.h"
#include "core/bee/constants.h"
#include "core/bestie/constants.h"
#include "core/bestie/protocol.h"
#include "core/home/settings.h"
#include "core/job/record.h"
#include "core/me/me.h"
#include "core/party/record.h"
#include "support/client/job_journey.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

using StatusPanelJourney = JobJourney;

TEST_F(StatusPanelJourney, AJobInItsStudioShowsItsNameAndProgress) {
  Enter();
  Book("夏日汽水广告");
  Tap("pop/0");  // the script on the desk
  Tap("BtnClose");
  const core::JobRecord* job = core().Get<core::Me>().GetCurrentJob();
  ASSERT_TRUE(job && job->tbScript);
  game().Get<Scene>().LoadScene(game().Get<Job>().GetJobDesc(job->nJobId)->scene);
  Wait({.seconds = 5});
  ASSERT_TRUE(IsOpen(UI_LEFTBAR));
  EXPECT_EQ(TextOf(UI_LEFTBAR, "TxtJobDesc"), "夏日汽水广告");
  EXPECT_TRUE(At(UI_LEFTBAR, "ImgJobBg").IsVisible());
  EXPECT_FALSE(At(UI_LEFTBAR, "ImgSceneBg").IsVisible());
  EXPECT_EQ(TextOf(UI_LEFTBAR, "PrgJobProgress"), "0") << "read, not yet rehearsed";
  EXPECT_FALSE(At(UI_LEFTBAR, "ImgGuideJob").IsVisible());
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class StatusPanelScenes : public SceneJourney {
 protected:
  std::string Panel(std::string_view control) const { return TextOf(UI_LEFTBAR, control); }
};

// While a home is decorated the panel shows its level by the thresholds of its file, and a level reached says so.
TEST_F(StatusPanelScenes, DecoratingShowsTheLevelAndALevelReachedSaysSo) {
  Enter(PastGuideSave(R"({"home": []})"));
  GoTo("sh_home");
  Tap("npc/4301");
  Tap("现金购买");
  Wait({.seconds = 1});
  Tap("pop/100");
  Wait({.seconds = 1});
  EXPECT_TRUE(At(UI_LEFTBAR, "ImgDecorateBg").IsVisible());
  EXPECT_FALSE(At(UI_LEFTBAR, "ImgSceneBg").IsVisible());
  EXPECT_EQ(Panel("TxtDecorateDesc"), "公寓(朴素)");
  EXPECT_EQ(Panel("PrgDecorateProgress"), "0");
  // The plain sofa brings 20 of the 100 that the next level needs, once picked up.
  Tap("pop/101");
  Tap("list/1");
  Tap("确认");
  Tap("确定");
  Tap("drops");
  Wait({.seconds = 1});
  EXPECT_EQ(Panel("PrgDecorateProgress"), "0.2");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  // The grand one 80 more: 100 reaches 温馨, whose bar starts again.
  Tap("pop/101");
  Tap("list/2");
  Tap("确认");
  Tap("确定");
  Tap("drops");
  Wait({.seconds = 1});
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "装修升级");
  EXPECT_EQ(CloseBox(), "您公寓装修度提升至温馨");
  EXPECT_EQ(Panel("TxtDecorateDesc"), "公寓(温馨)");
  EXPECT_EQ(Panel("PrgDecorateProgress"), "0");
  // At the last threshold, 600 for 华丽, the bar is full and stays so.
  const int home = *game().Get<Scene>().GetDecorate();
  OnBoth([home](core::Core& side) { side.Get<core::Me>().AddDecorate(home, 500); });
  Wait({.seconds = 1});
  EXPECT_EQ(CloseBox(), "您公寓装修度提升至华丽");
  EXPECT_EQ(Panel("TxtDecorateDesc"), "公寓(华丽)");
  EXPECT_EQ(Panel("PrgDecorateProgress"), "1");
  // Done decorating, the scene's own name comes back.
  Tap("pop/100");
  Wait({.seconds = 1});
  EXPECT_TRUE(At(UI_LEFTBAR, "ImgSceneBg").IsVisible());
  EXPECT_EQ(Panel("TxtSceneDesc"), "公寓");
}

// Some scenes add to their name what belongs to them: the party coins held in a party club's home, the bestie coins in
// the bestie home; the garden shows its level in place of the name.
TEST_F(StatusPanelScenes, TheSceneNameCarriesWhatBelongsToTheScene) {
  Enter();
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().AddItem(core::BEE_COIN_ITEM_ID, 7);
    side.Get<core::Me>().AddItem(core::BESTIE_COIN_ITEM, 3);
  });
  const std::pair<const char*, const char*> cases[] = {
      {"party_villa", "派对别墅（拥有7个派对币）"},
      {"close_friend_home", "闺蜜小家（拥有3个闺蜜币）"},
      {"close_friend", "闺蜜庄园"},  // no tree yet, so no level
  };
  for (const auto& [scene, text] : cases) {
    // As a decoration left them: the side unit was to show both coins.
    game().Get<Bee>().SetShowBeeCoin(true);
    game().Get<Bestie>().SetShowBestieCoin(true);
    GoTo(scene);
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), scene);
    EXPECT_EQ(Panel("TxtSceneDesc"), text) << scene;
    EXPECT_TRUE(At(UI_LEFTBAR, "TxtSceneDesc").IsVisible()) << scene;
    EXPECT_FALSE(At(UI_LEFTBAR, "BtnPlane").IsVisible()) << scene << " has no plane";
    EXPECT_FALSE(At(UI_LEFTBAR, "TxtGardenDesc").IsVisible()) << scene;
    EXPECT_FALSE(At(UI_LEFTUNIT, "ImgBeeCoinBg").IsVisible()) << scene << ": the panel's text holds the coins";
  }

  // 130 garden points: the first level's 100 and 30 of the second's 200.
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddGardenExp(130); });
  GoTo("sh_home_garden");
  EXPECT_FALSE(At(UI_LEFTBAR, "TxtSceneDesc").IsVisible());
  EXPECT_TRUE(At(UI_LEFTBAR, "TxtGardenDesc").IsVisible() && At(UI_LEFTBAR, "PrgGardenProgress").IsVisible());
  EXPECT_EQ(Panel("TxtGardenDesc"), "花园（LV 2）");
  EXPECT_EQ(Panel("TxtGardenLevel"), "30/200");
  EXPECT_EQ(Panel("PrgGardenProgress"), "0.15");
  // The level follows the points while the panel is open.
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddGardenExp(50); });
  Wait({.seconds = 1});
  EXPECT_EQ(Panel("TxtGardenLevel"), "80/200");
}

// Decorating the bestie home moves its coins from the panel's text to the side unit, and back when it ends.
TEST_F(StatusPanelScenes, DecoratingTheBestieHomeShowsItsCoinsInTheSideUnit) {
  Enter();
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddItem(core::BESTIE_COIN_ITEM, 3); });
  Receive(core::message::QUERY_BESTIE_INFO,
          {.bestie_info = core::BestieRecord{.index = Value(1),
                                             .first = ACCOUNT,
                                             .second = "002002",
                                             .home = core::HomeInfo{.nHomeId = core::BESTIE_HOME_ID},
                                             .player_info = core::BestiePartner{.account = "002002", .name = "小月"}},
           .time = server.Now()});
  GoTo("close_friend_home");
  ASSERT_EQ(Panel("TxtSceneDesc"), "闺蜜小家（拥有3个闺蜜币）");
  Tap("pop/100");
  Wait({.seconds = 1});
  ASSERT_TRUE(At(UI_LEFTBAR, "ImgDecorateBg").IsVisible());
  EXPECT_TRUE(At(UI_LEFTUNIT, "ImgBeeCoinBg").IsVisible());
  EXPECT_EQ(TextOf(UI_LEFTUNIT, "ImgBeeCoin"), "image/ui/close_friend/closefriend_coin");
  EXPECT_EQ(TextOf(UI_LEFTUNIT, "TxtBeeCoin"), "3");
  Tap("pop/100");
  Wait({.seconds = 1});
  EXPECT_TRUE(At(UI_LEFTBAR, "ImgSceneBg").IsVisible());
  EXPECT_EQ(Panel("TxtSceneDesc"), "闺蜜小家（拥有3个闺蜜币）");
  EXPECT_FALSE(At(UI_LEFTUNIT, "ImgBeeCoinBg").IsVisible());
}

// The side unit comes with the panel from the level at which the dress contest opens.
TEST_F(StatusPanelScenes, TheSideUnitComesFromTheContestsLevel) {
  for (const int level : {11, 12}) {
    Enter(PastGuideSave(Text(R"({"base": {"level": )", level, R"(, "reward_lv": )", level, "}}")));
    ASSERT_EQ(base().nLevel, level);
    GoTo("sh_home");  // the first loading screen's windows are closed on entering
    EXPECT_EQ(IsOpen(UI_LEFTUNIT), level >= 12) << level;
    Logout();
  }
}

// The private plane's guide covers the screen in Wangfujing from fame rank 9 on, and once its cover is touched it
// flies there and never shows again.
TEST_F(StatusPanelScenes, ThePlanesGuideShowsOnceInWangfujingFromRankNine) {
  // 12,000 fame in all is rank 9.
  Enter(PastGuideSave(R"({"base": {"fame": 11999}})"));
  ASSERT_EQ(base().nRank, 8);
  GoTo("bj_wangfujing");
  EXPECT_FALSE(At(UI_LEFTBAR, "PlaneGuide").IsVisible());
  Logout();
  Login(PastGuideSave(R"({"base": {"fame": 12000}})"));
  Arrive();
  GoTo("bj_wangfujing");
  ASSERT_TRUE(At(UI_LEFTBAR, "PlaneGuide").IsVisible()) << Screen();
  EXPECT_TRUE(At(UI_LEFTBAR, "BtnPlane").IsVisible());
  Tap("UI_LEFTBAR.BtnCover");
  Arrive();
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "airplane_home");
  EXPECT_TRUE(ui().CheckGuideRecord("airplane_home"));
  GoTo("bj_wangfujing");
  EXPECT_FALSE(At(UI_LEFTBAR, "PlaneGuide").IsVisible());
  // The plane's button, 200 of the 1136 design pixels wide, stands at the left of the name, centred in its half, with
  // its marks on it.
  const Number button = 200.0 / 1136;
  for (const char* part : {"BtnPlane", "ImgFlacker", "BtnCover"}) {
    EXPECT_DOUBLE_EQ(At(UI_LEFTBAR, part).GetPosition().x, button / 2) << part;
    EXPECT_DOUBLE_EQ(At(UI_LEFTBAR, part).GetPosition().y, 0.5) << part;
  }
  EXPECT_DOUBLE_EQ(At(UI_LEFTBAR, "TxtSceneDesc").GetPosition().x, button + 0.03);
  // The plane's button flies there too.
  Tap("BtnPlane");
  Arrive();
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "airplane_home");
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class StatusPanelParty : public Journey {};

// At the guide's party step a party of one or two stars brings the party hint, which goes after five seconds.
TEST_F(StatusPanelParty, TheGuidesPartyStepsHintAtTheFirstStars) {
  struct Case {
    int guide;
    int star;
    bool hint;
  };
  for (const Case& c :
       {Case{13, 1, true}, Case{13, 2, true}, Case{15, 1, false}, Case{13, 0, false}, Case{13, 3, false}}) {
    Login(PastGuideSave(Text(
        R"({"scene": "sh_waldorf", "guide": {"status": 15}, "party": {"current": {"id": 1, "star": )", c.star, "}}}")));
    ASSERT_TRUE(At(UI_LEFTBAR, "ImgPartyBg").IsVisible()) << c.star;
    OnBoth([&](core::Core& side) { side.Get<core::Me>().SetGuideInfo(c.guide); });
    Wait({.seconds = 1});
    EXPECT_EQ(At(UI_LEFTBAR, "ImgGuideParty").IsVisible(), c.hint) << c.guide << " " << c.star;
    Wait({.seconds = 5});
    EXPECT_FALSE(At(UI_LEFTBAR, "ImgGuideParty").IsVisible()) << c.guide << " " << c.star;
    Logout();
  }
}

// In the date's own scene the panel names the star and fills with her stars toward the last star reward's of the
// stage of her favour level, counted from the first level: twenty stars here at the first level, eighteen above.
TEST_F(StatusPanelParty, TheDateFillsTowardTheLastStarRewardOfItsFavourLevel) {
  std::string stages = *files.GetSetting("/common/date/lu_xinghe/stage.json");
  constexpr std::string_view EIGHTEEN = R"("req_star": 18)";
  const size_t first = stages.find(EIGHTEEN);
  ASSERT_NE(first, std::string::npos);
  stages.replace(first, EIGHTEEN.size(), R"("req_star": 20)");
  files.Override("/common/date/lu_xinghe/stage.json", stages);
  const struct {
    int favour, star;
    const char* progress;
  } cases[] = {{1, 10, "0.5"}, {1, 0, "0"}, {1, 18, "0.9"}, {2, 9, "0.5"}, {7, 9, "0.5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "favour " << c.favour << ", " << c.star << " stars");
    Login(PastGuideSave(Text(R"({"scene": "bj_restaurant", "date": {"current": {"spot": 1, "id": 2, "favor_lv": )",
                             c.favour, R"(, "star": )", c.star, R"(, "time": {"week": 2922, "msec": 266000000}}}})")));
    Wait({.seconds = 4});
    ASSERT_TRUE(At(UI_LEFTBAR, "ImgDateBg").IsVisible()) << Screen();
    EXPECT_EQ(TextOf(UI_LEFTBAR, "TxtDateDesc"), "与陆星河的约会");
    EXPECT_EQ(TextOf(UI_LEFTBAR, "PrgDateProgress"), c.progress);
    Logout();
  }
}

// A party held elsewhere leaves the panel on the scene's name; in its own scene the panel shows the party.
TEST_F(StatusPanelParty, APartyShowsOnlyInItsOwnScene) {
  Login(PastGuideSave(R"({"scene": "sh_home", "party": {"current": {"id": 1, "star": 1}}})"));
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_home");
  EXPECT_FALSE(At(UI_LEFTBAR, "ImgPartyBg").IsVisible());
  EXPECT_TRUE(At(UI_LEFTBAR, "ImgSceneBg").IsVisible());
  EXPECT_EQ(TextOf(UI_LEFTBAR, "TxtSceneDesc"), "公寓");
  game().Get<Scene>().LoadScene("sh_waldorf");
  Wait({.seconds = 4});
  EXPECT_TRUE(At(UI_LEFTBAR, "ImgPartyBg").IsVisible());
  EXPECT_FALSE(At(UI_LEFTBAR, "ImgSceneBg").IsVisible());
}

// Coming into the party's scene the panel names the party at once, fills with its stars, and its background spans a
// long name.
TEST_F(StatusPanelParty, ThePartysNameAndStarsShowOnArrivalAndItsBackgroundSpansTheName) {
  constexpr std::string_view NAME = "欢迎派对";
  constexpr std::string_view LONG_NAME = "欢迎来到华尔道夫参加这场盛大又热闹的欢迎派对";
  std::string descs = *files.GetSetting("/client/party/partydesc.csv");
  descs.replace(descs.find(NAME), NAME.size(), LONG_NAME);
  files.Override("/client/party/partydesc.csv", descs);
  Login(PastGuideSave(R"({"scene": "sh_home", "party": {"current": {"id": 1, "star": 2}}})"));
  Wait({.seconds = 4});
  OnBoth([](core::Core& side) { side.Get<core::Me>().GetPlayer()->party->tbCurrentParty->nMaxStar = 4; });
  game().Get<Scene>().LoadScene("sh_waldorf");
  Wait({.seconds = 4});
  ASSERT_TRUE(At(UI_LEFTBAR, "ImgPartyBg").IsVisible());
  EXPECT_EQ(TextOf(UI_LEFTBAR, "TxtPartyDesc"), LONG_NAME);
  EXPECT_EQ(TextOf(UI_LEFTBAR, "PrgPartyProgress"), "0.5");
  EXPECT_GT(At(UI_LEFTBAR, "ImgPartyBg").GetSize().width, 0.148984 + 0.06 + 1e-6);
}

// A party that starts in its own scene takes the panel from the scene's name, and gives it back when it ends, with
// one background showing at a time.
TEST_F(StatusPanelParty, APartyStartingAndEndingInItsSceneSwapsThePanelsBackground) {
  Login(PastGuideSave(R"({"scene": "sh_waldorf"})"));
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_waldorf");
  const auto shown = [this] {
    std::vector<std::string> backgrounds;
    for (const char* part :
         {"ImgNpcBg", "ImgJobBg", "ImgPartyBg", "ImgCityBg", "ImgSceneBg", "ImgDateBg", "ImgDecorateBg"})
      if (At(UI_LEFTBAR, part).IsVisible()) backgrounds.emplace_back(part);
    return backgrounds;
  };
  EXPECT_EQ(shown(), std::vector<std::string>{"ImgSceneBg"});
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().GetPlayer()->party->tbCurrentParty = core::PartyRecord{.nPartyId = 1};
  });
  Wait({.seconds = 1});
  EXPECT_EQ(shown(), std::vector<std::string>{"ImgPartyBg"});
  OnBoth([](core::Core& side) { side.Get<core::Me>().GetPlayer()->party->tbCurrentParty.reset(); });
  Wait({.seconds = 1});
  EXPECT_EQ(shown(), std::vector<std::string>{"ImgSceneBg"});
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// A soda advert under way in its studio, given three hours here so that the hours show.
class StatusPanelJob : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    std::string stage = *files.GetSetting("/common/job/summer_ad/stage.json");
    stage.replace(stage.find("3600"), 4, "10800");
    files.Override("/common/job/summer_ad/stage.json", stage);
  }

  // The first film's task, still open, holds the guide at its job step.
  void Shoot(int star, TimeStamp started, int id = 3) {
    const Record job{{"id", id}, {"star", star}, {"time", Encode(started)}};
    Login(Patched(PastGuideSave(R"({"scene": "studio_secret",
                                    "task": {"list": [{"id": 1, "active": true, "sub": [{"id": 1}]}]}})"),
                  Record{{"job", Record{{"current", job}}}}));
    Wait({.seconds = 5});
    ASSERT_TRUE(At(UI_LEFTBAR, "ImgJobBg").IsVisible()) << Screen();
  }

  std::string Left() const { return TextOf(UI_LEFTBAR, "TxtJobRemainingTime"); }
};

// The time left is in whole hours and minutes, each part only when above 0; under a minute it is about to end, and
// once over the text stays as it was.
TEST_F(StatusPanelJob, TheTimeLeftShowsItsHoursAndMinutes) {
  // 2 hours and 30 minutes and a little are left at the login.
  Shoot(2, Time::AddTime(START_TIME, {.seconds = -1770}));
  EXPECT_EQ(Left(), "2小时30分钟");
  Wait({.minutes = 30});
  EXPECT_EQ(Left(), "2小时");
  Wait({.hours = 1});
  EXPECT_EQ(Left(), "1小时");
  Wait({.minutes = 59});
  EXPECT_EQ(Left(), "1分钟");
  Wait({.seconds = 30});
  EXPECT_EQ(Left(), "即将结束");
  Wait({.minutes = 1});
  ASSERT_FALSE(game().Get<Job>().GetLeftTime());
  EXPECT_EQ(Left(), "即将结束");
  Logout();
  // The first job, with no time limit, shows none.
  Shoot(2, Time::AddTime(game().Now(), {.seconds = -100}), 1);
  EXPECT_EQ(Left(), "");
}

// A job starting in its studio takes the panel from the scene's background, and gives it back when it ends.
TEST_F(StatusPanelJob, AJobStartingAndEndingInItsStudioSwapsThePanelsBackground) {
  Login(PastGuideSave(R"({"scene": "studio_secret"})"));
  Wait({.seconds = 5});
  const auto shown = [this] {
    std::vector<std::string> backgrounds;
    for (const char* part :
         {"ImgNpcBg", "ImgJobBg", "ImgPartyBg", "ImgCityBg", "ImgSceneBg", "ImgDateBg", "ImgDecorateBg"})
      if (At(UI_LEFTBAR, part).IsVisible()) backgrounds.emplace_back(part);
    return backgrounds;
  };
  const std::vector<std::string> scene = shown();
  ASSERT_EQ(scene.size(), 1u) << Screen();
  EXPECT_NE(scene.front(), "ImgJobBg") << "no job yet";
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().GetPlayer()->job->tbCurrentJob =
        core::JobRecord{.nJobId = 3, .nStar = 1, .tbStartTime = START_TIME};
  });
  Wait({.seconds = 1});
  EXPECT_EQ(shown(), std::vector<std::string>{"ImgJobBg"});
  OnBoth([](core::Core& side) { side.Get<core::Me>().GetPlayer()->job->tbCurrentJob.reset(); });
  Wait({.seconds = 1});
  EXPECT_EQ(shown(), scene);
}

// At the guide's job step a star gained, up to the fourth, brings the job hint for five seconds.
TEST_F(StatusPanelJob, TheGuidesJobStepHintsUpToTheFourthStar) {
  struct Case {
    int entered;
    int now;
    bool hint;
  };
  for (const Case& c : {Case{3, 4, true}, Case{4, 5, false}, Case{2, 2, false}, Case{0, 1, true}}) {
    Shoot(c.entered, START_TIME);
    OnBoth([&](core::Core& side) {
      side.Get<core::Me>().SetGuideInfo(32);
      side.Get<core::Me>().GetPlayer()->job->tbCurrentJob->nStar = c.now;
    });
    Wait({.seconds = 1});
    EXPECT_EQ(At(UI_LEFTBAR, "ImgGuideJob").IsVisible(), c.hint) << c.entered << " to " << c.now;
    Wait({.seconds = 5});
    EXPECT_FALSE(At(UI_LEFTBAR, "ImgGuideJob").IsVisible());
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
