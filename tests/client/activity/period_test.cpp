/*
 * Checks the texts that tell when an event runs: its period, how a boost repeats and at which
 * hours, the time left, and the figure of a discount. The functions under test take dates and
 * terms as plain values, so no client or login is needed, and each table row is one input with the
 * text expected for it.
 */
#include "client/activity/period.h"

#include <gtest/gtest.h>

#include "client/activity/pages/page_kit.h"
#include "common/time.h"

namespace perlan::client {
namespace {

constexpr TimeStamp MAY_1{2936, 0};

// Pairs a text with a time, because the text is what is shown while the time tells whether two
// dates share a day.
std::optional<DayText> Day(std::string text, Number daysAfter) {
  return DayText{std::move(text), Time::AddTime(MAY_1, {.days = daysAfter})};
}

TEST(EventPeriod, BothDaysOneDayOrOneSide) {
  EXPECT_EQ(JoinPeriod(Day("5月1日", 0), Day("5月31日", 30), "游戏运营期间"), "5月1日至5月31日");
  // The end is twelve hours into the day of the begin, so one date is told and not a range.
  EXPECT_EQ(JoinPeriod(Day("5月1日", 0), Day("5月1日", 0.5), "游戏运营期间"), "5月1日");
  EXPECT_EQ(JoinPeriod(Day("5月1日", 0), Day("5月2日", 1), "游戏运营期间"), "5月1日至5月2日") << "the next day";
  EXPECT_EQ(JoinPeriod(Day("5月1日", 0), std::nullopt, "游戏运营期间"), "5月1日起");
  EXPECT_EQ(JoinPeriod(std::nullopt, Day("5月31日", 30), "游戏运营期间"), "至5月31日");
  EXPECT_EQ(JoinPeriod(std::nullopt, std::nullopt, "游戏运营期间"), "游戏运营期间");
  EXPECT_EQ(JoinPeriod(std::nullopt, std::nullopt, ""), "");
  // A special event's valid end follows a begin; its end alone stands without one.
  EXPECT_EQ(JoinPeriod(Day("5月1日", 0), Day("5月20日", 19), Day("5月31日", 30), ""), "5月1日至5月20日");
  EXPECT_EQ(JoinPeriod(std::nullopt, Day("5月20日", 19), Day("5月31日", 30), ""), "至5月31日");
}

TEST(EventPeriod, ABoostTellsHowItRepeats) {
  struct Case {
    int loop;
    // Bit 0 is Sunday, bit 1 Monday and so on to bit 6, Saturday, while the text runs from Monday
    // to Sunday. So 0b0101010 has bits 1, 3 and 5 and reads 一三五, and 0b1000001 reads Saturday
    // before Sunday.
    int mask;
    Number days;  // from the begin to the end
    std::string repeat;
  };
  // The length of the period changes the wording: the same three days are "每周的一三五" over 30 days
  // but "周一三五" over 3, and 7 days still count as short. A daily boost within one day, or an
  // unknown loop type, gives no text.
  const Case cases[] = {
      {core::ACTIVITY_LOOP_DAILY, 0, 30, "每日"},
      {core::ACTIVITY_LOOP_DAILY, 0, 0, ""},
      {core::ACTIVITY_LOOP_WEEKLY, 0b1000001, 30, "每周周六周日"},
      {core::ACTIVITY_LOOP_WEEKLY, 0b0101010, 3, "周一三五"},
      {core::ACTIVITY_LOOP_WEEKLY, 0b0101010, 30, "每周的一三五"},
      {core::ACTIVITY_LOOP_WEEKLY, 0b0000010, 7, "周一"},
      {core::ACTIVITY_LOOP_WEEKLY, 0b0010100, 30, "每周周二周四"},
      {core::ACTIVITY_LOOP_WEEKLY, 0b1111111, 7, "周一二三四五六日"},
      {3, 0b1111111, 30, ""},
  };
  for (const Case& test : cases) {
    const core::BoostTerms terms{.loop_type = test.loop, .loop_mask = test.mask};
    EXPECT_EQ(BoostRepeat(terms, Day("5月1日", 0), Day("", test.days)), test.repeat) << test.mask << " " << test.days;
  }
  const core::BoostTerms daily{.loop_type = core::ACTIVITY_LOOP_DAILY};
  EXPECT_EQ(BoostRepeat(daily, std::nullopt, Day("", 0)), "每日") << "without both dates it always repeats";
}

// The hours are UTC ones, told in UTC + 8; a window that starts past midnight there is told on its own day.
TEST(EventPeriod, ABoostTellsItsHours) {
  // Each pair is the starting hour and the length. {12, 12} starts at 12 + 8 = 20 and ends at 32,
  // told as 08:00 of the next day; {10, 6} ends at exactly 24 and stays 24:00. {20, 10} starts at
  // 28, so a day is taken off both ends: 04:00 to 14:00.
  const std::pair<std::pair<Number, Number>, std::string> cases[] = {
      {{4, 4}, "12:00至16:00"},  {{12, 12}, "20:00至次日08:00"}, {{10, 6}, "18:00至24:00"},
      {{16, 4}, "00:00至04:00"}, {{20, 10}, "04:00至14:00"},     {{15, 2}, "23:00至次日01:00"},
  };
  for (const auto& [hours, text] : cases) {
    EXPECT_EQ(BoostHours({.hour_from = hours.first, .hour_len = hours.second}), text) << hours.first;
  }
  // Without a length the boost lasts all day, whatever its starting hour.
  EXPECT_EQ(BoostHours({.hour_from = 4}), "全天");
}

// The time left to an event whose last day begins at MAY_1: it runs out at 00:00 UTC after that day.
TEST(EventCountdown, CountsToTheEndOfTheLastDayAndThenReadsOver) {
  struct Case {
    // Counted from MAY_1, the start of the last day, so the event runs out at 86400. At -43200 a
    // day and a half is left and only whole days are told; at 86400 - 3725 the rest is 1 h 2 min 5
    // s.
    Number secondsAfterEnd;
    std::string text;
    bool goOn;
  };
  const Case cases[] = {
      {-43200, "大于1天", true},     {-86400, "大于2天", true},        {0, "大于1天", true},
      {1, "23:59:59", true},         {86400 - 3725, "01:02:05", true}, {86400 - 59, "00:00:59", true},
      {86400 - 1, "00:00:01", true}, {86400, "活动已结束", false},
  };
  for (const Case& c : cases) {
    const CountdownStep step =
        EventCountdown(Time::AddTime(MAY_1, {.seconds = c.secondsAfterEnd}), MAY_1, GOODS_COUNTDOWN);
    EXPECT_EQ(step.text, c.text) << c.secondsAfterEnd;
    EXPECT_EQ(step.goOn, c.goOn) << c.secondsAfterEnd;
    EXPECT_EQ(step.ended, !c.goOn) << c.secondsAfterEnd;
  }
  EXPECT_EQ(EventCountdown(MAY_1, MAY_1, EXCHANGE_COUNTDOWN).text, "活动倒计时：大于1天");
  const CountdownStep endless = EventCountdown(MAY_1, std::nullopt, GOODS_COUNTDOWN);
  EXPECT_EQ(endless.text, "游戏运营期间");
  EXPECT_FALSE(endless.goOn) << "no timer runs without an end";
  // Unlike the goods countdown, this one goes on without an end.
  const CountdownStep endlessExchange = EventCountdown(MAY_1, std::nullopt, EXCHANGE_COUNTDOWN);
  EXPECT_EQ(endlessExchange.text, "活动时间：游戏运营期间");
  EXPECT_TRUE(endlessExchange.goOn);
}

TEST(DiscountFigure, TenthsWhenWholeElseHundredths) {
  EXPECT_EQ(DiscountFigure(0.8), "8");
  EXPECT_EQ(DiscountFigure(0.85), "85");
  // In binary floating point 0.57 * 100 falls just under 57, so cutting off the fraction would
  // give 56; the figure has to be rounded.
  EXPECT_EQ(DiscountFigure(0.57), "57");
  EXPECT_EQ(DiscountFigure(0.55), "55");
  EXPECT_EQ(DiscountFigure(0.5), "5");
}

}  // namespace
}  // namespace perlan::client
