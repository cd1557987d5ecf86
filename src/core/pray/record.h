// The player's prayer for a first child.
#pragma once

#include <optional>

#include "base/time_stamp.h"
#include "core/constants.h"

namespace perlan::core {

struct PrayStatus {
  Sex nBabySex = PLAYER_FEMALE;
  Number nAspiration = 0;                     // the last prayer may carry it past the maximum
  std::optional<TimeStamp> tbMoney1LastTime;  // the last free prayer
  std::optional<TimeStamp> tbMoney2LastTime;  // the last diamond prayer
  int nMoney1DayCount = 0;
  int nMoney2DayCount = 0;
  bool bFinished = false;

  bool HasPrayed() const { return tbMoney1LastTime || tbMoney2LastTime; }

  void Describe(auto& io) {
    io.Required("baby_sex", nBabySex);
    io.Optional("aspiration_value", nAspiration);
    io.Optional("money1_time", tbMoney1LastTime);
    io.Optional("money2_time", tbMoney2LastTime);
    io.Optional("money1_day_count", nMoney1DayCount);
    io.Optional("money2_day_count", nMoney2DayCount);
    io.Check(nMoney2DayCount >= 0, "money2_day_count", "negative");
    int finished = bFinished;
    io.Optional("finished", finished);
    if (io.reading()) bFinished = finished == 1;
  }
};

struct PrayState {
  PrayStatus tbPrayStatus;
  bool bSexFixed = false;  // read from the save or paid for, and so worth saving even before the first prayer
};

}  // namespace perlan::core
