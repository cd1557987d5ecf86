// The player's record of film jobs.
#pragma once

#include <map>
#include <optional>

#include "core/job/protocol.h"
#include "core/shared/bubbles.h"
#include "core/shared/busy_flag.h"
#include "core/shared/completion.h"
#include "core/shared/daily_count.h"

namespace perlan::core {

// The held job. Booked, it has only its id; reading adds `tbScript`, the quiz trades that for `nStar`, and the start
// adds `tbStartTime`. Then it has bubbles, or no `tbPop` while a chat is due, or an empty one after its last group.
struct JobRecord {
  int nJobId = 0;
  std::optional<JobScriptPair> tbScript;
  std::optional<Number> nStar;  // the progress picked up
  Number nReadStar = 0;         // the part of it that the quiz gave
  Number nMaxStar = 0;
  std::optional<TimeStamp> tbStartTime;
  Seed nRandSeed = 0;
  std::optional<PopMap> tbPop;
  std::optional<int> nGroup;   // where the groups are fixed, until they are used up
  std::optional<int> nStarId;  // invited, or brought by the job
  Number nRewardMoney1 = 0;    // the cash dropped since the login, for the log

  void Describe(Fields& io);
};

struct JobHistory : GradeHistory {
  int nJobId = 0;
  std::optional<int> nStarId;  // of the last finish; never saved

  void Describe(Fields& io);
};

using JobInviteRecord = DailyCount<Resets::OnOtherDay>;

struct JobState {
  std::optional<JobRecord> tbCurrentJob;
  std::map<int, JobHistory> tbJobHistory;
  std::map<int, JobInviteRecord> tbJobInvite;  // by the star that the invitations count for

  // Never saved.
  BusyFlag bBeginJobBusy;
  BusyFlag bQuickJobBusy;
  std::optional<TimeStamp> tbEndJobTime;  // of an end that waits for the server
};

}  // namespace perlan::core
