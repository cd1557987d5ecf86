// What the settings files say about a scene.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/codec.h"
#include "base/lists.h"
#include "base/time_stamp.h"
#include "client/group.h"
#include "client/npc/position.h"
#include "core/shared/bubbles.h"
#include "host/scenes.h"

namespace perlan::client {

using host::Spot;

inline constexpr Number ZOOMSIZE_DEFAULT_CHAT = 1.4;

// The types of the doors that place scripts look for.
inline constexpr std::string_view SCENE_TYPE_JOB = "job";
inline constexpr std::string_view SCENE_TYPE_PARTY = "party";
inline constexpr std::string_view SCENE_TYPE_INTERVIEW = "interview";
inline constexpr std::string_view SCENE_TYPE_AWARDS = "awards";
inline constexpr std::string_view SCENE_TYPE_MAGAZINE = "magazine";

inline constexpr std::string_view TRIGGER_IMAGE_FOLDER = "image/scene/trigger/";

// A door.
struct TriggerRow : core::LayerPoint {
  std::optional<std::string> scene;  // without one it is always locked
  std::string image;
  std::optional<std::string> halo;
  bool lock = false;
  std::string type;
  SceneId id;  // once it is placed

  void Describe(Fields& io);
};

struct NpcRow : ScenePosition {
  int npcid = 0;

  void Describe(Fields& io);
};

enum Vehicle : int { BY_TRAIN = 1, BY_PLANE = 2 };

struct TrafficDestination {
  std::string scene;
  int req_lv = 1;
  int req_rank = 1;

  void Describe(Fields& io);
};

// A station or an airport.
struct TrafficPoint {
  std::string image;
  std::optional<std::string> halo;
  core::LayerPoint position;
  Vehicle loadingflight = BY_PLANE;
  std::vector<TrafficDestination> destination;

  void Describe(Fields& io);
};

struct SearchSpot : core::LayerPoint {
  std::string desc;
  bool pop_dir = true;       // points down
  bool progress_dir = true;  // the bar's arrow is on its left

  void Describe(Fields& io);
};

struct DatePositions {
  ScenePosition invite_position;
  ScenePosition star_position;
  std::optional<ScenePosition> player_position;
  std::optional<core::ViewOffset> scene_offset;

  void Describe(Fields& io);
};

struct SceneSetting {
  std::string name;
  std::optional<std::string> className;
  std::string citydesc;
  std::string scenedesc;
  int encounter = 0;  // how many other players stand here
  bool zordered = false;
  bool show_pet = false;
  bool show_star = false;
  bool outdoor = false;
  bool plane = false;  // the private plane can be boarded from here
  std::optional<std::string> music;
  std::optional<std::string> replace_scene;  // whose layout it has at night
  std::optional<std::string> unlock_property;
  Number chat_zoomsize = ZOOMSIZE_DEFAULT_CHAT;

  std::optional<ScenePosition> player_position;
  std::optional<ScenePosition> star_position;
  std::optional<ScenePosition> master_position;
  std::optional<ScenePosition> child1_position;
  std::optional<ScenePosition> child2_position;
  std::optional<ScenePosition> baby_position;
  // The besties' shared home: the bestie, the player's grown children and the bestie's.
  std::optional<ScenePosition> bestie_position;
  std::optional<ScenePosition> girl_position;
  std::optional<ScenePosition> boy_position;
  std::optional<ScenePosition> bestie_girl_position;
  std::optional<ScenePosition> bestie_boy_position;
  std::optional<ScenePosition> closefriend_position;  // the bestie beside the shared tree
  std::map<int, ScenePosition> member_position;       // from 1
  std::optional<core::ViewOffset> scene_offset;

  std::vector<TrafficPoint> traffic;
  std::vector<NpcRow> npc;
  std::vector<TriggerRow> trigger;
  std::vector<ScenePosition> neighbor;
  std::optional<DatePositions> date;

  // "上海·南京路"
  std::string FullName() const;
  // The path of a file in the scene's folder.
  std::string File(std::string_view file) const;

  void Describe(Fields& io);
};

struct SceneLayout {
  struct Picture {
    std::string src;
    std::array<Number, 2> offset{};

    void Describe(Fields& io);
  };

  int layer = 0;
  Number ar = 1;
  std::vector<Picture> images;

  void Describe(Fields& io);
};

struct EffectAnimation : core::LayerPoint {
  int id = 0;
  Number scale = 1;
  Number delay = 0;

  void Describe(Fields& io);
};

struct WeddingPhotoPositions {
  ScenePosition player_position;
  ScenePosition star_position;

  void Describe(Fields& io);
};

struct WorldSettings {
  TextMap<SceneSetting> scenes;
  std::vector<std::string> sceneOrder;  // the names of the scene list, in its file order
  // What another player says on meeting the player, to a female and to a male player.
  std::vector<std::string> femaleGreetings;
  std::vector<std::string> maleGreetings;
  TextMap<std::string> WeddingList;  // the scene that a story flag unlocks
  std::map<int, std::vector<EffectAnimation>> effectAnimations;
  WeddingPhotoPositions weddingPhoto;

  static WorldSettings Load(const core::View& core);
};

}  // namespace perlan::client
