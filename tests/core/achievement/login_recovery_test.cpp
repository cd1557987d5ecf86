// At login every achievement that counts what the save already holds is brought up to it, so a record that lags (an
// achievement added after the deeds, or a record lost from the save) shows the player's progress at once.
#include "core/achievement/achievement.h"
#include "core/home/home.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

constexpr std::array LAGGING{1, 2, 3, 11, 12, 13, 14, 15, 16, 17, 18, 19};

class AchievementRecoveryTest : public RulesTest {
 protected:
  // The whole save, in Hollywood, having opened gift box 1 seven times and won nine stars in the summer advert, with
  // each record above at no points.
  Value LaggingSave(std::string_view scene) {
    List records;
    for (const int id : LAGGING) records.push_back(Record{{"id", id}, {"level", 1}, {"point", 0}});
    Value save = Patched(FullSave(), Json(R"({
        "gift": {"open": [{"id": 1, "daily": 1, "total": 7, "time": {"week": 2922, "msec": 262800000}},
                          {"id": 3, "daily": 1, "total": 2, "time": {"week": 2922, "msec": 262800000}}]},
        "job": {"history": [{"id": 3, "best_star": 3, "last_star": 3, "total_star": 9, "total_finish": 3,
                             "last_time": {"week": 2922, "msec": 266000000}}]}})"));
    save.AsRecord()->Set("achievement", records);
    save.AsRecord()->Set("scene", std::string(scene));
    return save;
  }
  Number point(int id) const {
    const AchievementRecord* record = core.Get<Me>().GetAchievement(id);
    return record ? record->nPoint : -1;
  }
};

TEST_F(AchievementRecoveryTest, ALoginBringsEachRecordUpToTheSave) {
  Login(LaggingSave("hollywood"));
  const std::pair<int, Number> points[] = {
      {1, 30},          // the level, 30
      {2, 30}, {3, 1},  // the rank
      {11, 9},          // the summer advert's stars
      {12, 2},          // the pets
      {13, 7},          // gift box 1 opened
      {14, 1},          // the Shanghai home is hers
      {15, 2},          // and decorated to level 2
      {16, 1},          // in Hollywood
      {17, 1},          // a star at favour level 3 or more
      {18, 6},          // Gu Yanzhou's favour level
      {19, 1},          // married
  };
  for (const auto& [id, expected] : points) EXPECT_EQ(point(id), expected) << id;
  EXPECT_EQ(core.Get<Home>().GetDecoration(1).level, 2);
  EXPECT_EQ(base().nRank, 1);
}

// A deed the save doesn't hold leaves its record where it was: another scene than Hollywood, no star married, and
// gift box 3 for the achievement of box 1.
TEST_F(AchievementRecoveryTest, OnlyTheDeedsOfTheSaveCount) {
  Value save = LaggingSave("shanghai");
  Value stars = save["star"]["list"];
  for (Value& star : *stars.AsList()) star.AsRecord()->Set("married", false);
  save = Patched(save, Record{{"star", Record{{"list", stars}}}});
  save.AsRecord()->Set(
      "gift", Json(R"({"open": [{"id": 3, "daily": 1, "total": 7, "time": {"week": 2922, "msec": 262800000}}]})"));
  Login(save);
  for (const int id : {13, 16, 19}) EXPECT_EQ(point(id), 0) << id;
  EXPECT_EQ(point(18), 6);
}

}  // namespace
}  // namespace perlan::core
