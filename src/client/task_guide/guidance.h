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

  static Result GuideDialogNpc(TaskGuide& guide, const core::SubTaskSetting& setting);
  static Result GuideFinishJob(TaskGuide& guide, const core::SubTaskSetting& setting);
  static Result GuideJobStar(TaskGuide& guide, const core::SubTaskSetting& setting);
  static Result GuideStarDate(TaskGuide& guide, const core::SubTaskSetting& setting);
  static Result GuideFinishParty(TaskGuide& guide, const core::SubTaskSetting& setting);
  static Result GuideEstimateStar(TaskGuide& guide, const core::SubTaskSetting& setting);
  static Result GuideOrderJob(TaskGuide& guide, const core::SubTaskSetting& setting);
  static Result GuideTouchPop(TaskGuide& guide, const core::SubTaskSetting& setting);
  static Result GuideInterview(TaskGuide& guide, const core::SubTaskSetting& setting);
  static Result GuideLuckyCat(TaskGuide& guide, const core::SubTaskSetting& setting);
  static Result GuidePushMessage(TaskGuide& guide, const core::SubTaskSetting& setting);
  static Result GuideNotOpenYet(TaskGuide& guide, const core::SubTaskSetting& setting);

 private:
  static Result JobGuide(TaskGuide& guide, int jobId);
  // The camera pans to its point first, where it has one.
  static void MoveToFixed(TaskGuide& guide, GuideStatus status, std::optional<Spot> camera, Spot arrow,
                          std::string scene, bool afterGuide);
  static void MoveToAgent(TaskGuide& guide);
  static void MoveToManager(TaskGuide& guide);
  static void MoveToArtDirector(TaskGuide& guide);
  static void MoveToLuckyCat(TaskGuide& guide);
  static std::string Names(TaskGuide& guide, std::string_view scene);
};

}  // namespace perlan::client
