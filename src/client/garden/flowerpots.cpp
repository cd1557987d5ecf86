// The own flowerpots on the client: where they stand, how a flower looks, and watering them.
#include <cmath>

#include "base/text.h"
#include "client/game.h"
#include "client/garden/garden.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "common/settings.h"
#include "common/time.h"
#include "core/core.h"
#include "core/garden/garden.h"
#include "core/garden/protocol.h"
#include "core/item/item.h"
#include "core/me/me.h"

namespace perlan::client {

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

void Garden::Init() {
  tubs_.clear();
  core.settings.ForEachRecord("/client/garden/tubs.csv", [&](const Value& cells, const Place& place) {
    TubPosSetting row = Decode<TubPosSetting>(cells, place);
    tubs_.insert_or_assign(row.id, std::move(row));
  });
}

const TubPosSetting* Garden::GetTubPosSetting(int tub) const { return Find(tubs_, tub); }

// Another player's garden shows the time left roughly, and not whether the flower wants water.
FlowerLook Garden::GetFlowerStatus(const PlantRecord* plant, TimeStamp now, bool others) const {
  if (!plant) return {};
  const ItemSetting* seed = core.item.GetItemSetting(plant->nGardenSeed);
  if (core.garden.CheckFlowerIsRipe(*plant, now)) {
    return {.status = GARDEN_FLOWER_IS_RIPE_STATUS, .image = seed ? seed->ripe_img : std::string()};
  }
  const Number growTime = seed ? seed->grow_time : 0;
  const Number grown = Time::CalcTimeStampDiff(now, plant->tbPlantTime) + plant->nAccSecond +
                       plant->nWaterTimes * (seed ? seed->water_up_time : 0);
  const Number left = growTime - grown;
  const auto hours = static_cast<int>(std::floor(left / 3600));
  const auto minutes = static_cast<int>(std::floor(std::fmod(left, 3600) / 60));
  const auto seconds = static_cast<int>(std::floor(std::fmod(left, 60)));
  FlowerLook look{.status = grown < growTime / 2 ? GARDEN_FLOWER_SEEDLING_STATUS : GARDEN_FLOWER_GROWING_STATUS};
  if (seed) look.image = look.status == GARDEN_FLOWER_SEEDLING_STATUS ? seed->seedling_img : seed->grow_img;
  if (!others) {
    look.countdown = Format("%02d:%02d:%02d", hours, minutes, seconds);
    look.needCare = core.garden.CheckNeedTakeCare(*plant, now);
  } else if (hours > 0) {
    look.countdown = Text("大于", hours, "小时");
  } else if (minutes > 0) {
    look.countdown = Text("大约", minutes, "分钟");
  } else {
    look.countdown = "快要成熟了";
  }
  return look;
}

bool Garden::TakeCareFlower(int tub) {
  if (!game.client.PostSync(action::TAKE_CARE_FLOWER, tub)) return false;
  game.scene.DropObj(GARDEN_DROP_EXP, GARDEN_TAKE_CARE_ADD_EXP);
  return true;
}

bool Garden::TakeCareAllFlower() {
  bool watered = false;
  for (const int tub : Keys(core.me.GetPlantTable())) watered = TakeCareFlower(tub) || watered;
  if (!watered) game.ui.Notice("花园信息", "暂时没有花需要浇水");
  return watered;
}

}  // namespace perlan::client
