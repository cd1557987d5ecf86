#include "base/value.h"

#include <gmock/gmock.h>

namespace perlan {
namespace {

using Members = std::vector<Record::Member>;

// Members given in any order come out in key order, by their bytes; of two members with one key the later holds, and
// a null member is an absent one, even where it comes after a value of its key.
TEST(Value, ARecordKeepsItsMembersInKeyOrderWithoutNulls) {
  const struct {
    Members given;
    Members kept;
  } cases[] = {
      {{}, {}},
      {{{"a", 1}, {"b", "x"}, {"c", List{1}}}, {{"a", 1}, {"b", "x"}, {"c", List{1}}}},
      {{{"c", 3}, {"a", 1}, {"b", 2}}, {{"a", 1}, {"b", 2}, {"c", 3}}},
      {{{"b", 1}, {"名", 2}, {"ba", 3}, {"B", 4}}, {{"B", 4}, {"b", 1}, {"ba", 3}, {"名", 2}}},
      {{{"a", 1}, {"b", Value()}, {"c", 3}}, {{"a", 1}, {"c", 3}}},
      {{{"a", Value()}}, {}},
      {{{"b", 1}, {"a", 2}, {"b", 3}}, {{"a", 2}, {"b", 3}}},
      {{{"a", 1}, {"a", Value()}}, {}},
      {{{"a", Value()}, {"a", 1}}, {{"a", 1}}},
      {{{"b", 1}, {"a", Value()}, {"b", Value()}, {"c", 2}}, {{"c", 2}}},
  };
  for (const auto& [given, kept] : cases) {
    const Record record(given);
    EXPECT_THAT(Members(record.begin(), record.end()), testing::ElementsAreArray(kept)) << Record(given);
    for (const auto& [key, value] : kept) EXPECT_EQ(record[key], value) << key;
  }
}

}  // namespace
}  // namespace perlan
