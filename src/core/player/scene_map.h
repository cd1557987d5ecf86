// The world's scenes as the rules know them: which exist and what opens each, so that a move the client reports can be
// held to what the world's doors and travel would have let her do.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/lists.h"

namespace perlan {
class SettingsReader;
}

namespace perlan::core {

struct SceneEntry {
  std::string name;
  std::string citydesc;
  std::optional<std::string> unlock_property;  // the story step without which no door leads there
  int req_lv = 1;                              // what travel there asks of her, or of her city's way in
  int req_rank = 1;

  void Describe(auto& io) {
    io.Required("name", name);
    io.Optional("citydesc", citydesc);
    io.Optional("unlock_property", unlock_property);
  }
};

class SceneMap {
 public:
  static SceneMap Load(const SettingsReader& files);

  // Null for a name that the scene list lacks.
  const SceneEntry* Find(std::string_view scene) const { return perlan::Find(scenes_, scene); }

 private:
  TextMap<SceneEntry> scenes_;
};

}  // namespace perlan::core
