#include "client/login/replies.h"

#include <gmock/gmock.h>

#include "client/login/login.h"

namespace perlan::client {
namespace {

// A zone without a number reads as the text "--"; an element that doesn't read is no zone.
TEST(Replies, TheZoneListKeepsTheZonesThatReadInTheirOrder) {
  const List answer{Record{{"zone", 3}, {"name", "三区"}, {"status", ZONE_STATUS_NEW}, {"gs_port", 7000}},
                    Record{{"zone", "x"}},
                    Record{{"zone", 2}, {"gs_port", "7000"}},
                    Record{{"zone", "--"}, {"name", "测试服"}},
                    Record{{"zone", 1}, {"mix", Record{{"zone", 9}}}},
                    Value("not a zone")};
  const std::vector<ZoneInfo> zones = ReadZoneList(answer);
  ASSERT_EQ(zones.size(), 3u);
  EXPECT_TRUE(zones[0].unnumbered);
  EXPECT_EQ(zones[0].name, "测试服");
  EXPECT_EQ(zones[1].zone, 1);
  EXPECT_EQ(zones[1].mix, Value(Record{{"zone", 9}}));
  EXPECT_EQ(zones[2].zone, 3);
  EXPECT_EQ(zones[2].status, ZONE_STATUS_NEW);
  EXPECT_EQ(zones[2].gs_port, 7000);
  EXPECT_EQ(Encode(zones[0])["zone"], Value("--"));
  EXPECT_EQ(ReadZoneList(List{Encode(zones[0]), Encode(zones[2])}).size(), 2u);
}

// The zone "--" sorts as the lowest of all, before a zone 0 listed after it, and the list is cut to a leading zone 0
// only when that zone is a numbered one.
TEST(Replies, TheZoneWithoutANumberSortsFirstAndKeepsTheOthers) {
  const Record unnumbered{{"zone", "--"}, {"name", "测试服"}};
  const struct {
    List answer;
    std::vector<std::string> names;
  } cases[]{
      {{Record{{"zone", 1}, {"name", "一区"}}, unnumbered}, {"测试服", "一区"}},
      {{Record{{"zone", 1}, {"name", "一区"}}, unnumbered, Record{{"zone", 0}, {"name", "零区"}}},
       {"测试服", "零区", "一区"}},
      {{Record{{"zone", 1}, {"name", "一区"}}, Record{{"zone", 0}, {"name", "零区"}}, unnumbered}, {"零区"}},
  };
  for (const auto& [answer, names] : cases) {
    std::vector<std::string> read;
    for (const ZoneInfo& zone : ReadZoneList(answer)) read.push_back(zone.name);
    EXPECT_EQ(read, names) << Value(answer);
  }
}

TEST(Replies, ThePackageListLogsInWithTheMakerOnOneAsANumberOrAText) {
  for (const auto& [way, maker] :
       {std::pair(Value(1), true), {Value("1"), true}, {Value(0), false}, {Value(), false}}) {
    const auto list = TryDecode<PackageList>(Record{{"ret", 0}, {"login_way", way}});
    ASSERT_TRUE(list) << way;
    EXPECT_EQ(list->LogsInWithMaker(), maker) << way;
  }
  EXPECT_FALSE(TryDecode<PackageList>(Record{{"ret", "0"}}));
}

}  // namespace
}  // namespace perlan::client
