#include "client/task/task.h"

namespace perlan::client {

void Task::Refresh() {}

}  // namespace perlan::client
