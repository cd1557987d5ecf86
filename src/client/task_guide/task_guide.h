// Leads the player to the next step of a task.
#pragma once

#include "client/group.h"
#include "client/scene/settings.h"

namespace perlan::client {

class TaskGuide final : public Group {
 public:
  using Group::Group;

  void addTrafficWay(const std::string& origin, const TrafficDestination& destination, const LayerPoint& position);
  void AddTrigger(const std::string& scene, const TriggerRow& door);
  void AddNpcPos(const NpcRow& npc);
  void OnRefresh();
  void ClearGuide(bool intermit = false);
  void RemoveIntermit();
  void DelGuideArrow();
  std::optional<std::string> GetGuideNextScene(bool removeArrow);
};

}  // namespace perlan::client
