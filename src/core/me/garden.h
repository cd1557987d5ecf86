// The current player's garden: coins, experience, flowerpots, orders and help given.
#pragma once

#include <map>
#include <set>
#include <string>

#include "core/group.h"

namespace perlan::core {

struct GardenOrderRecord;
struct GardenRecord;
struct PlantRecord;

struct GardenLevel {
  int level = 0;
  Number exp = 0;  // within the level
  Number maxExp = 0;
};

class MeGarden : public Rules<MeGarden, CorePart> {
 public:
  using Rules::Rules;

  const GardenRecord& GetGardenInfo() const;

  Number GetGardenCoin() const;
  void AddGardenCoin(Number amount);
  bool CostGardenCoin(Number amount);

  GardenLevel GetGardenLevel() const;
  void AddGardenExp(Number amount);

  int GetTubsCount() const;
  const std::set<int>& GetGardenTub() const;
  bool GetGardenTub(int pos) const;
  void SetGardenTub(int pos);
  // By pot.
  const std::map<int, PlantRecord>& GetPlantTable() const;

  // By order type.
  const std::map<int, GardenOrderRecord>& GetGardenOrder() const;
  const GardenOrderRecord* GetGardenOrder(int type) const;
  void SetGardenOrder(int type, const GardenOrderRecord& order);
  // Orders finished today.
  int GetGardenOrderCount(TimeStamp now) const;

  void SetHelpInfo(const std::string& account, int tub, TimeStamp now);
};

}  // namespace perlan::core
