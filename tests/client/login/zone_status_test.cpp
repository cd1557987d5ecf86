// Each status a zone list gives reads its word and colour; one the game doesn't know reads as not open.
#include <gtest/gtest.h>

#include "client/login/ui/screens.h"

namespace perlan::client {
namespace {

TEST(ZoneStatus, EachStatusReadsItsWordAndAnUnknownOneReadsNotOpen) {
  const struct {
    int status;
    std::string word, colour;
  } cases[] = {{-1, "未开放", "#9E9E9E"}, {0, "未开放", "#9E9E9E"}, {1, "推荐", "#55AD31"},
               {2, "火爆", "#E8483B"},    {3, "维护", "#9E9E9E"},   {4, "流畅", "#55AD31"},
               {5, "新区", "#F18D1B"},    {6, "未开放", "#9E9E9E"}, {7, "未开放", "#9E9E9E"}};
  for (const auto& one : cases) {
    ASSERT_NE(ZoneStatusText(one.status), nullptr) << one.status;
    EXPECT_EQ(ZoneStatusText(one.status), one.word) << one.status;
    EXPECT_EQ(ZoneStatusColor(one.status), one.colour) << one.status;
  }
}

}  // namespace
}  // namespace perlan::client
