#include "client/achievement/windows.h"
#include "client/garden/garden.h"
#include "client/guide/windows.h"
#include "client/guild/guild.h"
#include "client/lottery/windows.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/task/windows.h"
#include "common/time.h"
#include "core/draw/draw.h"
#include "core/garden/social_protocol.h"
#include "core/guild/guild.h"
#include "core/guild/interview_protocol.h"
#include "core/player/protocol.h"
#include "core/relation/constants.h"
#include "core/scene_effect/protocol.h"
#include "core/task/record.h"
#include "support/client/probe.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

using Kind = standin::Scenes::Kind;

class Places : public SceneJourney {
 protected:
  // The names of what lies on the scene's layers, of one kind.
  std::multiset<std::string> Things(Kind kind) const {
    std::multiset<std::string> found;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.kind == kind) found.insert(thing.content);
    }
    return found;
  }

  int Played(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(host.sound.effects, std::string(sound)));
  }

  // Whether every effect of that name that was played has been stopped.
  bool AllStopped(std::string_view sound) const {
    for (int id = 1; id <= Count(host.sound.effects); ++id) {
      if (host.sound.effects[id - 1] == sound && !Contains(host.sound.stopped, id)) return false;
    }
    return true;
  }
};

TEST_F(Places, PassingCarsComeAndGoAndStopWithTheVisit) {
  Enter();
  GoTo("sh_nanjing_road");
  EXPECT_EQ(Played("audio/sound/sound_outdoors_env"), 1);
  EXPECT_FALSE(AllStopped("audio/sound/sound_outdoors_env"));
  Wait({.seconds = 40});
  EXPECT_EQ(Things(Kind::Object).count("image/scene/anim/pudong_taxi"), 1);
  EXPECT_GE(Played("audio/sound/sound_outdoors_car_env"), 1);
  Wait({.seconds = 90});
  // A pass removes the taxi of the last one.
  EXPECT_EQ(Things(Kind::Object).count("image/scene/anim/pudong_taxi"), 1);

  GoTo("hk_central");
  EXPECT_TRUE(AllStopped("audio/sound/sound_outdoors_env"));
  EXPECT_TRUE(AllStopped("audio/sound/sound_outdoors_car_env"));
  Wait({.seconds = 60});
  EXPECT_EQ(Things(Kind::Object).count("image/scene/anim/pudong_taxi"), 0);
  EXPECT_EQ(Things(Kind::Object).count("image/scene/anim/hk_bus"), 1);
  EXPECT_EQ(Things(Kind::Object).count("image/scene/anim/hk_taxi"), 2);
}

// A generator whose every draw is the same number.
class SameDraw final : public host::Random {
 public:
  explicit SameDraw(std::uint32_t draw) : draw_(draw) {}
  Seed MakeSeed() override { return 0; }
  std::uint32_t Rand(Seed& /*seed*/) const override { return draw_; }

 private:
  std::uint32_t draw_;
};

// Each passing object comes round again after its move and a wait drawn between its place's two bounds, both
// included: the least draw waits the lower bound, the draw that spans the range the upper one, and one more the
// lower bound again.
TEST_F(Places, EachPassingObjectComesRoundAfterItsMoveAndItsDrawnWait) {
  struct Row {
    std::string place, image;
    int layer;
    Number duration;
    std::uint32_t low, high;
  };
  const Row rows[] = {
      {"sh_nanjing_road", "image/scene/anim/pudong_taxi", 3, 2.5, 10, 30},
      {"bj_wangfujing", "image/scene/anim/bj_wangfujing_car", 2, 4, 10, 30},
      {"los_angeles", "image/scene/anim/los_taxi", 4, 3, 10, 30},
      {"hk_central", "image/scene/anim/hk_bus", 2, 7, 5, 20},
      {"hk_central", "image/scene/anim/hk_taxi", 4, 2, 5, 20},
      {"hk_kowloon", "image/scene/anim/hk_taxi", 3, 2.5, 15, 40},
      {"harry_potter", "image/scene/harry_potter_sun/huoche", 4, 40, 20, 40},
  };
  // The object of that picture on that layer, or 0.
  const auto object = [this](const Row& row) {
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.kind == Kind::Object && thing.content == row.image && thing.spot.layer == row.layer) return id;
    }
    return host::SceneId{};
  };
  // The seconds until the object is put on again.
  const auto untilNextPass = [&](const Row& row) {
    const host::SceneId before = object(row);
    Number waited = 0;
    while (object(row) == before && waited < 200) {
      host.Wait(0.05);
      waited += 0.05;
    }
    return waited;
  };
  Enter();
  const RandomBase kept = game().random;
  for (const Row& row : rows) {
    const std::uint32_t span = row.high - row.low;
    for (const auto& [draw, wait] : {std::pair{0u, row.low}, {span, row.high}, {span + 1, row.low}}) {
      SCOPED_TRACE(Text(row.place, " ", row.image, " draw ", draw));
      const SameDraw draws(draw);
      game().random = RandomBase(draws, 0);
      GoTo(row.place);
      untilNextPass(row);
      EXPECT_NEAR(untilNextPass(row), wait + row.duration, 0.11);
      GoTo("sh_new_world");
      game().random = kept;
    }
  }
}

// Once every row of a place has passed, each of its objects rests where its pass ends, on its layer, turned and scaled
// as its row says; by day at the station.
TEST_F(Places, EachPassingObjectEndsItsPassWhereItsRowSays) {
  using Pass =
      std::tuple<std::string, int, Number, Number, bool, Number>;  // image, layer, end x, end y, mirrored, scale
  const std::vector<std::pair<std::string, std::multiset<Pass>>> places{
      {"bj_wangfujing", {{"image/scene/anim/bj_wangfujing_car", 2, 1, 0.291667, false, 1.2}}},
      {"hk_central",
       {{"image/scene/anim/hk_bus", 2, -0.3, 0.18, false, 4},
        {"image/scene/anim/hk_taxi", 3, 1.5, -0.1, false, 3},
        {"image/scene/anim/hk_taxi", 4, -0.5, -0.7, true, 6}}},
      {"hk_kowloon",
       {{"image/scene/anim/hk_taxi", 3, 1.5, -0.1, false, 3}, {"image/scene/anim/hk_taxi", 4, -0.5, -0.7, true, 6}}},
      {"los_angeles", {{"image/scene/anim/los_taxi", 4, -0.5, -0.1, false, 3}}},
      {"sh_nanjing_road", {{"image/scene/anim/pudong_taxi", 3, -0.3, -0.07, true, 3.2}}},
      {"harry_potter",
       {{"image/scene/harry_potter_sun/yun", 1, 1.2, 0.86, false, 1},
        {"image/scene/harry_potter_sun/huoche", 4, 0.8, 0.615, false, 1}}},
  };
  Enter();
  for (const auto& [place, passes] : places) {
    SCOPED_TRACE(place);
    GoTo(place);
    Wait({.seconds = 81});  // the longest wait and move of a first pass
    std::multiset<Pass> found;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.kind != Kind::Object || !thing.content.starts_with("image/scene/")) continue;
      found.emplace(thing.content, thing.spot.layer, thing.spot.x, thing.spot.y, thing.pose.flip, thing.pose.scale);
    }
    EXPECT_EQ(found, passes);
  }
}

// Each flash goes off at one of its group's places, and the press conference's audience and flashes come only while
// it is on.
TEST_F(Places, EachFlashGoesOffAtAPlaceOfItsGroup) {
  using Light = std::tuple<int, Number, Number>;
  const std::set<Light> carpet{{3, 0.196934, 0.695313}, {3, 0.225708, 0.645182}, {3, 0.259198, 0.564453},
                               {3, 0.259198, 0.697917}, {3, 0.304481, 0.807292}, {3, 0.342217, 0.802734},
                               {3, 0.366745, 0.865234}, {3, 0.391274, 0.744792}, {3, 0.432547, 0.808594},
                               {3, 0.470755, 0.771484}, {3, 0.512264, 0.766276}, {3, 0.557075, 0.596354},
                               {3, 0.662972, 0.638672}, {3, 0.724528, 0.660156}, {3, 0.772642, 0.808594},
                               {3, 0.875943, 0.558594}, {3, 0.911321, 0.72526},  {5, 0.456329, 0.10026},
                               {5, 0.301477, 0.22526},  {5, 0.212025, 0.311198}, {5, 0.064557, 0.138021}};
  const std::set<Light> conference{{3, 0.054885, 0.319661}, {3, 0.131753, 0.208984}, {3, 0.218103, 0.287109},
                                   {3, 0.357615, 0.177734}, {3, 0.435776, 0.067057}, {3, 0.522126, 0.138672}};
  const auto lights = [this] {
    std::vector<Light> found;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.kind == Kind::Image && thing.content == "image/ui/common/ani_flash_light")
        found.emplace_back(thing.spot.layer, thing.spot.x, thing.spot.y);
    }
    return found;
  };
  Enter(PastGuideSave(R"({"task": {"property": {"conference_state": {"week": 2922, "msec": 0}}}})"));
  for (int visit = 0; visit < 3; ++visit) {
    GoTo("cannes_awards");
    Wait({.seconds = 7.0 * visit});
    ASSERT_EQ(lights().size(), 5u);
    for (const Light& light : lights()) EXPECT_TRUE(carpet.contains(light));
    GoTo("bj_wudaokou");
    ASSERT_EQ(lights().size(), 2u);
    for (const Light& light : lights()) EXPECT_TRUE(conference.contains(light));
  }
  // The audience sits in two halves on the flashes' layer.
  std::set<std::tuple<std::string, int, Number, Number>> audience;
  for (const auto& [id, thing] : host.scenes.things) {
    if (thing.kind == Kind::Object && thing.content.starts_with("image/scene/anim/bj_wudaokou_audience_"))
      audience.emplace(thing.content, thing.spot.layer, thing.spot.x, thing.spot.y);
  }
  EXPECT_EQ(audience, (std::set<std::tuple<std::string, int, Number, Number>>{
                          {"image/scene/anim/bj_wudaokou_audience_1", 3, 0, 0},
                          {"image/scene/anim/bj_wudaokou_audience_2", 3, 0.6, 0}}));
}

// The cloud sets out from the middle of the sky at once, the train from its platform after its first wait.
TEST_F(Places, TheStationsCloudIsThereAtOnceAndItsTrainComesWithinItsWait) {
  Enter();
  GoTo("harry_potter");
  const auto passing = [this](std::string_view name) {
    return std::ranges::count_if(Things(Kind::Object), [name](const std::string& image) {
      return image.starts_with("image/scene/harry_potter_") && image.ends_with(name);
    });
  };
  EXPECT_EQ(passing("/yun"), 1);
  Wait({.seconds = 40});
  EXPECT_EQ(passing("/huoche"), 1);
}

// 19:00 on the clock of the station, and dark: the cloud and the train pass in their night pictures.
class PlacesByNight : public SceneJourney {
 protected:
  PlacesByNight() : SceneJourney({.now = Time::AddTime(START_TIME, {.hours = 9})}) {}
};

TEST_F(PlacesByNight, TheStationsCloudAndTrainPassInTheDark) {
  Enter();
  GoTo("harry_potter");
  Wait({.seconds = 40});
  std::multiset<std::string> passing;
  for (const auto& [id, thing] : host.scenes.things) {
    if (thing.kind == Kind::Object && thing.content.starts_with("image/scene/harry_potter_"))
      passing.insert(thing.content);
  }
  EXPECT_EQ(passing,
            (std::multiset<std::string>{"image/scene/harry_potter_dark/huoche", "image/scene/harry_potter_dark/yun"}));
}

// Each street of Los Angeles plays the outdoors under its own sounds, and the pet shop its own, until the player
// leaves.
TEST_F(Places, EachPlaceWithAnAmbiencePlaysItWhileThePlayerIsThere) {
  Enter();
  for (const auto& [place, sound] :
       std::vector<std::pair<std::string, std::string>>{{"los_angeles", "audio/sound/sound_outdoors_env"},
                                                        {"hollywood", "audio/sound/sound_outdoors_env"},
                                                        {"hk_pets", "audio/sound/sound_pet_shop_env"}}) {
    SCOPED_TRACE(place);
    const int before = Played(sound);
    GoTo(place);
    EXPECT_EQ(Played(sound), before + 1);
    EXPECT_FALSE(AllStopped(sound));
    GoTo("cannes_awards");
    EXPECT_TRUE(AllStopped(sound));
  }
}

TEST_F(Places, TheRedCarpetFlashesInFiveGroupsAndTheAwardsApplaudTwice) {
  Enter();
  GoTo("cannes_awards");
  EXPECT_EQ(Things(Kind::Image).count("image/ui/common/ani_flash_light"), 5);
  Wait({.seconds = 30});
  EXPECT_EQ(Things(Kind::Image).count("image/ui/common/ani_flash_light"), 5);

  GoTo("los_angeles_awards");
  EXPECT_EQ(Things(Kind::Image).count("image/ui/common/ani_flash_light"), 0);
  Wait({.seconds = 30});
  EXPECT_EQ(Played("audio/sound/sound_applause_env"), 2);
  EXPECT_TRUE(AllStopped("audio/sound/sound_applause_env"));
}

TEST_F(Places, WithoutAFilmJobTheJobDoorsStayLocked) {
  Enter();
  for (const char* street : {"bj_wangfujing", "cannes", "hk_kowloon", "hollywood"}) {
    SCOPED_TRACE(street);
    GoTo(street);
    for (const TriggerRow& row : game().Get<Scene>().GetCurrentSetting()->trigger) {
      if (row.type == SCENE_TYPE_JOB) EXPECT_TRUE(row.lock);
    }
  }
  // And the awards hall is shut until the story opens it.
  const TriggerRow* awards = nullptr;
  for (const TriggerRow& row : game().Get<Scene>().GetCurrentSetting()->trigger) {
    if (row.type == SCENE_TYPE_AWARDS) awards = &row;
  }
  ASSERT_NE(awards, nullptr);
  EXPECT_TRUE(awards->lock);
}

// The door of the venue of the party the player may go to wears the party icon; another party door keeps its own
// picture, and so does every party door when no party is to be had. The awards hall opens with the story's flag.
TEST_F(Places, ThePartyVenuesDoorWearsThePartyIconAndTheAwardsOpenWithTheStory) {
  const auto row = [this](std::string_view type) {
    for (const TriggerRow& each : game().Get<Scene>().GetCurrentSetting()->trigger) {
      if (each.type == type) return each;
    }
    return TriggerRow{};
  };
  const std::string door = "image/scene/trigger/door";
  Enter();
  GoTo("sh_nanjing_road");
  EXPECT_EQ(row(SCENE_TYPE_PARTY).image, door);

  Enter(PastGuideSave(R"({"task": {"property": {"party_1": {"week": 2922, "msec": 0},
                                                 "awards_state": {"week": 2922, "msec": 0}}}})"));
  GoTo("sh_nanjing_road");  // its party door leads to the welcome party's hall
  EXPECT_EQ(row(SCENE_TYPE_PARTY).image, "image/scene/trigger/party_icon");
  EXPECT_FALSE(row(SCENE_TYPE_PARTY).lock);
  GoTo("sh_new_world");
  EXPECT_EQ(row(SCENE_TYPE_PARTY).image, door);
  GoTo("hollywood");
  EXPECT_FALSE(row(SCENE_TYPE_AWARDS).lock);
  EXPECT_TRUE(row(SCENE_TYPE_JOB).lock);
}

TEST_F(Places, TheJobDoorOfTheStreetThatLeadsToTheStudioOpensOnIt) {
  Enter(PastGuideSave(R"({"job": {"current": {"id": 4, "star": 0, "readstar": 0, "seed": 2024,
                                              "time": {"week": 2922, "msec": 266000000}}}})"));
  GoTo("bj_wangfujing");
  EXPECT_TRUE(CanTap("door/studio_laugh")) << Screen();
  GoTo("cannes");
  for (const TriggerRow& row : game().Get<Scene>().GetCurrentSetting()->trigger) {
    if (row.type == SCENE_TYPE_JOB) EXPECT_TRUE(row.lock);
  }
}

// Of two job doors in a street, Wangfujing opens the first on the studio of the job under way, Kowloon the second;
// the other stays shut.
TEST_F(Places, OfTwoJobDoorsEachStreetOpensItsOwn) {
  struct Case {
    std::string street;
    int job;  // whose studio is entered from that street
    std::string studio;
    std::vector<std::string> doors;
  } cases[] = {
      {"bj_wangfujing", 4, "studio_laugh", {"studio_laugh open", " locked"}},
      {"hk_kowloon", 5, "studio_the_empress", {" locked", "studio_the_empress open"}},
  };
  for (const Case& c : cases) {
    files.Override(Text("/client/scene/", c.street, "/trigger.csv"),
                   "scene,layer,x,y,image,halo,type\n"
                   ",3,0.2,0.5,door,door_halo,job\n"
                   ",3,0.6,0.5,door,door_halo,job\n");
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.street);
    Enter(PastGuideSave(Text(R"({"job": {"current": {"id": )", c.job, R"(, "star": 0, "readstar": 0, "seed": 2024,
                                                     "time": {"week": 2922, "msec": 266000000}}}})")));
    GoTo(c.street);
    std::vector<std::string> doors;
    for (const TriggerRow& row : game().Get<Scene>().GetCurrentSetting()->trigger) {
      doors.push_back(Text(row.scene.value_or(""), row.lock ? " locked" : " open"));
    }
    EXPECT_EQ(doors, c.doors);
    Logout();
  }
}

TEST_F(Places, TheInterviewStudioOpensWhileAnInterviewRuns) {
  Enter();
  GoTo("bj_wudaokou");
  const auto studio = [this] {
    for (const TriggerRow& row : game().Get<Scene>().GetCurrentSetting()->trigger) {
      if (row.type == SCENE_TYPE_INTERVIEW) return row;
    }
    return TriggerRow{};
  };
  EXPECT_EQ(studio().scene, "studio_live");
  EXPECT_TRUE(studio().lock);
  EXPECT_FALSE(CanTap("door/studio_live"));
  // Neither audience nor flashes without the press conference.
  EXPECT_EQ(Things(Kind::Image).count("image/ui/common/ani_flash_light"), 0);
}

// A student who books a star interview while standing in the street finds the studio open on the next frame.
TEST_F(Places, TheInterviewStudioOpensWhenAnInterviewBeginsWhileThePlayerIsThere) {
  Enter(PastGuideSave(R"({"base": {"level": 20}})"));
  ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild("903001"));
  Settle();
  ui().CloseOtherWindow();
  GoTo("bj_wudaokou");
  EXPECT_FALSE(CanTap("door/studio_live"));
  const std::optional<core::InterviewTheme> theme = game().Get<Guild>().GetCurThemeInfo();
  ASSERT_TRUE(theme);
  ASSERT_TRUE(game().Get<Guild>().StartInterview(theme->id));
  Settle();
  ui().CloseOtherWindow();
  Settle();
  ASSERT_TRUE(core().Get<core::Guild>().GetCurInterview());
  EXPECT_TRUE(CanTap("door/studio_live")) << Screen();
}

// A booking whose answer cannot be read is dropped: the studio opened for it shuts again on the next frame.
TEST_F(Places, TheInterviewStudioShutsWhenTheInterviewEndsWhileThePlayerIsThere) {
  server.On(core::action::BEGIN_INTERVIEW, [] {});
  Enter(PastGuideSave(R"({"base": {"level": 20}})"));
  ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild("903001"));
  Settle();
  ui().CloseOtherWindow();
  GoTo("bj_wudaokou");
  const std::optional<core::InterviewTheme> theme = game().Get<Guild>().GetCurThemeInfo();
  ASSERT_TRUE(theme);
  ASSERT_TRUE(game().Get<Guild>().StartInterview(theme->id));
  Settle();
  ui().CloseOtherWindow();
  Settle();
  ASSERT_TRUE(CanTap("door/studio_live")) << Screen();
  Tolerate("begin_interview");
  server.SendRaw("begin_interview", Json(R"({"seed": "none"})"));
  Settle();
  ASSERT_FALSE(core().Get<core::Guild>().GetCurInterview());
  EXPECT_FALSE(CanTap("door/studio_live")) << Screen();
}

// The sample's lucky-cat time began long before the journeys' start; its bubble opens the draw.
TEST_F(Places, TheLuckyCatAppearsOnceItsTimeHasCome) {
  Enter();
  GoTo("japan_osaka");
  ASSERT_TRUE(core().Get<core::Draw>().InLuckyCatTime(game().Now()));
  ASSERT_TRUE(CanTap("pop/1")) << Screen();
  const auto cat = std::ranges::find_if(host.scenes.pops, [](const auto& pop) { return pop.first.id == 1; });
  ASSERT_NE(cat, host.scenes.pops.end());
  EXPECT_EQ(cat->second.spot.layer, 3);
  EXPECT_EQ(cat->second.spot.x, 0.34);
  EXPECT_EQ(cat->second.spot.y, 0.56);
  EXPECT_THAT(cat->second.images, testing::ElementsAre("image/ui/activity/maozhua", "image/ui/activity/maozhua"));
  Tap("pop/1");
  EXPECT_TRUE(IsOpen(UI_LUCKY_CAT)) << Screen();
  EXPECT_EQ(game().Get<Scene>().GetLuckyCatFuncPos()->layer, 4);
  ui().CloseOtherWindow();
  // Each visit brings the cat back.
  GoTo("cannes");
  GoTo("japan_osaka");
  EXPECT_TRUE(CanTap("pop/1")) << Screen();
}

TEST_F(Places, TheCelebrityWaitsInTheStreetUntilSheIsRespected) {
  // At step 44 the guide waits for the second job to be done.
  Enter(PastGuideSave(
      R"({"guide": {"status": 44}, "task": {"list": [{"id": 100001, "count": 1}, {"id": 100002, "count": 1},
                                  {"id": 100003, "count": 1}, {"id": 100004, "count": 1}, {"id": 100005, "count": 1},
                                  {"id": 1, "count": 1}, {"id": 100057, "count": 1},
                                  {"id": 2, "active": true}]}})"));
  GoTo("bj_wangfujing");
  ASSERT_TRUE(CanTap("npc/217")) << Screen();
  EXPECT_THAT(Screen(), HasSubstr("膜拜皇冠气泡的角色,可以获得体力奖励。"));
  // The new task's detail, open by itself, keeps any hint away.
  ui().CloseWindow(UI_TASKINFO);
  Wait({.seconds = 1});
  EXPECT_FALSE(IsOpen(UI_GUIDEARROW)) << "the second task has no sub-task left open";
  Tap("npc/217");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "听说你在这里拍戏，我特地过来看看你。");
  // The guide text steps aside while they talk.
  EXPECT_THAT(Screen(), Not(HasSubstr("膜拜皇冠气泡的角色")));
  Tap("膜拜前辈");
  EXPECT_TRUE(IsOpen(UI_CHAT));
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "每天膜拜名望比你高的前辈，都可以获得体力奖励哦。");
  Tap("多谢珀岚姐");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_FALSE(CanTap("npc/217"));
  EXPECT_EQ(Sent("guide_respect").size(), 1);
  EXPECT_THAT(Screen(), Not(HasSubstr("膜拜皇冠气泡的角色")));
  const Number energy = base().nEnergy;
  Tap("drops");
  EXPECT_EQ(base().nEnergy, energy + core::ENCOUNTER_RESPECT_REWARD_ENERGY);

  // Once she was respected she is gone.
  Logout();
  Enter(PastGuideSave(
      R"({"guide": {"status": 44}, "task": {"list": [{"id": 100001, "count": 1}, {"id": 100002, "count": 1},
                                  {"id": 100003, "count": 1}, {"id": 100004, "count": 1}, {"id": 100005, "count": 1},
                                  {"id": 1, "count": 1}, {"id": 100057, "count": 1}],
                                  "property": {"RespectPerlan": {"week": 2922, "msec": 0}}}})"));
  GoTo("bj_wangfujing");
  EXPECT_FALSE(CanTap("npc/217"));
  // Passers-by may stand in the street; the celebrity doesn't.
  EXPECT_THAT(Screen(), Not(HasSubstr("珀岚 <")));

  // While the second task has its last sub-task open, the scroll hint shows the way to her end of the street.
  Logout();
  Enter(PastGuideSave(
      R"({"guide": {"status": 44}, "task": {"list": [{"id": 100001, "count": 1}, {"id": 100002, "count": 1},
                                  {"id": 100003, "count": 1}, {"id": 100004, "count": 1}, {"id": 100005, "count": 1},
                                  {"id": 1, "count": 1}, {"id": 100057, "count": 1},
                                  {"id": 2, "active": true, "sub": [{"id": 2}]}]}})"));
  GoTo("bj_wangfujing");
  ASSERT_TRUE(CanTap("npc/217"));
  ui().CloseWindow(UI_TASKINFO);
  Wait({.seconds = 1});
  EXPECT_TRUE(IsOpen(UI_GUIDEARROW));
}

// Once the first adoption's story is over, a player with one child meets the star in Los Angeles, who offers a second:
// a baby for cash or an older child for diamonds, each asked first; her bubble goes once the second child is home.
TEST_F(Places, TheStarInLosAngelesOffersASecondChild) {
  Value save = PastGuideSave(
      R"({"baby": {"list": [{"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}}]}})");
  save.AsRecord()->Find("task")->AsRecord()->Find("list")->AsList()->push_back(Record{{"id", 100320}, {"count", 1}});
  Enter(save);
  GoTo("los_angeles");
  const auto bubble = [this] {
    const standin::Scenes::Thing* star = host.scenes.Named("npc/217");
    return !star ? "no figure" : star->bubbleVisible ? star->bubble.value_or("none") : "hidden";
  };
  ASSERT_EQ(bubble(), "image/scene/obj/img_baby_feeding") << Screen();
  Tap("npc/217");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "你是更想照顾一个小宝宝，还是和一个大一点的孩子一起玩呢？");
  struct Row {
    std::string label, normal, icon, price;
  };
  const std::string plain = "image/ui/common/dialog_btn_size_1_9sprite";
  const Row rows[] = {{"宝宝", plain, "image/ui/player/money1_size_2", "50000"},
                      {"孩子", plain, "image/ui/player/money2_size_2", "800"},
                      {"取消", "image/ui/common/dialog_btn_size_1_red_9sprite", "", ""}};
  for (int slot = 1; slot <= 3; ++slot) {
    const Row& row = rows[slot - 1];
    EXPECT_EQ(TextOf(UI_CHAT, Text("BtnSelect", slot)), row.label);
    EXPECT_EQ(At(UI_CHAT, Text("BtnSelect", slot)).Images().normal, row.normal) << row.label;
    EXPECT_EQ(At(UI_CHAT, Text("ImgSelect", slot)).IsVisible(), !row.icon.empty()) << row.label;
    if (!row.icon.empty()) EXPECT_EQ(TextOf(UI_CHAT, Text("ImgSelect", slot)), row.icon);
    EXPECT_EQ(TextOf(UI_CHAT, Text("TxtSelect", slot)), row.price) << row.label;
  }
  EXPECT_FALSE(At(UI_CHAT, "BtnBgSelect4").IsVisible());

  // The child's question, turned down; then the baby's, taken.
  Tap("孩子");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "宝宝信息");
  EXPECT_EQ(BoxText(), "您确定花费800钻石领养孩子吗？");
  Tap("取消");
  EXPECT_TRUE(Sent("adopt_second_baby").empty());
  EXPECT_EQ(bubble(), "image/scene/obj/img_baby_feeding");
  Tap("npc/217");
  Tap("宝宝");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "宝宝信息");
  EXPECT_EQ(BoxText(), "您确定花费50000现金领养宝宝吗？");
  const int before = LastDrop();
  Tap("确定");
  Settle();
  ASSERT_EQ(Sent("adopt_second_baby").size(), 1u);
  ui().CloseOtherWindow();
  EXPECT_EQ(core().Get<core::Me>().GetBabyCount(), 2);
  Number fame = 0;
  for (const std::string& drop : Drops(before)) {
    if (drop.starts_with(Text(core::PLAYER_DROP_FAME, " "))) fame += std::stod(drop.substr(drop.find(' ') + 1));
  }
  EXPECT_EQ(fame, 800);
  Wait({.seconds = 1});
  EXPECT_EQ(bubble(), "hidden") << "she stays, without her bubble";
}

// She waits in Los Angeles only for a player with exactly one child whose first adoption's story (or its other
// version's) is over.
TEST_F(Places, TheStarInLosAngelesWaitsOnlyForAPlayerWithOneChild) {
  const std::string child = R"({"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}})";
  const std::string second = R"({"base": {"name": "小麦", "sex": 2, "level": 1, "sort": 2}})";
  struct Case {
    std::string babies;
    Record task;
    bool waits;
  };
  const Case cases[] = {
      {"", Record{{"id", 100320}, {"count", 1}}, false},
      {child, Record{{"id", 100320}, {"count", 1}}, true},
      {child + ", " + second, Record{{"id", 100320}, {"count", 1}}, false},
      {child, Record{{"id", 100320}, {"active", true}, {"sub", List{Record{{"id", 1}}}}}, false},
      {child, Record{{"id", 100320}, {"active", true}}, true},
      {child, Record{{"id", 100322}, {"count", 1}}, true},
  };
  for (int i = 0; i < Count(cases); ++i) {
    const auto& [babies, task, waits] = cases[i];
    Value save = PastGuideSave(Text(R"({"baby": {"list": [)", babies, "]}}"));
    save.AsRecord()->Find("task")->AsRecord()->Find("list")->AsList()->push_back(task);
    Enter(save);
    GoTo("los_angeles");
    const standin::Scenes::Thing* star = host.scenes.Named("npc/217");
    EXPECT_EQ(star && star->bubble == "image/scene/obj/img_baby_feeding", waits) << "case " << i;
    Logout();
  }
}

TEST_F(Places, TheAwardsHallDressesTheFirstGuideStepAndHasNoWayToHollywood) {
  Enter(RichSave(R"({"guide": {"status": 0}})"));
  GoTo("los_angeles_awards");
  for (const TriggerRow& row : game().Get<Scene>().GetCurrentSetting()->trigger) EXPECT_NE(row.scene, "hollywood");
  EXPECT_THAT(Screen(), HasSubstr("与主持人对话（点击感叹号气泡)"));
}

// At the guide's first step only her figure wears the ceremony's shoes, dress and hair, and the guide text steps
// aside while a dialogue is open; once the host's task is taken it is gone. A man's hall loses its exit too, but he
// sees no guide text.
TEST_F(Places, TheAwardsHallsGuideTextWaitsForTheHostsTask) {
  const auto dressed = [this] {
    for (const auto& [id, thing] : host.scenes.things) {
      const std::string worn = standin::FigureText(thing.parts);
      if (thing.kind == Kind::Figure && worn.find("shoes_common_1") != std::string::npos &&
          worn.find("suit_common_1") != std::string::npos && worn.find("hairstyle_common_11") != std::string::npos)
        return true;
    }
    return false;
  };
  const std::string text = "与主持人对话（点击感叹号气泡)";
  Enter(RichSave(R"({"guide": {"status": 0}})"));
  GoTo("los_angeles_awards");
  EXPECT_TRUE(dressed()) << Screen();
  EXPECT_FALSE(Contains(core().Get<core::Me>().GetWearing(), 160056));
  EXPECT_EQ(Things(Kind::Text).count(text), 1);
  ui().OpenWindow(UI_CHAT, {.dialogue = {.message = "你好", .rows = {CancelRow("再见")}}});
  Settle();
  EXPECT_EQ(Things(Kind::Text).count(text), 0);
  ui().CloseWindow(UI_CHAT);
  Settle();
  EXPECT_EQ(Things(Kind::Text).count(text), 1);

  Logout();
  Enter(RichSave(R"({"guide": {"status": 0}, "task": {"list": [{"id": 100001, "active": true}]}})"));
  GoTo("los_angeles_awards");
  EXPECT_THAT(Screen(), Not(HasSubstr(text)));

  Logout();
  Enter(Patched(RichSave(R"({"guide": {"status": 0}})"), Json(R"({"sex": 2})")));
  GoTo("los_angeles_awards");
  for (const TriggerRow& row : game().Get<Scene>().GetCurrentSetting()->trigger) EXPECT_NE(row.scene, "hollywood");
  EXPECT_THAT(Screen(), Not(HasSubstr(text)));
  EXPECT_FALSE(dressed());
}

// The badges of ranks and VIP levels: a reviewer sees the first rank whatever is asked, and the starter edition has no
// badge beyond rank 34 and VIP level 11.
class Badges : public SceneJourney {};

TEST_F(Badges, TheReviewerAndTheStarterEditionBoundTheBadges) {
  Enter();
  const Scene& scene = game().Get<Scene>();
  EXPECT_EQ(scene.GetRankImg(5), "image/ui/player/player_rank_5_size_1");
  EXPECT_EQ(scene.GetRankImg(40, 2), "image/ui/player/player_rank_40_size_2");
  EXPECT_EQ(scene.GetRankImg(std::nullopt), "image/ui/player/player_rank_1_size_1");
  EXPECT_EQ(scene.GetVipImg(12, 2), "image/ui/player/vip_icon_12_size_2");
  EXPECT_EQ(scene.GetVipImg(std::nullopt, 2), "image/ui/player/vip_icon_0_size_2");
  Receive(core::message::CHECK_AUDITOR, Value(true));
  EXPECT_EQ(scene.GetRankImg(5), "image/ui/player/player_rank_1_size_1");
}

// A home's decoration level counts the furniture of that one scene, each style where its position offers it; the
// level is the first whose threshold lies above the sum (the Shanghai flat's are 100, 300 and 600), else the last.
TEST_F(Badges, TheDecorationLevelIsTheFirstWhoseThresholdLiesAboveTheSum) {
  Enter();
  const auto level = [this](std::string_view scene, std::vector<FurnishedPosition> furniture) {
    return game().Get<Scene>().GetDecorateLevel(scene, furniture);
  };
  // Even styles add 80 and odd ones 20; styles 1 and 2 stand at position 1, 3 and 4 at position 2.
  EXPECT_EQ(level("sh_home", {}), "朴素");
  EXPECT_EQ(level("sh_home", {{1, {2}}}), "朴素");
  EXPECT_EQ(level("sh_home", {{1, {2}}, {2, {3}}}), "温馨");
  EXPECT_EQ(level("sh_home", {{1, {1, 2}}}), "温馨");
  EXPECT_EQ(level("sh_home", {{1, {2, 3}}, {2, {1}}}), "朴素") << "a style counts only where its position offers it";
  EXPECT_EQ(level("sh_home", {{1, {2}}, {2, {4}}, {3, {6}}, {4, {7}}, {5, {9}}}), "温馨") << "280";
  EXPECT_EQ(level("sh_home", {{1, {2}}, {2, {4}}, {3, {6}}, {4, {7}}, {5, {9}}, {6, {11}}}), "华丽") << "300";
  EXPECT_EQ(level("sh_home", {{1, {2}}, {2, {4}}, {3, {6}}, {4, {8}}, {5, {10}}, {6, {12}}, {7, {14}}, {8, {16}}}),
            "华丽")
      << "640, above the last threshold";
  EXPECT_EQ(level("", {{1, {2}}}), "");
}

class StarterBadges : public Badges {
 protected:
  StarterBadges() { host.app.data.bStarterEdition = true; }
};

TEST_F(StarterBadges, StopAtTheStarterEditionsTop) {
  Enter(PastGuideSave(R"({"base": {"level": 14, "reward_lv": 14, "fame": 0}, "star": {}})"));
  ASSERT_TRUE(game().Get<Client>().IsStarterEdition());
  const Scene& scene = game().Get<Scene>();
  EXPECT_EQ(scene.GetRankImg(34), "image/ui/player/player_rank_34_size_1");
  EXPECT_EQ(scene.GetRankImg(35), "image/ui/player/player_rank_34_size_1");
  EXPECT_EQ(scene.GetVipImg(11, 2), "image/ui/player/vip_icon_11_size_2");
  EXPECT_EQ(scene.GetVipImg(12, 2), "image/ui/player/vip_icon_11_size_2");
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class GuideMarks : public Places {
 protected:
  // The guide's arrows on the layers: the way each points, its layer and its point.
  std::multiset<std::string> Arrows() const {
    std::multiset<std::string> found;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.kind != Kind::Image || !thing.content.starts_with("image/ui/guide/guide_")) continue;
      if (!thing.content.ends_with("_arrows")) continue;
      const std::string way = thing.content.ends_with("down_arrows") ? "down" : "right";
      found.insert(Text(way, " ", id.layer, " ", thing.spot.x, ",", thing.spot.y));
    }
    return found;
  }

  // Whether each trigger row of the scene is locked, in the order of its settings.
  std::vector<std::string> Locks() const {
    std::vector<std::string> locks;
    for (const TriggerRow& row : game().Get<Scene>().GetCurrentSetting()->trigger) {
      locks.push_back(Text(row.scene.value_or(""), row.lock ? " locked" : " open"));
    }
    return locks;
  }

  void EnterAt(int step, std::string_view scene, std::string_view more = "", bool male = false) {
    // Without the story's tasks done, the guide waits at the step for them.
    Value save = PastGuideSave(Text(R"({"guide": {"status": )", step, R"(}, "task": {"list": []})", more, "}"));
    if (male) save = Patched(save, Json(R"({"sex": 2})"));
    Enter(save);
    // The login moves the guide on by what the story has done: the step is set again here.
    OnBoth([step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(step); });
    GoTo(scene);
  }
};

struct MarkCase {
  int step;
  std::string more;  // further changes to the save
  std::multiset<std::string> arrows;
  bool hint;
  bool male = false;
};

TEST_F(GuideMarks, TheDefaultSceneMarksTheAirportUntilItsListOpens) {
  Enter(PastGuideSave(R"({"guide": {"status": 12}})"));
  GoTo("sh_new_world");
  ui().CloseOtherWindow();
  Settle();
  EXPECT_THAT(Screen(), HasSubstr("点击进行场景切换"));
  EXPECT_THAT(Screen(), HasSubstr("guide_down_arrows"));
  Tap("plane");
  EXPECT_THAT(Screen(), Not(HasSubstr("点击进行场景切换")));
  Tap("取消");
  EXPECT_THAT(Screen(), HasSubstr("点击进行场景切换"));
}

// A mark says what it points at; at the agency that is the one agent, who also holds the task talk.
TEST_F(GuideMarks, AMarkNamesWhatItPointsAt) {
  Enter(PastGuideSave(R"({"guide": {"status": 27}, "scene": "agent_office",
                          "task": {"list": [{"id": 1, "active": true, "sub": [{"id": 1}, {"id": 2}, {"id": 3}]}]}})"));
  ui().CloseOtherWindow();
  Settle();
  EXPECT_THAT(Screen(), HasSubstr("guide_frame_right → vud (npc/78002)"));
  EXPECT_THAT(Screen(), HasSubstr("vud <npctask> (npc/78002)"));
  EXPECT_THAT(Screen(), Not(HasSubstr("npc/5002")));
}

// At the step that sends her to the assistant, and at the next, a touch on her takes the guide text away and opens
// her dialogue; only the first moves the guide on.
TEST_F(GuideMarks, TheBoutiqueSendsThePlayerToTheAssistant) {
  for (const int step : {11, 12}) {
    SCOPED_TRACE(step);
    Enter(PastGuideSave(Text(R"({"guide": {"status": )", step, "}}")));
    GoTo("sh_shop");
    ui().CloseOtherWindow();
    Settle();
    EXPECT_THAT(Screen(), HasSubstr("和营业员对话选购礼服"));
    Tap("npc/3");
    EXPECT_EQ(Things(Kind::Text).count("和营业员对话选购礼服"), 0);
    EXPECT_TRUE(IsOpen(UI_CHAT));
    EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 12);
    Logout();
  }

  // Before that step a touch on her is swallowed.
  Enter(PastGuideSave(R"({"guide": {"status": 10}})"));
  GoTo("sh_shop");
  ui().CloseOtherWindow();
  Settle();
  Tap("npc/3");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 10);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

constexpr char EFFECT_WORN_AT_HOME[] = R"({"activity": {"scene_effect": {
    "wear": [{"scene": "sh_home", "id": 1}],
    "list": [{"id": 1, "end_time": {"week": 2922, "msec": 352800000}},
             {"id": 2, "end_time": {"week": 2922, "msec": 352800000}}]}}})";

TEST_F(Places, AWornSceneEffectFallsImageByImageWhileItLasts) {
  Enter(PastGuideSave(EFFECT_WORN_AT_HOME));
  Tap("door/sh_home");
  Arrive();
  // One image at each of its rows' places.
  std::multiset<std::string> places;
  for (const auto& [id, thing] : host.scenes.things) {
    if (thing.content == "image/scene/effect/cherry")
      places.insert(Text(id.layer, " ", thing.spot.x, ",", thing.spot.y));
  }
  EXPECT_EQ(places, (std::multiset<std::string>{"3 0.3,0.6", "3 0.7,0.6"}));
  // Each visit shows it anew.
  GoTo("sh_home");
  EXPECT_EQ(Things(Kind::Image).count("image/scene/effect/cherry"), 2);
  GoTo("sh_new_world");
  EXPECT_EQ(Things(Kind::Image).count("image/scene/effect/cherry"), 0);
  // The second image waits two seconds after the scene's first refresh.
  game().Get<Scene>().LoadScene("sh_home");
  Wait({.seconds = 2.5});
  EXPECT_EQ(Things(Kind::Image).count("image/scene/effect/cherry"), 1);
  Wait({.seconds = 2});
  EXPECT_EQ(Things(Kind::Image).count("image/scene/effect/cherry"), 2);

  // Another effect worn in its place, one without images: the image still waiting is never placed, and those placed
  // go at once.
  game().Get<Scene>().LoadScene("sh_home");
  Wait({.seconds = 2.5});
  ASSERT_EQ(Things(Kind::Image).count("image/scene/effect/cherry"), 1);
  ASSERT_TRUE(game().Get<Client>().PostSync(core::action::WEAR_SCENE_EFFECT, 2));
  Wait({.seconds = 2});
  EXPECT_EQ(Things(Kind::Image).count("image/scene/effect/cherry"), 0);
  EXPECT_EQ(Things(Kind::Image).count("image/scene/effect/firefly"), 0);
}

class StarterPlaces : public Places {
 protected:
  StarterPlaces() { host.app.data.bStarterEdition = true; }
};

// The starter edition shows no scene effect, worn or not.
TEST_F(StarterPlaces, ShowNoSceneEffect) {
  Enter(PastGuideSave(EFFECT_WORN_AT_HOME));
  ASSERT_TRUE(game().Get<Client>().IsStarterEdition());
  GoTo("sh_home");
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_home");
  Wait({.seconds = 5});
  EXPECT_EQ(Things(Kind::Image).count("image/scene/effect/cherry"), 0);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// The photo of the wedding hung on the garden's wall: the player in her wedding outfit, the star beside her, turned
// towards her, and the frame laid over both.
class WeddingPhoto : public Places {
 protected:
  static constexpr char PLAYER_OUTFIT[] = "[190001, 410001]";

  WeddingPhoto() { files.Override("/client/npc/res.csv", "pei_jingxing,1,2\n"); }

  static std::string Star(int id, bool married) {
    return Text(R"({"id": )", id, R"(, "favor": 120, "favor_lv": 6, "married": )", married ? "true" : "false",
                R"(, "active_time": {"week": 2922, "msec": 266000000}, "check": {"week": 2922, "msec": 266000000}})");
  }

  // What layer 1 holds besides the garden's background, in the order it was added: each figure's place, turn,
  // size and pictures, and each image's name and place.
  std::vector<std::string> Wall() const {
    std::vector<std::string> found;
    for (const auto& [id, thing] : host.scenes.things) {
      if (id.layer != 1 || thing.content.ends_with("/background")) continue;
      std::string line = Text(thing.content, " ", thing.spot.x, ",", thing.spot.y);
      if (thing.kind == Kind::Image) line += thing.look;
      if (thing.kind == Kind::Figure) {
        line += Text(" flip ", thing.pose.flip ? 1 : 0, " scale ", thing.pose.scale, ":");
        for (const auto& part : thing.parts) line += " " + part.sStaticImg;
      }
      found.push_back(line);
    }
    return found;
  }
};

constexpr char SHADOW[] = " image/scene/obj/img_player_shadow";
constexpr char PLAYER[] = " image/avatar/shoes/shoes_common_3/main image/avatar/suit/suit_common_7/main";
// The star's face and hair around the middle of his outfit.
constexpr char STAR_FACE[] =
    " image/avatar/hairstyle/hairstyle_common_15/back image/avatar/body/body_common_35/main"
    " image/avatar/face/face_common_12/main image/avatar/eyes/eyes_common_6/main "
    "image/avatar/mouth/mouth_common_5/main";
constexpr char STAR_HAIR[] = " image/avatar/hairstyle/hairstyle_common_15/main";
// Hung by its top left corner.
const std::string FRAME = Text("image/scene/sh_home_garden/wall_photo_frame ", -0.04910714285714286, ",0 anchor 0,0");

// The star in the clothes of his own figure.
std::string OwnClothes() {
  return Text(STAR_FACE,
              " image/avatar/trousers/trousers_common_7/main image/avatar/shoes/shoes_common_10/main"
              " image/avatar/top/top_common_8/main",
              STAR_HAIR);
}

std::vector<std::string> Photo(const std::string& star) {
  return {Text(" 0.1,0.5 flip 0 scale 0.3:", SHADOW, PLAYER), Text(" 0.14,0.5 flip 1 scale 0.3:", SHADOW, star), FRAME};
}

TEST_F(WeddingPhoto, HangsInTheOwnGardenForTheStarSheIsMarriedTo) {
  struct Case {
    std::string stars;
    std::string wedding;
    std::vector<std::string> wall;
  };
  const Case cases[] = {
      // In his wedding outfit, with his face and hair.
      {Star(1, true),
       Text(R"({"star_id": 1, "player_costume": )", PLAYER_OUTFIT,
            R"(, "star_costume": [510001, 520002, 534002, 545001]})"),
       Photo(Text(STAR_FACE,
                  " image/avatar/trousers/trousers_common_8/main image/avatar/shoes/shoes_common_11/main"
                  " image/avatar/top/top_common_7/main image/avatar/coat/coat_common_4/main",
                  STAR_HAIR))},
      // Without a wedding outfit, in his own clothes.
      {Star(1, true), Text(R"({"star_id": 1, "player_costume": )", PLAYER_OUTFIT, "}"), Photo(OwnClothes())},
      // A star who has a picture of his own stands in it.
      {Star(5, true), Text(R"({"star_id": 5, "player_costume": )", PLAYER_OUTFIT, "}"),
       Photo(" image/npc/pei_jingxing/ani1 image/npc/pei_jingxing/ani2")},
      // No longer married to the star of the wedding, or no outfit of hers kept: no photo.
      {Text(Star(1, false), ", ", Star(5, true)), Text(R"({"star_id": 1, "player_costume": )", PLAYER_OUTFIT, "}"), {}},
      {Star(1, true), R"({"star_id": 1})", {}},
  };
  for (const Case& c : cases) {
    Enter(PastGuideSave(Text(R"({"star": {"list": [)", c.stars, R"(], "wedding_provence": )", c.wedding, "}}")));
    GoTo("sh_home_garden");
    EXPECT_EQ(Wall(), c.wall) << c.wedding;
    // It hangs again at the next visit, once.
    GoTo("sh_home");
    GoTo("sh_home_garden");
    EXPECT_EQ(Wall(), c.wall) << c.wedding;
    Logout();
  }
}

// In a friend's garden the photo hangs once the visit's answer brings her wedding record with her outfit.
TEST_F(WeddingPhoto, HangsInAVisitedGardenWhenTheVisitBringsIt) {
  for (const bool wedding : {true, false}) {
    Enter();
    server.On(core::action::VISIT_GARDEN, [this, wedding](const std::string& account) {
      core::GardenVisitRecord record{.account = account, .name = "林小鹿"};
      if (wedding) record.wedding_provence = {{.star_id = 1, .player_costume = {190001, 410001}}};
      server.Send(core::message::VISIT_GARDEN, record);
    });
    game().Get<Garden>().SetVisitAccount("200001");
    GoTo("sh_others_garden");
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_others_garden");
    EXPECT_EQ(Wall(), wedding ? Photo(OwnClothes()) : std::vector<std::string>()) << wedding;
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

using Marks = std::multiset<std::string>;

TEST_F(GuideMarks, TheShoppingStreetLocksItsDoorsByTheStep) {
  files.Override("/client/scene/sh_nanjing_road/trigger.csv",
                 "scene,layer,x,y,image,halo,type\n"
                 "sh_waldorf,2,0.253,0.5,door,door_halo,party\n"
                 "sh_magazine,2,0.623,0.5,door,door_halo,\n"
                 "sh_magazine,2,0.7,0.5,door,door_halo,\n"
                 "sh_waldorf,2,0.8,0.5,door,door_halo,\n");
  struct Case {
    int step;
    bool male;
    std::vector<std::string> locks;
  } cases[] = {
      {11, false, {"sh_waldorf locked", "sh_magazine locked", "sh_magazine open", "sh_waldorf locked"}},
      {12, false, {"sh_waldorf open", "sh_magazine locked", "sh_magazine open", "sh_waldorf open"}},
      {17, false, {"sh_waldorf open", "sh_magazine locked", "sh_magazine locked", "sh_waldorf open"}},
      {18, false, {"sh_waldorf open", "sh_magazine open", "sh_magazine open", "sh_waldorf open"}},
      {11, true, {"sh_waldorf open", "sh_magazine open", "sh_magazine open", "sh_waldorf open"}},
  };
  for (const Case& c : cases) {
    EnterAt(c.step, "sh_nanjing_road", "", c.male);
    EXPECT_EQ(Locks(), c.locks) << c.step << " " << c.male;
    Logout();
  }
}

TEST_F(GuideMarks, TheShoppingStreetPointsByTheStep) {
  const std::string street = "down 2 0.253486,0.614063";
  const std::string magazine = "down 2 0.622642,0.614063";
  const std::string plane = "right 3 0.28521875,0.841984";
  const MarkCase cases[] = {
      {12, "", {street}, true},       {53, "", {street}, true},  {34, "", {magazine}, true},
      {18, "", {magazine}, true},     {41, "", {plane}, true},   {43, "", {}, true},
      {47, "", {plane}, true},        {52, "", {plane}, true},   {44, "", {}, false},
      {52, "", {plane}, false, true}, {12, "", {}, false, true}, {41, "", {}, false, true},
  };
  for (const MarkCase& c : cases) {
    EnterAt(c.step, "sh_nanjing_road", c.more, c.male);
    Wait({.seconds = 1});
    EXPECT_EQ(Arrows(), c.arrows) << c.step << " " << c.male;
    EXPECT_EQ(IsOpen(UI_GUIDEARROW), c.hint) << c.step << " " << c.male;
    Logout();
  }
  // The arrow at the airport goes while its list is open, where the list points on by itself.
  EnterAt(47, "sh_nanjing_road");
  Tap("plane");
  for (int frame = 0; frame < 4; ++frame) {
    host.Wait(0.05);
    EXPECT_EQ(Arrows().count(plane), 0) << frame;
  }
  const size_t sounds = host.sound.effects.size();
  Tap("取消");
  ASSERT_EQ(host.sound.effects.size(), sounds + 1) << "a row of the list clicks";
  EXPECT_EQ(host.sound.effects.back(), "audio/sound/sound_btn_on");
  for (int frame = 0; frame < 4; ++frame) {
    host.Wait(0.05);
    EXPECT_EQ(Arrows(), Marks{plane}) << frame;
  }
}

// Each opening of the hint to scroll: the scene it opened in, its layer and its two offsets.
struct HintRecorder final : public Window {
  using Window::Window;
  static inline std::vector<std::string> opened;
  void OnOpen(const GuideArrowArgs& args) {
    const SceneSetting* scene = game.Get<Scene>().GetCurrentSetting();
    opened.push_back(Text(scene ? scene->name : "", " ", args.nLayerId, " ",
                          args.nLeftOffset ? Text(*args.nLeftOffset) : "-", " ",
                          args.nRightOffset ? Text(*args.nRightOffset) : "-"));
  }
};

// The street's hint looks along the layer and to the offsets of the thing that its step points at.
TEST_F(GuideMarks, TheShoppingStreetHintsAtThePlaceOfItsStep) {
  const struct {
    int step;
    std::string hint;  // empty where none opens
  } cases[] = {
      {12, "2 0.1951 -"},
      {53, "2 0.1951 -"},
      {18, "2 0.57 0.682"},
      {34, "2 0.57 0.682"},
      {41, "3 0.2501 -"},
      {43, "3 0.2501 -"},
      {47, "3 0.2501 -"},
      {52, "3 0.2501 -"},
      {40, ""},
      {44, ""},
      {46, ""},
      {54, ""},
  };
  Start();
  Replace<HintRecorder>(host, UI_GUIDEARROW);
  for (const auto& c : cases) {
    HintRecorder::opened.clear();
    EnterAt(c.step, "sh_nanjing_road");
    Wait({.seconds = 1});
    std::vector<std::string> street;
    for (const std::string& hint : HintRecorder::opened) {
      if (hint.starts_with("sh_nanjing_road ")) street.push_back(hint.substr(16));
    }
    EXPECT_EQ(street, c.hint.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.hint}) << c.step;
    Logout();
  }
}

// At her step 15 the boutique points down at its door and hints at the left of the scene, once the arrow is placed;
// at the steps around it there is no hint. Through her steps 16 to 30 and 41 to 43 the door has its arrow from the
// start of the visit. For him there is neither.
TEST_F(GuideMarks, TheBoutiqueHintsAtItsStep) {
  const std::string door = "down 2 0.06604,0.576148";
  const struct {
    int step;
    std::vector<std::string> hints;
    Marks arrows;
    bool male = false;
  } cases[] = {{14, {}, {}},      {15, {"2 0.02 -"}, {door}}, {16, {}, {door}}, {30, {}, {door}}, {31, {}, {}},
               {40, {}, {}},      {41, {}, {door}},           {43, {}, {door}}, {44, {}, {}},     {15, {}, {}, true},
               {16, {}, {}, true}};
  Start();
  Replace<HintRecorder>(host, UI_GUIDEARROW);
  for (const auto& c : cases) {
    HintRecorder::opened.clear();
    EnterAt(c.step, "sh_shop", "", c.male);
    Wait({.seconds = 1});
    std::vector<std::string> here;
    for (const std::string& hint : HintRecorder::opened) {
      if (hint.starts_with("sh_shop ")) here.push_back(hint.substr(8));
    }
    here.erase(std::unique(here.begin(), here.end()), here.end());
    EXPECT_EQ(here, c.hints) << c.step << " " << c.male;
    EXPECT_EQ(Arrows(), c.arrows) << c.step << " " << c.male;
    Logout();
  }
}

// The default scene's hint looks at the airport through the guide's runs of steps, and to the right at two steps of
// its own; her steps only.
TEST_F(GuideMarks, TheDefaultSceneHintsByTheStep) {
  const std::string airport = "4 0.312907 -";
  const struct {
    int step;
    std::set<std::string> hints;  // each refresh opens it again
    bool male = false;
  } cases[] = {
      {11, {}},        {12, {airport}}, {18, {airport}}, {19, {}},        {24, {}},        {25, {airport}},
      {32, {airport}}, {33, {}},        {40, {}},        {41, {airport}}, {43, {airport}}, {44, {}},
      {48, {}},        {49, {airport}}, {53, {airport}}, {54, {}},        {12, {}, true},  {34, {"3 - 0.988117"}},
  };
  Start();
  Replace<HintRecorder>(host, UI_GUIDEARROW);
  for (const auto& c : cases) {
    HintRecorder::opened.clear();
    EnterAt(c.step, "sh_new_world", "", c.male);
    Wait({.seconds = 1});
    std::set<std::string> here;
    for (const std::string& hint : HintRecorder::opened) {
      if (hint.starts_with("sh_new_world ")) here.insert(hint.substr(13));
    }
    EXPECT_EQ(here, c.hints) << c.step << " " << c.male;
    Logout();
  }
}

// A screen of the feature list puts the hint away, and the hint stays away while that screen is open.
TEST_F(GuideMarks, TheHintWaitsForTheFeatureScreensToClose) {
  EnterAt(12, "sh_nanjing_road");
  ASSERT_TRUE(IsOpen(UI_GUIDEARROW));
  Open(UI_ACHIEVEMENT);
  Wait({.seconds = 1});
  EXPECT_FALSE(IsOpen(UI_GUIDEARROW));
  ui().CloseWindow(UI_ACHIEVEMENT);
  Wait({.seconds = 1});
  EXPECT_TRUE(IsOpen(UI_GUIDEARROW));
}

TEST_F(GuideMarks, WangfujingLocksTheRestaurantUntilTheStudiosStep) {
  files.Override("/client/scene/bj_wangfujing/trigger.csv",
                 "scene,layer,x,y,image,halo,type\n"
                 "bj_restaurant,3,0.6,0.5,door,door_halo,\n"
                 "bj_restaurant,3,0.7,0.5,door,door_halo,\n");
  for (const auto& [step, male, locked] : {std::tuple{30, false, true}, {31, false, false}, {30, true, false}}) {
    EnterAt(step, "bj_wangfujing", "", male);
    const std::string lock = locked ? "bj_restaurant locked" : "bj_restaurant open";
    EXPECT_EQ(Locks(), (std::vector<std::string>{lock, lock})) << step << " " << male;
    Logout();
  }
}

TEST_F(GuideMarks, WangfujingPointsByTheStepAndTheTasks) {
  const std::string agency = "down 3 0.354788,0.619141";
  const std::string studio = "down 3 0.144333,0.61849";
  const std::string plane = "down 4 0.432217,0.822917";
  const std::string home = "down 3 0.843882,0.613281";
  const std::string homeTask = R"(, "task": {"list": [{"id": 13, "active": true, "sub": [{"id": 2}]}]})";
  const MarkCase cases[] = {
      {26, "", {agency}, true},
      {41, "", {agency}, true},
      {49, "", {agency}, true},
      {52, "", {agency}, true},
      {30, "", {studio}, true},
      {42, "", {studio}, true},
      {43, "", {studio}, true},
      {50, "", {studio}, true},
      {34, R"(, "task": {"list": [{"id": 100057, "active": true, "sub": [{"id": 1}, {"id": 2}]}]})", {plane}, true},
      {34, "", {}, false},
      {44, R"(, "task": {"list": [], "property": {"RespectPerlan": {"week": 2922, "msec": 0}}})", {studio}, true},
      {55, R"(, "task": {"list": [], "property": {"RespectPerlan": {"week": 2922, "msec": 0}}})", {}, false},
      {46,
       R"(, "task": {"list": [{"id": 3, "active": true, "sub": [{"id": 1}, {"id": 2}, {"id": 3}]}]})",
       {agency},
       true},
      {46, R"(, "task": {"list": [{"id": 3, "active": true, "sub": [{"id": 2}, {"id": 3}]}]})", {}, false},
      {47, "", {plane}, true},
      {53, "", {plane}, true},
      {55, homeTask, {home}, true},
      {55, R"(, "task": {"list": [{"id": 13, "active": true, "sub": []}]})", {}, false},
      // The first arrow of the visit is the one that stays.
      {26, homeTask, {agency}, true},
      {26, "", {}, false, true},
  };
  for (const MarkCase& c : cases) {
    EnterAt(c.step, "bj_wangfujing", c.more, c.male);
    Wait({.seconds = 1});
    EXPECT_EQ(Arrows(), c.arrows) << c.step << " " << c.more << " " << c.male;
    EXPECT_EQ(IsOpen(UI_GUIDEARROW), c.hint) << c.step << " " << c.more << " " << c.male;
    Logout();
  }
  EnterAt(47, "bj_wangfujing");
  Tap("plane");
  for (int frame = 0; frame < 4; ++frame) {
    host.Wait(0.05);
    EXPECT_EQ(Arrows().count(plane), 0) << frame;
  }
  Tap("取消");
  for (int frame = 0; frame < 4; ++frame) {
    host.Wait(0.05);
    EXPECT_EQ(Arrows(), Marks{plane}) << frame;
  }
}

TEST_F(GuideMarks, WudaokouPointsWhileTheDateTaskWaits) {
  const MarkCase cases[] = {
      {55, R"(, "task": {"list": [{"id": 139, "active": true, "sub": [{"id": 1}]}]})", {"down 1 0.569,0.563281"}, true},
      {55, R"(, "task": {"list": [{"id": 139, "active": true, "sub": []}]})", {}, false},
      {55, R"(, "task": {"list": [{"id": 139, "count": 1, "sub": [{"id": 1}]}]})", {}, false},
      {55, R"(, "task": {"list": [{"id": 139, "active": true, "sub": [{"id": 1}]}]})", {}, false, true},
  };
  for (const MarkCase& c : cases) {
    EnterAt(c.step, "bj_wudaokou", c.more, c.male);
    Wait({.seconds = 1});
    EXPECT_EQ(Arrows(), c.arrows) << c.more << " " << c.male;
    EXPECT_EQ(IsOpen(UI_GUIDEARROW), c.hint) << c.more << " " << c.male;
    Logout();
  }
}

// At the celebrity's home the hint asks to scroll while her task waits at its last talk, and is put away once that
// task has none left.
TEST_F(GuideMarks, TheCelebritysHomeHintsWhileHerTaskWaits) {
  struct Case {
    std::string task;
    bool hint;
    bool keepsOneOpened;
  } cases[] = {
      {R"({"id": 13, "active": true, "sub": [{"id": 2}]})", true, true},
      {R"({"id": 13, "active": true, "sub": []})", false, false},
      {R"({"id": 13, "count": 1})", false, false},
      {R"({"id": 5, "count": 1})", false, true},
  };
  for (const Case& c : cases) {
    EnterAt(55, "perlan_home", Text(R"(, "task": {"list": [)", c.task, "]}"));
    Wait({.seconds = 1});
    EXPECT_EQ(IsOpen(UI_GUIDEARROW), c.hint) << c.task;
    Open(UI_GUIDEARROW, {.nLayerId = 3, .nLeftOffset = 0.5});
    Wait({.seconds = 1});
    EXPECT_EQ(IsOpen(UI_GUIDEARROW), c.keepsOneOpened) << c.task;
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
