#include "client/baby/windows.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "core/baby/baby.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

// Star 4 teaches dance in the week of the first day; her NPC stands in the classroom.
constexpr int DANCE_TEACHER_NPC = 4004;

class LessonQuestionReturn : public SceneJourney {
 protected:
  const core::RunningLesson* Running() const { return core().Get<core::Baby>().GetCurrentLesson(); }
  void OpenClassroom() {
    Tap("npc/283");
    Tap("明星课堂");
    Settle();
  }
  std::string Question() const {
    const standin::Scenes::Thing* teacher = host.scenes.Named(Text("npc/", DANCE_TEACHER_NPC));
    return teacher && teacher->bubble ? *teacher->bubble : std::string("none");
  }
};

// A player who leaves while the teacher waits to ask finds her question mark over her when she comes back.
TEST_F(LessonQuestionReturn, TheTeachersQuestionWaitsOverHerOnReturn) {
  Value save = PastGuideSave();
  save.AsRecord()->Set(
      "baby",
      test::Json(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}}]})"));
  Enter(save);
  GoTo("sh_home");
  TakeTheCall();
  OpenClassroom();
  Tap("TbvLesson/0/27");
  Arrive();
  const int group = Running()->nGroup;
  while (Running() && Running()->nGroup == group && !Running()->bDialog && !Running()->OpenPops().empty()) {
    const int id = *Running()->OpenPops().begin();
    Tap(Text("pop/", id));
    Tap(Text("bar/", id));
    Wait({.seconds = 2});
  }
  ASSERT_TRUE(Running() && Running()->bDialog);
  const std::string asked = Question();
  ASSERT_NE(asked, "none");

  GoTo("sh_home");
  OpenClassroom();
  Tap("TbvLesson/0/27");
  Arrive();
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "child_study");
  EXPECT_EQ(Question(), asked);
}

}  // namespace
}  // namespace perlan::client
