/*
 * Checks time stamps made of a week number and the milliseconds into that week: arithmetic, day
 * and week counts, a repeating timer, texts and ranges. Many cases sit right beside the edge of a
 * week or a day, where a missed carry shows. The tests share one constant calendar and nothing
 * else, so they can run in any order.
 */
#include "common/time.h"

#include <array>

#include <gmock/gmock.h>

#include "standin/rules/services.h"

namespace perlan::Time {
namespace {

const standin::UtcCalendar CALENDAR;

TEST(Time, ArithmeticCarriesAcrossWeeks) {
  EXPECT_EQ(AddTime({10, 1000}, {.seconds = -2}), (TimeStamp{9, MSEC_PER_WEEK - 1000}));
  EXPECT_EQ(AddTime({10, 0}, {.days = 22}), (TimeStamp{13, MSEC_PER_DAY}));
  EXPECT_EQ(CalcTimeStampDiff({11, 500}, {10, MSEC_PER_WEEK - 1000}), 1.5);
  EXPECT_EQ(CompareDay({11, 0}, {10, MSEC_PER_WEEK - 1}), 1);
  // Week 100 begins day 700, but here the day turns 3600 seconds late: one second into the week
  // still counts as 699, and exactly 3600000 ms is already 700.
  EXPECT_EQ(GetLogicDay({100, 1000}, 3600), 699);
  EXPECT_EQ(GetLogicDay({100, 3600000}, 3600), 700);
}

TEST(Time, ATimerMovesOnByWholeIntervals) {
  TimeStamp timer{5, MSEC_PER_WEEK - 10000};
  // 25.5 seconds have passed since the timer: two intervals of 10 fit, so the timer moves on by 20
  // seconds, not up to now, and 4.5 seconds are left of the third.
  EXPECT_THAT(UpdateRealTimer(timer, {6, 15500}, 10), testing::FieldsAre(2, 4.5));
  EXPECT_EQ(timer, (TimeStamp{6, 10000}));
  // Now lies 5 seconds before the timer: no interval has passed, the wait is 5 + 10 = 15, and the
  // timer must not move back.
  EXPECT_THAT(UpdateRealTimer(timer, {6, 5000}, 10), testing::FieldsAre(0, 15));
  EXPECT_EQ(timer, (TimeStamp{6, 10000}));
}

TEST(Time, WeeksTurnOnSundayAndLogicWeeksOnMonday) {
  for (int day = 0; day < 7; ++day) {
    const TimeStamp stamp{20, day * MSEC_PER_DAY};
    // Neither week turns where the stamp's own week does: one goes up from its third day, the
    // other from its fourth.
    EXPECT_EQ(GetWeek(stamp), day < 2 ? 20 : 21);
    EXPECT_EQ(GetLogicWeekNum(stamp), day < 3 ? 20 : 21);
  }
}

TEST(Time, TextsAreReadAndWritten) {
  // The digits after the dot are read as a whole number, so ".25" is 25 milliseconds, not 250.
  EXPECT_THAT(*ParseTimeStr("2016-3-8 9:05:07.25"), testing::FieldsAre(2016, 3, 8, 9, 5, 7, 25, 0, 0));
  EXPECT_FALSE(ParseTimeStr("9:05:07"));
  EXPECT_EQ(MakeTimeFrom8Zone(CALENDAR, "2016-03-08 08:00:00"), MakeTime(CALENDAR, "2016-03-08"));
  EXPECT_EQ(FormatTimeZone8(CALENDAR, *MakeTime(CALENDAR, "2024-2-28 23:59:01")), "2024-02-29 07:59:01");
  EXPECT_EQ(BuildTime(CALENDAR, *MakeTime(CALENDAR, "2026-1-5")).nDayOfWeek, WEEK_MONDAY);

  // Seconds are never written, so 59 gives an empty text, as a negative span does. The hour shows
  // beside one day but is dropped beside four.
  const std::pair<Number, const char*> spans[] = {{90061, "1天1小时1分钟"},
                                                  {4 * 86400 + 3600, "4天"},
                                                  {3 * 86400 + 59, "3天"},
                                                  {7200.5, "2小时"},
                                                  {59, ""},
                                                  {-5, ""}};
  for (const auto& [seconds, text] : spans) EXPECT_EQ(FormatLeftTime(seconds), text);
}

// A date is the first three runs of digits joined by '-' anywhere in the text, a clock the first three joined by ':'
// after it, and milliseconds the first run of digits after a '.' past the clock. A run beyond an int is no number.
TEST(Time, DatesAreFoundInTexts) {
  const std::pair<const char*, std::array<int, 7>> found[] = {
      {"2025-01-01", {2025, 1, 1, 0, 0, 0, 0}},
      {"2035-12-31", {2035, 12, 31, 0, 0, 0, 0}},
      {"  from 2016-3-8 on", {2016, 3, 8, 0, 0, 0, 0}},
      {"12-2016-3-8", {12, 2016, 3, 0, 0, 0, 0}},
      {"2016--3-8-9", {3, 8, 9, 0, 0, 0, 0}},
      {"99999999999-1-2-3", {1, 2, 3, 0, 0, 0, 0}},
      {"2147483647-0002-0000000000003", {2147483647, 2, 3, 0, 0, 0, 0}},
      {"2016-3-8 9:05", {2016, 3, 8, 0, 0, 0, 0}},
      {"9:05:07 2016-3-8", {2016, 3, 8, 0, 0, 0, 0}},
      {"2016-3-8T25:61:61", {2016, 3, 8, 25, 61, 61, 0}},
      {"2016-3-8.5 1:2 3:4:5", {2016, 3, 8, 3, 4, 5, 0}},
      {"2016-3-8 9:05:07. .5.6", {2016, 3, 8, 9, 5, 7, 5}},
      {"2016-3-8 9:05:07.99999999999", {2016, 3, 8, 9, 5, 7, 0}},
  };
  for (const auto& [text, parts] : found) {
    const std::optional<CalendarTime> time = ParseTimeStr(text);
    ASSERT_TRUE(time) << text;
    EXPECT_EQ((std::array{time->nYear, time->nMon, time->nDay, time->nHour, time->nMin, time->nSec, time->nMsec}),
              parts)
        << text;
  }
  // 2147483648 is one more than an int holds, which leaves only two runs for a date.
  for (const char* text : {"", "2016", "2016-3", "2016-3-", "2016--3-8", "2016-3-x8", "2147483648-1-2", "a-b-c"}) {
    EXPECT_FALSE(ParseTimeStr(text)) << text;
  }
}

TEST(Time, RangesAreClosedUnlessOpened) {
  const TimeStamp noon{5, 12 * MSEC_PER_HOUR};
  EXPECT_TRUE(InDuringTime(noon, noon, {}));
  EXPECT_FALSE(InDuringTime(noon, noon, {}, {.from = true}));
  // Dates compare by day alone: noon is past the end's clock but on its day. The empty start sets
  // no bound.
  EXPECT_TRUE(InDuringDate(noon, {}, TimeStamp{5, 0}));
  EXPECT_FALSE(InDuringDate(noon, {}, TimeStamp{5, 0}, {.to = true}));
}

}  // namespace
}  // namespace perlan::Time
