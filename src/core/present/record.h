// The player's stock of presents.
#pragma once

#include <map>
#include <optional>

#include "base/time_stamp.h"
#include "base/value.h"
#include "core/shared/spent.h"

namespace perlan::core {

struct PresentStock {
  std::map<int, int> tbList;  // an entry that is used up stays, at 0
  // Free presents and free draws belong to the day of tbFreeTime.
  std::map<int, int> tbFreeList;
  std::optional<TimeStamp> tbFreeTime;
  int nFreeCount = 0;
};

enum class PresentPayment { FreePresent, OwnedPresent, FreeDraw, Diamonds };

// A send or a draw that is paid for and waits for the server.
struct PendingPresent {
  int present_id = 0;
  PresentPayment payment = PresentPayment::Diamonds;
  Spent spent;
  Record log;
};

struct PresentState {
  PresentStock tbPresent;
  // Never saved.
  std::optional<PendingPresent> tbSendPresentRcd;
  std::optional<PendingPresent> tbRandomPresentRcd;
};

}  // namespace perlan::core
