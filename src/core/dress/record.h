// What the player's record holds of the styling contest. The server keeps the contest, so none of this is saved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/lists.h"
#include "base/time_stamp.h"
#include "base/value.h"
#include "core/avatar/constants.h"
#include "core/shared/busy_flag.h"
#include "core/shared/spent.h"

namespace perlan::core {

struct DressContestant {
  std::string account;
  std::string name;
  std::optional<int> rank;  // the fame rank
  WornList wearing;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Optional("name", name);
    io.Optional("rank", rank);
    io.Optional("wearing", wearing);
  }
};

struct DressContestRecord {
  WornList wearing;  // empty before the first entry
  std::optional<TimeStamp> change_time;
  int change_count = 0;  // in the logic week of change_time
  std::optional<TimeStamp> vote_time;
  int vote_count = 0;  // on the day of vote_time
  TextMap<bool> vote_list;
  Number score = 0;  // counts only in the logic week of score_time
  std::optional<TimeStamp> score_time;
  int join_count = 0;
  std::vector<DressContestant> rank;  // the leaders, best first

  void Describe(auto& io) {
    io.Optional("wearing", wearing);
    io.Optional("change_time", change_time);
    io.Optional("change_count", change_count);
    io.Optional("vote_time", vote_time);
    io.Optional("vote_count", vote_count);
    io.Optional("vote_list", vote_list);
    io.Optional("score", score);
    io.Optional("score_time", score_time);
    io.Optional("join_count", join_count);
    io.Optional("rank", rank);
    io.Check(change_count >= 0 && change_count < 1'000'000, "change_count", "out of range");
  }
};

// An outfit change that is paid for and waits for the server's word.
struct PendingDressChange {
  TimeStamp time;
  Spent spent;
  Record logEntry;  // as things stood at the request
};

struct DressState {
  std::optional<DressContestRecord> tbDressInfo;  // of the last successful answer
  std::optional<PendingDressChange> tbChangeDressRcd;
  BusyFlag tbc2sDressInfo;
  BusyFlag tbc2sDressVote;
};

}  // namespace perlan::core
