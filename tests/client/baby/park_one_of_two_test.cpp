#include "client/scene/scene.h"
#include "core/me/me.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class ParkOneOfTwo : public SceneJourney {};

// With both children grown, the daughter taken alone to the park is the only child there: her brother stays at home.
TEST_F(ParkOneOfTwo, OnlyTheChildTakenStandsInThePark) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby", test::Json(R"({"list": [
        {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}},
        {"base": {"name": "小豆", "sex": 2, "level": 30, "growup": true, "sort": 2}}]})"));
  Enter(save);
  GoTo("sh_home");
  TakeTheCall();
  Tap("npc/283");
  Tap("前往迪士尼乐园");
  Tap("当然可以～");
  Arrive();
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "disney");
  ASSERT_TRUE(core().Get<core::Me>().GetDisneyCurInfo());
  // The scene's line of people: the daughter, inviting her mother to talk, and the player.
  const std::string screen = Screen();
  const size_t from = screen.find("  people: ");
  ASSERT_NE(from, std::string::npos) << screen;
  const std::string people = screen.substr(from, screen.find('\n', from) - from);
  EXPECT_THAT(people, HasSubstr("女儿 <invite> (npc/283)"));
  EXPECT_THAT(people, Not(HasSubstr("儿子"))) << people;
}

}  // namespace
}  // namespace perlan::client
