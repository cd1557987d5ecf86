#include "client/shared/social_texts.h"

#include <array>
#include <cmath>

#include "base/text.h"
#include "common/time.h"

namespace perlan::client {
namespace {

constexpr std::array<std::string_view, 12> ASTRO_NAMES{"魔羯座", "水瓶座", "双鱼座", "白羊座", "金牛座", "双子座",
                                                       "巨蟹座", "狮子座", "处女座", "天秤座", "天蝎座", "射手座"};
// The day of each month on which the next sign begins.
constexpr std::array<int, 12> ASTRO_FIRST_DAYS{20, 19, 21, 20, 21, 22, 23, 23, 23, 24, 23, 22};

constexpr Number MINUTE = 60;
constexpr Number HOUR = 3600;
constexpr Number TWO_DAYS = 172800;
constexpr Number DAY = 86400;

}  // namespace

std::string DistanceText(std::optional<Number> metres) {
  if (!metres) return "--";
  const Number km = *metres / 1000;
  if (*metres >= 100000) return Text(Round(km), "km");
  // Two decimals of the kilometres as they are held, as a printf would write them: 15 m is 0.01km, since 0.015
  // is held as a little less, and 1125 m, held exactly, goes to the even hundredth, 1.12km.
  return Format("%.2fkm", km);
}

std::optional<int> GetAge(const CalendarTime& today, const core::Birthday& birthday) {
  // A save of before the picker's range held may keep a date that has no age, such as a year of INT_MIN.
  if (!core::IsBirthday(birthday)) return std::nullopt;
  const auto [year, month, day] = birthday;
  int age = today.nYear - year;
  if (today.nMon < month || (today.nMon == month && today.nDay < day)) --age;
  return age < 0 ? 0 : age;
}

std::optional<Astro> GetAstro(int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  int index = month + 1;
  if (day < ASTRO_FIRST_DAYS[month - 1]) --index;
  if (index == 13) index = 1;
  return Astro{ASTRO_NAMES[index - 1], index};
}

std::string TimePeriod(TimeStamp now, TimeStamp then) {
  const Number seconds = std::max<Number>(0, Time::CalcTimeStampDiff(now, then));
  if (seconds < MINUTE) return Text(std::floor(seconds), "秒前");
  if (seconds < HOUR) return Text(std::floor(seconds / MINUTE), "分钟前");
  if (seconds < TWO_DAYS) return Text(std::floor(seconds / HOUR), "小时前");
  return Text(std::min<Number>(3, std::floor(seconds / DAY)), "天前");
}

std::string GetDiffTimeDesc(TimeStamp now, TimeStamp then) {
  const Number seconds = std::max<Number>(0, Time::CalcTimeStampDiff(now, then));
  if (seconds < MINUTE) return Text(std::ceil(seconds), "秒前");
  if (seconds < HOUR) return Text(std::floor(seconds / MINUTE), "分钟前");
  if (seconds < TWO_DAYS) return Text(std::floor(seconds / HOUR), "小时前");
  return Text(std::floor(seconds / DAY), "天前");
}

}  // namespace perlan::client
