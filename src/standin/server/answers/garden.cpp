// The own garden's answers: no friends water here, and a ripe flower gives one flower with its seed's rewards.
#include "core/garden/garden.h"
#include "core/garden/protocol.h"
#include "core/garden/social_protocol.h"
#include "core/item/item.h"
#include "core/me/me.h"

#include "standin/server/answers.h"

namespace perlan::standin {
namespace {

std::optional<Harvest> Reaped(GameServer& server, int tub) {
  const PlantRecord* plant = Find(server.core.me.GetPlantTable(), tub);
  const ItemSetting* seed = plant ? server.core.item.GetItemSetting(plant->nGardenSeed) : nullptr;
  if (!seed || !server.core.garden.CheckFlowerIsRipe(*plant, server.Now())) return std::nullopt;
  return Harvest{.tub = tub,
                 .flower_id = seed->flower_id,
                 .flower_count = 1,
                 .garden_exp = seed->exp,
                 .fame = seed->fame,
                 .sweat = seed->sweat,
                 .time = server.Now()};
}

}  // namespace

void AnswerGarden(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::SYNC_FLOWER, [&server] { server.Send(message::SYNC_FLOWER, WateredPlants{}); });
  server.On(action::GARDEN_RECORD_TIME, [&server] { server.Send(message::GARDEN_RECORD_TIME, false); });
  server.On(action::HARVEST_FLOWER, [&server](int tub) {
    if (std::optional<Harvest> harvest = Reaped(server, tub)) {
      harvest->tub.reset();
      server.Send(message::HARVEST_FLOWER, *harvest);
    }
  });
  server.On(action::HARVEST_ALL_FLOWER, [&server] {
    std::vector<Harvest> harvests;
    for (const int tub : Keys(server.core.me.GetPlantTable())) {
      if (std::optional<Harvest> harvest = Reaped(server, tub)) harvests.push_back(*harvest);
    }
    server.Send(message::HARVEST_ALL_FLOWER, harvests);
  });
}

}  // namespace perlan::standin
