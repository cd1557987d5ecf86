// Every sample scene as it stands when the player arrives, and what each thing in it that she can touch does, held
// against its record under tests/data/screens/scenes, as every window's is (see support/client/window_rows.cpp).
#include <filesystem>

#include "client/garden/garden.h"
#include "core/bee/bee.h"
#include "standin/rules/sample_data.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

// Of what a scene offers, so many are touched: a street offers dozens of the same kind.
constexpr int THINGS_TOUCHED = 16;

std::vector<std::string> SampleScenes() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(standin::SampleDataFolder() / "client/scene")) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class EveryScene : public SceneJourney, public testing::WithParamInterface<std::string> {
 protected:
  // Goes there, buying the way in where it is for sale, with no window left open: false where the scene can't be
  // entered that way.
  bool Arrive() {
    const std::string& name = GetParam();
    if (name == "sh_others_garden") game().Get<Garden>().SetVisitAccount("200001");  // a visit needs a garden to visit
    GoTo(name);
    if (HasText(BoxText(), "钻石购买该场景")) {
      Tap("确定");
      Tap("确定");
      GoTo(name);
    }
    ui().CloseOtherWindow();
    Settle();
    return game().Get<Scene>().GetCurrentScene() == name;
  }
};

TEST_P(EveryScene, ShowsAndDoesWhatItsRecordHolds) {
  // Without a home, so that its seller stands in it.
  Enter(PastGuideSave(R"({"base": {"rank": 40}, "home": []})"));
  // A party venue lets in only the day's party; some folders hold a scene that only another one leads into.
  if (core().Get<core::Bee>().GetBeeSceneSetting({}, GetParam())) GTEST_SKIP() << "a party venue";
  if (!game().Get<Scene>().GetWorld().scenes.contains(GetParam())) GTEST_SKIP() << "not a place of the world";
  ASSERT_TRUE(Arrive()) << Screen();
  ScreenRecord record(host, {.scene = true});
  record.Whole("arrived");
  std::vector<std::string> names;
  for (const standin::Choice& choice : host.Look().choices) {
    if (choice.owner == "scene" && choice.name != "drag" && Count(names) < THINGS_TOUCHED) names.push_back(choice.name);
  }
  for (const std::string& name : names) {
    if (game().Get<Scene>().GetCurrentScene() != GetParam() || game().Get<Scene>().IsLoading()) {
      if (!Arrive()) break;
      record.Skip();
    }
    ui().CloseOtherWindow();
    Settle();
    const standin::Page page = host.Look();
    const standin::Choice* choice =
        FindIf(page.choices, [&](const standin::Choice& each) { return each.owner == "scene" && each.name == name; });
    if (!choice) {
      record.Step(Text("no longer offers ", name));
      continue;
    }
    choice->touch();
    Settle();
    Sync();
    // A way out leads to another scene, which has a record of its own.
    if (game().Get<Scene>().GetCurrentScene() != GetParam() || game().Get<Scene>().IsLoading()) {
      record.Note(Text("touched ", name, ", which leads to ", game().Get<Scene>().GetCurrentScene()));
      Wait({.seconds = 4});
      record.Skip();
      continue;
    }
    record.Step(Text("touched ", name));
  }
  ExpectRecord(Text("scenes/", GetParam()), record.text());
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryScene, testing::ValuesIn(SampleScenes()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace perlan::client
