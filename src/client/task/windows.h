// The windows of tasks and phone calls.
#pragma once

#include "client/task/phone_call.h"
#include "client/ui/window_id.h"

namespace perlan::client {

// The task that the main screen points at the photo album for.
inline constexpr int GUIDE_UPLOADPHOTOTASK = 4;
inline constexpr int GUIDE_UPLOADPHOTOSUBTASK = 1;

inline constexpr WindowId<> UI_TASKNAVIGATE{"UI_TASKNAVIGATE"};
inline constexpr WindowId<> UI_TASK_GOODS{"UI_TASK_GOODS"};

struct TaskInfoArgs {
  std::optional<int> nIndex;  // the tracker's button, from 1, that it stands beside
  int nTaskId = 0;
  std::function<void(bool taken)> fnCallback;  // after one of its buttons has closed it
};
inline constexpr WindowId<TaskInfoArgs> UI_TASKINFO{"UI_TASKINFO"};

struct TaskListArgs {
  std::function<void(int taskId)> fnCallback;  // the player takes that task's reward
};
inline constexpr WindowId<TaskListArgs> UI_TASKLIST{"UI_TASKLIST"};

struct TaskPromptArgs {
  WindowKey sOpener;  // closed, unless there is nothing to list
};
inline constexpr WindowId<TaskPromptArgs> UI_TASK_PROMPT{"UI_TASK_PROMPT"};

// The first two go with a list of lines, the last with an offer or a text message.
enum TelNotifyType { TELNOTIFY_NORMAL, TELNOTIFY_TASK, TELNOTIFY_PUSHTASK };

struct TelNotifyArgs {
  TelNotifyType nType = TELNOTIFY_NORMAL;
  int nNpcId = 0;
  CallInfo tbDialogInfo;
  CallCallback fnCallback;
  Callback fnRefused;  // also when its turn comes in the queue
};
inline constexpr WindowId<TelNotifyArgs> UI_TELNOTIFY{"UI_TELNOTIFY"};

struct TelDialogArgs {
  std::vector<PhoneLine> tbDialogInfo;
  Callback fnCallback;  // however it closes
};
inline constexpr WindowId<TelDialogArgs> UI_TELDIALOG{"UI_TELDIALOG"};

}  // namespace perlan::client
