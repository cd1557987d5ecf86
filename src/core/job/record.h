// The player's record of film jobs.
#pragma once

namespace perlan::core {

struct JobState {};

}  // namespace perlan::core
