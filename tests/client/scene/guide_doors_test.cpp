// The guide opens the way on to the scene it leads her to: at its step, each locked door of the scene she stands in
// that leads there is opened and drawn again, for a woman only.
#include "client/scene/scene.h"
#include "core/me/me.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

using Kind = standin::Scenes::Kind;

class GuideDoors : public SceneJourney {
 protected:
  // Five doors, each locked by its row: four to the guide's goals and one to a shop no step opens.
  void LockTheMansionsDoors() {
    files.Override("/client/scene/sh_sinan_mansions/trigger.csv",
                   "scene,layer,x,y,image,halo,type,lock\n"
                   "sh_new_world,2,0.05,0.5,door,door_halo,,1\n"
                   "sh_nanjing_road,2,0.2,0.5,door,door_halo,,1\n"
                   "sh_waldorf,2,0.4,0.5,door,door_halo,,1\n"
                   "sh_magazine,2,0.6,0.5,door,door_halo,,1\n"
                   "sh_shop,2,0.8,0.5,door,door_halo,,1\n");
  }

  void EnterAt(int step, bool male) {
    // Without the story's tasks done, the guide waits at the step for them.
    Value save = PastGuideSave(Text(R"({"guide": {"status": )", step, R"(}, "task": {"list": []}})"));
    if (male) save = Patched(save, Json(R"({"sex": 2})"));
    Enter(save);
    // The login moves the guide on by what the story has done: the step is set again here.
    OnBoth([step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(step); });
    GoTo("sh_sinan_mansions");
  }

  // The destinations of the open doors, in the order of their rows.
  std::vector<std::string> OpenDoors() const {
    std::vector<std::string> open;
    for (const TriggerRow& row : game().Get<Scene>().GetCurrentSetting()->trigger) {
      if (!row.lock) open.push_back(row.scene.value_or(""));
    }
    return open;
  }

  int Pictured(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(host.scenes.things, [name](const auto& thing) {
      return thing.second.kind == Kind::Image && thing.second.content.ends_with(name);
    }));
  }
};

TEST_F(GuideDoors, EachStepOfTheGuideOpensTheDoorsToItsGoal) {
  LockTheMansionsDoors();
  const struct {
    int step;
    bool male;
    std::vector<std::string> open;
  } cases[] = {
      {4, false, {}},
      {5, false, {"sh_new_world"}},
      {6, false, {}},
      {11, false, {}},
      {12, false, {"sh_nanjing_road", "sh_waldorf"}},
      {13, false, {"sh_nanjing_road"}},
      {14, false, {"sh_nanjing_road"}},
      {15, false, {}},
      {17, false, {}},
      {18, false, {"sh_magazine"}},
      {19, false, {}},
      {5, true, {}},
      {12, true, {}},
      {18, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << (c.male ? ", a man" : ", a woman"));
    EnterAt(c.step, c.male);
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_sinan_mansions");
    EXPECT_EQ(OpenDoors(), c.open);
    // An open door shows itself and its halo; a locked one shows the lock.
    const int open = Count(c.open);
    EXPECT_EQ(Pictured("/door"), open);
    EXPECT_EQ(Pictured("/door_halo"), open);
    EXPECT_EQ(Pictured("/lock_icon"), 5 - open);
    for (const std::string& destination : c.open) EXPECT_TRUE(CanTap("door/" + destination)) << destination;
    EXPECT_FALSE(CanTap("door/sh_shop"));
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
