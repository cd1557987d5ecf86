// The player's own flowerpots: planting, watering, fertilizing and the harvest, whose yield the server draws.
#include "core/activity/duty.h"
#include "core/garden/garden.h"
#include "core/item/item.h"
#include "core/rules.h"
#include "core/task/task.h"

namespace perlan::core {
namespace {

Record HarvestLogFields(int tub, int seed, const Harvest& harvest) {
  Record fields{{"garden_seed", seed},
                {"tub", tub},
                {"flower_id", harvest.flower_id},
                {"flower_count", harvest.flower_count},
                {"suprise", harvest.surprise},
                {"sweat", harvest.sweat}};
  if (const std::optional<HarvestExtra>& extra = harvest.extra) {
    fields.Merge({{"ext_money1", extra->money1},
                  {"ext_moeny2", extra->money2},
                  {"ext_energy", extra->energy},
                  {"ext_exp", extra->exp},
                  {"ext_fame", extra->fame},
                  {"ext_item_id", extra->item_id},
                  {"ext_item_count", extra->item_count}});
  }
  return fields;
}

// Amounts that the server left out count as 0, and without an item id no item is added.
void GrantExtra(Me& me, const HarvestExtra& extra, TimeStamp time) {
  me.AddMoney1(extra.money1.value_or(0));
  me.AddMoney2(extra.money2.value_or(0));
  me.AddEnergy(extra.energy.value_or(0), true, time);
  me.AddExp(extra.exp.value_or(0), time);
  me.AddFame(extra.fame.value_or(0));
  if (extra.item_id) me.AddItem(*extra.item_id, extra.item_count.value_or(0));
}

}  // namespace

void Garden::RegisterFlowerpots(Sync& sync) {
  // Clears the pending harvest. Both kinds of harvest share that one slot, and while it is filled
  // c2sHarvestFlower and c2sHarvestAllFlower refuse.
  const auto release = [this] { state().tbHarvestFlowerRequest.reset(); };
  sync.Add(action::PLANT_FLOWER, this, &Garden::c2sPlantFlower);
  sync.Add(action::PLANT_ALL_FLOWER, this, &Garden::c2sPlantAllFlower);
  sync.Add(action::TAKE_CARE_FLOWER, this, &Garden::c2sTakeCareFlower);
  sync.Add(action::FEED_FLOWER, this, &Garden::c2sFeedFlower);
  sync.Add(action::HARVEST_FLOWER, this, &Garden::c2sHarvestFlower);
  sync.Add(action::HARVEST_ALL_FLOWER, this, &Garden::c2sHarvestAllFlower);
  sync.Add(message::HARVEST_FLOWER, this, &Garden::s2cHarvestFlower, release);
  sync.Add(message::HARVEST_ALL_FLOWER, this, &Garden::s2cHarvestAllFlower, release);
}

// A seed that the settings no longer have counts as ripe, so that its pot can be cleared.
Number Garden::GetGrowTimeLeft(const PlantRecord& plant, TimeStamp now) const {
  const ItemSetting* seed = ItemOfType(plant.nGardenSeed, ITEM_TYPE_FLOWER_SEED);
  if (!seed) return -1;
  // Fertilizer and help with watering shorten the growth; the age is then taken off. With a
  // grow_time of 3600, 600 seconds from fertilizer and 2 waterings of 300 each, 2400 are needed:
  // at an age of 2400 the result is 0 and the plant still grows, at 2401 it is -1 and ripe.
  const Number needed = seed->grow_time - plant.nAccSecond - plant.nWaterTimes * seed->water_up_time;
  return needed - Time::CalcTimeStampDiff(now, plant.tbPlantTime);
}

bool Garden::CheckFlowerIsRipe(const PlantRecord& plant, TimeStamp now) const {
  return GetGrowTimeLeft(plant, now) < 0;
}

bool Garden::CheckNeedTakeCare(const PlantRecord& plant, TimeStamp now) const {
  if (CheckFlowerIsRipe(plant, now)) return false;
  // A plant that was never cared for is due at once. After that the interval counts from the last
  // care: not yet at 1799 seconds, due at 1800.
  return !plant.tbTakeCareTime || Time::CalcTimeStampDiff(now, *plant.tbTakeCareTime) >= GARDEN_TAKE_CARE_INTERVAL;
}

// Null stands for an unknown item as well as for one of another type, so callers refuse both with
// a single test.
const ItemSetting* Garden::ItemOfType(int itemId, ItemType type) const {
  const ItemSetting* item = core().Get<Item>().GetItemSetting(itemId);
  return item && item->type == type ? item : nullptr;
}

bool Garden::MayUseTub(int tub) const { return IsUnlocked() && tub >= 1 && tub <= garden().nTubs; }

// Null means either an empty pot or one that the player may not use. Code that wants an empty pot
// must therefore ask MayUseTub as well, as c2sPlantFlower does.
PlantRecord* Garden::PlantIn(int tub) { return MayUseTub(tub) ? Find(garden().tbPlant, tub) : nullptr; }

bool Garden::c2sPlantFlower(TimeStamp now, const PlantOrder& order) {
  const ItemSetting* seed = ItemOfType(order.garden_seed, ITEM_TYPE_FLOWER_SEED);
  // RemoveItem comes last because it uses up the seed; a refusal for any other reason must not
  // cost one.
  if (!seed || !MayUseTub(order.tub) || PlantIn(order.tub) || !core().Get<Me>().RemoveItem(seed->id, 1)) return false;

  PlantRecord& plant = garden().tbPlant[order.tub];
  plant.tbPlantTime = now;
  plant.nGardenSeed = seed->id;
  // The plant gets its own copy of the chance, which c2sFeedFlower raises without touching the
  // seed's settings.
  plant.nChance = seed->chance;
  core().Get<Task>().UpdatePlantFLowerTaskCount();
  core().Get<Me>().AddDailyActive(now, DAILY_TYPE_PLANT_FLOWER);
  core().RecordLog("plant_flower", {{"garden_seed", seed->id}, {"tub", order.tub}});
  return true;
}

bool Garden::c2sPlantAllFlower(TimeStamp now, const PlantAllOrder& order) {
  bool planted = false;
  // The |= has no short circuit, so each pot is tried even after a success. Occupied pots refuse
  // by themselves, and one planted pot is enough for true.
  for (const int tub : garden().tbTub) planted |= c2sPlantFlower(now, {tub, order.garden_seed});
  return planted;
}

bool Garden::c2sTakeCareFlower(TimeStamp now, int tub) {
  PlantRecord* plant = PlantIn(tub);
  if (!plant || !CheckNeedTakeCare(*plant, now)) return false;
  // Care brings experience and starts the interval anew, but it doesn't speed up the growth:
  // GetGrowTimeLeft never reads this time.
  plant->tbTakeCareTime = now;
  core().Get<Me>().DropReward(GARDEN_DROP_EXP, GARDEN_TAKE_CARE_ADD_EXP);
  core().RecordLog("water_flower", {{"garden_seed", plant->nGardenSeed}, {"tub", tub}});
  return true;
}

bool Garden::c2sFeedFlower(TimeStamp now, const FertilizeOrder& order) {
  PlantRecord* plant = PlantIn(order.tub);
  const ItemSetting* fertilizer = ItemOfType(order.fertilizer, ITEM_TYPE_GARDEN_ITEM);
  // Ripeness is tested before RemoveItem, so no fertilizer is spent on a plant that has nothing
  // left to grow.
  if (!plant || !fertilizer || CheckFlowerIsRipe(*plant, now) || !core().Get<Me>().RemoveItem(fertilizer->id, 1))
    return false;

  // Both values add up over repeated feeding. Two doses with an acc of 300 make the plant ripe 600
  // seconds earlier.
  plant->nAccSecond += fertilizer->acc;
  plant->nChance += fertilizer->chance;
  core().Get<Me>().DropReward(GARDEN_DROP_EXP, fertilizer->exp);
  core().RecordLog("feed_flower",
                   {{"garden_seed", plant->nGardenSeed}, {"tub", order.tub}, {"fertilizer", fertilizer->id}});
  return true;
}

bool Garden::c2sHarvestFlower(TimeStamp now, int tub) {
  const PlantRecord* plant = PlantIn(tub);
  if (!plant || state().tbHarvestFlowerRequest || !CheckFlowerIsRipe(*plant, now)) return false;
  // The plant stays in its pot until the answer arrives; only the pot and the time are kept for
  // DoneHarvest.
  state().tbHarvestFlowerRequest = {tub, now};
  return true;
}

bool Garden::c2sHarvestAllFlower(TimeStamp now) {
  const auto ripe = [&](const auto& pot) { return CheckFlowerIsRipe(pot.second, now); };
  // One ripe pot is enough to ask. The request then carries no pot number, which is why
  // DoneHarvest refuses to serve it.
  if (!IsUnlocked() || state().tbHarvestFlowerRequest || std::ranges::none_of(garden().tbPlant, ripe)) return false;
  state().tbHarvestFlowerRequest = {std::nullopt, now};
  return true;
}

AsyncDropId Garden::s2cHarvestFlower(std::shared_ptr<Harvest> harvest) {
  // The drop shares the answer instead of copying it, because DoneHarvest may raise flower_count
  // and the holder of the answer has to see that.
  return core().Get<Me>().AddAsyncDrop("harvest_flower", [this, harvest] { return DoneHarvest(*harvest); });
}

std::optional<AsyncDropId> Garden::s2cHarvestAllFlower(const std::vector<Harvest>& harvests) {
  // An answer without a request queues nothing. DoneHarvestAll tests again, since it runs from the
  // drop and the request may be gone by then.
  if (!state().tbHarvestFlowerRequest) return std::nullopt;
  return core().Get<Me>().AddAsyncDrop("harvest_all_flower", [this, harvests] { return DoneHarvestAll(harvests); });
}

// A potion's extra flowers go into the answer itself, which the client then shows. A harvest of all gets none.
bool Garden::DoneHarvest(Harvest& harvest) {
  // Taking the request out frees the slot even when the answer is refused, and a repeated answer
  // finds none.
  const std::optional<HarvestRequest> request = std::exchange(state().tbHarvestFlowerRequest, std::nullopt);
  if (!request || !request->nTub || !garden().tbPlant.contains(*request->nTub)) return false;
  // The potion must have been active at the time of the request, not when the answer is handled.
  if (const auto potion =
          core().Get<Me>().GetItemAccelerationInfo(PLAYER_ACCELERATION_ADD_FLOWER_COUNT, request->tbTime)) {
    // The sum is rounded down, not the bonus alone: 3 flowers and a rate of 1.5 give 4.
    harvest.flower_count = FloorToInt(harvest.flower_count + potion->rate);
  }
  Reap(*request->nTub, harvest, request->tbTime);
  return true;
}

// All or nothing: a refusal is never confirmed, so the server would not follow what came before it.
bool Garden::DoneHarvestAll(const std::vector<Harvest>& harvests) {
  const std::optional<HarvestRequest> request = std::exchange(state().tbHarvestFlowerRequest, std::nullopt);
  if (!request) return false;
  std::set<int> tubs;
  // Nothing is changed until the whole list has passed. A pot named twice has to be caught here:
  // it would still be found planted in this loop, but the first Reap would empty it and the second
  // would fail on at().
  for (const Harvest& harvest : harvests) {
    if (!harvest.tub || !garden().tbPlant.contains(*harvest.tub) || !tubs.insert(*harvest.tub).second) return false;
  }
  for (const Harvest& harvest : harvests) Reap(*harvest.tub, harvest, request->tbTime);
  return true;
}

void Garden::Reap(int tub, const Harvest& harvest, TimeStamp requestTime) {
  // Logged first, since the entry shows the player's level and rank before the rewards.
  core().RecordLog("harvest_flower", HarvestLogFields(tub, garden().tbPlant.at(tub).nGardenSeed, harvest));
  // The pot is emptied only after the log entry has read its seed. Callers must make sure that the
  // pot is planted.
  garden().tbPlant.erase(tub);

  core().Get<Me>().DropReward(GARDEN_DROP_EXP, harvest.garden_exp);
  core().Get<Me>().DropReward(PLAYER_DROP_FAME, harvest.fame);
  core().Get<Me>().DropReward(GARDEN_DROP_SWEAT, harvest.sweat);
  core().Get<Me>().AddItem(harvest.flower_id, harvest.flower_count);
  if (harvest.surprise) core().Get<Me>().AddItem(*harvest.surprise, 1);
  if (harvest.extra) GrantExtra(core().Get<Me>(), *harvest.extra, requestTime);
  // The duty is dated with the time in the server's answer, unlike the extras, which use the time
  // of the request.
  core().Get<Me>().RecordDuty(harvest.time, DUTY_CLASS_GARDEN_STWAT, harvest.sweat);
  core().Get<Task>().UpdateHarvestFLowerTaskCount();
}

}  // namespace perlan::core
