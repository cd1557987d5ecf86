// The requests that are under way, and the state of mailbox and chat. None of this is saved.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/time_stamp.h"
#include "core/constants.h"
#include "core/me/chat.h"
#include "core/player/chat_protocol.h"
#include "core/player/constants.h"
#include "core/shared/busy_flag.h"
#include "core/shared/spent.h"

namespace perlan::core {

struct RenameInfo {
  std::string sName;
  TimeStamp tbTime;
  std::optional<Spent> spent;               // absent for the free rename
  std::optional<AsyncDropId> nAsyncDropId;  // of the refund
};

struct RequestState {
  BusyFlag bAlbumDownBusy;
  BusyFlag bAlbumUpBusy;
  BusyFlag bAlbumDeleteBusy;
  BusyFlag bUpdateProfileBusy;
  BusyFlag bQueryProfileBusy;
  BusyFlag bAroundSearchBusy;
  BusyFlag bNextSearchBusy;
  BusyFlag bSearchByAccountBusy;
  BusyFlag bQueryLadderBusy;
  BusyFlag bPostPortraitBusy;
  BusyFlag bQueryPortraitBusy;
  BusyFlag bInviteFriendBusy;
  BusyFlag bQueryInviteFriendBusy;
  BusyFlag bRechargeBusy;

  std::map<LadderId, TimeStamp> tbLadderTime;
  std::optional<TimeStamp> tbSearchPlayerTime;
  std::optional<TimeStamp> tbUpdateLocation;
  std::optional<RenameInfo> tbRenameInfo;
};

struct ChatState {
  BusyFlag bRequireMsgBusy;
  int nUnreadMsgCnt = 0;
  bool bChannelMsg = false;
  std::optional<TimeStamp> tbLastChannelMsgTime;
  std::optional<Silence> tbSilence;  // absent until the server has sent it
  std::optional<PunishChatMoney> punishChatMoney;
};

}  // namespace perlan::core
