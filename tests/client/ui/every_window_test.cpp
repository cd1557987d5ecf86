/*
 * Two checks on the whole window table. The first reads the test binary's own registry for the
 * windows that parameterised suites cover and compares them with the classes the started game
 * registers. The second compares the window list with those classes.
 */
#include "client/ui/window_list.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

TextSet WindowsWithRows() {
  TextSet ids;
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int i = 0; i < all.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *all.GetTestSuite(i);
    // A parameterised suite is named by its prefix, a slash and its own name, so this finds
    // EveryWindow under any prefix.
    if (!std::string_view(suite.name()).ends_with("/EveryWindow")) continue;
    // The parameter comes back as printed text, so a row must print as its bare window id to
    // match.
    for (int k = 0; k < suite.total_test_count(); ++k) ids.insert(suite.GetTestInfo(k)->value_param());
  }
  return ids;
}

using WindowTable = Journey;

TEST_F(WindowTable, HasARowForEveryRegisteredWindow) {
  Start();
  const TextSet rows = WindowsWithRows();
  for (const WindowKey id : ui().ListClasses()) {
    EXPECT_TRUE(rows.contains(id.name)) << id.name << " needs a row in its feature's windows_test.cpp";
  }
}

// Every window of the game has a class, but for the two that no page plan, screen or event opens.
TEST_F(WindowTable, EveryWindowHasAClassButTheTwoThatNothingOpens) {
  Start();
  const std::vector<WindowKey> classes = ui().ListClasses();
  std::vector<std::string_view> classless;
  for (const WindowRow& row : GetWindowList()) {
    if (!Contains(classes, WindowKey{row.id})) classless.push_back(row.id);
  }
  EXPECT_THAT(classless, testing::ElementsAre("UI_EVENTVIEW10", "UI_JIGSAW_PUZZLE"));
}

}  // namespace
}  // namespace perlan::client
