/*
 * Words the period line of an event: JoinPeriod joins the dates, BoostRepeat tells on which days a
 * boost returns, and BoostHours tells its hours in UTC + 8. They share no state, so a caller can
 * put their texts one after another. A missing date shortens the text instead of failing.
 */
#include "client/activity/period.h"

#include <array>

#include "base/text.h"
#include "common/time.h"

namespace perlan::client {
namespace {

constexpr int ZONE_HOURS = 8;
constexpr std::array<std::string_view, 7> DAY_NAMES{"日", "一", "二", "三", "四", "五", "六"};
constexpr int WEEK_DAYS = 7;

std::string TwoDigits(int hour) { return hour < 10 ? Text("0", hour) : Text(hour); }

}  // namespace

std::string JoinPeriod(const std::optional<DayText>& begin, const std::optional<DayText>& endAfterBegin,
                       const std::optional<DayText>& endAlone, std::string_view neither) {
  if (begin) {
    if (!endAfterBegin) return begin->text + "起";
    if (Time::CompareDay(endAfterBegin->time, begin->time) > 0) return Text(begin->text, "至", endAfterBegin->text);
    return begin->text;
  }
  if (endAlone) return Text("至", endAlone->text);
  return std::string(neither);
}

std::string BoostRepeat(const core::BoostTerms& terms, const std::optional<DayText>& begin,
                        const std::optional<DayText>& end) {
  bool oneDay = false;
  bool oneWeek = false;
  // With a date missing both flags stay false, and the full 每日 or 每周 is kept.
  if (begin && end) {
    const int days = Time::CompareDay(end->time, begin->time);
    oneDay = days <= 0;
    oneWeek = days <= WEEK_DAYS;
  }
  if (terms.loop_type == core::ACTIVITY_LOOP_DAILY) return oneDay ? "" : "每日";
  if (terms.loop_type != core::ACTIVITY_LOOP_WEEKLY) return "";
  // Monday to Saturday, then Sunday.
  std::vector<std::string_view> days;
  for (int day = 1; day <= WEEK_DAYS; ++day) {
    // Bit 0 is Sunday, so day 7 wraps round to it and comes last. Bits 1, 3 and 5 give 每周的一三五;
    // bits 0 and 6 give 每周周六周日.
    const int bit = day % WEEK_DAYS;
    if (terms.loop_mask & (1 << bit)) days.push_back(DAY_NAMES[bit]);
  }
  std::string text = oneWeek ? "" : "每周";
  if (days.size() > 2) {
    text += oneWeek ? "周" : "的";
    for (const std::string_view day : days) text += day;
    return text;
  }
  for (const std::string_view day : days) text += Text("周", day);
  return text;
}

// A window that begins at or after midnight in UTC + 8 is told on its own day.
std::string BoostHours(const core::BoostTerms& terms) {
  if (terms.IsAllDay()) return "全天";
  // From 12 for 6 hours gives 20 and 26, told as 20:00至次日02:00. From 18 for 4 hours gives 26 and
  // 30, which drop to 02:00至06:00.
  int start = static_cast<int>(*terms.hour_from) + ZONE_HOURS;
  int end = static_cast<int>(*terms.hour_from + *terms.hour_len) + ZONE_HOURS;
  if (start >= 24) {
    start -= 24;
    end -= 24;
  }
  if (end <= 24) return Text(TwoDigits(start), ":00至", TwoDigits(end), ":00");
  return Text(TwoDigits(start), ":00至次日", TwoDigits(end - 24), ":00");
}

}  // namespace perlan::client
