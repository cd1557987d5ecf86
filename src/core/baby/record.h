// The player's record of children: at most one girl and one boy.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/codec.h"
#include "common/time.h"
#include "core/baby/constants.h"
#include "core/shared/daily_count.h"
#include "core/shared/spent.h"

namespace perlan::core {

struct SkillStatus {
  Number nExp = 0;  // all ever gained; what lies beyond the child's level counts once that level has risen

  // These follow from the above and are never saved.
  int nLevel = 1;
  Number nCur = 0;
  Number nMax = 0;

  void Describe(auto& io) { io.Required("exp", nExp); }
};

// Its saved form is also what other players see in the public profile.
struct BabyAttrib {
  std::string sName{BABY_DEFAULT_NAME};
  Sex nSex = PLAYER_FEMALE;
  int nLevel = 1;
  Number nExp = 0;      // within the level
  Number nMaxExp = 0;   // follows from the level
  Number nItemExp = 0;  // gained while standing at a level cap
  Number nFans = 0;
  Number nClose = 0;
  int nSort = 1;  // in the order of adoption
  bool bGrowup = false;
  bool bRenameFlag = false;  // the free rename is used up

  // Only a grown child has these.
  PerSkill<SkillStatus> tbSkill;
  std::vector<int> tbWearing;

  bool WaitsToGrowUp() const { return !bGrowup && nLevel == BABY_LEVEL_MAX_BABY && nExp == nMaxExp - 1; }
  // A skill stops one short of passing the child's own level.
  bool CanLearn(ArtSkill skill) const;
  void Describe(Fields& io);
};

struct BabyFeed {
  int nMoney1Count = 0;  // cash feedings on the day of the last one
  std::optional<TimeStamp> tbMoney1Time;
  int nMoney2Count = 0;
  std::optional<TimeStamp> tbMoney2Time;

  void Describe(Fields& io);
};

struct BabyStatus {
  BabyAttrib tbBaseAttrib;
  BabyFeed tbFeed;
};

struct RunningLesson {
  ArtSkill nType = ART_SKILL_DANCE;
  int nGroup = 1;
  int nCount = 0;                      // bubbles tapped
  std::array<std::set<int>, 2> tbPop;  // the bubbles still open in each group; none until the server's seed has come
  bool bDialog = false;
  std::optional<Number> nCostMoney1;

  const std::set<int>& OpenPops() const { return tbPop[nGroup - 1]; }
  void Describe(Fields& io);
};

struct DisneyPop {
  int nPopId = 0;
  int nHitNum = 0;
  int nHitMax = 0;

  void Describe(Fields& io);
};

struct RunningOuting {
  std::optional<Sex> nBabySex;  // absent when both children came
  int nDialog = 1;              // the turn being played
  bool bDialog = true;
  std::vector<int> tbDialog;  // the dialog type of each turn; empty until the server's ranking has come
  std::vector<DisneyPop> tbPop;
  int nHitPopCount = 0;

  Sex TurnChild() const { return nBabySex.value_or(nDialog % 2 == 1 ? PLAYER_FEMALE : PLAYER_MALE); }
  void Describe(Fields& io);
};

// Lessons or outings: how many were started on the day of the last, and the one under way.
template <class Running>
struct DailySessions {
  int nDailyNum = 0;
  TimeStamp tbLastTime;
  std::optional<Running> tbCur;

  int CountOn(TimeStamp now) const { return DailyCount<Resets::OnOtherDay>::On(nDailyNum, tbLastTime, now); }

  void Describe(auto& io) {
    io.Optional("num", nDailyNum);
    io.Optional("time", tbLastTime);
    io.Optional("cur", tbCur);
  }
};

struct BabyLessonRecord : DailySessions<RunningLesson> {};
struct DisneyParkRecord : DailySessions<RunningOuting> {};

struct BabyJobRecord {
  int nCount = 0;  // on the day of the last
  TimeStamp tbTime;

  void Describe(Fields& io);
};

struct BabyRenameRequest {
  Sex nSex = PLAYER_FEMALE;
  std::string sName;
  TimeStamp tbTime;
  Spent spent;
  std::optional<AsyncDropId> nAsyncDropId;  // the refund of a paid rename
};

struct BabyState {
  std::map<Sex, BabyStatus> tbBabyStatus;
  std::vector<int> tbBabyCostumeList;  // in unlock order
  std::set<int> tbBabyCostumeTable;
  std::optional<BabyLessonRecord> tbBabyLesson;
  std::optional<BabyJobRecord> tbBabyJob;
  std::optional<DisneyParkRecord> tbDisneyPark;
  std::optional<BabyRenameRequest> tbRenameBabyInfo;  // never saved
};

}  // namespace perlan::core
