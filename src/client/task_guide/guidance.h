// Where each kind of sub-task is done: the handlers that navigation hands the guided sub-task to.
#pragma once

#include <optional>

#include "client/task/sub_task_kinds.h"
#include "client/task_guide/task_guide.h"

namespace perlan::client {

class TaskGuide;

inline constexpr Number ARROW_Y_SPACE_2 = 0.05;  // over a door, and over the lucky cat

class Guidance {
 public:
  using Result = std::optional<GuideResult>;

  static Result DialogNpc(TaskGuide& guide, const SubTaskSetting& setting);
  static Result FinishJob(TaskGuide& guide, const SubTaskSetting& setting);
  static Result JobByGoal(TaskGuide& guide, const SubTaskSetting& setting);
  static Result StarDate(TaskGuide& guide, const SubTaskSetting& setting);
  static Result FinishParty(TaskGuide& guide, const SubTaskSetting& setting);
  static Result EstimateStar(TaskGuide& guide, const SubTaskSetting& setting);
  static Result OrderJob(TaskGuide& guide, const SubTaskSetting& setting);
  static Result TouchPop(TaskGuide& guide, const SubTaskSetting& setting);
  static Result Interview(TaskGuide& guide, const SubTaskSetting& setting);
  static Result LuckyCat(TaskGuide& guide, const SubTaskSetting& setting);
  static Result PushMessage(TaskGuide& guide, const SubTaskSetting& setting);
  static Result NotGuided(TaskGuide& guide, const SubTaskSetting& setting);

 private:
  static Result JobGuide(TaskGuide& guide, int jobId);
  static void MoveToFixed(TaskGuide& guide, GuideStatus status, Spot camera, Spot arrow, std::string scene,
                          bool afterGuide);
  static void MoveToAgent(TaskGuide& guide);
  static void MoveToManager(TaskGuide& guide);
  static void MoveToArtDirector(TaskGuide& guide);
  static void MoveToLuckyCat(TaskGuide& guide);
  static std::string Names(TaskGuide& guide, std::string_view scene);
};

}  // namespace perlan::client
