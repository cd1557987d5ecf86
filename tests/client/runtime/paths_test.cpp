/*
 * Tests the check that a relative path can't lead out of its folder.
 */
#include "client/runtime/paths.h"

#include <gtest/gtest.h>

namespace perlan::client {
namespace {

// Only a whole part of two dots climbs, and it is refused even where the path would end inside, as
// in a/../b. The last case gives its length, or the text would end at the zero byte.
TEST(Paths, APathStaysInsideUnlessItIsEmptyAbsoluteClimbsOrNamesADrive) {
  const struct {
    std::string_view path;
    bool inside;
  } cases[] = {
      {"a", true},
      {"001001/chat/002002.json", true},
      {"a..b/..c/d..", true},
      {"./a/.../b", true},
      {"a/", true},
      {"...", true},
      {"x/.../..y", true},
      {"", false},
      {"/a", false},
      {"..", false},
      {"../a", false},
      {"a/..", false},
      {"a/../b", false},
      {"a//../b", false},
      {"a/../", false},
      {"a..b/.../../c", false},
      {"..\\conf\\x", false},
      {"c:x", false},
      {std::string_view("a\0b", 3), false},
  };
  for (const auto& [path, inside] : cases) EXPECT_EQ(StaysInside(path), inside) << path;
}

}  // namespace
}  // namespace perlan::client
