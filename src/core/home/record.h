// The player's record of homes and their furniture.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/time_stamp.h"
#include "core/shared/busy_flag.h"
#include "core/shared/spent.h"

namespace perlan::core {

struct FurnishedPosition {
  int nPos = 0;
  std::vector<int> tbStyle;  // all that were bought; the first is shown

  bool operator==(const FurnishedPosition&) const = default;

  void Describe(auto& io) {
    io.Required("nPos", nPos);
    io.Required("tbStyle", tbStyle);
  }
};

// One home or dependent room. The field list is the form in which the server sends it; the save has its own.
struct HomeInfo {
  int nHomeId = 0;
  Number nDecorate = 0;
  std::vector<FurnishedPosition> tbFurniture;  // in the order of their first purchase

  bool operator==(const HomeInfo&) const = default;

  bool HasStyle(int pos, int style) const;
  // Puts the style first at its position, adding either when it is new.
  void ShowStyle(int pos, int style);

  void Describe(auto& io) {
    io.Required("nHomeId", nHomeId);
    io.Optional("nDecorate", nDecorate);
    io.Optional("tbFurniture", tbFurniture);
  }
};

struct HomePurchase {
  int homeId = 0;
  TimeStamp time;
  Spent spent;
};

struct FurniturePurchase {
  HomeInfo home;  // as it was when the style was paid for
  int pos = 0;
  int style = 0;
  TimeStamp time;
  Spent spent;
};

struct HomeState {
  std::map<int, HomeInfo> tbHomeInfo;

  // What waits for the server's word on the besties' shared home. Never saved.
  std::optional<HomePurchase> tbBuyHome;
  std::optional<FurniturePurchase> tbBuyFurniture;
  BusyFlag bBuyFurniture;  // a change of the shown style
};

}  // namespace perlan::core
