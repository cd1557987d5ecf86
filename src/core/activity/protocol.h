// The actions and messages of the events.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/protocol.h"
#include "core/activity/event.h"
#include "core/activity/record.h"
#include "core/activity/settings.h"
#include "core/constants.h"

namespace perlan::core {

struct LotteryLadderRow {
  std::string account;
  std::string name;
  std::optional<std::string> portrait;
  Number fame = 0;
  std::optional<int> photo_frame;
  Number point = 0;

  void Describe(Fields& io);
};

struct LotteryLadderInfo {
  std::vector<LotteryLadderRow> ladder;
  Number point = 0;  // the player's own

  void Describe(Fields& io);
};

struct ChatReport {
  std::string account;  // the sender who is reported
  std::string msg;

  void Describe(Fields& io);
};

namespace action {
inline constexpr Action<EventRequest> EVENT_ACTION{"event_action"};
inline constexpr Action<> GET_BOUTIQUE_ITEM{"get_boutique_item"};
inline constexpr Action<> REFRESH_BOUTIQUE_ITEM{"refresh_boutique_item"};
// Activity takes this only after SEARCH_REFRESH_TIME has passed since the last query and while no
// query waits for its answer.
inline constexpr Action<int> LOTTERY_QUERY_LADDER{"lottery_query_ladder"};
// An empty code is refused, and so is a second one while the first still waits for its answer.
inline constexpr Action<std::string> PRESENT_CODE{"present_code"};
// Only the first request sets the time; a later one succeeds and changes nothing.
inline constexpr Action<> SET_BIND_TIME{"set_bind_time"};
// Refused once the day's count has reached REPORT_DAILY_COUNT; otherwise it is counted and written
// to the log.
inline constexpr Action<ChatReport> REPORT{"report"};
}  // namespace action

namespace message {
// The lists of events by type name, once a login.
inline constexpr Message<Value> SYNC_EVENT{"sync_event"};
// Carries BoutiqueRecord's own field names, such as tbLastTime and nItemId, not those of the save.
inline constexpr Message<std::optional<BoutiqueRecord>> GET_BOUTIQUE_ITEM{"get_boutique_item"};
inline constexpr Message<std::optional<BoutiqueRecord>> REFRESH_BOUTIQUE_ITEM{"refresh_boutique_item"};
inline constexpr Message<std::optional<LotteryLadderInfo>> LOTTERY_QUERY_LADDER{"lottery_query_ladder"};
inline constexpr Message<PresentCodeResult> PRESENT_CODE{"present_code"};
}  // namespace message

}  // namespace perlan::core
