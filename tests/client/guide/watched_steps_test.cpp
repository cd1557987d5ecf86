// Every step that the guide watches for a female player: the goal that moves it on, and the state just short of it
// that holds it; where the goal of the next step is not met, the step stops there.
#include "client/guide/guide.h"
#include "client/guide/windows.h"
#include "client/main_screen/windows.h"
#include "client/scene/scene.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// One row of the table that Check plays through. Where `reached` equals `step`, the row gives a
// state that holds the step; where it is higher, one that moves it on.
struct Watch {
  int step;
  std::string changes;             // her save, past the guide: where she stands, her tasks and what she is doing
  // Can lie several steps ahead, as goals already met are passed in one go: from 14 with no part
  // of task 100003 left the guide runs on to 17, and with that task finished and 100004 open, to
  // 18.
  int reached;                     // the step after a frame
  // Not bound to whether the step moved: at step 1 on the road with no task she stays at 1, yet
  // ends up in sh_home.
  std::string after;               // where she then stands
  bool mainShown;                  // whether the main screen was opened again
  // Left empty, the arrow's state is not checked; the rows for steps 21 and 22 set it.
  std::optional<bool> arrow = {};  // whether the guide's arrow, open before, still is
};

// A save in that scene holding those tasks, and whatever else is given.
std::string In(std::string_view scene, std::string_view tasks, std::string_view more = "") {
  // The pieces are pasted together as JSON text, so `more` has to begin with its own comma.
  // In("sh_home", "") gives {"scene": "sh_home", "task": {"list": []}}.
  return Text(R"({"scene": ")", scene, R"(", "task": {"list": [)", tasks, "]}", more, "}");
}
// A task in progress with parts 1 to `open` still to do: Active(7, 2) lists the parts 1 and 2, and
// Active(7, 0) is still active with an empty list. It can't leave out an earlier part and keep a
// later one, so a row that needs only part 2 writes its JSON by hand.
std::string Active(int id, int open) {
  std::string subs;
  for (int sub = 1; sub <= open; ++sub) subs += Text(sub > 1 ? ", " : "", R"({"id": )", sub, "}");
  return Text(R"({"id": )", id, R"(, "count": 1, "active": true, "sub": [)", subs, "]}");
}
// Without "active" the task counts as handed in, which is a different state from Active(id, 0):
// step 14 reaches 17 with the one and 18 with the other.
std::string Finished(int id) { return Text(R"({"id": )", id, R"(, "count": 1})"); }
// Joins two tasks for one list; In adds the brackets around them.
std::string Both(const std::string& a, const std::string& b) { return a + ", " + b; }

// This and the three below are passed as `more` to In, hence the comma at the start of each.
constexpr char LESSON[] = R"(, "stage": {"history": [{"id": 3, "difficulty": 1, "finish": 1}]})";
constexpr char PARTY[] = R"(, "party": {"current": {"id": 1, "star": 1}})";
constexpr char BOOKED_JOB[] = R"(, "job": {"current": {"id": 1}})";
// The same job as in BOOKED_JOB, with the fields of a performance under way added.
constexpr char STARTED_JOB[] = R"(, "job": {"current": {"id": 1, "star": 0, "readstar": 0, "seed": 2024, "starid": 7,
                                   "time": {"week": 2922, "msec": 266000000}}})";

class WatchedSteps : public Journey {
 protected:
  // Brings her into the row's state first and sets the step last, so that whatever changes after
  // that is the guide's doing. The fatal assertions in here leave only this call: the rows after a
  // failed one are still played.
  void Check(const Watch& watch) {
    SCOPED_TRACE(Text(watch.step, " ", watch.changes));
    Login(PastGuideSave(watch.changes));
    Wait({.seconds = 3});
    // Closed, and checked to stay closed, so that a main screen found open at the end was opened
    // after the step was set.
    ui().CloseWindow(UI_MAIN);
    Settle();
    ASSERT_FALSE(IsOpen(UI_MAIN));
    // Opened for each row, also for those that don't check it; without it open beforehand, finding
    // it closed at the end would prove nothing.
    Open(UI_GUIDEARROW, {.nLayerId = 2, .nRightOffset = 0.98});
    ASSERT_TRUE(IsOpen(UI_GUIDEARROW));
    // The save stands past the guide, so the step is put in by hand, on both the client's and the
    // server's core to keep the two in agreement.
    OnBoth([&watch](core::Core& side) { side.Get<core::Me>().SetGuideInfo(watch.step); });
    Settle();
    EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), watch.reached);
    EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), watch.after);
    EXPECT_EQ(IsOpen(UI_MAIN), watch.mainShown);
    if (watch.arrow) EXPECT_EQ(IsOpen(UI_GUIDEARROW), *watch.arrow);
  }
};

TEST_F(WatchedSteps, EachGoalMovesItsStepOnAndTheStateShortOfItHoldsIt) {
  const std::string road = "sh_nanjing_road";
  // A goal may be an exact state and not a minimum: step 27 moves on with two parts of task 1
  // open, but holds with three and also with one. The scene can decide alone as well: with the
  // same task and started job, step 42 moves on in studio_laugh and holds in studio_secret.
  const Watch watches[] = {
      {0, In(road, Finished(100001)), 1, "sh_home", false},
      {0, In(road, Active(100001, 1)), 0, road, false},
      {1, In(road, ""), 1, "sh_home", false},
      {1, In("sh_home", Active(100002, 1)), 2, "sh_home", false},
      {7, In("sh_sinan_mansions", Active(100002, 1)), 8, "sh_sinan_mansions", false},
      {7, In(road, Active(100002, 1)), 7, road, false},
      {8, In(road, Active(100002, 0)), 9, road, false},
      {8, In(road, Active(100002, 1)), 8, road, false},
      {10, In(road, Both(Finished(100002), Active(100003, 1))), 11, road, true},
      {10, In(road, Finished(100002)), 10, road, false},
      {12, In("sh_waldorf", Active(100003, 1)), 13, "sh_waldorf", false},
      {12, In(road, Active(100003, 1)), 12, road, false},
      {14, In(road, Active(100003, 0)), 17, road, false},
      {14, In(road, Both(Finished(100003), Active(100004, 1))), 18, road, false},
      // Its first part is passed with guide step 12: the party is what is left.
      {14, In(road, R"({"id": 100003, "count": 1, "active": true, "sub": [{"id": 2}]})"), 14, road, false},
      {18, In("sh_magazine", Active(100004, 1)), 19, "sh_magazine", false},
      {18, In(road, Active(100004, 1)), 18, road, false},
      {19, In(road, Active(100004, 1)), 19, road, false},
      {20, In(road, Active(100004, 0)), 21, road, false},
      {20, In(road, Active(100004, 1)), 20, road, false},
      {21, In(road, Active(100005, 2)), 22, road, false, false},
      {21, In(road, Finished(100004)), 21, road, false, true},
      {22, In(road, Active(100005, 1)), 23, "sh_home", false, false},
      {22, In(road, Active(100005, 2)), 22, road, false, true},
      {24, In(road, Active(1, 3)), 25, road, false},
      {24, In(road, Finished(100005)), 24, road, false},
      {26, In("agent_office", Active(1, 3)), 27, "agent_office", false},
      {26, In(road, Active(1, 3)), 26, road, false},
      {27, In(road, Active(1, 2)), 28, road, false},
      {27, In(road, Active(1, 3)), 27, road, false},
      {27, In(road, Active(1, 1)), 27, road, false},
      {28, In(road, Active(1, 2), BOOKED_JOB), 29, road, false},
      {30, In("studio_secret", Active(1, 2), BOOKED_JOB), 31, "studio_secret", false},
      {30, In(road, Active(1, 2), BOOKED_JOB), 30, road, false},
      {31, In("studio_secret", Active(1, 1), STARTED_JOB), 32, "studio_secret", false},
      {31, In(road, Active(1, 1), STARTED_JOB), 31, road, false},
      {32, In(road, Active(1, 0)), 33, road, false},
      {32, In(road, Active(1, 1)), 32, road, false},
      {33, In(road, Active(100057, 1)), 34, road, false},
      {33, In(road, Finished(1)), 33, road, false},
      {35, In(road, "", R"(, "estimate": {"current": {"id": 1}})"), 36, road, false},
      {35, In(road, ""), 35, road, false},
      {37, In("sh_magazine_studio", ""), 38, "sh_magazine_studio", false},
      {37, In(road, ""), 37, road, false},
      {40, In(road, Active(2, 1)), 41, road, false},
      {40, In(road, Finished(100057)), 40, road, false},
      {42, In("studio_laugh", Active(2, 1), STARTED_JOB), 43, "studio_laugh", false},
      {42, In("studio_secret", Active(2, 1), STARTED_JOB), 42, "studio_secret", false},
      {45, In(road, Active(3, 1)), 46, road, false},
      {45, In(road, Finished(2)), 45, road, false},
      {46, In(road, Active(3, 1), LESSON), 47, road, true},
      {47, In(road, Active(3, 0)), 48, road, false},
      {47, In(road, Active(3, 1)), 47, road, false},
      {48, In(road, Active(5, 1)), 49, road, false},
      {48, In(road, Finished(3)), 48, road, false},
      {50, In(road, Active(5, 0)), 51, road, false},
      {50, In(road, Active(5, 1)), 50, road, false},
      {51, In(road, Active(7, 2)), 52, road, false},
      {51, In(road, Finished(5)), 51, road, false},
      {52, In(road, Active(7, 1)), 53, road, false},
      {52, In(road, Active(7, 2)), 52, road, false},
      {53, In(road, Active(7, 1), PARTY), 54, road, false},
      {53, In(road, Active(7, 1)), 53, road, false},
      {54, In(road, Active(7, 0)), 55, road, true},
      {54, In(road, Active(7, 1)), 54, road, false},
  };
  for (const Watch& watch : watches) Check(watch);
}

// At 34 and 36 she is to speak to the magazine's manager, at 38 to the art director of its studio: addressing that one
// moves the step on, addressing the other does not, nor does a man's talk.
TEST_F(WatchedSteps, AddressingTheNpcTheStepWaitsForMovesItOn) {
  // `reached` equals `step` in the rows where the talk must change nothing: at 35, 37 and 39 the
  // talk of the step before is repeated, at 38 the manager is addressed in place of the art
  // director, and the last row has sex 2.
  const struct {
    int step;
    const char* scene;
    int npc;
    int sex;
    int reached;
  } talks[] = {
      {34, "sh_magazine", 7, 1, 35}, {36, "sh_magazine", 7, 1, 37}, {38, "sh_magazine_studio", 138, 1, 39},
      {35, "sh_magazine", 7, 1, 35}, {37, "sh_magazine", 7, 1, 37}, {39, "sh_magazine_studio", 138, 1, 39},
      {38, "sh_magazine", 7, 1, 38}, {34, "sh_magazine", 7, 2, 34},
  };
  for (const auto& talk : talks) {
    SCOPED_TRACE(Text(talk.step, " ", talk.scene, " ", talk.npc, " sex ", talk.sex));
    // No tasks are given here: the scene, the sex and the step set below are all that differ
    // between the rows.
    Login(PastGuideSave(Text(R"({"scene": ")", talk.scene, R"(", "sex": )", talk.sex, "}")));
    Wait({.seconds = 3});
    ui().CloseOtherWindow();
    OnBoth([&talk](core::Core& side) { side.Get<core::Me>().SetGuideInfo(talk.step); });
    Settle();
    // The step has to hold by itself before the tap, or the move could not be put down to the
    // talk. Here a failure ends the whole test, since the loop stands in the test's own body.
    ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), talk.step);
    Tap(Text("npc/", talk.npc));
    EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), talk.reached);
  }
}

}  // namespace
}  // namespace perlan::client
