// Every kind of sub-task as the client knows it: how its line in the task detail is worded, and how navigation leads
// the player to where it is done. The rules' own checks sit beside them in the rule core.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/task/record.h"
#include "core/task/sub_task.h"

namespace perlan::client {

class Game;
class TaskGuide;

// What a guidance handler tells navigation. Nothing means that navigation goes on quietly.
enum GuideResultKind { GUIDE_STATUS_SUCCESS = 1, GUIDE_STATUS_BREAK };
struct GuideResult {
  GuideResultKind res = GUIDE_STATUS_SUCCESS;
  std::string msg;
};

// The player's progress on one sub-task, for the texts that show it.
struct SubTaskProgress {
  int taskId = 0;
  const core::SubTaskRecord* open = nullptr;  // null once it is done
  int jobStars = 0;                           // gathered by the task's job sub-tasks
};

using Describer = std::string (*)(const Game& game, const core::SubTaskSetting& setting,
                                  const SubTaskProgress& progress);
using GuideHandler = std::optional<GuideResult> (*)(TaskGuide& guide, const core::SubTaskSetting& setting);

struct SubTaskKind {
  core::SubTaskType type;
  Describer describe;  // null: only the settings' own text
  bool liveProgress;   // worded by the client even when the settings have a text
  GuideHandler guide;  // null: navigation can't lead there
};

const SubTaskKind& KindOf(core::SubTaskType type);

// The name that the player knows a scene by, and that of a star.
std::string SceneName(const Game& game, std::string_view scene);
std::string StarName(const Game& game, int starId);

}  // namespace perlan::client
