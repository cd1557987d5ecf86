// Where "goto_scene" may take her: a scene of the list, open by its story step, her level and rank (a stop of the
// travel network inside a city by those of the city's way in), her purchase and, for a party venue, her entry of the
// day.
#include "core/achievement/record.h"
#include "core/player/protocol.h"
#include "core/rules.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

class SceneTravelTest : public RulesTest {};

struct Case {
  const char* why;
  std::string_view save;  // the role's changes to the rich sample, at level 30 and rank 1
  std::string target;
  SceneBar bar;
};

const Case CASES[] = {
    {"a name the list lacks", R"({"scene": "sh_new_world"})", "nowhere", SceneBar::UNKNOWN},
    {"a path", R"({"scene": "sh_new_world"})", "../saves/001002", SceneBar::UNKNOWN},
    {"no name", R"({"scene": "sh_new_world"})", "", SceneBar::UNKNOWN},
    {"a red carpet before its story step", R"({"scene": "cannes"})", "cannes_awards", SceneBar::LOCKED},
    {"the red carpet after it", R"({"scene": "cannes", "task": {"property": {"story_13": {"week": 1, "msec": 0}}}})",
     "cannes_awards", SceneBar::NONE},
    {"a city above her level", R"({"scene": "sh_new_world", "base": {"level": 9, "fame": 400}})",
     "paris_downtown_eight", SceneBar::LEVEL},
    {"a city above her rank", R"({"scene": "sh_new_world", "base": {"level": 10, "fame": 399}})",
     "paris_downtown_eight", SceneBar::RANK},
    {"the city at both", R"({"scene": "sh_new_world", "base": {"level": 10, "fame": 400}})", "paris_downtown_eight",
     SceneBar::NONE},
    {"a paid beach not bought", R"({"scene": "sh_new_world"})", "maldives_beach", SceneBar::UNBOUGHT},
    {"the beach bought", R"({"scene": "sh_new_world", "cost_money_scene": ["maldives_beach"]})", "maldives_beach",
     SceneBar::NONE},
    {"a street of a city above her rank", R"({"scene": "sh_new_world"})", "hollywood", SceneBar::RANK},
    {"a street of a city above her level", R"({"scene": "sh_new_world", "base": {"level": 7, "fame": 400}})",
     "hollywood", SceneBar::LEVEL},
    {"a street of a city that asks for a level alone", R"({"scene": "sh_new_world", "base": {"level": 3}})",
     "hk_kowloon", SceneBar::LEVEL},
    {"the street by train", R"({"scene": "los_angeles", "base": {"level": 30, "fame": 400}})", "hollywood",
     SceneBar::NONE},
    {"the street by a door", R"({"scene": "los_angeles_awards", "base": {"level": 30, "fame": 400}})", "hollywood",
     SceneBar::NONE},
    {"a street of a city that asks for nothing", R"({"scene": "sh_new_world", "base": {"level": 1}})", "bj_wudaokou",
     SceneBar::NONE},
    {"a city by plane", R"({"scene": "bj_wangfujing"})", "hk_central", SceneBar::NONE},
    {"before her first scene, the first", "{}", "sh_new_world", SceneBar::NONE},
    {"the private plane to a city it flies to", R"({"scene": "airplane_home"})", "harry_potter", SceneBar::NONE},
    {"a place that a feature opens from anywhere", R"({"scene": "hk_central"})", "competition_scene", SceneBar::NONE},
};

// Each bar refuses the move, changes nothing and counts no visit; a move that no bar stops is taken and counted.
TEST_F(SceneTravelTest, SheGoesOnlyWhereTheWorldLetsHerGoNow) {
  for (const Case& row : CASES) {
    SCOPED_TRACE(row.why);
    Login(RichSave(row.save));
    EXPECT_EQ(core.Get<Me>().CheckGotoScene(now, row.target), row.bar);
    const std::string was = core.Get<Me>().GetCurrentScene();
    EXPECT_EQ(static_cast<bool>(Act(action::GOTO_SCENE, row.target)), row.bar == SceneBar::NONE);
    EXPECT_EQ(core.Get<Me>().GetCurrentScene(), row.bar == SceneBar::NONE ? row.target : was);
    Logout();
  }
}

// A scene's achievement counts a visit she was let into, and nothing before it.
TEST_F(SceneTravelTest, AVisitCountsOnlyWhereSheWasLetIn) {
  constexpr int BEACH = 99;
  files.AppendTo("/common/achievement/achievement.csv",
                 Text(BEACH, ",1,scene,1,maldives_beach,,,海滩之旅,到访海滩,achieve_scene,,,,200,,,5,,,\n"));
  Login(RichSave(R"({"scene": "sh_new_world"})"));
  EXPECT_FALSE(Act(action::GOTO_SCENE, "maldives_beach"));
  EXPECT_EQ(core.Get<Me>().GetAchievement(BEACH), nullptr);
  ASSERT_TRUE(Act(action::BUY_SCENE, {"maldives_beach"}));
  ASSERT_TRUE(Act(action::GOTO_SCENE, "maldives_beach"));
  ASSERT_NE(core.Get<Me>().GetAchievement(BEACH), nullptr);
  EXPECT_EQ(core.Get<Me>().GetAchievement(BEACH)->nPoint, 1);
}

// A party club's venue takes in a member who entered the party today, and nobody on a later day.
TEST_F(SceneTravelTest, APartyVenueTakesOnlyWhoEnteredItToday) {
  const TimeStamp yesterday = Time::AddTime(now, {.days = -1});
  for (const auto& [joined, open] : {std::pair{std::optional<TimeStamp>(), false},
                                     std::pair{std::optional(yesterday), false}, std::pair{std::optional(now), true}}) {
    SCOPED_TRACE(joined ? Content(Encode(*joined)) : "never");
    Record bee;
    if (joined) bee.Set("join_time", Encode(*joined));
    Value save = RichSave(R"({"scene": "party_villa"})");
    save.AsRecord()->Set("bee", bee);
    Login(save);
    EXPECT_EQ(core.Get<Me>().CheckGotoScene(now, "party_villa_hold"), open ? SceneBar::NONE : SceneBar::CLOSED);
    EXPECT_EQ(static_cast<bool>(Act(action::GOTO_SCENE, "party_villa_hold")), open);
    Logout();
  }
}

// What the rules themselves move her to needs no way: a wedding takes her home wherever she stands.
TEST_F(SceneTravelTest, ARuleOfTheGameMovesHerWithoutAWay) {
  Login(RichSave(R"({"scene": "hk_central"})"));
  OnBoth([](Core& side) { side.Get<Me>().MoveToScene("hollywood"); });
  EXPECT_EQ(core.Get<Me>().GetCurrentScene(), "hollywood");
}

}  // namespace
}  // namespace perlan::core
