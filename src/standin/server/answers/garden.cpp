// The own garden's answers: a ripe flower gives one flower with its seed's rewards and its sweat, friends' waterings
// are credited at the sync, and an order's draw rolls against the open rows in ascending id.
#include "standin/server/answers/garden.h"

#include <cmath>

#include "common/time.h"
#include "core/garden/garden.h"
#include "core/item/item.h"
#include "core/me/me.h"

namespace perlan::standin {
namespace {

// The whole garden state lives in this one server table, so a handler reads it, changes its copy
// and writes it back in full.
constexpr std::string_view TABLE = "garden";
constexpr std::string_view DATA = "/server/gardens.json";

// Gives nullopt for a pot without a plant, a seed without a setting or a flower that is not ripe
// yet. It builds the record and changes nothing, so the callers credit the sweat themselves.
std::optional<Harvest> Reaped(GameServer& server, int tub) {
  const PlantRecord* plant = Find(server.core.Get<core::Me>().GetPlantTable(), tub);
  // An empty pot leaves seed null too, so the single test of seed below also guards the
  // dereference of plant.
  const ItemSetting* seed = plant ? server.core.Get<core::Item>().GetItemSetting(plant->nGardenSeed) : nullptr;
  if (!seed || !server.core.Get<core::Garden>().CheckFlowerIsRipe(*plant, server.Now())) return std::nullopt;
  return Harvest{.tub = tub,
                 .flower_id = seed->flower_id,
                 .flower_count = 1,
                 .garden_exp = seed->exp,
                 .fame = seed->fame,
                 .sweat = seed->sweat,
                 .time = server.Now()};
}

// The day's sweat ranks by the time it was last added to.
void AddSweat(GameServer& server, const std::vector<Harvest>& harvests) {
  // Summing first means that a harvest of many pots costs one read and one write of the table.
  // Three flowers of 5 sweat add 15 in one step.
  Number sweat = 0;
  for (const Harvest& harvest : harvests) sweat += harvest.sweat;
  // A harvest without sweat leaves the day's row and its time as they were, so it can't cost the
  // player a tie.
  if (sweat <= 0) return;
  GardenTable table = ReadGardenTable(server);
  std::vector<DailySweat>& day = table.sweat[DayOf(server.Now())];
  DailySweat* own = FindBy(day, &DailySweat::account, server.account());
  // The pointer is taken from emplace_back itself, since growing the vector would invalidate one
  // taken earlier.
  if (!own) own = &day.emplace_back(DailySweat{.account = server.account()});
  own->sweat += sweat;
  // Of two equal sums the earlier time ranks first, so adding sweat later in the day places the
  // player behind someone who had already reached the same sum.
  own->time = server.Now();
  WriteGardenTable(server, table);
}

// The waterings of the plants that still stand where they were watered.
WateredPlants Watered(GameServer& server) {
  const GardenTable table = ReadGardenTable(server);
  const auto* counted = Find(table.waters, server.account());
  if (!counted) return {};
  std::map<int, VisitedPlant> plants;
  for (const auto& [tub, plant] : server.core.Get<core::Me>().GetPlantTable()) {
    const HelpCount* help = Find(*counted, tub);
    // Both the planting time and the seed must match. A pot planted anew has another time, so the
    // count left from the flower before it is passed over here rather than deleted.
    if (!help || help->time != plant.tbPlantTime || help->garden_seed != plant.nGardenSeed) continue;
    plants.emplace(tub, VisitedPlant{.tub = tub,
                                     .garden_seed = plant.nGardenSeed,
                                     .time = plant.tbPlantTime,
                                     .water = help->count,
                                     .acc = plant.nAccSecond});
  }
  return plants;
}

void AnswerOrders(GameServer& server) {
  server.On(action::REFRESH_GARDEN_ORDER, [&server](const OrderRefresh& request) {
    const GardenOrderRecord* order = server.core.Get<core::Me>().GetGardenOrder(request.type);
    // A missing order, or one refreshed zero times, is asked for as the first refresh, so the
    // count handed over is at least 1.
    const Number total =
        server.core.Get<core::Garden>().GetOrderTotalChance(request.type, order ? std::max(order->nTimes, 1) : 1);
    // The total is rounded down to get a whole upper bound: 7.8 rolls between 1 and 7. A total
    // below 1 would put the upper bound under the lower one, so the roll is then fixed at 1.
    const Number chance = total >= 1 ? server.random.Random(1, static_cast<int>(std::floor(total))) : 1;
    OrderRoll roll;
    // Copies the request into the base part of the answer, which leaves time and chance to be
    // filled in below.
    static_cast<OrderRefresh&>(roll) = request;
    roll.time = server.Now();
    roll.chance = chance;
    server.Send(message::REFRESH_GARDEN_ORDER, roll);
  });
}

}  // namespace

// Returns a copy, and an empty table when the stored text doesn't decode. Changes to the copy
// count for nothing until WriteGardenTable, and a second copy read in between doesn't show them.
GardenTable ReadGardenTable(const GameServer& server) {
  return TryDecode<GardenTable>(server.ReadTable(TABLE)).value_or(GardenTable{});
}

void WriteGardenTable(GameServer& server, const GardenTable& table) { server.WriteTable(TABLE, Encode(table)); }

// Without the data file there are no other gardens, which callers see as an empty list. The list
// is built anew on each call.
std::vector<MemberGarden> MemberGardenList(const GameServer& server) {
  if (!server.core.settings.Exists(DATA)) return {};
  return server.core.settings.Json<MemberGardens>(DATA).gardens;
}

// Moving the match out is harmless because the list is a temporary that belongs to this loop.
std::optional<MemberGarden> FindMemberGarden(const GameServer& server, std::string_view account) {
  for (MemberGarden& garden : MemberGardenList(server)) {
    if (garden.account == account) return std::move(garden);
  }
  return std::nullopt;
}

// Weeks count as seven days and the milliseconds within the week give the day, rounded down. Week
// 10 with 200000000 ms is 70 + 2 = day 72.
int DayOf(TimeStamp time) { return time.week * 7 + static_cast<int>(std::floor(time.msec / 86400000)); }

// Shifting the time back by the delay makes a guardian week begin that many seconds after the
// calendar week. Until then the week before is still the current one.
int GuardianWeekOf(TimeStamp time) { return Time::AddTime(time, {.seconds = -GARDEN_STAR_REWARD_DELAY_TIME}).week; }

void AnswerGarden(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::SYNC_FLOWER, [&server] { server.Send(message::SYNC_FLOWER, Watered(server)); });
  // A pot that can't be harvested gets no answer at all. The pot number is dropped from the single
  // answer, while the answer for all pots below keeps it to tell the flowers apart.
  server.On(action::HARVEST_FLOWER, [&server](int tub) {
    if (std::optional<Harvest> harvest = Reaped(server, tub)) {
      harvest->tub.reset();
      AddSweat(server, {*harvest});
      server.Send(message::HARVEST_FLOWER, *harvest);
    }
  });
  // Pots that aren't ripe are skipped. The answer goes out even when nothing was ripe, as an empty
  // list.
  server.On(action::HARVEST_ALL_FLOWER, [&server] {
    std::vector<Harvest> harvests;
    for (const int tub : Keys(server.core.Get<core::Me>().GetPlantTable())) {
      if (std::optional<Harvest> harvest = Reaped(server, tub)) harvests.push_back(*harvest);
    }
    AddSweat(server, harvests);
    server.Send(message::HARVEST_ALL_FLOWER, harvests);
  });
  AnswerOrders(server);
  AnswerGardenVisits(server);
  AnswerGardenSocial(server);
}

}  // namespace perlan::standin
