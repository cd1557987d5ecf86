// The arrow of navigation over the way out of the scene: a door before a transport, each at its height; a hop already
// pointed at stays as it is; a hop that changes in the same scene moves the arrow and asks again; and none before the
// newbie guide is over.
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/task/task.h"
#include "client/task_guide/task_guide.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int TASK = 77904;

// A talk in a place that only the lines added here lead to: from the street, by way of "far_hall", to "far_place".
class GuideArrows : public Journey {
 protected:
  void Enter(std::string_view changes = "{}") {
    if (!added_) AddTask();
    Login(PastGuideSave(changes));
    Wait({.seconds = 3});
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_new_world");
    OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("far_talk", game().Now()); });
    ASSERT_TRUE(game().Get<Task>().StartTask(TASK));
    Settle();
    ui().CloseOtherWindow();
    Line("sh_new_world", "far_hall", {2, 0.3, 0.4});
    Line("far_hall", "far_place", {2, 0.5, 0.5});
  }

  void AddTask() {
    added_ = true;
    files.AppendTo("/common/task/tasklist_f.csv", Text(TASK, ",3,sample/guided.json,\n"));
    Append("/common/task/task_condition.json",
           Json(Text(R"({"id": )", TASK, R"(, "tasktype": 1, "condition": {"accept_property": "far_talk"}})")));
    Append(Text("/common/task/task_content/", TASK % 100 + 1, ".json"),
           Json(Text(R"({"id": )", TASK, R"(, "content": {"name": "引导", "getmethod": 1, "subtask": [)",
                     R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 3, "scene": "far_place", "posid": 1},)",
                     R"( "talkstep": [{"talkmsg": "你好", "answer": [{"txt": "你好"}]}]}}]}})")));
  }

  void Append(const std::string& path, const Value& entry) {
    Value list = Json(*files.GetSetting(path));
    list.AsList()->push_back(entry);
    files.Override(path, host.world.services.codecs.WriteJson(list));
  }

  void Line(const std::string& from, const std::string& to, core::LayerPoint at) {
    guide().addTrafficWay(from, {.scene = to}, at);
  }
  void Door(const std::string& from, const std::string& to, core::LayerPoint at) {
    TriggerRow row;
    static_cast<core::LayerPoint&>(row) = at;
    row.scene = to;
    guide().AddTrigger(from, row);
  }

  TaskGuide& guide() { return game().Get<TaskGuide>(); }
  std::optional<GuideStatus> status() { return guide().GetCurGuideInfo().nStatus; }

  // The arrows in the scene: layer, x and y.
  std::vector<std::tuple<int, Number, Number>> Arrows() const {
    std::vector<std::tuple<int, Number, Number>> arrows;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.content == "image/ui/guide/guide_down_arrows")
        arrows.emplace_back(thing.spot.layer, thing.spot.x, thing.spot.y);
    }
    return arrows;
  }
  using Arrow = std::tuple<int, Number, Number>;

  bool added_ = false;
};

// A transport's arrow stands 0.12 above its button; once a door leads the same way, the door is pointed at, 0.05
// above it.
TEST_F(GuideArrows, ADoorComesBeforeATransportEachAtItsHeight) {
  Enter();
  ASSERT_TRUE(guide().StartGuide(TASK));
  EXPECT_EQ(guide().GetGuideNextScene(false), "far_hall");
  EXPECT_EQ(status(), GUIDE_STATUS_CLICK_TRAGGER);
  EXPECT_EQ(Arrows(), (std::vector<Arrow>{{2, 0.3, 0.4 + 0.12}}));
  Door("sh_new_world", "far_hall", {1, 0.7, 0.2});
  guide().DelGuideArrow();
  host.Frame();
  EXPECT_EQ(Arrows(), (std::vector<Arrow>{{1, 0.7, 0.2 + 0.05}}));
  EXPECT_EQ(status(), GUIDE_STATUS_CLICK_TRAGGER);
}

// The arrow that a destination list put away stays away while the hop is the same, and comes back once a touch of
// the list clears it; a pause set aside, the city status keeps the hop too.
TEST_F(GuideArrows, AHopPointedAtIsLeftAsItIs) {
  Enter();
  ASSERT_TRUE(guide().StartGuide(TASK));
  ASSERT_EQ(Arrows().size(), 1u);
  EXPECT_EQ(guide().GetGuideNextScene(true), "far_hall");
  EXPECT_TRUE(Arrows().empty());
  for (int frame = 0; frame < 3; ++frame) host.Frame();
  EXPECT_TRUE(Arrows().empty()) << "not placed again while the list shows";
  EXPECT_EQ(status(), GUIDE_STATUS_CLICK_TRAGGER);
  guide().DelGuideArrow();
  EXPECT_EQ(status(), std::nullopt);
  host.Frame();
  EXPECT_EQ(Arrows().size(), 1u);

  guide().GetGuideNextScene(true);
  guide().SetCurGuideInfoStatus(GUIDE_STATUS_CLICK_CITY);
  Line("sh_new_world", "far_place", {3, 0.6, 0.6});
  host.Frame();
  EXPECT_TRUE(Arrows().empty()) << "a city to press keeps every hop away";
  EXPECT_EQ(guide().GetGuideNextScene(false), "far_hall");
}

// A shorter way found in the same scene moves the arrow without a second pan; its removal clears the status, which the
// next step sets again.
TEST_F(GuideArrows, AHopThatChangesInTheSceneMovesTheArrowAndAsksAgain) {
  Enter();
  ASSERT_TRUE(guide().StartGuide(TASK));
  const std::size_t pans = host.scenes.pans.size();
  Line("sh_new_world", "far_place", {3, 0.6, 0.6});
  host.Frame();
  EXPECT_EQ(guide().GetGuideNextScene(false), "far_place");
  EXPECT_EQ(Arrows(), (std::vector<Arrow>{{3, 0.6, 0.6 + 0.12}}));
  EXPECT_EQ(status(), std::nullopt) << "cleared with the old arrow";
  host.Frame();
  EXPECT_EQ(status(), GUIDE_STATUS_CLICK_TRAGGER);
  EXPECT_EQ(Arrows(), (std::vector<Arrow>{{3, 0.6, 0.6 + 0.12}}));
  EXPECT_EQ(host.scenes.pans.size(), pans) << "the camera pans once in a scene";
}

// Before guide step 55 the camera pans to the way out but no arrow is placed; from 55 on it is.
TEST_F(GuideArrows, NoArrowBeforeTheNewbieGuideIsOver) {
  for (const auto& [step, shown] : {std::pair{54, false}, {55, true}}) {
    SCOPED_TRACE(step);
    Enter(Text(R"({"guide": {"status": )", step, "}}"));
    const std::size_t pans = host.scenes.pans.size();
    guide().StartGuide(TASK);
    EXPECT_EQ(host.scenes.pans.size(), pans + 1);
    EXPECT_EQ(Arrows().size(), shown ? 1u : 0u);
    guide().StopGuide();
  }
}

}  // namespace
}  // namespace perlan::client
