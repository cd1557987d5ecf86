// A talk that starts by itself: the player walks up to the NPC as soon as it stands in the scene.
#pragma once

#include <optional>
#include <string>

namespace perlan::client {

struct AutoTalkEntry {
  std::string scene;
  int npcId = 0;
  int taskId = 0;
  std::optional<int> subtaskId;  // absent for an offer
};

}  // namespace perlan::client
