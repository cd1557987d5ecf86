// The windows of film jobs.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_JOBREADSCRIPT{"UI_JOBREADSCRIPT"};
inline constexpr WindowId<> UI_ORDERJOB{"UI_ORDERJOB"};

}  // namespace perlan::client
