#include "support/client/window_rows.h"

namespace perlan::client {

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

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryWindow);

}  // namespace perlan::client
