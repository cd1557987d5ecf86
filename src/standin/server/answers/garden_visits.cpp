// Visits to other players' gardens: the garden as its owner has it, help-waterings that the owner's next sync credits,
// the surprise flowers a friend may take once a day, the visit lists and the own garden's log.
#include "common/time.h"
#include "core/garden/garden.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "standin/server/answers/garden.h"
#include "standin/server/answers/social.h"
#include "standin/server/population.h"

namespace perlan::standin {
namespace {

// Answers a player's requests about gardens: seeing another player's, watering it, picking its
// surprise flowers, listing gardens by kind, and reading who watered her own. PlotOf builds the
// common view of a garden, and Visit, HelpWater and CareList all work from it. What has to last
// between requests, such as waterings, picks, logs and planting times, lives in one GardenTable,
// which is read whole, changed in place and written back. Since PlotOf may set planting times in
// that table, its callers write the table after it even when they end up refusing.
constexpr int GARDEN_FAILED = 1;

// A plant as a save stores it.
struct SavedPlant {
  int tub = 0;
  TimeStamp plant_time;
  int garden_seed = 0;
  Number acc = 0;
  int water = 0;

  // Tub, planting time and seed make up a plant and must be there; a save may leave out acc and
  // water, which then stay 0.
  void Describe(auto& io) {
    io.Required("tub", tub);
    io.Required("plant_time", plant_time);
    io.Required("garden_seed", garden_seed);
    io.Optional("acc", acc);
    io.Optional("water", water);
  }
};

// The part of a stored save that a visit needs. PlotOf decodes it only for an owner who has no
// MemberGarden and isn't online.
struct SavedGarden {
  Number exp = 0;
  std::vector<int> tubs;
  std::vector<SavedPlant> plants;

  void Describe(auto& io) {
    io.Optional("exp", exp);
    io.Optional("tubs", tubs);
    io.Optional("plants", plants);
  }
};

// What a visitor sees of a garden.
struct Plot {
  Number exp = 0;
  int tubs = GARDEN_FREE_TUBS;
  std::vector<VisitedPlant> plants;
  // Set only for a garden that FindMemberGarden knows. Visit takes the surprise flowers and the
  // furniture from it, so other gardens show neither.
  std::optional<MemberGarden> member;
};

// The other players' flowers keep their planting time until they would be ripe, and then grow anew.
void SettleMemberPlants(GameServer& server, const MemberGarden& member, GardenTable& table, Plot& plot) {
  std::map<int, TimeStamp>& planted = table.member_plants[member.account];
  for (const MemberGarden::Plant& plant : member.plants) {
    const ItemSetting* seed = server.core.Get<core::Item>().GetItemSetting(plant.garden_seed);
    // A seed that the item settings don't know can't be timed, so its tub shows no plant.
    if (!seed) continue;
    auto found = planted.find(plant.tub);
    // With ago at 600, a plant first seen at 10:00:00 is stored as planted at 09:50:00, and a
    // visit at 10:05:00 still gets 09:50:00 if it isn't ripe by then. A time worked out anew at
    // each visit would part the plant from its counted waterings, which PlotOf matches by the
    // exact time.
    if (found == planted.end() ||
        server.core.Get<core::Garden>().GetGrowTimeLeft({found->second, seed->id, {}, 0, 0, 0}, server.Now()) < 0) {
      found = planted.insert_or_assign(plant.tub, Time::AddTime(server.Now(), {.seconds = -plant.ago})).first;
    }
    plot.plants.push_back({.tub = plant.tub, .garden_seed = seed->id, .time = found->second});
  }
}

// Tries three sources in order: a MemberGarden, the owner's running session, and her stored save,
// which is read only when she is offline. A session or save below UNLOCK_GARDEN_LEVEL gives
// nothing; a MemberGarden has no such check here.
std::optional<Plot> PlotOf(GameServer& server, std::string_view account, GardenTable& table) {
  Plot plot;
  if (std::optional<MemberGarden> member = FindMemberGarden(server, account)) {
    plot.exp = member->exp;
    plot.tubs = member->tubs;
    SettleMemberPlants(server, *member, table, plot);
    // Moved last, because the exp, tubs and plants above are still read from member.
    plot.member = std::move(member);
  } else if (const GameServer* session = server.lobby().Online(account)) {
    const Me& me = session->core.Get<core::Me>();
    if (me.GetBaseAttrib().nLevel < UNLOCK_GARDEN_LEVEL) return std::nullopt;
    const GardenRecord& garden = me.GetGardenInfo();
    plot.exp = garden.nExp;
    plot.tubs = Count(garden.tbTub);
    for (const auto& [tub, plant] : garden.tbPlant) {
      plot.plants.push_back({.tub = tub,
                             .garden_seed = plant.nGardenSeed,
                             .time = plant.tbPlantTime,
                             .water = plant.nWaterTimes,
                             .acc = plant.nAccSecond});
    }
  } else {
    const Value save = server.StoredSave(account);
    const std::optional<BaseAttrib> base = TryDecode<BaseAttrib>(save["base"]);
    if (!base || base->nLevel < UNLOCK_GARDEN_LEVEL) return std::nullopt;
    // A garden that is missing from the save or can't be decoded counts as an empty one.
    const SavedGarden garden = TryDecode<SavedGarden>(save["garden"]).value_or(SavedGarden{});
    plot.exp = garden.exp;
    // A save that lists fewer tubs than the free ones, or none, still shows GARDEN_FREE_TUBS.
    plot.tubs = std::max(Count(garden.tubs), GARDEN_FREE_TUBS);
    for (const SavedPlant& plant : garden.plants) {
      plot.plants.push_back({.tub = plant.tub,
                             .garden_seed = plant.garden_seed,
                             .time = plant.plant_time,
                             .water = plant.water,
                             .acc = plant.acc});
    }
  }
  // Waterings that the owner hasn't synced yet count already.
  if (const auto* counted = Find(table.waters, account)) {
    for (VisitedPlant& plant : plot.plants) {
      const HelpCount* help = Find(*counted, plant.tub);
      // A count holds only for the very plant that was watered: once the tub is replanted, its
      // time or seed differs and the old count no longer applies.
      if (help && help->time == plant.time && help->garden_seed == plant.garden_seed) {
        // The stored count is a total, not an addition, so the larger one wins. With 2 waterings
        // in the save and a count of 3 this shows 3, and it still shows 3 once the save itself
        // says 3.
        plant.water = std::max(plant.water, help->count);
      }
    }
  }
  return plot;
}

// The day is part of the key, so a flower picked today can be picked again tomorrow. Visit and
// Pick must both build their keys here, or a picked flower would go on showing.
std::string PickKey(std::string_view visitor, std::string_view owner, int tub, TimeStamp now) {
  return Text(visitor, "|", owner, "|", tub, "|", DayOf(now));
}

// Looks only at the asking player's own friend list, not at the other player's.
bool IsFriend(const GameServer& server, std::string_view account) {
  return server.lobby().ReadSocial(server.account()).friends.contains(account);
}

GardenVisitRecord Visit(GameServer& server, const std::string& account) {
  GardenTable table = ReadGardenTable(server);
  const std::optional<PlayerFace> face = server.lobby().Face(account);
  const std::optional<Plot> plot = face ? PlotOf(server, account, table) : std::nullopt;
  WriteGardenTable(server, table);
  // An account without a face and one whose garden is locked both end in an empty record, which
  // doesn't even name the account.
  if (!plot) return {};
  GardenVisitRecord record{.account = account,
                           .name = face->name,
                           .rank = server.core.Get<core::Player>().FameToRank(face->fame).rank,
                           .exp = plot->exp,
                           .tubs = plot->tubs,
                           .wearing = face->wearing,
                           .plant = plot->plants,
                           .is_friend = IsFriend(server, account)};
  if (plot->member) {
    for (const MemberGarden::Surprise& surprise : plot->member->surprise) {
      // Leaves out what this visitor has taken today. Others still see the flower, as the key
      // names the visitor.
      if (!table.picked.contains(PickKey(server.account(), account, surprise.tub, server.Now()))) {
        record.surprise.push_back({.tub = surprise.tub, .flower = {.item_id = surprise.item_id}});
      }
    }
    for (const int style : plot->member->furniture) record.furniture.push_back({.style = {style}});
  }
  return record;
}

// A reward row by its chance, or the first.
VisitReward HelpReward(GameServer& server) {
  const auto rows = server.core.Get<core::Garden>().GetHelpWaterRewardSetting();
  VisitReward reward;
  // Without reward rows the help still succeeds, but gives nothing.
  if (rows.empty()) return reward;
  Number total = 0;
  for (const HelpWaterRewardSetting& row : rows) total += row.chance;
  // The roll walks down the rows by weight. With chances 20, 30 and 50 a draw of 0.4 rolls 40: the
  // first row takes off 20, and the 20 left is below 30, so the second row is chosen.
  Number roll = total > 0 ? server.random.Random() * total : 0;
  const HelpWaterRewardSetting* chosen = &rows.front();
  for (const HelpWaterRewardSetting& row : rows) {
    chosen = &row;
    if (roll < row.chance) break;
    roll -= row.chance;
  }
  if (chosen->money1 > 0) reward.money1 = chosen->money1;
  if (chosen->item_id && chosen->item_count > 0) {
    reward.item_id = chosen->item_id;
    reward.item_count = chosen->item_count;
  }
  return reward;
}

// Help is for another player's garden: her own pots are her own to water, and one whose owner has black-listed her
// takes none of her help.
VisitReward HelpWater(GameServer& server, const VisitedPot& pot) {
  if (pot.account == server.account() || BlockedBy(server, pot.account)) return {.status = GARDEN_FAILED};
  GardenTable table = ReadGardenTable(server);
  const std::optional<PlayerFace> owner = server.lobby().Face(pot.account);
  const std::optional<Plot> plot = owner ? PlotOf(server, pot.account, table) : std::nullopt;
  const VisitedPlant* plant = plot ? FindBy(plot->plants, &VisitedPlant::tub, pot.tub) : nullptr;
  const Garden& rules = server.core.Get<core::Garden>();
  // The null check must come first, as the cooldown needs the plant's time. A cooldown still
  // running for this pot refuses the help just as the rule check does.
  if (!plant || !rules.CheckCanHelpWater(*plant, server.Now()) ||
      rules.GetHelpWaterCD(pot.account, pot.tub, server.Now(), plant->time) > 0) {
    WriteGardenTable(server, table);
    return {.status = GARDEN_FAILED};
  }
  // plant->water already includes pending help, so adding one gives the new total: 1 in the save
  // and a pending count of 2 show as 2, and 3 is stored. The time and seed go along so that PlotOf
  // can tell this plant from a later one in the tub.
  table.waters[pot.account].insert_or_assign(
      pot.tub, HelpCount{.time = *plant->time, .garden_seed = *plant->garden_seed, .count = plant->water + 1});
  // This goes into the owner's log, not the helper's. It must be appended, as HasNews takes the
  // last entry for the newest.
  table.logs[pot.account].push_back({.account = server.account(),
                                     .name = server.core.Get<core::Me>().GetPlayerName(),
                                     .garden_seed = plant->garden_seed,
                                     .time = server.Now()});
  WriteGardenTable(server, table);
  VisitReward reward = HelpReward(server);
  reward.friend_name = owner->name;
  return reward;
}

VisitReward Pick(GameServer& server, const VisitedPot& pot) {
  const std::optional<MemberGarden> member = FindMemberGarden(server, pot.account);
  const std::optional<PlayerFace> owner = server.lobby().Face(pot.account);
  GardenTable table = ReadGardenTable(server);
  const std::string key = PickKey(server.account(), pot.account, pot.tub, server.Now());
  // Tub and flower must both match, so the item given is one that the garden lists there and not
  // whatever the request names.
  const bool listed = member && std::ranges::any_of(member->surprise, [&](const MemberGarden::Surprise& surprise) {
                        return surprise.tub == pot.tub && surprise.item_id == pot.flower_id;
                      });
  // The insert has to stay last: it runs only when all else holds, so a refused pick uses up no
  // key. It yields false for a flower already picked today.
  if (!owner || !listed || !IsFriend(server, pot.account) || !table.picked.insert(key).second) {
    return {.status = GARDEN_FAILED};
  }
  WriteGardenTable(server, table);
  return {.item_id = pot.flower_id, .item_count = 1, .friend_name = owner->name};
}

std::vector<std::string> CareAccounts(GameServer& server, GardenCareListType type) {
  const TextSet friends = server.lobby().ReadSocial(server.account()).friends;
  if (type == GARDEN_CARE_LIST_TYPE_FRIEND) return {friends.begin(), friends.end()};
  if (type == GARDEN_CARE_LIST_TYPE_FOLLOW) {
    const TextSet& follows = server.core.Get<core::Me>().GetFollowList();
    return {follows.begin(), follows.end()};
  }
  // Any type other than friend or follow gets strangers: the population's players without the
  // player herself and her friends. Players she follows can be among them.
  std::vector<std::string> strangers;
  if (!server.lobby().population) return strangers;
  for (const PlayerFace& face : server.lobby().population->faces()) {
    if (face.account != server.account() && !friends.contains(face.account)) strangers.push_back(face.account);
  }
  return strangers;
}

GardenCareList CareList(GameServer& server, GardenCareListType type) {
  // One table serves the whole list and is written once after the loop, which keeps the planting
  // times set for all its gardens.
  GardenTable table = ReadGardenTable(server);
  TextMap<GardenCareEntry> list;
  for (const std::string& account : CareAccounts(server, type)) {
    const std::optional<PlayerFace> face = server.lobby().Face(account);
    if (!face) continue;
    GardenCareEntry entry;
    // Assigning through the Gardener base fills just that part of the entry; the garden is set
    // separately below.
    static_cast<Gardener&>(entry) = {.name = face->name,
                                     .sex = face->sex,
                                     .level = face->level,
                                     .vip = face->vip,
                                     .fame = face->fame,
                                     .photo_frame = face->photo_frame,
                                     .portrait = PortraitOf(server.lobby(), account),
                                     .wearing = face->wearing};
    // A player whose garden is still locked stays in the list, with her garden left at its
    // default.
    if (const std::optional<Plot> plot = PlotOf(server, account, table)) {
      entry.garden = {.account = account, .exp = plot->exp, .plant = plot->plants};
    }
    list.emplace(account, std::move(entry));
  }
  WriteGardenTable(server, table);
  return {.type = type, .list = std::move(list)};
}

bool HasNews(const GameServer& server) {
  const GardenTable table = ReadGardenTable(server);
  const auto* log = Find(table.logs, server.account());
  if (!log || log->empty()) return false;
  const TimeStamp* seen = Find(table.seen, server.account());
  // A player who has never opened her log has news as soon as it holds an entry. An entry with the
  // same time as her last look is not news.
  return !seen || log->back().time > *seen;
}

}  // namespace

void AnswerGardenVisits(GameServer& server) {
  server.On(action::VISIT_GARDEN,
            [&server](const std::string& account) { server.Send(message::VISIT_GARDEN, Visit(server, account)); });
  server.On(action::HELP_WATER_FLOWER,
            [&server](const VisitedPot& pot) { server.Send(message::HELP_WATER_FLOWER, HelpWater(server, pot)); });
  server.On(action::SURPRISE_FLOWER,
            [&server](const VisitedPot& pot) { server.Send(message::SURPRISE_FLOWER, Pick(server, pot)); });
  server.On(action::GARDEN_CARE_LIST,
            [&server](GardenCareListType type) { server.Send(message::GARDEN_CARE_LIST, CareList(server, type)); });
  server.On(action::GET_GARDEN_LOG, [&server](const std::string& type) {
    GardenTable table = ReadGardenTable(server);
    std::vector<GardenLogEntry> list;
    // Any type other than the water log is answered with an empty list.
    if (type == GARDEN_LOG_WATER) list = FindOr(table.logs, server.account());
    // A request of any type counts as a look, so HasNews then stays false until a later watering
    // is logged.
    table.seen.insert_or_assign(server.account(), server.Now());
    WriteGardenTable(server, table);
    server.Send(message::GET_GARDEN_LOG, {.type = type, .list = std::move(list)});
  });
  server.On(action::GARDEN_RECORD_TIME, [&server] { server.Send(message::GARDEN_RECORD_TIME, HasNews(server)); });
}

}  // namespace perlan::standin
