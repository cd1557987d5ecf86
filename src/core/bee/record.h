// The player's own record of the party club. The parties themselves are the server's; see party_record.h.
#pragma once

#include <optional>

#include "base/lists.h"
#include "base/time_stamp.h"
#include "base/value.h"
#include "core/shared/spent.h"

namespace perlan::core {

struct BeeInfo {
  Number nBeeCoin = 0;            // only carried along: party coins are an item
  TextMap<TimeStamp> tbShowList;  // the members to show in the venue, each for the day of the choice
  std::optional<TimeStamp> tbJoinTime;
};

// A request that is paid for and waits for the server.
struct BeePayment {
  Spent spent;
  TimeStamp time;
  Number reward_fame = 0;
  Record log;
};

struct BeeState {
  BeeInfo tbBee;

  // These last only until logout.
  std::optional<BeePayment> tbCreatBeeRcd;
  std::optional<BeePayment> tbBeeSendGiftRcd;
  std::optional<BeePayment> tbBeeBuyGameRcd;
  std::optional<TimeStamp> tbBeeSendChatTime;
};

}  // namespace perlan::core
