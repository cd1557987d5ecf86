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
                 "[invite_position]\nlayer=2\nx=0.4\ny=0.1\nflip=1\n[star_position]\nlayer=2\nx=0.6\ny=0.1\n");
  Enter();

  const SceneSetting* plain = game().scene.GetSceneSetting("test_plain");
  const SceneSetting* zoomed = game().scene.GetSceneSetting("test_zoomed");
  ASSERT_TRUE(plain && zoomed);
  EXPECT_EQ(game().scene.GetSceneSetting("no_such_place"), nullptr);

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

  // It has no music, and opens with its second layer scrolled.
  GoTo("test_plain");
  EXPECT_EQ(game().scene.GetCurrentScene(), "test_plain");
  EXPECT_EQ(game().scene.GetCurrentSetting()->name, "test_plain");
  EXPECT_EQ(host.sound.music, "");
  EXPECT_EQ(host.scenes.layerOffsets[2], 0.3);
  const auto sky = std::ranges::find(host.scenes.things, std::string("image/scene/test/sky"),
                                     [](const auto& thing) { return thing.second.content; });
  ASSERT_NE(sky, host.scenes.things.end());
  EXPECT_EQ(sky->second.spot.layer, 1);
  EXPECT_EQ(sky->second.spot.x, 0.25);
  EXPECT_EQ(sky->second.spot.y, 0.5);
}

}  // namespace
}  // namespace perlan::client
