// The player's record of the academy. The academy itself lives on the server.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/time_stamp.h"
#include "core/constants.h"
#include "core/guild/constants.h"
#include "core/shared/busy_flag.h"
#include "core/shared/item_stack.h"
#include "core/shared/talk_tree.h"

namespace perlan::core {

struct GuildMembership {
  // These come from the server at each login and are not saved.
  std::optional<std::string> sGuildId;  // absent while the player belongs to no academy
  std::optional<std::string> sGuildName;
  std::optional<GuildPost> nMemberType;
  std::optional<Number> nExp;
  bool bSynced = false;

  Number nMoney = 0;  // the player's own: it outlasts a membership
  std::optional<TimeStamp> tbJoinTime;
  std::optional<TimeStamp> tbQuitTime;
  std::optional<TimeStamp> tbRewardTime;
  std::optional<TimeStamp> tbViewAnnouncementTime;
};

struct InterviewRecord {
  int nIndex = 1;  // of the current talk
  int nTheme = 0;
  // These three come with the server's answer to the booking.
  std::optional<std::vector<int>> tbTalkList;
  std::optional<TalkPosition> dialog;
  std::optional<TimeStamp> tbStartTime;

  void Describe(auto& io) {
    io.Required("index", nIndex);
    io.Required("theme", nTheme);
    io.Optional("dialog", dialog);
    io.Optional("talk", tbTalkList);
    io.Optional("time", tbStartTime);
    io.Check(nIndex >= 1, "index", "below 1");
  }
};

struct InterviewInfo {
  int nDailyNum = 0;  // booked on the day of tbLastTime
  std::optional<TimeStamp> tbLastTime;
  bool bIgnoreCD = false;  // not saved
  std::optional<InterviewRecord> tbCur;

  int CountOn(TimeStamp now) const;

  void Describe(auto& io) {
    io.Optional("num", nDailyNum);
    io.Optional("time", tbLastTime);
    io.Optional("cur", tbCur);
  }
};

struct PendingInterviewAnswer {
  int selected = 0;
  TimeStamp time;
};

struct GuildExchangeHistory {
  std::optional<TimeStamp> tbTime;
  std::map<int, int> tbExchangeTable;  // the pieces of each goods bought on that day
};

struct CreateGuildInfo {
  std::string sName;
  TimeStamp tbTime;
  Number nMoney3 = 0;
  AsyncDropId nAsyncDropId{};  // of the refund
};

struct GuildState {
  std::optional<GuildMembership> tbGuildInfo;
  std::optional<InterviewInfo> tbInterview;
  GuildExchangeHistory tbGuildExchangeHis;

  // The requests under way, and the times of the last ones. These last only until logout.
  std::optional<CreateGuildInfo> tbCreateGuildInfo;
  BusyFlag bQuitGuildBusy;
  std::optional<std::string> sQuitGuildId;   // the academy being left, as the player's record had it
  std::optional<TimeStamp> tbQuitGuildTime;  // when she asked to leave
  std::optional<GuildPost> nQuitGuildPost;   // the post that she held when the news that she was out came meanwhile
  std::optional<TimeStamp> tbChanegGuildNameTime;
  BusyFlag bApproveJoinGuildBusy;
  BusyFlag bKickOutGuildBusy;
  BusyFlag bQueryGuildLadderBusy;
  std::optional<TimeStamp> tbGuildLadderTime;
  BusyFlag bSearchGuildBusy;
  std::optional<TimeStamp> tbSearchGuildTime;
  BusyFlag bRandomRecommendBusy;
  std::optional<TimeStamp> tbRandomRecommendTime;
  BusyFlag bSendGuildMsg;
  std::optional<TimeStamp> tbLastGuildMsgTime;

  std::optional<PendingInterviewAnswer> tbDoInterview;
  BusyFlag bGetInterviewRewardBusy;

  BusyFlag bQueryAdviserFavorLadderBusy;
  std::map<AdviserType, std::optional<TimeStamp>> tbAdviserFavorLadderTime;
  BusyFlag bQueryAdviserFavorLadderHisBusy;
  std::map<AdviserType, std::optional<TimeStamp>> tbAdviserFavorLadderHisTime;
  BusyFlag bQueryAdviserBelongBusy;
  BusyFlag bQueryAdviserFavorBusy;
  BusyFlag bQueryAdviserEventBusy;
  std::optional<ItemStack> tbAddAdviserFavor;
  std::optional<ItemStack> tbSubAdviserFavor;
  std::optional<AdviserType> nStartAdviserTaskType;
};

}  // namespace perlan::core
