// Each column of the baby settings is read under its own name.
#include "core/baby/settings.h"

#include "core/baby/baby.h"
#include "support/rules/checks.h"
#include "support/rules/rules_test.h"
#include "support/rules/samples.h"

namespace perlan::core {
namespace {

using test::ColumnsLost;
using test::Json;
using test::RowError;
using testing::ElementsAre;
using testing::IsEmpty;

// ColumnsLost gives back the columns of the sample that the decoded row did not take up, so an
// empty result means that none was missed. Every sample value differs from an empty cell.
TEST(BabyColumnsTest, EveryColumnIsReadUnderItsName) {
  EXPECT_THAT(ColumnsLost<BabyLevelSetting>(Json(R"({"level": 2, "exp": 3, "reward_fame": 4})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<BabyFoodSetting>(Json(R"({"count": 2, "name": "n", "price": 3, "exp": 4,
      "energy": 5})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<LessonRankSetting>(Json(R"({"rank": "A", "cost_money1": 3})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<BabyCostumeSetting>(Json(R"({"id": 1, "req_baby_lv": 2, "price1": 3, "price2": 4,
      "fame": 5, "non_buy": true})")),
              IsEmpty());
  // Three columns fill one array here, so their order is checked as well: favor1 must land in the
  // first place and favor3 in the last.
  EXPECT_THAT(Decode<LessonRankSetting>(Json(R"({"rank": "A", "favor1": 5, "favor2": 6, "favor3": 7})")).favor,
              ElementsAre(5, 6, 7));
}

TEST(BabyColumnsTest, NegativeAmountsAreRefused) {
  EXPECT_EQ(RowError<BabyLevelSetting>(Json(R"({"level": 1, "reward_fame": -1})")), "row: reward_fame: negative");
  EXPECT_EQ(RowError<BabyFoodSetting>(Json(R"({"count": 1, "energy": -1})")), "row: energy: negative");
  EXPECT_EQ(RowError<LessonRankSetting>(Json(R"({"rank": "A", "cost_money1": -1})")), "row: cost_money1: negative");
  EXPECT_EQ(RowError<BabyCostumeSetting>(Json(R"({"id": 1, "price2": -1})")), "row: price2: negative");
  // Zero is the lowest amount allowed, and an empty error text means that the row was accepted.
  EXPECT_EQ(RowError<BabyCostumeSetting>(Json(R"({"id": 1, "price2": 0, "fame": 0})")), "");
}

}  // namespace
}  // namespace perlan::core

namespace perlan::core {
namespace {

using BabyFilesTest = RulesTest;

// A bubble of the lessons or of the park keeps every column of its row.
TEST_F(BabyFilesTest, ABubbleKeepsEveryColumnOfItsRow) {
  Start();
  const auto fields = [](const BabyPopSetting& pop) {
    return std::tuple(pop.id, pop.type, pop.hit_num, pop.layer, pop.x, pop.y, pop.desc, pop.pop_dir, pop.progress_dir);
  };
  // The lesson file has no column for hits, so the 1 in third place is the default. The empty
  // direction cell of this row reads as false.
  EXPECT_EQ(fields(*core.Get<Baby>().GetLessonPopSetting(static_cast<ArtSkill>(1), 2)),
            std::tuple(2, 1, 1, 1, 0.23, 0.35, "转圈", false, true));
  // The park file does have that column, and this bubble takes three hits.
  EXPECT_EQ(fields(*core.Get<Baby>().GetDisneySetting(1)),
            std::tuple(1, 1, 3, 1, 0.15, 0.55, "坐上小白马", true, true));
}

// A lesson bubble's direction is on for any number but 0, a park bubble's for 1 alone; empty park cells take their
// defaults.
TEST_F(BabyFilesTest, BubbleDirectionsReadEachFileItsOwnWay) {
  // Swaps one piece of a settings file for another. The piece must occur in the file word for
  // word: if it is not found, replace throws and the test fails instead of running on unchanged
  // settings.
  const auto patch = [this](std::string_view path, std::string_view row, std::string_view by) {
    std::string text = *files.GetSetting(path);
    text.replace(text.find(row), row.size(), by);
    files.Override(path, text);
  };
  // The lesson row gets 2 and 0 for its directions, which read as true and false.
  patch("/common/baby/lesson_pop.csv", "1,2,1,0.23,0.35,转圈,,1", "1,2,1,0.23,0.35,转圈,2,0");
  // The park row gets 2 and 1, which read as false and true. Its hits, layer and position are
  // emptied and come out as 1, 1 and the middle, 0.5 by 0.5.
  patch("/common/disney/pop.csv", "1,1,3,1,0.15,0.55,1,1,", "1,1,,,,,2,1,");
  Start();
  const auto fields = [](const BabyPopSetting& pop) {
    return std::tuple(pop.hit_num, pop.layer, pop.x, pop.y, pop.pop_dir, pop.progress_dir);
  };
  EXPECT_EQ(fields(*core.Get<Baby>().GetLessonPopSetting(ART_SKILL_DANCE, 2)),
            std::tuple(1, 1, 0.23, 0.35, true, false));
  EXPECT_EQ(fields(*core.Get<Baby>().GetDisneySetting(1)), std::tuple(1, 1, 0.5, 0.5, false, true));
}

// Every level of a child has its row, a grown child no price to grow up, and each art enough bubbles.
TEST_F(BabyFilesTest, BrokenFilesStopTheStart) {
  const std::array<std::array<std::string_view, 3>, 7> cases{{
      {"level.csv",
       "level,exp,reward_fame\n1,50,5\n2,50,5\n3,50,5\n4,50,5\n5,50,5\n6,50,5\n7,50,5\n8,50,5\n9,50,5\n10,50,5\n11,50,"
       "5\n12,50,5\n13,50,5\n14,50,5\n15,50,5\n16,50,5\n17,50,5\n18,50,5\n19,50,5\n20,50,5\n21,50,5\n22,50,5\n23,50,"
       "5\n24,50,5\n25,50,5\n26,50,5\n27,50,5\n28,50,5\n29,50,5\n30,50,5\n31,50,5\n32,50,5\n33,50,5\n34,50,5\n35,50,"
       "5\n36,50,5\n37,50,5\n38,50,5\n39,50,5\n",
       "/common/baby/level.csv: no row for level 40"},
      {"baby_grow_up_cost.csv", "level,cost_money2\n21,5\n",
       "/common/baby/baby_grow_up_cost.csv:2: level: no level of a baby"},
      {"baby_grow_up_cost.csv", "level,cost_money2\n20,0\n",
       "/common/baby/baby_grow_up_cost.csv:2: cost_money2: not above 0"},
      {"lesson_pop.csv", "type,id,layer,x,y,desc,pop_dir,progress_dir\n1,1,1,0.1,0.1,a,1,1\n",
       "/common/baby/lesson_pop.csv: too few bubbles of type 1"},
      {"lesson_pop.csv", "type,id,layer,x,y,desc,pop_dir,progress_dir\n9,1,1,0.1,0.1,a,1,1\n",
       "/common/baby/lesson_pop.csv:2: type: no art skill"},
      {"lessonlist.csv",
       "begin_date,end_date,dance_star,charm_star,music_star,acting_star\n2025-01-01,2026-01-05,4,3,99,1\n",
       "/common/baby/lessonlist.csv:2: music_star: no such star"},
      {"lessonlist.csv",
       "begin_date,end_date,dance_star,charm_star,music_star,acting_star\n2025-01-01,someday,4,3,2,1\n",
       "/common/baby/lessonlist.csv:2: end_date: no date"},
  }};
  for (const auto& [file, text, error] : cases) {
    const std::string path = Text("/common/baby/", file);
    const std::optional<std::string> before = files.GetSetting(path);
    files.Override(path, std::string(text));
    EXPECT_EQ(StartError(), error) << file;
    // The former text is put back before the next case, so each start meets a single fault;
    // otherwise the short level file could hide the errors after it.
    files.Override(path, before);
  }
}

}  // namespace
}  // namespace perlan::core
