/*
 * Reads and changes the garden record of the current player, with the level worked out from the
 * total experience through the garden rules. Experience and flowerpots also set the flag for the
 * public data, while coins, orders and help do not.
 */
#include "core/me/garden.h"

#include "core/core.h"
#include "core/garden/garden.h"
#include "core/player/player_info.h"
#include "core/shared/daily_count.h"

namespace perlan::core {

const GardenRecord& MeGarden::GetGardenInfo() const { return player().garden->tbGardenInfo; }

Number MeGarden::GetGardenCoin() const { return GetGardenInfo().nMoney; }

void MeGarden::AddGardenCoin(Number amount) { player().garden->tbGardenInfo.nMoney += amount; }

bool MeGarden::CostGardenCoin(Number amount) {
  // A refusal leaves the coins untouched, so callers must check the result before they hand
  // anything over.
  if (GetGardenCoin() < amount) return false;
  AddGardenCoin(-amount);
  return true;
}

GardenLevel MeGarden::GetGardenLevel() const {
  const LevelProgress progress = core().Get<Garden>().GetGardenLevelByExp(GetGardenInfo().nExp);
  // A level for which the rules give no maximum reports 0, so test for that before dividing by it.
  return {progress.level, progress.exp, core().Get<Garden>().GetGardenMaxExp(progress.level).value_or(0)};
}

void MeGarden::AddGardenExp(Number amount) {
  player().garden->tbGardenInfo.nExp += amount;
  player().bUpdatePublic = true;
}

int MeGarden::GetTubsCount() const { return GetGardenInfo().nTubs; }

const std::set<int>& MeGarden::GetGardenTub() const { return GetGardenInfo().tbTub; }

bool MeGarden::GetGardenTub(int pos) const { return GetGardenTub().contains(pos); }

void MeGarden::SetGardenTub(int pos) {
  GardenRecord& garden = player().garden->tbGardenInfo;
  garden.tbTub.insert(pos);
  // Counted anew from the set, so that setting a pot twice doesn't raise the number: pots 1 and 2
  // with 2 set again stay at 2.
  garden.nTubs = Count(garden.tbTub);
  player().bUpdatePublic = true;
}

const std::map<int, PlantRecord>& MeGarden::GetPlantTable() const { return GetGardenInfo().tbPlant; }

const std::map<int, GardenOrderRecord>& MeGarden::GetGardenOrder() const { return GetGardenInfo().tbOrder; }

const GardenOrderRecord* MeGarden::GetGardenOrder(int type) const { return Find(GetGardenOrder(), type); }

void MeGarden::SetGardenOrder(int type, const GardenOrderRecord& order) {
  player().garden->tbGardenInfo.tbOrder[type] = order;
}

int MeGarden::GetGardenOrderCount(TimeStamp now) const {
  const GardenRecord& garden = GetGardenInfo();
  // The stored count isn't cleared here. If 5 orders were finished and the last of them on an
  // earlier day, this reads 0.
  return IsNewDay(garden.tbFinishOrderTime, now, Resets::OnLaterDay) ? 0 : garden.nOrder;
}

void MeGarden::SetHelpInfo(const std::string& account, int tub, TimeStamp now) {
  // Keeps one time for each account and pot, the latest one set.
  player().garden->tbGardenInfo.tbHelpInfo[account][tub] = now;
}

}  // namespace perlan::core
