// The own flowerpots on the client: where they stand, how a flower looks, and watering them.
#include <cmath>

#include "base/text.h"
#include "client/game.h"
#include "client/garden/garden.h"
#include "client/garden/ui/screens.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "common/settings.h"
#include "common/time.h"
#include "core/garden/garden.h"
#include "core/garden/protocol.h"
#include "core/garden/social_protocol.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/player/protocol.h"
#include "core/view.h"
#include "host/clock.h"

namespace perlan::client {

// Names the columns of tubs.csv for Init, all of them required. The id is the pot's number, by
// which tubs_ is keyed and GetTubPosSetting looks up.
void TubPosSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("tub_layer", tub_layer);
  io.Required("tub_posx", tub_posx);
  io.Required("tub_posy", tub_posy);
  io.Required("countdown_layer", countdown_layer);
  io.Required("countdown_posx", countdown_posx);
  io.Required("countdown_posy", countdown_posy);
  io.Required("status_layer", status_layer);
  io.Required("status_posx", status_posx);
  io.Required("status_posy", status_posy);
}

// Names the columns of surprise.csv for Init, all of them required. The id is only checked there:
// surprises_ keeps the spots in the order of the file.
void SurpriseSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("layer", layer);
  io.Required("x", x);
  io.Required("y", y);
}

namespace {

constexpr char GARDEN_TITLE[] = "花园信息";
// Seconds of the local clock between two questions about the garden log.
constexpr Number RECORD_CHECK_SECONDS = 60;

// The flower, the surprise, the extras worth anything and a known extra item, in this order.
void ListHarvest(const core::View& core, const core::Harvest& harvest, std::vector<BonusEntry>& list) {
  // Without a flower id or with a count of 0 there is no flower entry, but the surprise and the
  // extras below are still listed.
  if (harvest.flower_id != 0 && harvest.flower_count > 0)
    list.push_back(ItemBonus(harvest.flower_id, harvest.flower_count));
  if (harvest.surprise) list.push_back(ItemBonus(*harvest.surprise, 1));
  if (!harvest.extra) return;
  const core::HarvestExtra& extra = *harvest.extra;
  // The pairs refer to the optionals inside the harvest and copy nothing, so they are good only
  // while the harvest lives, which this call ensures.
  const std::pair<const std::optional<Number>&, BonusType> amounts[] = {{extra.money1, BonusType::Money1},
                                                                        {extra.money2, BonusType::Money2},
                                                                        {extra.energy, BonusType::Energy},
                                                                        {extra.exp, BonusType::Exp},
                                                                        {extra.fame, BonusType::Fame}};
  for (const auto& [amount, type] : amounts) {
    // An amount that is absent counts as 0 and is skipped, so the value is read only where there
    // is one.
    if (amount.value_or(0) > 0) list.push_back(AmountBonus(type, *amount));
  }
  if (extra.item_id && core.Get<core::Item>().GetItemSetting(*extra.item_id) && extra.item_count.value_or(0) > 0) {
    list.push_back(ItemBonus(*extra.item_id, *extra.item_count));
  }
}

}  // namespace

void Garden::Register() {
  // Another garden waits for a visit under way; the own one has its message board asked for.
  game.Get<Scene>().AddRoute(OTHERS_GARDEN,
                             [this] { return GetVisitAccount() ? std::string() : std::string(OWN_GARDEN); });
  game.Get<Scene>().AddRoute(OWN_GARDEN, [this] {
    QueryGardenChatTime();
    return std::string();
  });
  // The level is compared from the scene's idle check: none of the answer handlers here calls
  // CheckLevelup itself.
  game.Get<Scene>().AddIdleCheck(IdleCheck::GARDEN_LEVELUP, [this] { CheckLevelup(); });
  game.Get<Protocol>().Add(core::message::SYNC_FLOWER, this, &Garden::OnSynchronizeFlower);
  game.Get<Protocol>().Add(core::message::HARVEST_FLOWER, this, &Garden::OnHarvestFlower);
  game.Get<Protocol>().Add(core::message::HARVEST_ALL_FLOWER, this, &Garden::OnHarvestAllFlower);
  game.Get<Protocol>().Add(core::message::HELP_WATER_FLOWER, this, &Garden::OnHelpWaterFlower);
  game.Get<Protocol>().Add(core::message::SURPRISE_FLOWER, this, &Garden::OnGetSurpriseFlower);
  game.Get<Protocol>().Add(core::message::VISIT_GARDEN, this, &Garden::OnVisitGarden);
  game.Get<Protocol>().Add(core::message::GARDEN_CARE_LIST, this, &Garden::OnQueryGardenCareList);
  game.Get<Protocol>().Add(core::message::GET_GARDEN_LOG, this, &Garden::OnGetGardenLog);
  game.Get<Protocol>().Add(core::message::GARDEN_RECORD_TIME, this, &Garden::OnGardenRecordTime);
  RegisterSocial();
  RegisterGardenScreens(game);
}

// Empties what belongs to one player, on entering and on leaving alike, so that the next login
// starts with nothing of the last one. The settings read by Init and the portraits in
// carePortraits_ stay. A new member that holds a player's data needs its line here.
void Garden::Forget() {
  // With no level noted, the first CheckLevelup after a login only takes note, and does not
  // announce another player's lower level as a rise.
  lastLevel_.reset();
  visitAccount_.reset();
  visitInfo_.reset();
  careLists_.clear();
  logs_.clear();
  recordTimeStatus_.reset();
  recordCheckClock_.reset();
  ranks_.clear();
  rankPeriods_.clear();
  rankChecks_.clear();
  for (auto& stars : stars_) stars.reset();
  for (auto& fans : fans_) fans.clear();
  followNotice_ = false;
  board_.reset();
  newChatAccount_.reset();
  lastChatTime_.reset();
}

void Garden::OnEnterGame() { Forget(); }

void Garden::OnLeaveGame() { Forget(); }

void Garden::Init() {
  // Emptied first, so that another Init starts anew: the spots below are appended and would
  // otherwise be there twice. For pots, a later row with the same id replaces the earlier one.
  tubs_.clear();
  core.settings.ForEachRecord("/client/garden/tubs.csv", [&](const Value& cells, const Place& place) {
    TubPosSetting row = Decode<TubPosSetting>(cells, place);
    tubs_.insert_or_assign(row.id, std::move(row));
  });
  surprises_.clear();
  core.settings.ForEachRecord("/client/garden/surprise.csv", [&](const Value& cells, const Place& place) {
    SurpriseSetting spot = Decode<SurpriseSetting>(cells, place);
    if (spot.id <= 0) place.Member("id").Fail("a surprise spot needs an id above 0");
    surprises_.push_back(spot);
  });
}

// The drop of an answer is taken at once; what it brought shows only when that was accepted.
bool Garden::Confirm(core::AsyncDropId drop, std::string_view name) {
  return game.Get<Client>().PostSync(core::action::PICK_ASYNC_DROP, {.id = drop, .name = std::string(name)});
}

void Garden::CheckLevelup() {
  const int level = core.Get<core::Me>().GetGardenLevel().level;
  // A rise over several levels gives one message: from a noted 4 to 6 it names 6 alone. A level
  // that falls is noted without a word.
  if (lastLevel_ && *lastLevel_ < level)
    game.Get<Ui>().Notice("花园升级", Text("恭喜您，您的花园升至", level, "级了！"));
  lastLevel_ = level;
}

const TubPosSetting* Garden::GetTubPosSetting(int tub) const { return Find(tubs_, tub); }

// Another player's garden shows the time left roughly, and not whether the flower wants water.
FlowerLook Garden::GetFlowerStatus(const core::PlantRecord* plant, TimeStamp now, bool others) const {
  // An empty pot gives the default look: waiting for a plant, with no image, countdown or care
  // mark.
  if (!plant) return {};
  const core::ItemSetting* seed = core.Get<core::Item>().GetItemSetting(plant->nGardenSeed);
  // A ripe flower returns here, so its countdown and needCare stay unset.
  if (core.Get<core::Garden>().CheckFlowerIsRipe(*plant, now)) {
    return {.status = core::GARDEN_FLOWER_IS_RIPE_STATUS, .image = seed ? seed->ripe_img : std::string()};
  }
  // A seed without a setting counts with a growing time of 0, and its look carries no image.
  const Number growTime = seed ? seed->grow_time : 0;
  // The seconds grown are the time since planting, the seconds added to the plant, and the seed's
  // bonus for each watering. With a grow_time of 7200, planted 1000 seconds ago, 600 added and 2
  // waterings of 300 each, grown is 2200 and left is 5000, which splits into 1 hour, 23 minutes
  // and 20 seconds.
  const Number grown = Time::CalcTimeStampDiff(now, plant->tbPlantTime) + plant->nAccSecond +
                       plant->nWaterTimes * (seed ? seed->water_up_time : 0);
  const Number left = growTime - grown;
  const auto hours = static_cast<int>(std::floor(left / 3600));
  const auto minutes = static_cast<int>(std::floor(std::fmod(left, 3600) / 60));
  const auto seconds = static_cast<int>(std::floor(std::fmod(left, 60)));
  // The first half of the growing time is the seedling, and exactly half counts as growing
  // already. At 2200 of 7200 the flower is still a seedling, since 2200 is below 3600.
  FlowerLook look{.status =
                      grown < growTime / 2 ? core::GARDEN_FLOWER_SEEDLING_STATUS : core::GARDEN_FLOWER_GROWING_STATUS};
  if (seed) look.image = look.status == core::GARDEN_FLOWER_SEEDLING_STATUS ? seed->seedling_img : seed->grow_img;
  if (!others) {
    // The own garden shows the full time: 5000 seconds left read 01:23:20. Hours are not wrapped
    // into days, so 100 hours take three digits.
    look.countdown = Format("%02d:%02d:%02d", hours, minutes, seconds);
    look.needCare = core.Get<core::Garden>().CheckNeedTakeCare(*plant, now);
  } else if (hours > 0) {
    // Only the largest unit that isn't 0 is told, rounded down: 5000 seconds left read as more
    // than 1 hour, 1400 as about 23 minutes, and anything below a minute as nearly ripe.
    look.countdown = Text("大于", hours, "小时");
  } else if (minutes > 0) {
    look.countdown = Text("大约", minutes, "分钟");
  } else {
    look.countdown = "快要成熟了";
  }
  return look;
}

void Garden::SynchronizeFlower() { game.Get<Client>().PostSync(core::action::SYNC_FLOWER, Send::Now); }

void Garden::HarvestFlower(int tub) { game.Get<Client>().PostSync(core::action::HARVEST_FLOWER, tub, Send::Now); }

void Garden::HarvestAllFlower() {
  // A refused post is taken to mean that there is nothing to harvest; the refusal's own reason
  // isn't looked at.
  if (!game.Get<Client>().PostSync(core::action::HARVEST_ALL_FLOWER, Send::Now))
    game.Get<Ui>().Notice(GARDEN_TITLE, "暂时没有花可以收获");
}

bool Garden::PlantFlower(int tub, int seedId) {
  return game.Get<Client>().PostSync(core::action::PLANT_FLOWER, {.tub = tub, .garden_seed = seedId}, Send::Now);
}

// The pots that were empty before the first seed went in.
bool Garden::PlantAllFlower(int seedId) {
  const std::map<int, core::PlantRecord> plants = core.Get<core::Me>().GetPlantTable();
  bool planted = false;
  for (const int tub : core.Get<core::Me>().GetGardenTub()) {
    // The call stands before the "|| planted", so every empty pot is tried, also after one has
    // succeeded. With pots 1 to 4 and a plant in 2, seeds are posted for 1, 3 and 4, and one
    // acceptance is enough for true.
    if (!plants.contains(tub)) planted = PlantFlower(tub, seedId) || planted;
  }
  return planted;
}

bool Garden::FeedFlower(int tub, int itemId) {
  if (!game.Get<Client>().PostSync(core::action::FEED_FLOWER, {.tub = tub, .fertilizer = itemId}, Send::Now))
    return false;
  const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(itemId);
  // The experience drops as soon as the post is accepted, without waiting for a message; an item
  // without a setting drops 0.
  game.Get<Scene>().DropObj(core::GARDEN_DROP_EXP, item ? item->exp : 0);
  return true;
}

bool Garden::FeedAllFlower(int itemId) {
  bool fed = false;
  // The loop walks a copy of the pot numbers, so nothing that a feeding does to the record can
  // disturb it. As in PlantAllFlower, a success doesn't stop the rest.
  for (const int tub : std::set<int>(core.Get<core::Me>().GetGardenTub())) fed = FeedFlower(tub, itemId) || fed;
  return fed;
}

void Garden::CheckGardenRecordTime() {
  const Number clock = game.host.clock.GetProcessTime();
  // The first call since Forget asks at once. After a question at clock 100, a call at 159 returns
  // here and one at 160 asks again.
  if (recordCheckClock_ && clock - *recordCheckClock_ < RECORD_CHECK_SECONDS) return;
  // Noted before the post and whatever comes of it, so a refused question also waits out the time
  // instead of being repeated at every call.
  recordCheckClock_ = clock;
  game.Get<Client>().PostSync(core::action::GARDEN_RECORD_TIME, Send::Now);
}

// Not yet answered counts as no news.
bool Garden::GetGardenRecordTimeStatus() const { return recordTimeStatus_.value_or(false); }

void Garden::OnGardenRecordTime(const std::optional<bool>& news) { recordTimeStatus_ = news; }

void Garden::OnSynchronizeFlower(const core::WateredPlants&, std::optional<core::AsyncDropId> drop) {
  // The drop is taken but not shown, and the plants in the message are not read here.
  if (drop) Confirm(*drop, core::message::SYNC_FLOWER.name);
}

void Garden::OnHarvestFlower(const core::Harvest& harvest, std::optional<core::AsyncDropId> drop) {
  // Without a drop, or when Confirm is refused, nothing is shown. The check for a drop comes
  // first, as Confirm needs its id.
  if (!drop || !Confirm(*drop, core::message::HARVEST_FLOWER.name)) return;
  ShowHarvest({&harvest});
}

void Garden::OnHarvestAllFlower(const std::vector<core::Harvest>& harvests, std::optional<core::AsyncDropId> drop) {
  if (!drop || !Confirm(*drop, core::message::HARVEST_ALL_FLOWER.name)) return;
  // Pointers into the message's own list, which outlives the call to ShowHarvest; they must not be
  // kept any longer.
  std::vector<const core::Harvest*> all;
  for (const core::Harvest& harvest : harvests) all.push_back(&harvest);
  ShowHarvest(all);
}

// Shows one harvest or many in one go. Fame, experience and sweat are added up, each for a single
// drop on the scene, while the bonus entries stay apart: two harvests with fame 5 and 7 drop 12
// once, but the same flower from both gives two entries in the window.
void Garden::ShowHarvest(const std::vector<const core::Harvest*>& harvests) {
  Number fame = 0;
  Number exp = 0;
  Number sweat = 0;
  std::vector<BonusEntry> list;
  for (const core::Harvest* harvest : harvests) {
    fame += harvest->fame;
    exp += harvest->garden_exp;
    sweat += harvest->sweat;
    ListHarvest(core, *harvest, list);
  }
  game.Get<Scene>().DropObj(core::PLAYER_DROP_FAME, fame);
  game.Get<Scene>().DropObj(core::GARDEN_DROP_EXP, exp);
  game.Get<Scene>().DropObj(core::GARDEN_DROP_SWEAT, sweat);
  // Harvests that bring only fame, experience or sweat of their own open no window.
  if (!list.empty()) game.Get<Ui>().OpenWindow(UI_BONUS, {.tbList = std::move(list)});
}

bool Garden::TakeCareFlower(int tub) {
  if (!game.Get<Client>().PostSync(core::action::TAKE_CARE_FLOWER, tub)) return false;
  // Only an accepted watering drops its experience, and always the same fixed amount.
  game.Get<Scene>().DropObj(core::GARDEN_DROP_EXP, core::GARDEN_TAKE_CARE_ADD_EXP);
  return true;
}

bool Garden::TakeCareAllFlower() {
  bool watered = false;
  // Each planted pot is tried, and the rule's refusal sorts out those that can't be watered now.
  // The notice comes once, and only when all were refused or nothing is planted.
  for (const int tub : Keys(core.Get<core::Me>().GetPlantTable())) watered = TakeCareFlower(tub) || watered;
  if (!watered) game.Get<Ui>().Notice(GARDEN_TITLE, "暂时没有花需要浇水");
  return watered;
}

}  // namespace perlan::client
