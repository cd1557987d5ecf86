// The player's record of friends and encounters. The friend list itself is the server's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/lists.h"
#include "base/time_stamp.h"
#include "core/constants.h"
#include "core/shared/busy_flag.h"

namespace perlan::core {

// The star who walks with an encountered player.
struct EncounterStar {
  int nStarId = 0;
  TimeStamp tbTime;  // from which the star follows
  std::vector<int> tbWearing;

  void Describe(auto& io) {
    io.Required("star_id", nStarId);
    io.Required("time", tbTime);
    io.Optional("wearing", tbWearing);
  }
};

struct EncounterEntry {
  std::string sAccount;
  std::string sName;
  Sex nSex = PLAYER_FEMALE;
  int nRank = 1;
  std::vector<int> tbWearing;
  std::optional<int> nPet;
  std::optional<EncounterStar> tbFollowStar;
};

// What was given and received on one greeting day.
struct Greetings {
  TextSet tbPraise;
  TextSet tbRespect;  // with one made-up account for each respect paid to the celebrity
  int nPraiseNum = 0;
  int nRespectNum = 0;
  int nPraisedNum = 0;
  int nRespectedNum = 0;
};

// The counts stand as stored, for the day of tbGreetTime; GreetingsOn gives those of any day.
struct EncounterRecord : Greetings {
  std::vector<EncounterEntry> tbAvailable;  // scenes know an entry by its position
  std::vector<std::string> tbSaveList;      // carried over from the save and never shown
  std::optional<TimeStamp> tbRefreshTime;
  std::optional<TimeStamp> tbGreetTime;
  std::optional<TimeStamp> tbRespect2R;  // of the last respect paid to the celebrity

  Greetings GreetingsOn(TimeStamp now) const;
};

// Invitations of channel friends, in the social-app edition.
struct NixaInfo {
  int nInviteNum = 0;  // those that were rewarded, ever
  std::optional<TimeStamp> tbLastInviteTime;
  TextSet tbInviteList;  // of the day of the last invitation

  void Describe(auto& io) {
    io.Optional("num", nInviteNum);
    io.Optional("time", tbLastInviteTime);
    io.Optional("list", tbInviteList);
  }
};

struct RelationState {
  TextSet tbBlackList;
  TextSet tbFollowList;
  TextMap<int> tbAddFriendRecord;  // the requests sent to each player on the day of tbAddFriendTime
  std::optional<TimeStamp> tbAddFriendTime;
  EncounterRecord tbEncounter;
  TextMap<Number> tbFriendship;
  NixaInfo tbNixaInfo;

  BusyFlag bQueryFriendListBusy;
  BusyFlag bQueryBlackListBusy;
  BusyFlag bQueryFollowListBusy;
  BusyFlag bEncounterListBusy;
};

}  // namespace perlan::core
