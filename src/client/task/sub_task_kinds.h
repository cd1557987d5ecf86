// Every kind of sub-task as the client knows it: how its line in the task detail is worded. The rules' own checks sit
// beside them in the rule core.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/task/record.h"
#include "core/task/sub_task.h"

namespace perlan::client {

class Game;

// The player's progress on one sub-task, for the texts that show it.
struct SubTaskProgress {
  int taskId = 0;
  const core::SubTaskRecord* open = nullptr;  // null once it is done
  int jobStars = 0;                           // gathered by the task's job sub-tasks
};

using Describer = std::string (*)(const Game& game, const core::SubTaskSetting& setting,
                                  const SubTaskProgress& progress);

struct SubTaskKind {
  core::SubTaskType type;
  Describer describe;  // null: only the settings' own text
  bool liveProgress;   // worded by the client even when the settings have a text
};

const SubTaskKind& KindOf(core::SubTaskType type);

}  // namespace perlan::client
