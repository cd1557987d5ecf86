#include "core/jigsaw/jigsaw.h"

#include "core/activity/activity.h"
#include "core/jigsaw/protocol.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

constexpr int UNLISTED = 9940;  // in jigsaw.csv, with no event

using JigsawTest = RulesTest;

// A board is set up only for a running jigsaw event whose puzzle the settings give.
TEST_F(JigsawTest, ABoardNeedsBothTheEventAndItsPuzzle) {
  files.AppendTo("/common/activity/jigsaw.csv", Text(UNLISTED, ",无名拼图\n"));
  Login();
  const Value events = SampleJson("server/events.json")["jigsaw"];
  List announced = *events.AsList();
  announced.push_back(Patched(announced.front(), Json(R"({"id": 2})")));
  OnBoth([&](Core& side) { ASSERT_TRUE(side.Get<Activity>().UpdateEvent("jigsaw", announced)); });
  ASSERT_TRUE(core.Get<Jigsaw>().GetJigsawSetting(UNLISTED));

  EXPECT_FALSE(Act(action::JIGSAW_TABLE_CHANGE, {2, {}})) << "an event without a puzzle";
  EXPECT_FALSE(Act(action::JIGSAW_TABLE_CHANGE, {UNLISTED, {}})) << "a puzzle without an event";
  EXPECT_TRUE(Act(action::JIGSAW_TABLE_CHANGE, {1, {}}));
}

}  // namespace
}  // namespace perlan::core
