// Each column of the baby settings is read under its own name.
#include "core/baby/settings.h"
#include "support/rules/checks.h"
#include "support/rules/samples.h"

namespace perlan::core {
namespace {

using test::ColumnsLost;
using test::Json;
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

}  // namespace
}  // namespace perlan::core
