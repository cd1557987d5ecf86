// Watering other players' flowers, picking their surprise flowers, and learning what visitors did for one's own.
#include <cmath>

#include "core/garden/garden.h"
#include "core/item/settings.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"

namespace perlan::core {

// The extra callbacks undo what each request did when it was sent. A help-watering is counted only
// on success, so dropping the request is enough; a pick is counted at once, so it must be given
// back.
void Garden::RegisterHelp(Sync& sync) {
  sync.Add(action::HELP_WATER_FLOWER, this, &Garden::c2sHelpWaterFlower);
  sync.Add(action::SURPRISE_FLOWER, this, &Garden::c2sSurpriseFlower);
  sync.Add(action::SYNC_FLOWER, this, &Garden::c2sSynchronizeFlower);
  sync.Add(message::HELP_WATER_FLOWER, this, &Garden::s2cHelpWaterFlower,
           [this] { state().tbHelpWaterFlowerRequest.reset(); });
  sync.Add(message::SURPRISE_FLOWER, this, &Garden::s2cSurpriseFlower, [this] { GiveBackPick(); });
  sync.Add(message::SYNC_FLOWER, this, &Garden::s2cSynchronizeFlower, [this] { DoneSynchronize({}); });
}

// Visitors can water a pot only if it holds a known seed with a planting time, has had fewer
// help-waterings than the seed allows, and is not yet ripe.
bool Garden::CheckCanHelpWater(const VisitedPlant& plant, TimeStamp now) const {
  const ItemSetting* seed = plant.garden_seed ? ItemOfType(*plant.garden_seed, ITEM_TYPE_FLOWER_SEED) : nullptr;
  if (!seed || !plant.time || plant.water >= seed->water_count) return false;
  // The values stand in the member order of PlantRecord: planting time, seed, no watering by the
  // owner, fertilizer growth, no surprise chance, help-waterings. Reordering that struct would
  // silently change their meaning.
  return !CheckFlowerIsRipe({*plant.time, seed->id, {}, plant.acc, 0, plant.water}, now);
}

// Seconds until this pot can be helped again, 0 when it can be now. A help older than the present
// plant does not count; without a plantTime it does, as an empty optional is less than any time.
// Rounding up keeps 0.2 seconds left from showing as 0, and a cooldown long past is held at 0.
Number Garden::GetHelpWaterCD(std::string_view account, int tub, TimeStamp now,
                              std::optional<TimeStamp> plantTime) const {
  const auto* times = Find(garden().tbHelpInfo, account);
  const TimeStamp* helped = times ? Find(*times, tub) : nullptr;
  if (!helped || plantTime > *helped) return 0;
  return std::max<Number>(std::ceil(GARDEN_HELP_WATER_CD - Time::CalcTimeStampDiff(now, *helped)), 0);
}

// Reads a count from an earlier day as 0 without touching the record. The stored count is put
// right by TurnDay when the next request goes out.
int Garden::GetGardenHelpWaterCount(TimeStamp now) const {
  return IsNewDay(garden().tbHelpWaterTime, now, Resets::OnLaterDay) ? 0 : garden().nHelpWaterCount;
}

// Includes a pick still waiting for its answer, because c2sSurpriseFlower counts it on sending.
int Garden::GetGardenPickUpCount(TimeStamp now) const {
  return IsNewDay(garden().tbPickUpTime, now, Resets::OnLaterDay) ? 0 : garden().nPickUpCount;
}

// The plant and the cooldown are for the server to judge.
bool Garden::c2sHelpWaterFlower(TimeStamp now, const VisitedPot& pot) {
  if (state().tbHelpWaterFlowerRequest || !IsUnlocked()) return false;
  if (GetGardenHelpWaterCount(now) >= GARGEN_MAX_HELP_WATER_COUNT) return false;
  // The day is turned now because DoneHelpWater later adds to the stored count, which may still be
  // an earlier day's.
  TurnDay(garden().nHelpWaterCount, garden().tbHelpWaterTime, now);
  // Kept because the reward names neither the owner nor the pot. It also blocks a second request
  // until the answer is dealt with.
  state().tbHelpWaterFlowerRequest = {pot.account, pot.tub, now};
  return true;
}

// The request stays pending until the drop's callback runs. The reward is captured by copy so that
// the callback does not depend on the caller's object.
AsyncDropId Garden::s2cHelpWaterFlower(const VisitReward& reward) {
  return core().Get<Me>().AddAsyncDrop("help_water_flower", [this, reward] { return DoneHelpWater(reward); });
}

bool Garden::DoneHelpWater(const VisitReward& reward) {
  // Taken and cleared in one step, so success and refusal alike make room for the next request,
  // and a repeated answer finds nothing and pays nothing.
  const std::optional<HelpWaterRequest> request = std::exchange(state().tbHelpWaterFlowerRequest, std::nullopt);
  if (!request) return false;
  if (reward.status != GARDEN_COMMON_SUCESS) return true;

  ++garden().nHelpWaterCount;
  // Records the time of the request, not of the answer, so the cooldown runs from the sending.
  core().Get<Me>().SetHelpInfo(request->sAccount, request->nTub, request->tbTime);
  core().Get<Me>().DropReward(PLAYER_DROP_MONEY1, reward.money1.value_or(0));
  if (reward.item_id) core().Get<Me>().AddItem(*reward.item_id, reward.item_count.value_or(0));
  core().RecordLog("help_water_flower", {{"reward_money1", reward.money1},
                                         {"reward_fame", reward.fame},
                                         {"reward_item_id", reward.item_id},
                                         {"reward_item_count", reward.item_count}});
  return true;
}

bool Garden::c2sSurpriseFlower(TimeStamp now) {
  if (!IsUnlocked() || GetGardenPickUpCount(now) >= GARGEN_MAX_PICK_UP_FLOWER_COUNT) return false;
  // Taken after the limit is checked, so a refused pick leaves the flag free.
  if (!state().bGetSurpriseFlowerRequest.Take()) return false;
  TurnDay(garden().nPickUpCount, garden().tbPickUpTime, now);
  // Counted before the answer; GiveBackPick takes it off again if the pick fails.
  ++garden().nPickUpCount;
  return true;
}

AsyncDropId Garden::s2cSurpriseFlower(const VisitReward& reward) {
  return core().Get<Me>().AddAsyncDrop("surprise_flower", [this, reward] { return DoneSurprise(reward); });
}

// A failed pick is returned to the day's count. A successful one pays only while a pick is
// pending, so a second answer brings no second item.
bool Garden::DoneSurprise(const VisitReward& reward) {
  if (reward.status != GARDEN_COMMON_SUCESS) return GiveBackPick();
  if (!state().bGetSurpriseFlowerRequest) return false;
  if (reward.item_id) core().Get<Me>().AddItem(*reward.item_id, reward.item_count.value_or(0));
  core().RecordLog("surprise_flower", {{"reward_item_id", reward.item_id}, {"reward_item_count", reward.item_count}});
  return state().bGetSurpriseFlowerRequest.Release();
}

// Does nothing unless a pick is pending, so one failure cannot give back two picks. The count is
// kept from falling below 0.
bool Garden::GiveBackPick() {
  if (!state().bGetSurpriseFlowerRequest) return false;
  if (garden().nPickUpCount > 0) --garden().nPickUpCount;
  return state().bGetSurpriseFlowerRequest.Release();
}

bool Garden::c2sSynchronizeFlower() { return IsUnlocked() && state().bSynchronizeFlowerRequest.Take(); }

AsyncDropId Garden::s2cSynchronizeFlower(const WateredPlants& plants) {
  return core().Get<Me>().AddAsyncDrop("sync_flower", [this, plants] { return DoneSynchronize(plants); });
}

// A count for a pot that was harvested or replanted since is ignored.
bool Garden::DoneSynchronize(const WateredPlants& plants) {
  // Without plants each pot is skipped and only the flag is released, which is all the fallback
  // callback needs.
  for (auto& [tub, plant] : garden().tbPlant) {
    const VisitedPlant* counted = plants ? Find(*plants, tub) : nullptr;
    if (!counted || counted->time != plant.tbPlantTime || counted->garden_seed != plant.nGardenSeed) continue;
    // Never lowers the count: with 2 stored, an answer of 3 gives 3 and an answer of 1 leaves 2.
    // Applying the same answer twice changes nothing.
    plant.nWaterTimes = std::max(plant.nWaterTimes, counted->water);
  }
  return state().bSynchronizeFlowerRequest.Release();
}

}  // namespace perlan::core
