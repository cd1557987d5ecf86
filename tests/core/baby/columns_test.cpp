// Each column of the baby settings is read under its own name.
#include "core/baby/settings.h"
#include "support/rules/checks.h"
#include "support/rules/samples.h"

namespace perlan::core {
namespace {

using test::ColumnsLost;
using test::Json;
using test::RowError;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(BabyColumnsTest, EveryColumnIsReadUnderItsName) {
  EXPECT_THAT(ColumnsLost<BabyLevelSetting>(Json(R"({"level": 2, "exp": 3, "reward_fame": 4})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<BabyFoodSetting>(Json(R"({"count": 2, "name": "n", "price": 3, "exp": 4,
      "energy": 5})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<LessonRankSetting>(Json(R"({"rank": "A", "cost_money1": 3})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<BabyCostumeSetting>(Json(R"({"id": 1, "req_baby_lv": 2, "price1": 3, "price2": 4,
      "fame": 5, "non_buy": true})")),
              IsEmpty());
  EXPECT_THAT(Decode<LessonRankSetting>(Json(R"({"rank": "A", "favor1": 5, "favor2": 6, "favor3": 7})")).favor,
              ElementsAre(5, 6, 7));
}

TEST(BabyColumnsTest, NegativeAmountsAreRefused) {
  EXPECT_EQ(RowError<BabyLevelSetting>(Json(R"({"level": 1, "reward_fame": -1})")), "row: reward_fame: negative");
  EXPECT_EQ(RowError<BabyFoodSetting>(Json(R"({"count": 1, "energy": -1})")), "row: energy: negative");
  EXPECT_EQ(RowError<LessonRankSetting>(Json(R"({"rank": "A", "cost_money1": -1})")), "row: cost_money1: negative");
  EXPECT_EQ(RowError<BabyCostumeSetting>(Json(R"({"id": 1, "price2": -1})")), "row: price2: negative");
  EXPECT_EQ(RowError<BabyCostumeSetting>(Json(R"({"id": 1, "price2": 0, "fame": 0})")), "");
}

}  // namespace
}  // namespace perlan::core
