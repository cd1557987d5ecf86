// The windows of offered tasks.
#pragma once

#include "client/task/phone_call.h"
#include "client/ui/window_id.h"

namespace perlan::client {

struct PushTaskInfoArgs {
  std::optional<int> nIndex;  // the tracker's button, from 1, that it stands beside
  core::PushType nType = core::TASK_PUSH_JOB;
  Callback fnCallback;  // after one of its buttons has closed it
};
inline constexpr WindowId<PushTaskInfoArgs> UI_PUSHTASKINFO{"UI_PUSHTASKINFO"};

struct PushTelDialogArgs {
  CallInfo tbDialogInfo;    // an offer or a text message
  CallCallback fnCallback;  // however it closes
};
inline constexpr WindowId<PushTelDialogArgs> UI_PUSHTELDIALOG{"UI_PUSHTELDIALOG"};

}  // namespace perlan::client
