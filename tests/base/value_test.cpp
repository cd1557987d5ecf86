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

// Members made in key order are taken as they are, and read as the same members given to be put in order. Where
// they are checked, members out of order, repeated or null stop the program: the maker broke its promise.
TEST(Value, ARecordTakesMembersAlreadyInKeyOrder) {
  const Members cases[] = {
      {},
      {{"a", 1}},
      {{"B", 4}, {"b", 1}, {"ba", List{3}}, {"名", Record{{"x", 2}}}},
      {{"msg", "hi"}, {"post", true}, {"time", Record{{"nsec", 0}, {"sec", 9}}}},
  };
  for (const Members& members : cases) {
    const Record record = Record::InKeyOrder(members);
    EXPECT_THAT(Members(record.begin(), record.end()), testing::ElementsAreArray(members)) << record;
    EXPECT_EQ(record, Record(members));
  }
#if !defined(__OPTIMIZE__) || defined(_GLIBCXX_ASSERTIONS)
  const Members broken[] = {
      {{"b", 1}, {"a", 2}},
      {{"a", 1}, {"a", 2}},
      {{"a", 1}, {"b", Value()}},
      {{"ba", 1}, {"b", 2}},
  };
  for (const Members& members : broken) {
    EXPECT_DEATH(Record::InKeyOrder(members), "") << Record(members);
  }
#endif
}

}  // namespace
}  // namespace perlan
