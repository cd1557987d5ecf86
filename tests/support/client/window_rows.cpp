#include "support/client/window_rows.h"

#include "support/client/screen_record.h"

namespace perlan::client {
namespace {

// Of a long list, the first cells stand for the rest.
constexpr int CELLS_TOUCHED = 4;

// What a box of the phone asks for, typed: a date where it asks for one.
constexpr const char* TYPED_TEXT = "12";
constexpr const char* TYPED_DATE = "2000-1-1";

// What the window offers to touch, as it first shows: the first cells of its lists and their buttons first, before a
// tab or a page turned changes them; then its other buttons; those that close or leave it last, so that most touches
// find it open.
std::vector<std::string> ThingsToTouch(const standin::Page& page, std::string_view window) {
  std::vector<std::string> cells;
  std::vector<std::string> buttons;
  std::vector<std::string> leaving;
  for (const standin::Choice& choice : page.choices) {
    if (choice.owner != window) continue;
    const std::vector<std::string_view> parts = Split(choice.name, '/');
    if (parts.size() > 1 && ToInt(parts[1]).value_or(0) >= CELLS_TOUCHED) continue;
    const bool leaves = HasText(choice.name, "Close") || HasText(choice.name, "Back") || HasText(choice.name, "Return");
    (parts.size() > 1 ? cells : leaves ? leaving : buttons).push_back(choice.name);
  }
  cells.insert(cells.end(), buttons.begin(), buttons.end());
  cells.insert(cells.end(), leaving.begin(), leaving.end());
  return cells;
}

}  // namespace

TEST_P(EveryWindow, OpensRefreshesAndCloses) {
  const WindowKey id = GetParam().id;
  GetParam().open(*this);
  ASSERT_TRUE(IsOpen(id)) << Screen();
  ui().Refresh();
  Wait({.seconds = 2});
  Screen();
  ui().CloseWindow(id);
  EXPECT_FALSE(IsOpen(id));
  Wait({.seconds = 2});
}

// All that the window shows on the sample data, and what each thing that it offers does, touched in turn on the
// window as it first opened and was refreshed (opened anew where a touch closed it or the app), as its record holds
// them.
TEST_P(EveryWindow, ShowsAndDoesWhatItsRecordHolds) {
  const WindowKey id = GetParam().id;
  ScreenRecord record(host, {});
  const auto open = [&](std::string_view heading) {
    GetParam().open(*this);
    if (!IsOpen(id)) return false;
    record.Whole(heading);
    ui().Refresh();
    Wait({.seconds = 2});
    record.Step("refreshed");
    return true;
  };
  // What the first opening left on the device may lead another way: the walk ends there.
  const auto reopen = [&] {
    if (host.IsRunning()) host.Quit();
    try {
      return open("opened anew");
    } catch (const std::exception& error) {
      record.Note(Text("not opened anew: ", error.what()));
      return false;
    }
  };
  ASSERT_TRUE(open("opened")) << Screen();
  for (const std::string& name : ThingsToTouch(host.Look(), id.name)) {
    if ((!host.IsRunning() || !IsOpen(id)) && !reopen()) break;
    // A box of the phone that the last touch opened takes a text, as the player would type one.
    if (host.IsRunning() && host.phone.WantsText()) {
      host.phone.Type(host.phone.WantsDate() ? TYPED_DATE : TYPED_TEXT);
      Settle();
      if (host.IsRunning()) Sync();
      record.Step("typed into the phone's box");
    }
    // What the last touch opened over it goes, topmost first.
    const std::vector<std::string> windows = host.windows.OpenWindows();
    const auto window = std::find(windows.begin(), windows.end(), id.name);
    for (auto above = windows.end(); window != windows.end() && --above != window;) {
      ui().CloseWindow(WindowKey{*above});
    }
    Settle();
    const standin::Page page = host.Look();
    const standin::Choice* choice =
        FindIf(page.choices, [&](const standin::Choice& each) { return each.owner == id.name && each.name == name; });
    if (!choice) {
      record.Step(Text("no longer offers ", name));
      continue;
    }
    const std::vector<std::string> before = host.windows.OpenWindows();
    choice->touch();
    Settle();
    if (host.IsRunning()) Sync();
    record.Step(Text("touched ", name, host.IsRunning() ? "" : ", which closed the app"));
    // A box that the touch opened over it, such as one that asks to confirm, takes the first thing it offers.
    const std::vector<std::string> after = host.IsRunning() ? host.windows.OpenWindows() : std::vector<std::string>{};
    if (after.empty() || std::find(before.begin(), before.end(), after.back()) != before.end()) continue;
    const std::string top = after.back();
    const standin::Page next = host.Look();
    const standin::Choice* first = FindIf(next.choices, [&](const standin::Choice& each) { return each.owner == top; });
    if (!first) continue;
    const std::string firstName = first->name;
    first->touch();
    Settle();
    if (host.IsRunning()) Sync();
    record.Step(Text("then touched ", top, "/", firstName, host.IsRunning() ? "" : ", which closed the app"));
  }
  // For the saves to be compared at the end.
  if (!host.IsRunning()) reopen();
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string suite = test.test_suite_name();
  ExpectRecord(Text(suite.substr(0, suite.find('/')), "/", testing::PrintToString(GetParam())), record.text());
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryWindow);

}  // namespace perlan::client
