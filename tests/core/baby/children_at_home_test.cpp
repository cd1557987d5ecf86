// The children's menus, and with them the star classroom and the park outing, are offered only in a home of hers: a
// lesson or an outing, quick or not, starts nowhere else, and costs nothing there.
#include "baby_fixture.h"

namespace perlan::core {
namespace {

// What starts a lesson or an outing.
struct Begun {
  const char* what;
  std::string_view action;
  Value data;
};

class ChildrenAtHome : public BabyTest {
 protected:
  void StandIn(const std::string& scene) {
    OnBoth([&scene](Core& side) { side.Get<Me>().MoveToScene(scene); });
  }
};

TEST_F(ChildrenAtHome, ALessonOrAnOutingStartsOnlyInAHomeOfHers) {
  const Begun starts[] = {
      {"a lesson", "start_lesson", ART_SKILL_DANCE},
      {"a quick lesson", "quick_lesson", ART_SKILL_CHARM},
      {"an outing with the girl", "enter_disney", GIRL},
      {"a quick outing with the boy", "quick_disney", BOY},
  };
  const char* away[] = {"sh_new_world", "la_home", "child_study", "disney"};
  for (const Begun& start : starts) {
    SCOPED_TRACE(start.what);
    LoginWith({Child(GIRL, 21), Child(BOY, 21)});
    BecomeTopVip();
    for (const char* scene : away) {
      StandIn(scene);
      EXPECT_FALSE(ActRaw(start.action, start.data)) << scene;
    }
    StandIn("sh_home");
    EXPECT_TRUE(ActRaw(start.action, start.data)) << "in her Shanghai flat";
    Logout();
  }
}

}  // namespace
}  // namespace perlan::core
