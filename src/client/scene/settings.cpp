/*
 * Turns the setting files into the one WorldSettings that WorldSettings::Load returns. The
 * Describe methods say which keys a row needs and how its values are read; Load goes through the
 * scene list and has each row completed from the files in that scene's own folder. The traffic
 * network is read before the scenes, as each traffic point gets its destinations from it. Wedding
 * names, effect animations and greetings are then sorted into maps and lists.
 */
#include "client/scene/settings.h"

#include "base/text.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int MAX_MEMBER_POSITIONS = 10;

void DescribeTriggerPictures(Fields& io, std::string& image, std::optional<std::string>& halo) {
  io.Required("image", image);
  io.Optional("halo", halo);
  // The settings give names within TRIGGER_IMAGE_FOLDER, and the prefix goes on here, once, so the
  // fields hold whole paths. An absent halo stays unset and does not become a bare folder.
  image.insert(0, TRIGGER_IMAGE_FOLDER);
  if (halo) halo->insert(0, TRIGGER_IMAGE_FOLDER);
}

template <class Row>
std::vector<Row> OptionalRows(const SettingsReader& files, const std::string& path) {
  // A scene without such a file simply has no such rows; that is not an error.
  return files.Exists(path) ? files.Rows<Row>(path) : std::vector<Row>();
}

struct WeddingRow {
  std::string property;
  std::string name;

  void Describe(auto& io) {
    io.Required("property", property);
    io.Required("name", name);
  }
};

// Which scenes are joined by which vehicle, and what each asks of a traveller.
class TrafficNetwork {
 public:
  explicit TrafficNetwork(const SettingsReader& files)
      : gates_(files.RowsBy("/client/traffic/scene.csv", &TrafficDestination::scene)) {
    files.ForEachRecord(PATH, [&](const Value& cells, const Place& place) {
      rows_[Decode<std::string>(cells["start_scene"], place.Member("start_scene"))] = *cells.AsRecord();
    });
  }

  // The point's own list only says which of its connections come first.
  void Connect(const std::string& start, TrafficPoint& point) const {
    const Record* row = Find(rows_, start);
    // A scene with any traffic point must have a row, even when the point lists destinations of
    // its own.
    if (!row) Place::InSettings(PATH).Fail(Text("no row for ", start));
    std::vector<TrafficDestination> connections;
    const auto add = [&](const std::string& scene) {
      if ((*row)[scene] != point.loadingflight || FindBy(connections, &TrafficDestination::scene, scene)) return;
      // The requirements come from the gate table and not from the point's own list; a scene
      // without a gate there keeps the defaults.
      connections.push_back(FindOr(gates_, scene, {.scene = scene}));
    };
    // The preferred scenes go first and the second pass adds the rest. If a point prefers C, and
    // the row joins B and C by its vehicle but D by another, the result is C, B: `add` turns away
    // D and the second C.
    for (const TrafficDestination& preferred : point.destination) add(preferred.scene);
    for (const auto& [scene, vehicle] : *row) add(scene);
    point.destination = std::move(connections);
  }

 private:
  static constexpr std::string_view PATH = "/client/traffic/network.csv";

  TextMap<Record> rows_;
  TextMap<TrafficDestination> gates_;
};

SceneSetting LoadSceneSetting(const core::View& core, Value cells, const Place& place, const TrafficNetwork& network) {
  const SettingsReader& files = core.settings;
  // The path of misc.ini needs the scene's name, so the cells are decoded once for that alone and
  // again after its keys are merged in.
  const std::string misc = Decode<SceneSetting>(cells, place).File("misc.ini");
  if (files.Exists(misc)) cells.AsRecord()->Merge(files.Ini<Record>(misc));
  auto setting = Decode<SceneSetting>(cells, Place::InSettings(misc));
  setting.citydesc = core.Get<core::Player>().TransformString(setting.citydesc);
  setting.scenedesc = core.Get<core::Player>().TransformString(setting.scenedesc);

  if (const std::string traffic = setting.File("traffic.json"); files.Exists(traffic)) {
    setting.traffic = files.Json<std::vector<TrafficPoint>>(traffic);
  }
  for (TrafficPoint& point : setting.traffic) network.Connect(setting.name, point);
  setting.npc = OptionalRows<NpcRow>(files, setting.File("npc.csv"));
  setting.trigger = OptionalRows<TriggerRow>(files, setting.File("trigger.csv"));
  setting.neighbor = OptionalRows<ScenePosition>(files, setting.File("neighbor.csv"));
  // A date.ini without `invite_position` counts as no date at all; decoding it would fail on that
  // required key.
  if (const std::string date = setting.File("date.ini");
      files.Exists(date) && files.Ini(date)["invite_position"].IsSet()) {
    setting.date = files.Ini<DatePositions>(date);
  }
  return setting;
}

// A line of "talk.csv" of the encounters.
struct GreetingLine {
  std::string dialog;
  int female = 0;  // 1 when it is said to such a player
  int male = 0;

  void Describe(auto& io) {
    io.Required("dialog", dialog);
    io.Optional("female", female);
    io.Optional("male", male);
  }
};

}  // namespace

void TriggerRow::Describe(Fields& io) {
  LayerPoint::Describe(io);
  io.Optional("scene", scene);
  DescribeTriggerPictures(io, image, halo);
  // The key's presence locks the trigger; its value is not read.
  lock = io.Has("lock");
  io.Optional("type", type);
}

void NpcRow::Describe(Fields& io) {
  ScenePosition::Describe(io);
  io.Required("npcid", npcid);
}

void TrafficDestination::Describe(Fields& io) {
  io.Required("scene", scene);
  io.Optional("req_lv", req_lv);
  io.Optional("req_rank", req_rank);
}

void TrafficPoint::Describe(Fields& io) {
  const Place iconPlace = io.place().Member("icon");
  // The pictures sit in a nested `icon`, unlike those of a TriggerRow, whose `image` and `halo`
  // belong to the row itself.
  Fields icon(io.Raw("icon"), iconPlace);
  DescribeTriggerPictures(icon, image, halo);
  io.Required("position", position);
  io.Optional("loadingflight", loadingflight);
  io.Optional("destination", destination);
}

void SearchSpot::Describe(Fields& io) {
  core::LayerPoint::Describe(io);
  io.Optional("desc", desc);
  // Any value but 0 sets these two, so 2 does; a scene's `plane` wants exactly 1.
  pop_dir = io.Raw("pop_dir") != 0;
  progress_dir = io.Raw("progress_dir") != 0;
}

void DatePositions::Describe(Fields& io) {
  io.Required("invite_position", invite_position);
  io.Required("star_position", star_position);
  io.Optional("player_position", player_position);
  io.Optional("scene_offset", scene_offset);
}

std::string SceneSetting::FullName() const { return Text(citydesc, "·", scenedesc); }

std::string SceneSetting::File(std::string_view file) const { return Text("client/scene/", name, "/", file); }

void SceneSetting::Describe(Fields& io) {
  io.Required("name", name);
  io.Optional("class", className);
  io.Optional("citydesc", citydesc);
  io.Optional("scenedesc", scenedesc);
  io.Optional("encounter", encounter);
  io.Optional("zordered", zordered);
  io.Optional("show_pet", show_pet);
  show_star = io.Has("show_star");
  io.Optional("outdoor", outdoor);
  plane = io.Raw("plane") == 1;
  io.Optional("music", music);
  io.Optional("replace_scene", replace_scene);
  io.Optional("unlock_property", unlock_property);
  io.Optional("chat_zoomsize", chat_zoomsize);

  io.Optional("player_position", player_position);
  io.Optional("star_position", star_position);
  io.Optional("master_position", master_position);
  io.Optional("child1_position", child1_position);
  io.Optional("child2_position", child2_position);
  io.Optional("baby_position", baby_position);
  io.Optional("bestie_position", bestie_position);
  io.Optional("girl_position", girl_position);
  io.Optional("boy_position", boy_position);
  io.Optional("bestie_girl_position", bestie_girl_position);
  io.Optional("bestie_boy_position", bestie_boy_position);
  io.Optional("closefriend_position", closefriend_position);
  io.Optional("scene_offset", scene_offset);
  // The keys run from `member1_position` to `member10_position`, and gaps are allowed: with only 1
  // and 3 given, nothing is read for 2. A `member11_position` is never looked at.
  for (int member = 1; member <= MAX_MEMBER_POSITIONS; ++member) {
    if (const std::string key = Text("member", member, "_position"); io.Has(key))
      io.Required(key, member_position[member]);
  }
}

void SceneLayout::Picture::Describe(Fields& io) {
  io.Required("src", src);
  io.Optional("offset", offset);
}

void SceneLayout::Describe(Fields& io) {
  io.Required("layer", layer);
  io.Required("ar", ar);
  io.Optional("images", images);
  // An `ar` of exactly 1 passes, and 0.8 does not.
  io.Check(ar >= 1, "ar", Text("场景横纵比", ar, "小于1！"));
}

void EffectAnimation::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("layer", layer);
  io.Required("x", x);
  io.Required("y", y);
  io.Optional("scale", scale);
  io.Optional("delay", delay);
}

void WeddingPhotoPositions::Describe(Fields& io) {
  io.Required("player_position", player_position);
  io.Required("star_position", star_position);
}

WorldSettings WorldSettings::Load(const core::View& core) {
  const SettingsReader& files = core.settings;
  WorldSettings world;
  world.weddingPhoto = files.Ini<WeddingPhotoPositions>("client/scene/wedding_photo.ini");
  const TrafficNetwork network(files);
  files.ForEachRecord("/client/scene/scenelist.csv", [&](const Value& cells, const Place& place) {
    SceneSetting setting = LoadSceneSetting(core, cells, place, network);
    // A name listed twice keeps its first place in `sceneOrder` but takes the later row's
    // settings: rows A, B, A give the order A, B with the data of the last A. The key is a copy,
    // as the setting itself is moved in the same call.
    const auto [at, added] = world.scenes.insert_or_assign(std::string(setting.name), std::move(setting));
    if (added) world.sceneOrder.push_back(at->first);
  });
  for (WeddingRow& row : files.Rows<WeddingRow>("/client/scene/wedding.csv"))
    world.WeddingList[row.property] = row.name;
  for (const EffectAnimation& row : files.Rows<EffectAnimation>("/client/scene/scene_effect_animation.csv")) {
    // Rows that share an id gather under it in the order of the file.
    world.effectAnimations[row.id].push_back(row);
  }
  for (const GreetingLine& line : files.Rows<GreetingLine>("/client/encounter/talk.csv")) {
    // The two flags are independent: a line with both at 1 joins both lists, and a line with
    // neither joins none.
    if (line.female == 1) world.femaleGreetings.push_back(line.dialog);
    if (line.male == 1) world.maleGreetings.push_back(line.dialog);
  }
  return world;
}

}  // namespace perlan::client
