/*
 * A PushTask::Refresh that does nothing: no call is drawn and no window opens.
 */
#include "client/push_task/push_task.h"

namespace perlan::client {

void PushTask::Refresh() {}

}  // namespace perlan::client
