#include "core/player/scene_map.h"

#include <set>

#include "base/text.h"
#include "common/settings.h"

namespace perlan::core {
namespace {

struct Gate {
  std::string scene;
  int req_lv = 1;
  int req_rank = 1;

  void Describe(auto& io) {
    io.Required("scene", scene);
    io.Optional("req_lv", req_lv);
    io.Optional("req_rank", req_rank);
  }
};

}  // namespace

SceneMap SceneMap::Load(const SettingsReader& files) {
  SceneMap map;
  for (SceneEntry& entry : files.Rows<SceneEntry>("/client/scene/scenelist.csv")) {
    map.scenes_.insert_or_assign(entry.name, std::move(entry));
  }
  // A city is entered by its gated scene, and its other stops of the travel network lie behind that one: what travel
  // asks at the city's way in holds for them too. The city's first gated scene is its way in. Its other places are
  // left open, since the game's own features take her there from anywhere.
  std::set<std::string, std::less<>> stops;
  files.ForEachRecord("/client/traffic/network.csv", [&](const Value& cells, const Place&) {
    for (const auto& [scene, vehicle] : *cells.AsRecord()) {
      if (scene != "start_scene" && !vehicle.IsNull()) stops.insert(scene);
    }
  });
  std::set<std::string, std::less<>> gated;
  TextMap<const SceneEntry*> wayIn;
  for (const Gate& gate : files.Rows<Gate>("/client/traffic/scene.csv")) {
    SceneEntry* entry = perlan::Find(map.scenes_, gate.scene);
    if (!entry) continue;
    entry->req_lv = gate.req_lv;
    entry->req_rank = gate.req_rank;
    gated.insert(gate.scene);
    if (!entry->citydesc.empty()) wayIn.try_emplace(entry->citydesc, entry);
  }
  for (auto& [name, entry] : map.scenes_) {
    const SceneEntry* const* city = perlan::Find(wayIn, entry.citydesc);
    if (!city || gated.contains(name) || !stops.contains(name)) continue;
    entry.req_lv = (*city)->req_lv;
    entry.req_rank = (*city)->req_rank;
    if (!entry.unlock_property) entry.unlock_property = (*city)->unlock_property;
  }
  return map;
}

}  // namespace perlan::core
