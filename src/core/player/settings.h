// The settings of the player's own record: ranks, levels, first looks, photo frames, paid scenes and the world's map.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/lists.h"
#include "core/player/constants.h"
#include "core/player/scene_map.h"

namespace perlan {
class SettingsReader;
}

namespace perlan::core {

struct RankSetting {
  int rank = 0;
  Number fame = 0;  // the width of the rank
  std::string name;

  void Describe(auto& io) {
    io.Required("rank", rank);
    io.Optional("fame", fame);
    io.Optional("name", name);
  }
};

struct LevelSetting {
  int level = 0;
  Number exp = 0;  // needed to leave the level
  Number max_energy = 0;
  PerSearch<Number> maxSearch;

  void Describe(auto& io) {
    io.Required("level", level);
    io.Optional("exp", exp);
    io.Optional("max_energy", max_energy);
    io.Optional("max_search_energy", maxSearch[PLAYER_SEARCH_ENERGY]);
    io.Optional("max_search_money1", maxSearch[PLAYER_SEARCH_MONEY1]);
    io.Optional("max_search_fame", maxSearch[PLAYER_SEARCH_FAME]);
  }
};

struct PhotoFrameSetting {
  int id = 0;
  std::string name;
  Number cost_money3 = 0;
  std::string picture;
  bool marry_get = false;  // only a wedding gives it
  bool event = false;      // only events give it

  // What buying it brings.
  Number Fame() const { return cost_money3 * 10; }

  void Describe(auto& io) {
    io.Required("id", id);
    io.Optional("name", name);
    io.Optional("cost_money3", cost_money3);
    io.Required("picture", picture);
    io.Flag("marry_get", marry_get);
    io.Flag("event", event);
  }
};

struct ScenePriceSetting {
  std::string scene;
  Number money2 = 0;
  Number fame = 0;
  std::string name;
  std::string news_title;
  std::string news_content;

  void Describe(auto& io) {
    io.Required("scene", scene);
    io.Optional("money2", money2);
    io.Optional("fame", fame);
    io.Optional("name", name);
    io.Optional("news_title", news_title);
    io.Optional("news_content", news_content);
  }
};

struct PlayerSettings {
  std::map<int, RankSetting> ranks;
  std::map<int, LevelSetting> levels;
  std::vector<std::vector<int>> initAppearances;  // costume ids
  std::vector<std::vector<int>> initCostumes;
  std::map<int, PhotoFrameSetting> photoFrames;
  TextMap<ScenePriceSetting> scenePrices;
  SceneMap scenes;

  static PlayerSettings Load(const SettingsReader& files);
};

}  // namespace perlan::core
