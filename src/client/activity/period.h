// The period line of an event page, from the texts of its two dates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/time_stamp.h"
#include "core/activity/event_terms.h"

namespace perlan::client {

// "5月1日" and its stamp.
struct DayText {
  std::string text;
  TimeStamp time;
};

// "5月1日至5月31日", "5月1日" when both lie on one day, "5月1日起", "至5月31日", or `neither`. The end after a
// begin may differ from the end alone (a special event's valid end).
std::string JoinPeriod(const std::optional<DayText>& begin, const std::optional<DayText>& endAfterBegin,
                       const std::optional<DayText>& endAlone, std::string_view neither);
inline std::string JoinPeriod(const std::optional<DayText>& begin, const std::optional<DayText>& end,
                              std::string_view neither) {
  return JoinPeriod(begin, end, end, neither);
}

// What a boost event adds to its period: how it repeats and at which hours (UTC + 8).
std::string BoostRepeat(const core::BoostTerms& terms, const std::optional<DayText>& begin,
                        const std::optional<DayText>& end);
std::string BoostHours(const core::BoostTerms& terms);

}  // namespace perlan::client
