// The windows of tasks and phone calls.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_TASKINFO{"UI_TASKINFO"};
inline constexpr WindowId<> UI_TASKLIST{"UI_TASKLIST"};
inline constexpr WindowId<> UI_TASKNAVIGATE{"UI_TASKNAVIGATE"};
inline constexpr WindowId<> UI_TASK_GOODS{"UI_TASK_GOODS"};
inline constexpr WindowId<> UI_TASK_PROMPT{"UI_TASK_PROMPT"};
inline constexpr WindowId<> UI_TELDIALOG{"UI_TELDIALOG"};
inline constexpr WindowId<> UI_TELNOTIFY{"UI_TELNOTIFY"};

}  // namespace perlan::client
