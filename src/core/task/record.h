// The player's record of tasks.
#pragma once

namespace perlan::core {

struct TaskState {};

}  // namespace perlan::core
