/*
 * Keeps a map of which scene leads to which and searches it for the way with the fewest hops.
 * ReadWorld fills TrafficTable with stations and TriggerList with doors. Each search has UnionLine
 * merge both with lines that depend on the player, such as her plane and current job, and with the
 * scenes entered through an NPC. City requirements are kept apart and checked for each scene the
 * search would step into.
 */
#include "client/task_guide/route_graph.h"

#include "client/game.h"
#include "client/job/job.h"
#include "client/scene/scene.h"
#include "core/job/record.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The test city is kept out of the map.
constexpr std::string_view TEST_CITY = "taiwan_1";
constexpr std::string_view PLANE_SCENE = "airplane_home";
// SearchWay takes a record of this home in the player's data to mean that she owns a plane.
constexpr int PRIVATE_PLANE_HOME = 22;
constexpr int MAX_HOPS = 10;

struct NpcDoor {
  std::string_view from;
  std::string_view to;
  int npcId;
};

// Scenes that are entered by talking to someone rather than through a door.
constexpr std::array<NpcDoor, 2> NPC_DOORS{
    {{"bj_wudaokou", "bj_mix_bar", 181}, {"paris_downtown_eight", "paris_restaurant_vefour", 175}}};

}  // namespace

// In the scene list's order: a scene further down that places an NPC again moves him there.
void RouteGraph::ReadWorld(const WorldSettings& world) {
  for (const std::string& name : world.sceneOrder) {
    const SceneSetting& setting = world.scenes.at(name);
    for (const TrafficPoint& point : setting.traffic) {
      for (const TrafficDestination& destination : point.destination) addTrafficWay(name, destination, point.position);
    }
    for (const NpcRow& npc : setting.npc) AddNpcPos(npc);
    for (const TriggerRow& door : setting.trigger) AddTrigger(name, door);
  }
}

void RouteGraph::addTrafficWay(const std::string& origin, const TrafficDestination& destination,
                               const core::LayerPoint& position) {
  if (origin == TEST_CITY) return;
  // Requirements are stored by destination alone, so the last way read to a city sets them for all
  // ways there.
  CityLevel[destination.scene] = destination.req_lv;
  CityRank[destination.scene] = destination.req_rank;
  TrafficTable[origin][destination.scene] = position;
}

void RouteGraph::AddTrigger(const std::string& scene, const TriggerRow& door) {
  if (!door.scene || scene == TEST_CITY || *door.scene == TEST_CITY) return;
  // Only the position is kept, as the table holds LayerPoint. A second door between the same two
  // scenes replaces the first.
  TriggerList[scene][*door.scene] = door;
}

std::optional<std::string_view> RouteGraph::FindShortfall(std::string_view scene) const {
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  // Level comes before rank, so a player short of both is told of the level. With 10 required,
  // level 9 falls short and level 10 gets in; a scene without an entry asks for nothing.
  if (const int* level = Find(CityLevel, scene); level && *level > base.nLevel) return "等级";
  if (const int* rank = Find(CityRank, scene); rank && *rank > base.nRank) return "名望";
  return {};
}

const core::LayerPoint* RouteGraph::FindDoor(std::string_view scene, std::string_view destination) const {
  const auto* doors = Find(TriggerList, scene);
  return doors ? Find(*doors, destination) : nullptr;
}

const core::LayerPoint* RouteGraph::FindTraffic(std::string_view scene, std::string_view destination) const {
  const auto* ways = Find(TrafficTable, scene);
  return ways ? Find(*ways, destination) : nullptr;
}

std::optional<int> RouteGraph::FindDoorkeeper(std::string_view scene, std::string_view destination) {
  for (const NpcDoor& door : NPC_DOORS) {
    if (door.from == scene && door.to == destination) return door.npcId;
  }
  return {};
}

const TextSet& RouteGraph::GetPlaneScene() {
  if (!PlaneScene) {
    // Built once, at the first search by a plane's owner, so the world has to be read before that.
    PlaneScene.emplace();
    for (const auto& [name, setting] : game.Get<Scene>().GetWorld().scenes) {
      if (setting.plane) PlaneScene->insert(name);
    }
  }
  return *PlaneScene;
}

void RouteGraph::AddJobDoor(Lines& lines) {
  const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
  const std::optional<std::string> studio = job ? game.Get<Job>().GetJobScene(job->nJobId) : std::nullopt;
  const std::optional<std::string> entry = studio ? game.Get<Job>().GetStudioEntry(*studio) : std::nullopt;
  if (!entry) return;
  // Put in directly, because UnionLine has already been through TriggerList. The line stands even
  // if the loop below finds no door to point at.
  lines[*entry].insert(*studio);
  const SceneSetting* setting = game.Get<Scene>().GetSceneSetting(*entry);
  for (const TriggerRow& door : setting ? setting->trigger : std::vector<TriggerRow>{}) {
    if (door.type != SCENE_TYPE_JOB) continue;
    TriggerList[*entry][*studio] = door;
    break;
  }
}

RouteGraph::Lines RouteGraph::UnionLine(bool ownsPlane) {
  Lines lines;
  for (const auto& [origin, ways] : TrafficTable) {
    for (const auto& [destination, position] : ways) lines[origin].insert(destination);
  }
  // One door of the home offers both rooms.
  if (const core::LayerPoint* bedroom = FindDoor("la_home", "la_home_bedroom")) {
    // Has to come before the loop over TriggerList, which turns its entries into lines.
    TriggerList["la_home"]["la_home_babyroom"] = *bedroom;
  }
  for (const auto& [scene, doors] : TriggerList) {
    for (const auto& [destination, door] : doors) lines[scene].insert(destination);
  }
  if (ownsPlane) {
    const std::string& here = game.Get<Scene>().GetCurrentScene();
    for (const std::string& scene : GetPlaneScene()) {
      // The button can be checked only for the scene she is in; the other plane scenes are taken
      // to offer it.
      if (scene != here || IsPlaneButtonShown()) lines[scene].insert(std::string(PLANE_SCENE));
    }
  }
  lines["sh_others_garden"].insert("sh_home_garden");
  AddJobDoor(lines);
  for (const NpcDoor& door : NPC_DOORS) lines[std::string(door.from)].insert(std::string(door.to));
  return lines;
}

std::optional<std::string> RouteGraph::FindCity(const std::string& scene) {
  TextSet visited;
  return FindCity(scene, visited);
}

std::optional<std::string> RouteGraph::FindCity(const std::string& scene, TextSet& visited) {
  visited.insert(scene);
  if (const std::string* city = Find(SceneCity, scene)) return *city;
  if (const auto* ways = Find(TrafficTable, scene); ways && !ways->empty()) return SceneCity[scene] = scene;
  const auto* doors = Find(TriggerList, scene);
  if (!doors) return {};
  for (const auto& [destination, door] : *doors) {
    // Doors can lead back, and visited ends the circle. Say A and B lead to each other and A also
    // to the city C: a search from A that tries B first fails there, though B does reach C through
    // A. So a failure is not cached, only a city that was found.
    if (visited.contains(destination)) continue;
    if (const std::optional<std::string> city = FindCity(destination, visited)) return SceneCity[scene] = *city;
  }
  return {};
}

std::vector<std::string> RouteGraph::SearchWay(const std::string& start, const std::string& destination) {
  const Lines lines = UnionLine(core.Get<core::Me>().GetHomeInfo(PRIVATE_PLANE_HOME) != nullptr);
  TextMap<std::string> backLinks{{start, start}};
  std::vector<std::string> frontier{start};
  // Goes outward one hop at a time, so the first path to reach a scene is a shortest one.
  // backLinks doubles as the list of visited scenes, which is why start is in it, linked to
  // itself.
  for (int hop = 0; hop < MAX_HOPS && !frontier.empty() && !backLinks.contains(destination); ++hop) {
    std::vector<std::string> next;
    for (const std::string& scene : frontier) {
      const TextSet* ways = Find(lines, scene);
      for (const std::string& way : ways ? *ways : TextSet{}) {
        if (backLinks.contains(way) || !CanArriveScene(way)) continue;
        backLinks[way] = scene;
        next.push_back(way);
      }
    }
    frontier = std::move(next);
  }
  if (!backLinks.contains(destination)) return {};
  std::vector<std::string> route{destination};
  // Links of B to A and C to B give C, B, A, which is then reversed. If start is the destination,
  // the route is that one scene.
  for (int step = 0; step < MAX_HOPS && route.back() != start; ++step) route.push_back(backLinks[route.back()]);
  return {route.rbegin(), route.rend()};
}

}  // namespace perlan::client
