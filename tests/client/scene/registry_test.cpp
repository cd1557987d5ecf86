#include "client/scene/scene.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class SceneSettings : public SceneJourney {};

// The scene list's cells and a scene folder's files read as the scenes mean them: the plane boards only where its
// cell is 1, a flip of 0 or none stands unmirrored, a zoom left out is 1, the dialogue camera's 1.4; the date places
// are there only beside an invitation's place; and a scene without a script or music is entered all the same, its
// pictures where its layout puts them.
TEST_F(SceneSettings, EachCellAndSectionReadsAsTheSceneMeansIt) {
  files.AppendTo("/client/scene/scenelist.csv",
                 "test_plain,,上海,一号,,,,,,1,,,,\n"
                 "test_zoomed,,上海,二号,3,1,,,,2,,,,2.5\n");
  files.Override(
      "client/scene/test_plain/layout.json",
      R"([{"layer": 2, "ar": 2}, {"layer": 1, "ar": 2, "images": [{"src": "test/sky", "offset": [0.25, 0.5]}]}])");
  files.Override("client/scene/test_plain/misc.ini",
                 "[player_position]\nlayer=2\nx=0.5\ny=0.1\nflip=0\n"
                 "[star_position]\nlayer=2\nx=0.6\ny=0.1\nflip=1\nzoomsize=0.8\n"
                 "[master_position]\nlayer=2\nx=0.7\ny=0.1\n"
                 "[scene_offset]\nlayer=2\noffset=0.3\n");
  files.Override("client/scene/test_plain/date.ini", "[star_position]\nlayer=2\nx=0.6\ny=0.1\n");
  files.Override("client/scene/test_zoomed/date.ini",
                 "[invite_position]\nlayer=2\nx=0.4\ny=0.1\nflip=1\n[star_position]\nlayer=2\nx=0.6\ny=0.1\n"
                 "[scene_offset]\nlayer=3\noffset=0.45\n");
  Enter();

  const SceneSetting* plain = game().Get<Scene>().GetSceneSetting("test_plain");
  const SceneSetting* zoomed = game().Get<Scene>().GetSceneSetting("test_zoomed");
  ASSERT_TRUE(plain && zoomed);
  EXPECT_EQ(game().Get<Scene>().GetSceneSetting("no_such_place"), nullptr);

  EXPECT_TRUE(plain->plane);
  EXPECT_FALSE(zoomed->plane);
  EXPECT_EQ(plain->encounter, 0);
  EXPECT_EQ(zoomed->encounter, 3);
  EXPECT_FALSE(plain->zordered);
  EXPECT_TRUE(zoomed->zordered);
  EXPECT_EQ(plain->chat_zoomsize, 1.4);
  EXPECT_EQ(zoomed->chat_zoomsize, 2.5);
  EXPECT_EQ(plain->className, std::nullopt);

  ASSERT_TRUE(plain->player_position && plain->star_position && plain->master_position);
  EXPECT_FALSE(plain->player_position->flip);
  EXPECT_EQ(plain->player_position->zoomsize, 1);
  EXPECT_EQ(plain->player_position->x, 0.5);
  EXPECT_TRUE(plain->star_position->flip);
  EXPECT_EQ(plain->star_position->zoomsize, 0.8);
  EXPECT_FALSE(plain->master_position->flip);
  EXPECT_EQ(zoomed->player_position, std::nullopt);

  EXPECT_EQ(plain->date, std::nullopt);
  ASSERT_TRUE(zoomed->date);
  EXPECT_TRUE(zoomed->date->invite_position.flip);
  EXPECT_EQ(zoomed->date->star_position.x, 0.6);
  EXPECT_EQ(zoomed->date->player_position, std::nullopt);
  ASSERT_TRUE(zoomed->date->scene_offset);
  EXPECT_EQ(zoomed->date->scene_offset->layer, 3);
  EXPECT_EQ(zoomed->date->scene_offset->offset, 0.45);

  // It has no music, and opens with its second layer scrolled.
  GoTo("test_plain");
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "test_plain");
  EXPECT_EQ(game().Get<Scene>().GetCurrentSetting()->name, "test_plain");
  EXPECT_EQ(host.sound.music, "");
  EXPECT_EQ(host.scenes.layerOffsets[2], 0.3);
  const auto sky = std::ranges::find(host.scenes.things, std::string("image/scene/test/sky"),
                                     [](const auto& thing) { return thing.second.content; });
  ASSERT_NE(sky, host.scenes.things.end());
  EXPECT_EQ(sky->second.spot.layer, 1);
  EXPECT_EQ(sky->second.spot.x, 0.25);
  EXPECT_EQ(sky->second.spot.y, 0.5);
}

// Every other cell of the list, every figure's place of the scene's own file, a door's pictures and lock, a station's
// pictures, vehicle and destinations with what each asks, and the greetings by sex.
TEST_F(SceneSettings, EveryCellOfTheListAndOfTheScenesFilesIsRead) {
  files.AppendTo("/client/scene/scenelist.csv",
                 "test_full,test_class,上海,三号,,,1,1,1,,bgm_test,sh_home,test_property,\n"
                 "test_bare,,上海,四号,,,,,,,,,,\n");
  std::string misc;
  const char* figures[] = {"child1", "child2",      "baby",       "bestie",     "girl",
                           "boy",    "bestie_girl", "bestie_boy", "closefriend"};
  for (int n = 0; n < Count(figures); ++n)
    misc += Text("[", figures[n], "_position]\nlayer=2\nx=0.", n + 1, "\ny=0.2\n");
  misc += "[member3_position]\nlayer=3\nx=0.35\ny=0.25\n";
  files.Override("client/scene/test_full/misc.ini", misc);
  files.Override("client/scene/test_full/trigger.csv",
                 "scene,layer,x,y,image,halo,type,lock\n"
                 "sh_home,3,0.1,0.5,exit,door_halo,job,1\n"
                 ",3,0.2,0.5,exit,,,\n");
  files.Override("client/scene/test_full/traffic.json",
                 R"([{"icon": {"image": "train", "halo": "traffic_halo"}, "position": {"layer": 4, "x": 0.6, "y": 0.75},
                      "loadingflight": 1, "destination": [{"scene": "los_angeles"}]}])");
  files.AppendTo("/client/traffic/network.csv", "test_full,,,,,,,1,,,,,,,\n");
  files.Override("/client/encounter/talk.csv", "dialog,female,male\n对她说,1,\n对他说,,1\n对谁都说,1,1\n");
  Enter();
  // A greeting is said to the players of the sexes it is marked for.
  EXPECT_THAT(game().Get<Scene>().GetWorld().femaleGreetings, testing::ElementsAre("对她说", "对谁都说"));
  EXPECT_THAT(game().Get<Scene>().GetWorld().maleGreetings, testing::ElementsAre("对他说", "对谁都说"));

  const SceneSetting* full = game().Get<Scene>().GetSceneSetting("test_full");
  const SceneSetting* bare = game().Get<Scene>().GetSceneSetting("test_bare");
  ASSERT_TRUE(full && bare);
  EXPECT_EQ(full->className, "test_class");
  EXPECT_EQ(full->FullName(), "上海·三号");
  EXPECT_TRUE(full->show_pet && full->show_star && full->outdoor);
  EXPECT_FALSE(bare->show_pet || bare->show_star || bare->outdoor);
  EXPECT_EQ(full->music, "bgm_test");
  EXPECT_EQ(full->replace_scene, "sh_home");
  EXPECT_EQ(full->unlock_property, "test_property");
  EXPECT_EQ(bare->music, std::nullopt);
  EXPECT_EQ(bare->replace_scene, std::nullopt);
  EXPECT_EQ(bare->unlock_property, std::nullopt);

  const std::optional<ScenePosition>* places[] = {
      &full->child1_position,      &full->child2_position,     &full->baby_position,
      &full->bestie_position,      &full->girl_position,       &full->boy_position,
      &full->bestie_girl_position, &full->bestie_boy_position, &full->closefriend_position};
  for (int n = 0; n < Count(places); ++n) {
    SCOPED_TRACE(figures[n]);
    ASSERT_TRUE(places[n]->has_value());
    EXPECT_DOUBLE_EQ((*places[n])->x, (n + 1) / 10.0);
  }
  ASSERT_EQ(full->member_position.size(), 1u);
  EXPECT_EQ(full->member_position.at(3).layer, 3);
  EXPECT_DOUBLE_EQ(full->member_position.at(3).x, 0.35);
  EXPECT_TRUE(bare->member_position.empty());
  EXPECT_EQ(bare->child1_position, std::nullopt);

  ASSERT_EQ(full->trigger.size(), 2u);
  const TriggerRow& door = full->trigger[0];
  EXPECT_EQ(door.scene, "sh_home");
  EXPECT_EQ(door.image, "image/scene/trigger/exit");
  EXPECT_EQ(door.halo, "image/scene/trigger/door_halo");
  EXPECT_EQ(door.type, "job");
  EXPECT_TRUE(door.lock);
  const TriggerRow& wall = full->trigger[1];
  EXPECT_EQ(wall.scene, std::nullopt);
  EXPECT_EQ(wall.halo, std::nullopt);
  EXPECT_FALSE(wall.lock);

  ASSERT_EQ(full->traffic.size(), 1u);
  const TrafficPoint& station = full->traffic[0];
  EXPECT_EQ(station.image, "image/scene/trigger/train");
  EXPECT_EQ(station.halo, "image/scene/trigger/traffic_halo");
  EXPECT_EQ(station.loadingflight, BY_TRAIN);
  EXPECT_EQ(station.position.layer, 4);
  EXPECT_DOUBLE_EQ(station.position.x, 0.6);
  ASSERT_EQ(station.destination.size(), 1u);
  EXPECT_EQ(station.destination[0].scene, "los_angeles");
  EXPECT_EQ(station.destination[0].req_lv, 8);
  EXPECT_EQ(station.destination[0].req_rank, 2);
}

// A later row of the list under a name already read replaces the earlier one whole.
TEST_F(SceneSettings, ALaterRowOfTheSameNameReplacesTheEarlier) {
  files.AppendTo("/client/scene/scenelist.csv",
                 "test_twice,test_class,上海,一号,2,,1,,,1,bgm_test,,,\n"
                 "test_twice,,北京,二号,,,,,,,,,,\n");
  Enter();
  const SceneSetting* twice = game().Get<Scene>().GetSceneSetting("test_twice");
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->FullName(), "北京·二号");
  EXPECT_EQ(twice->className, std::nullopt);
  EXPECT_EQ(twice->encounter, 0);
  EXPECT_FALSE(twice->show_pet || twice->plane);
  EXPECT_EQ(twice->music, std::nullopt);
}

// A scene's layers are at least as wide as they are tall: one of exactly that reads, and one narrower stops the
// scene's loading with a fault that names the layer's field.
TEST_F(SceneSettings, ALayerNarrowerThanTallIsRefusedByItsField) {
  const std::string path = "client/scene/test_plain/layout.json";
  files.Override(path, R"([{"layer": 1, "ar": 1}])");
  Enter();
  const std::vector<SceneLayout> square = core().settings.Json<std::vector<SceneLayout>>(path);
  ASSERT_EQ(square.size(), 1u);
  EXPECT_EQ(square[0].ar, 1);
  files.Override(path, R"([{"layer": 1, "ar": 2}, {"layer": 2, "ar": 0.5}])");
  EXPECT_THAT([&] { core().settings.Json<std::vector<SceneLayout>>(path); },
              testing::ThrowsMessage<std::exception>(testing::StrEq(path + ": [2].ar: 场景横纵比0.5小于1！")));
}

}  // namespace
}  // namespace perlan::client
