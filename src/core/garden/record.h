// The player's garden, and the garden requests that wait for the server.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/lists.h"
#include "base/time_stamp.h"
#include "core/garden/constants.h"
#include "core/shared/busy_flag.h"

namespace perlan::core {

struct PlantRecord {
  TimeStamp tbPlantTime;
  int nGardenSeed = 0;
  std::optional<TimeStamp> tbTakeCareTime;  // the owner's last watering
  Number nAccSecond = 0;                    // growth added by fertilizers
  Number nChance = 0;                       // of a surprise at the harvest
  int nWaterTimes = 0;                      // help-waterings by visitors
};

struct GardenOrderRecord {
  std::optional<int> nId;           // absent when the draw found no row
  std::optional<TimeStamp> tbTime;  // the start of its period
  int nTimes = 1;                   // draws since a growing row was last drawn
  bool bFinish = false;
};

struct FollowStar {
  int nStarId = 0;
  TimeStamp tbTime;  // of the grant

  void Describe(auto& io) {
    io.Required("star_id", nStarId);
    io.Required("time", tbTime);
  }
};

struct GardenRecord {
  Number nExp = 0;  // the running total
  Number nMoney = 0;
  int nTubs = GARDEN_FREE_TUBS;
  std::set<int> tbTub{1, 2};
  std::map<int, PlantRecord> tbPlant;            // by pot
  TextMap<std::map<int, TimeStamp>> tbHelpInfo;  // the player's last help-watering, by owner and pot
  std::map<int, GardenOrderRecord> tbOrder;      // by order type
  std::optional<FollowStar> tbFollowStar;

  // Each count belongs to the day of the time below it.
  int nOrder = 0;
  std::optional<TimeStamp> tbFinishOrderTime;
  int nHelpWaterCount = 0;
  std::optional<TimeStamp> tbHelpWaterTime;
  int nPickUpCount = 0;
  std::optional<TimeStamp> tbPickUpTime;

  std::optional<TimeStamp> tbSeeRecordTime;       // the log was last asked for
  std::optional<TimeStamp> tbGetSweatRewardTime;  // of the last rank answer
  std::optional<TimeStamp> tbViewChatTime;        // the own board was last read
};

struct HarvestRequest {
  std::optional<int> nTub;  // absent for a harvest of all
  TimeStamp tbTime;
};

struct HelpWaterRequest {
  std::string sAccount;
  int nTub = 0;
  TimeStamp tbTime;
};

struct GardenState {
  GardenRecord tbGardenInfo;

  // These last only until logout.
  std::optional<HarvestRequest> tbHarvestFlowerRequest;
  std::optional<HelpWaterRequest> tbHelpWaterFlowerRequest;
  BusyFlag bGetSurpriseFlowerRequest;
  BusyFlag bSynchronizeFlowerRequest;
  BusyFlag bGardenStar;
  BusyFlag bVisitGardenRequest;
  BusyFlag bQueryGardenCareListBusy;
  BusyFlag bSendGardenChat;
  std::set<int> tbGardenOrderRefresh;
  std::map<GardenCareListType, TimeStamp> tbQueryGardenCareListTime;
  TextSet tbGetGardenLog;
  TextMap<TimeStamp> tbGetGardenLogTime;
  std::set<GardenRankType> tbGetGardenRank;
  std::map<GardenRankType, TimeStamp> tbLastGetGardenRankTime;
};

}  // namespace perlan::core
