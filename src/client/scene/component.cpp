/*
 * Gives the parts of a scene shared access to the player's guide and task state, the stage and the
 * sound effects.
 */
#include "client/scene/script.h"
#include "core/task/record.h"
#include "host/sound.h"

namespace perlan::client {

SceneComponent::SceneComponent(Game& owner, Scene& whole) : GamePart(owner), scene(whole), stage(owner.host.scenes) {}

std::optional<int> SceneComponent::FemaleGuideStep() const {
  if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return std::nullopt;
  return core.Get<core::Me>().GetGuideInfo();
}

// Without a guide step the fallback is `step` itself, and step < step is false, so the gate is
// open. For gate 34, a female player at 33 is before it and one at 34 isn't.
bool SceneComponent::IsFemaleBefore(int step) const { return FemaleGuideStep().value_or(step) < step; }

bool SceneComponent::IsTaskActive(int taskId) const {
  const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(taskId);
  return task && task->bActive;
}

int SceneComponent::CountOpenSubTasks(int taskId) const {
  const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(taskId);
  return task ? Count(task->tbSubTask) : 0;
}

void SceneComponent::PlaySfx(std::string_view path) const { game.host.sound.PlaySfx(path); }

}  // namespace perlan::client
