// The bubbles of a party, and of a job with fixed groups, are read by their ids: a bubble that can't be hit, or a
// group that names a bubble the file hasn't, stops the start, and the report names the file, the bubble and the rule.
#include "base/text.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using BubbleSettingsTest = RulesTest;

TEST_F(BubbleSettingsTest, EachBubbleNeedsAHitAndEachGroupItsBubbles) {
  struct FileCase {
    std::string_view path;
    std::string_view row;     // of the sample file
    std::string_view change;  // what replaces it
    std::string_view error;
  };
  const FileCase cases[] = {
      {"/common/party/premiere/pop.csv", "\n3,2,", "\n3,1,", ""},
      {"/common/party/premiere/pop.csv", "\n3,2,", "\n3,0,",
       "/common/party/premiere/pop.csv: bubble 3: hit_num: not above 0"},
      {"/common/party/premiere/pop.csv", "\n3,2,", "\n3,-1,",
       "/common/party/premiere/pop.csv: bubble 3: hit_num: not above 0"},
      {"/common/party/premiere/group.csv", "3,4", "3,6", ""},
      {"/common/party/premiere/group.csv", "3,4", "3,7", "/common/party/premiere/group.csv:2: no bubble 7"},
      {"/common/job/total_pop.csv", "laugh,2,2,", "laugh,2,1,", ""},
      {"/common/job/total_pop.csv", "laugh,2,2,", "laugh,2,0,", "/common/job/laugh/: bubble 2: hit_num: not above 0"},
      {"/common/job/laugh/group.csv", "3,4", "3,1", ""},
      {"/common/job/laugh/group.csv", "3,4", "0,4", "/common/job/laugh/group.csv:2: no bubble 0"},
  };
  for (const FileCase& row : cases) {
    const std::optional<std::string> sample = files.GetSetting(row.path);
    ASSERT_TRUE(sample && sample->find(row.row) != std::string::npos) << row.path;
    files.Override(std::string(row.path), ReplaceAll(*sample, row.row, row.change));
    EXPECT_EQ(StartError(), row.error) << row.path << " " << row.change;
    files.Override(std::string(row.path), sample);
  }
}

}  // namespace
}  // namespace perlan::core
