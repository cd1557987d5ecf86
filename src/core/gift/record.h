// The player's record of gift boxes.
#pragma once

#include <map>
#include <optional>

#include "base/time_stamp.h"
#include "base/value.h"

namespace perlan::core {

// The boxes of one kind that were sent, or opened.
struct GiftHistoryEntry {
  int nId = 0;
  int nDaily = 0;  // on the day of tbTime
  int nTotal = 0;
  TimeStamp tbTime;

  int CountOn(TimeStamp now) const;

  void Describe(auto& io) {
    io.Required("id", nId);
    io.Optional("daily", nDaily);
    io.Optional("total", nTotal);
    io.Required("time", tbTime);
  }
};

struct GiftHistory {
  const GiftHistoryEntry* send = nullptr;
  const GiftHistoryEntry* open = nullptr;
};

// A box that is paid for and waits for the server's word.
struct SendGiftRecord {
  int gift = 0;
  TimeStamp time;
  Record log;
};

struct GiftState {
  std::map<int, GiftHistoryEntry> tbGiftSendHistory;
  std::map<int, GiftHistoryEntry> tbGiftOpenHistory;
  std::optional<SendGiftRecord> tbSendGiftRecord;  // never saved
};

}  // namespace perlan::core
