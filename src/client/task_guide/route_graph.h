// The map of the world as task navigation knows it, and the search for the way from one scene to another.
#pragma once

#include "client/scene/settings.h"

namespace perlan::client {

class RouteGraph : public GamePart {
 public:
  using GamePart::GamePart;

  // The stations, doors and NPCs of every scene, as the world was read at the start.
  void ReadWorld(const WorldSettings& world);
  // The scenes feed it at the start; a studio adds its exit when it is loaded.
  void addTrafficWay(const std::string& origin, const TrafficDestination& destination,
                     const core::LayerPoint& position);
  void AddTrigger(const std::string& scene, const TriggerRow& door);
  void AddNpcPos(const NpcRow& npc) { NpcPosTable[npc.npcid] = npc; }

  // What the player has too little of to be let in: "等级" or "名望".
  std::optional<std::string_view> FindShortfall(std::string_view scene) const;
  bool CanArriveScene(std::string_view scene) const { return !FindShortfall(scene); }
  // The first scene with a station or an airport that its doors lead to.
  std::optional<std::string> FindCity(const std::string& scene);
  // With both ends. Empty when there is no way of at most ten hops.
  std::vector<std::string> SearchWay(const std::string& start, const std::string& destination);

 protected:
  const core::LayerPoint* FindDoor(std::string_view scene, std::string_view destination) const;
  const core::LayerPoint* FindTraffic(std::string_view scene, std::string_view destination) const;
  const NpcRow* FindNpcPos(int npcId) const { return Find(NpcPosTable, npcId); }
  // The NPC that must be talked to for that hop.
  static std::optional<int> FindDoorkeeper(std::string_view scene, std::string_view destination);
  bool IsPlaneButtonShown() const;

 private:
  using Exits = TextMap<TextMap<core::LayerPoint>>;
  using Lines = TextMap<TextSet>;

  Lines UnionLine(bool ownsPlane);
  void AddJobDoor(Lines& lines);
  const TextSet& GetPlaneScene();
  std::optional<std::string> FindCity(const std::string& scene, TextSet& visited);

  Exits TrafficTable;
  Exits TriggerList;
  TextMap<int> CityLevel;
  TextMap<int> CityRank;
  std::map<int, NpcRow> NpcPosTable;
  std::optional<TextSet> PlaneScene;
  TextMap<std::string> SceneCity;
};

}  // namespace perlan::client
