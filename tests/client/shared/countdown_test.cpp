/*
 * Pins the texts made from durations in seconds: fractions are cut, a negative duration reads as
 * zero, GetTimeString skips zero units but keeps the seconds, and clock hours run past 24, as in
 * 25:01:01.
 */
#include "client/shared/countdown.h"

#include <gmock/gmock.h>

namespace perlan::client {
namespace {

TEST(Countdown, UnitsAreRoundedDown) {
  EXPECT_EQ(GetTimeString(3725.9), "1小时2分5秒");
  EXPECT_EQ(GetTimeString(86400), "1天0秒");
  EXPECT_EQ(GetTimeString(3600), "1小时0秒");
  EXPECT_EQ(GetTimeString(0), "0秒");
  EXPECT_EQ(GetTimeString(-3), "0秒");
  EXPECT_EQ(ClockText(90061), "25:01:01");
  EXPECT_EQ(ShortClockText(3599), "0:59:59");
  EXPECT_EQ(MinuteClockText(3661), "61:01");
  EXPECT_EQ(DaysOrClockText(86399), "23:59:59");
  EXPECT_EQ(DaysOrClockText(86400), "大于1天");
  EXPECT_EQ(HoursMinutesText(9000), "2小时30分钟");
  EXPECT_EQ(HoursMinutesText(3659), "1小时");
}

}  // namespace
}  // namespace perlan::client
