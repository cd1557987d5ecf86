#include "client/shared/input_box.h"

#include <gtest/gtest.h>

namespace perlan::client {
namespace {

// Typed texts lose every line break, wherever it stands; spaces stay.
TEST(InputBox, TypedTextLosesItsLineBreaks) {
  EXPECT_EQ(FilterReturn("\r\n\n\r"), "");
  EXPECT_EQ(FilterReturn("第 1\r\n页\r"), "第 1页");
  EXPECT_EQ(FilterReturn(" 12 "), " 12 ");
}

}  // namespace
}  // namespace perlan::client
