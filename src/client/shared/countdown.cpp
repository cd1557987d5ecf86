/*
 * Breaks a time into whole seconds, minutes and hours once, and the writers then choose between
 * the running totals and the remainders within the next larger unit.
 */
#include "client/shared/countdown.h"

#include <algorithm>

#include "base/text.h"

namespace perlan::client {
namespace {

struct Units {
  // 3725.9 gives totals of 3725 seconds, 62 minutes and 1 hour, and so the remainders 1:02:05.
  explicit Units(Number time)
      : allSeconds(std::max(FloorToInt(time), 0)), allMinutes(allSeconds / 60), allHours(allMinutes / 60) {}

  int seconds() const { return allSeconds % 60; }
  int minutes() const { return allMinutes % 60; }
  int hours() const { return allHours % 24; }
  int days() const { return allHours / 24; }

  // The order of declaration matters: members are initialised in it, and each total after the
  // first is computed from the one before.
  int allSeconds;
  int allMinutes;
  int allHours;
};

std::string Unless0(int count, std::string_view unit) { return count > 0 ? Text(count, unit) : ""; }

}  // namespace

std::string GetTimeString(Number seconds) {
  const Units t(seconds);
  return Text(Unless0(t.days(), "天"), Unless0(t.hours(), "小时"), Unless0(t.minutes(), "分"), t.seconds(), "秒");
}

std::string ClockText(Number seconds) {
  const Units t(seconds);
  return Format("%02d:%02d:%02d", t.allHours, t.minutes(), t.seconds());
}

std::string ShortClockText(Number seconds) {
  const Units t(seconds);
  return Format("%d:%02d:%02d", t.allHours, t.minutes(), t.seconds());
}

std::string MinuteClockText(Number seconds) {
  const Units t(seconds);
  return Format("%02d:%02d", t.allMinutes, t.seconds());
}

// Exactly 24 hours already count as one day; 86399 seconds still read "23:59:59".
std::string DaysOrClockText(Number seconds) {
  const int days = Units(seconds).days();
  return days > 0 ? Text("大于", days, "天") : ClockText(seconds);
}

std::string HoursMinutesText(Number seconds) {
  const Units t(seconds);
  return Unless0(t.allHours, "小时") + Unless0(t.minutes(), "分钟");
}

}  // namespace perlan::client
