#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

TextSet WindowsWithRows() {
  TextSet ids;
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int i = 0; i < all.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *all.GetTestSuite(i);
    if (!std::string_view(suite.name()).ends_with("/EveryWindow")) continue;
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

}  // namespace
}  // namespace perlan::client
