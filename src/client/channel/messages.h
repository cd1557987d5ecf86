// The records of public chat and of the marquee queue.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "base/time_stamp.h"

namespace perlan::client {

// One public or academy chat message, of one kind: red envelope (sRedEnvelopeNo), scene effect (nSceneEffect),
// lottery brag (nLotteryType), free-recharge brag (nRechargeFree), present (nPresentId), or a plain or horn message.
struct ChannelMessage {
  std::string sAccount;
  std::string sName;  // as received; "系统红包" for a system envelope
  int nRank = 1;
  int nVip = 0;
  std::optional<std::string> sPortrait;  // a "?" where the size goes
  std::string sMsg;                      // as sent, not masked; for effects and presents the composed text
  bool bHorn = false;
  std::optional<int> nPhotoFrame;
  std::optional<int> nChatPop;
  std::optional<int> nSceneEffect;
  std::optional<int> nPresentId;
  std::optional<std::string> sRecvAccount;
  std::optional<std::string> sRecvName;
  std::optional<int> nLotteryType;
  std::optional<int> nRechargeFree;
  std::optional<int> nCostumeId;
  std::optional<std::string> sRedEnvelopeNo;
  bool bSystem = false;
  Number nMoney1 = 0;
  Number nMoney2 = 0;
  Number nEnergy = 0;
  std::optional<int> nId;  // the envelope's settings row
  bool bRightNow = false;  // a present replayed from the chat: plays even with presents switched off
};

// A server notice or a welfare announcement, shown nTime times, the k-th no earlier than 30 k seconds after queuing.
struct SystemNotice {
  std::string sMsg;
  int nType = 1;
  int nTime = 1;
  Number nInterval = 30;  // carried, not used: the spacing is fixed
  TimeStamp tbStartTime;
  int nShowTime = 0;
};

// The dress contest's result.
struct ContestNotice {
  std::string sMsg;
};

using MarqueeEntry = std::variant<ChannelMessage, SystemNotice, ContestNotice>;

}  // namespace perlan::client
