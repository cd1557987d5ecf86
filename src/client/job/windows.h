// The windows of film jobs.
#pragma once

#include <string>
#include <vector>

#include "base/number.h"
#include "client/ui/window_id.h"
#include "core/job/settings.h"

namespace perlan::client {

// The sheet on the agent's desk, placed where the opener asks, in fractions of the screen.
struct JobReadScriptArgs {
  std::string sTopic;
  std::string sFirst;
  std::string sSecond;
  Number fX = 0;
  Number fY = 0;
};
inline constexpr WindowId<JobReadScriptArgs> UI_JOBREADSCRIPT{"UI_JOBREADSCRIPT"};

struct OrderJobArgs {
  std::vector<core::JobEntry> tbOrderList;
};
inline constexpr WindowId<OrderJobArgs> UI_ORDERJOB{"UI_ORDERJOB"};

}  // namespace perlan::client
