#include "garden_fixture.h"

namespace perlan::core {
namespace {

struct DayCount {
  const char* name;
  int finished;       // orders finished on the day of `finishedAt`
  Number finishedAt;  // msec of START_TIME's week
  bool accepted;
  int countAfter;  // of today's, after the try
};

class GardenOrderLimits : public GardenTest, public testing::WithParamInterface<DayCount> {};

// Eight orders may be finished a day; the count of a day before doesn't hold the next one back.
TEST_P(GardenOrderLimits, OrdersAreFinishedUpToTheDailyCount) {
  const DayCount& day = GetParam();
  Login(RichSave(Text(R"({"garden": {"order_num": )", day.finished, R"(, "finish_order_time": {"week": 2922, "msec": )",
                      day.finishedAt, "}}}")));
  const OrderRefresh request{1, true};
  ASSERT_TRUE(Act(action::REFRESH_GARDEN_ORDER, request));
  ASSERT_TRUE(Receive(message::REFRESH_GARDEN_ORDER, {request, now, 1}));
  Give(FLOWER, 3);
  Wait({.hours = 2});
  EXPECT_EQ(bool(Act(action::FINISH_GARDEN_ORDER, {101})), day.accepted);
  EXPECT_EQ(core.Get<Me>().GetGardenOrderCount(now), day.countAfter);
}

INSTANTIATE_TEST_SUITE_P(GardenOrders, GardenOrderLimits,
                         testing::Values(DayCount{"TheEighthOfTheDay", 7, 266'400'000, true, 8},
                                         DayCount{"ANinthOfTheDay", 8, 266'400'000, false, 8},
                                         DayCount{"TheFirstAfterAFullDay", 8, 180'000'000, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace perlan::core
