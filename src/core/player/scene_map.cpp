#include "core/player/scene_map.h"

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
  for (const Gate& gate : files.Rows<Gate>("/client/traffic/scene.csv")) {
    if (SceneEntry* entry = perlan::Find(map.scenes_, gate.scene)) {
      entry->req_lv = gate.req_lv;
      entry->req_rank = gate.req_rank;
    }
  }
  return map;
}

}  // namespace perlan::core
