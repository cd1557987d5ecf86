// The parts of the player's record that belong to no feature.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/time_stamp.h"
#include "core/constants.h"
#include "core/player/constants.h"

namespace perlan::core {

// Longitude and latitude, in radians.
using GeoLocation = std::array<Number, 2>;

struct BaseAttrib {
  Number nExp = 0;  // within the current level
  int nLevel = 1;
  int nRewardLevel = 1;
  Number nEnergy = 0;
  PerSearch<Number> tbSearch;
  Number nMoney1 = 0;
  Number nMoney2 = 0;
  Number nMoney3 = 0;
  Number nFame = 0;
  std::optional<GeoLocation> tbLocation;
  Number nRecharge = 0;
  int nAlbumExtendCount = 0;
  std::optional<TimeStamp> tbAddExpTime;

  // These follow from the above and are never saved.
  int nRank = 1;
  Number nCurFame = 0;
  Number nMaxFame = 0;
  int nVipLevel = 0;
  Number nMaxExp = 0;
  Number nMaxEnergy = 0;
  PerSearch<Number> tbMaxSearch;

  Number Diamonds() const { return nMoney2 + nMoney3; }

  void Describe(auto& io) {
    io.Optional("exp", nExp);
    io.Optional("level", nLevel);
    io.Optional("reward_lv", nRewardLevel);
    io.Optional("energy", nEnergy);
    io.Optional("search", tbSearch.values);
    io.Optional("money1", nMoney1);
    io.Optional("money2", nMoney2);
    io.Optional("money3", nMoney3);
    io.Optional("fame", nFame);
    io.Optional("location", tbLocation);
    io.Optional("recharge", nRecharge);
    io.Optional("album_extend_count", nAlbumExtendCount);
    io.Optional("add_exp_time", tbAddExpTime);
    io.Check(nLevel >= 1 && nLevel <= PLAYER_LEVEL_MAX, "level", "out of range");
  }
};

struct PlayerConfig {
  bool bDisableAddFriend = false;
  bool bDisableLocation = false;

  void Describe(auto& io) {
    io.Flag("disable_add_frd", bDisableAddFriend);
    io.Flag("disable_location", bDisableLocation);
  }
};

struct PhotoFrames {
  std::optional<int> nWear;
  std::vector<int> tbList;
};

// A clock runs exactly while its stock is below its limit.
struct RecoverStatus {
  std::optional<TimeStamp> tbEnergyTime;
  PerSearch<std::optional<TimeStamp>> tbSearchTime;
};

struct AccelerationSource {
  AccelerationKind nType{};
  AccelerationOrigin nSource{};
  Number nAcceleration = 0;  // a rate, or for the energy limit the points added
  TimeStamp tbEndTime;
  std::optional<TimeStamp> tbStartTime;  // of an event's window

  bool RunsAt(TimeStamp now) const { return tbEndTime > now; }

  void Describe(auto& io) {
    io.Required("type", nType);
    io.Required("src", nSource);
    io.Required("acc", nAcceleration);
    io.Required("time", tbEndTime);
    io.Optional("start_time", tbStartTime);
  }
};

// What lies on the ground of one type: an amount, or for the types dropped by id an amount of each.
struct GroundPile {
  Number amount = 0;
  std::map<int, Number> byId;
};
using GroundDrop = std::map<DropType, GroundPile>;

// The change that an async drop makes when it is picked. It runs only through a writable record, and it can't be
// copied out of one: a screen that reads the pending drops can't apply one, nor can a copy of the record.
class DropChange {
 public:
  DropChange() = default;
  DropChange(std::function<bool()> change) : change_(std::move(change)) {}
  DropChange(DropChange&&) = default;
  DropChange& operator=(DropChange&&) = default;

  // Answers whether it changed something that the server must change too.
  bool operator()() { return change_(); }

 private:
  std::function<bool()> change_;
};

struct AsyncDrop {
  DropChange fnCallback;
  std::string name;
};

}  // namespace perlan::core
