// The actions and messages of dates.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "base/protocol.h"
#include "core/shared/completion.h"

namespace perlan::core {

struct DateHelpRequest {
  int spot = 0;
  std::string account;

  void Describe(auto& io) {
    io.Required("spot", spot);
    io.Required("friend", account);
  }
};

// A spot's id to enter it alone, or a friend whose rank is to open it.
using DateSpotEntry = std::variant<int, DateHelpRequest>;

struct DateHelper {
  int spot = 0;
  std::string account;
  int rank = 0;
  TimeStamp time;
  std::string name;

  void Describe(auto& io) {
    io.Required("spot", spot);
    io.Required("account", account);
    io.Required("rank", rank);
    io.Required("time", time);
    io.Optional("name", name);
  }
};

struct DateStart {
  int star = 0;
  Seed seed = 0;
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("star", star);
    io.Required("seed", seed);
    io.Required("time", time);
  }
};

namespace action {
inline constexpr Action<DateSpotEntry> ENTER_DATE_SPOT{"enter_date_spot"};
inline constexpr Action<int> BEGIN_DATE{"begin_date"};
inline constexpr Action<int> DO_DATE{"do_date"};
inline constexpr Action<bool> CHAT_DATE{"chat_date"};  // whether the answer was right
inline constexpr Action<> END_DATE{"end_date"};
inline constexpr Action<> QUIT_DATE{"quit_date"};
inline constexpr Action<> QUICK_DATE{"quick_date"};
inline constexpr Action<int> REFRESH_TROUBLE{"refresh_trouble"};
inline constexpr Action<int> HELP_STAR{"help_star"};
inline constexpr Action<int> REWARD_HONORARIUM{"reward_honorarium"};
}  // namespace action

namespace message {
// Empty when the friend can't be used.
inline constexpr Message<std::optional<DateHelper>> ENTER_DATE_SPOT{"enter_date_spot"};
inline constexpr Message<DateStart> BEGIN_DATE{"begin_date"};
inline constexpr Message<CompletionReward> END_DATE{"end_date"};
}  // namespace message

}  // namespace perlan::core
