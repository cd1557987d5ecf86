/*
 * Checks how distances, ages, star signs and elapsed times turn into the short texts of the social
 * screens. Each function is called directly with fixed input, and ages and elapsed times take the
 * present as an argument, so no result depends on the machine's clock. Missing or impossible input
 * gives a placeholder or no value.
 */
#include "client/shared/social_texts.h"

#include <gmock/gmock.h>

#include "common/time.h"

namespace perlan::client {
namespace {

TEST(SocialTexts, DistancesShowHundredthsBelowAHundredKilometres) {
  EXPECT_EQ(DistanceText(1234), "1.23km");
  EXPECT_EQ(DistanceText(5), "0.01km");
  // Halves follow the binary value: 0.015 is stored slightly below the half and gives 0.01, as
  // 2.675 gives 2.67, while 1.125 is exact and goes to the even digit.
  EXPECT_EQ(DistanceText(15), "0.01km");
  EXPECT_EQ(DistanceText(1125), "1.12km");
  EXPECT_EQ(DistanceText(2675), "2.67km");
  EXPECT_EQ(DistanceText(99999), "100.00km");
  EXPECT_EQ(DistanceText(100000), "100km");
  EXPECT_EQ(DistanceText(100400), "100km");
  // Whole kilometres round a half up: 150.5 gives 151, where rounding to even would give 150.
  EXPECT_EQ(DistanceText(150500), "151km");
  EXPECT_EQ(DistanceText(std::nullopt), "--");
}

TEST(SocialTexts, AgeCountsOnlyBirthdaysPassed) {
  const CalendarTime today{.nYear = 2026, .nMon = 3, .nDay = 8};
  EXPECT_EQ(GetAge(today, {1995, 3, 8}), 31);
  EXPECT_EQ(GetAge(today, {1995, 3, 9}), 30);
  EXPECT_EQ(GetAge(today, {1995, 4, 1}), 30);
  // A birthday still to come counts as age 0, not as a negative age.
  EXPECT_EQ(GetAge(today, {2027, 1, 1}), 0);
  // An old save may hold a date that no picker gives: no age, rather than a year's difference that overflows.
  EXPECT_EQ(GetAge(today, {INT_MIN, 1, 1}), std::nullopt);
  EXPECT_EQ(GetAge(today, {1995, 13, 1}), std::nullopt);
  EXPECT_EQ(GetAge(today, {1995, 2, 30}), std::nullopt);
}

TEST(SocialTexts, StarSignsTurnOnTheirFirstDay) {
  const auto astro = [](int month, int day) {
    const std::optional<Astro> sign = GetAstro(month, day);
    return sign ? std::pair(std::string(sign->name), sign->index) : std::pair(std::string(), 0);
  };
  EXPECT_EQ(astro(1, 1), std::pair(std::string("魔羯座"), 1));
  EXPECT_EQ(astro(1, 20), std::pair(std::string("水瓶座"), 2));
  EXPECT_EQ(astro(2, 19), std::pair(std::string("双鱼座"), 3));
  EXPECT_EQ(astro(12, 21), std::pair(std::string("射手座"), 12));
  EXPECT_EQ(astro(12, 22), std::pair(std::string("魔羯座"), 1));
  // Every month, on the eve of its first day and on the day itself.
  const struct {
    int month, first;
    std::string before, from;
  } turns[] = {
      {1, 20, "魔羯座", "水瓶座"},  {2, 19, "水瓶座", "双鱼座"},  {3, 21, "双鱼座", "白羊座"},
      {4, 20, "白羊座", "金牛座"},  {5, 21, "金牛座", "双子座"},  {6, 22, "双子座", "巨蟹座"},
      {7, 23, "巨蟹座", "狮子座"},  {8, 23, "狮子座", "处女座"},  {9, 23, "处女座", "天秤座"},
      {10, 24, "天秤座", "天蝎座"}, {11, 23, "天蝎座", "射手座"}, {12, 22, "射手座", "魔羯座"},
  };
  for (const auto& [month, first, before, from] : turns) {
    EXPECT_EQ(astro(month, first - 1), std::pair(before, month)) << month;
    // Index 1 is the sign that spans the new year, so a month's eve still has the month's own
    // number and its first day the next one; December wraps, 12 % 12 + 1 = 1.
    EXPECT_EQ(astro(month, first), std::pair(from, month % 12 + 1)) << month;
  }
  // A birthday that another client made up shows no sign rather than breaking the card.
  EXPECT_FALSE(GetAstro(13, 1));
  EXPECT_FALSE(GetAstro(0, 10));
  EXPECT_FALSE(GetAstro(5, 0));
  EXPECT_FALSE(GetAstro(5, 32));
  EXPECT_EQ(astro(5, 31), std::pair(std::string("双子座"), 6));
  EXPECT_EQ(astro(12, 31), std::pair(std::string("魔羯座"), 1));
}

// Hours run on to 47 before days begin at 48 hours, and a moment in the future reads as 0 seconds
// ago.
TEST(SocialTexts, TimeAgoRoundsDownAndStopsAtThreeDays) {
  const TimeStamp now{.week = 2900, .msec = 200'000'000};
  const auto ago = [&](Number seconds) { return TimePeriod(now, Time::AddTime(now, {.seconds = -seconds})); };
  EXPECT_EQ(ago(59.9), "59秒前");
  EXPECT_EQ(ago(60), "1分钟前");
  EXPECT_EQ(ago(3599), "59分钟前");
  EXPECT_EQ(ago(3600), "1小时前");
  EXPECT_EQ(ago(47 * 3600 + 59 * 60), "47小时前");
  EXPECT_EQ(ago(48 * 3600 - 1), "47小时前");
  EXPECT_EQ(ago(48 * 3600), "2天前");
  EXPECT_EQ(ago(72 * 3600), "3天前");
  EXPECT_EQ(ago(100 * 86400), "3天前");
  EXPECT_EQ(ago(-30), "0秒前");
}

TEST(SocialTexts, ChatLineAgeRoundsSecondsUpAndDaysWithoutBound) {
  const TimeStamp now{.week = 2900, .msec = 200'000'000};
  const auto ago = [&](Number seconds) { return GetDiffTimeDesc(now, Time::AddTime(now, {.seconds = -seconds})); };
  // Only the seconds round up, so 59.5 reads as 60 seconds, whereas TimePeriod cuts 59.9 to 59.
  EXPECT_EQ(ago(59.5), "60秒前");
  EXPECT_EQ(ago(60), "1分钟前");
  EXPECT_EQ(ago(47 * 3600 + 59 * 60), "47小时前");
  EXPECT_EQ(ago(48 * 3600 - 1), "47小时前");
  EXPECT_EQ(ago(48 * 3600), "2天前");
  EXPECT_EQ(ago(100 * 86400), "100天前");
}

}  // namespace
}  // namespace perlan::client
