/*
 * Ties the garden to the rest of the game: it registers the handlers, loads the settings and turns
 * the garden's record into a save and back. The record lives in the player's GardenState, which
 * the handlers reach through state() and garden(), while the class itself keeps the settings.
 * OnSave flattens the record's maps into rows that carry their own keys, and OnLoad builds the
 * maps again from those rows. Init has to run before the lookups here can find anything.
 */
#include "core/garden/garden.h"

#include "core/rules.h"
#include "core/shared/daily_count.h"

namespace perlan::core {
namespace {

// One entry of tbPlant, with the key of the map as the tub field.
struct SavedPlant {
  int tub = 0;
  PlantRecord plant;

  void Describe(auto& io) {
    io.Required("tub", tub);
    io.Required("plant_time", plant.tbPlantTime);
    io.Required("garden_seed", plant.nGardenSeed);
    io.Optional("take_care_time", plant.tbTakeCareTime);
    io.Optional("acc", plant.nAccSecond);
    io.Optional("chance", plant.nChance);
    io.Optional("water", plant.nWaterTimes);
  }
};

// One entry of the nested map tbHelpInfo: account and tub together form the key.
struct SavedHelp {
  std::string account;
  int tub = 0;
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("tub", tub);
    io.Required("time", time);
  }
};

struct SavedOrder {
  int type = 0;
  GardenOrderRecord order;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Optional("id", order.nId);
    io.Optional("time", order.tbTime);
    io.Optional("times", order.nTimes);
    io.Flag("finish", order.bFinish);
  }
};

// The record with its maps as the lists that the save holds.
struct SavedGarden {
  // Describe covers only the plain fields of this record. A map added to it needs a list below, a
  // line in Describe, and a loop each in OnLoad and OnSave.
  GardenRecord garden;
  std::vector<int> tubs;
  std::vector<SavedPlant> plants;
  std::vector<SavedHelp> help;
  std::vector<SavedOrder> orders;

  void Describe(auto& io) {
    io.Optional("exp", garden.nExp);
    io.Optional("money", garden.nMoney);
    io.Optional("order_num", garden.nOrder);
    io.Optional("finish_order_time", garden.tbFinishOrderTime);
    io.Optional("help_water_count", garden.nHelpWaterCount);
    io.Optional("help_water_time", garden.tbHelpWaterTime);
    io.Optional("puck_up_count", garden.nPickUpCount);
    io.Optional("puck_up_time", garden.tbPickUpTime);
    io.Optional("see_record_time", garden.tbSeeRecordTime);
    io.Optional("get_sweat_reward_time", garden.tbGetSweatRewardTime);
    io.Optional("view_chat_time", garden.tbViewChatTime);
    io.Optional("follow_star", garden.tbFollowStar);
    io.Optional("tubs", tubs);
    io.Sparse("plants", plants);
    io.Sparse("help", help);
    io.Sparse("order", orders);
  }
};

}  // namespace

void Garden::Register(Sync& sync) {
  RegisterFlowerpots(sync);
  RegisterHelp(sync);
  RegisterOrders(sync);
  RegisterStars(sync);
  RegisterVisits(sync);
}

void Garden::Init() { settings_ = GardenSettings::Load(core().settings); }

void Garden::OnLoad(const Saved& saved) {
  const auto save = saved.ReadOrEmpty<SavedGarden>();
  // Replaces the whole record first, so nothing of an earlier state survives, and then fills the
  // maps in place.
  GardenRecord& record = garden() = save.garden;
  for (const int tub : save.tubs) {
    // The free pots are not taken from the save; only numbers from 3 up are added.
    if (tub > GARDEN_FREE_TUBS) record.tbTub.insert(tub);
  }
  // Counted from the set rather than the saved list, so a number saved twice counts once.
  // MayUseTub takes this as the highest usable pot.
  record.nTubs = Count(record.tbTub);
  // If a key occurs twice in a list, the later row wins; the same holds for the help and the
  // orders.
  for (const SavedPlant& row : save.plants) record.tbPlant[row.tub] = row.plant;
  for (const SavedHelp& row : save.help) record.tbHelpInfo[row.account][row.tub] = row.time;
  for (const SavedOrder& row : save.orders) record.tbOrder[row.type] = row.order;
}

Value Garden::OnSave(std::optional<TimeStamp> now) const {
  SavedGarden save;
  const GardenRecord& record = save.garden = garden();
  Append(save.tubs, record.tbTub);
  for (const auto& [tub, plant] : record.tbPlant) save.plants.push_back({tub, plant});
  for (const auto& [account, times] : record.tbHelpInfo) {
    for (const auto& [tub, time] : times) {
      // Waits that are over are left out, which keeps the list from growing with each pot ever
      // watered. The bound is strict: a watering 3600 seconds ago is still saved, one 3601 seconds
      // ago is not. Without a current time the login time is used.
      const bool cooledDown = Time::CalcTimeStampDiff(now.value_or(player().tbLoginTime), time) > GARDEN_HELP_WATER_CD;
      if (!cooledDown) save.help.push_back({account, tub, time});
    }
  }
  for (const auto& [type, order] : record.tbOrder) save.orders.push_back({type, order});
  return Encode(save);
}

const FlowerpotSetting* Garden::GetFlowerpotSetting(int pos) const {
  return FindBy(settings_.flowerpots, &FlowerpotSetting::pos, pos);
}

std::optional<Number> Garden::GetGardenMaxExp(int level) const {
  const Number* need = Nth(settings_.LevelUpExp, level);
  return need ? std::optional(*need) : std::nullopt;
}

LevelProgress Garden::GetGardenLevelByExp(Number exp) const { return WalkLevels(settings_.LevelUpExp, exp); }

const GardenOrderSetting* Garden::GetGardenOrderSetting(int id) const { return Find(settings_.orders, id); }

const GardenExchangeSetting* Garden::GetGardenExchangeSetting(int itemId) const {
  return Find(settings_.GardenExchangeList, itemId);
}

const GardenStarSetting* Garden::GetGardenStarSetting(int starId) const { return Find(settings_.stars, starId); }

const StarExchangeSetting* Garden::GetStarExchangeList(const StarExchangeOrder& order) const {
  return FindIf(settings_.StarExchangeList, [&](const StarExchangeSetting& row) {
    // Each id counts only if the order gives it. Without that test two missing ids would be equal,
    // and an unrelated row would match.
    return (order.costume_id && order.costume_id == row.costume_id) ||
           (order.star_costume_id && order.star_costume_id == row.star_costume_id) ||
           (order.item_id && order.item_id == row.item_id);
  });
}

std::span<const SeedExtraRewardSetting> Garden::GetSeedExtraRewardSetting(int seedId) const {
  const auto* rows = Find(settings_.seedExtraRewards, seedId);
  // A seed without rows yields an empty span, so callers can loop without a check. The span points
  // into settings_ and must not outlive its contents.
  return rows ? *rows : std::span<const SeedExtraRewardSetting>();
}

bool Garden::IsUnlocked() const { return core().Get<Me>().GetBaseAttrib().nLevel >= UNLOCK_GARDEN_LEVEL; }

void Garden::TurnDay(int& count, std::optional<TimeStamp>& day, TimeStamp now) {
  // On the same day both values stay as they are, so day holds the moment of the last reset, not
  // of the latest use.
  if (!IsNewDay(day, now, Resets::OnLaterDay)) return;
  count = 0;
  day = now;
}

// The player's garden state must exist before any of the rules run, since it is dereferenced
// without a test.
GardenState& Garden::state() { return *player().garden; }
const GardenState& Garden::state() const { return *player().garden; }

}  // namespace perlan::core
