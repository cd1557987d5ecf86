// The windows of the news.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_NEWS{"UI_NEWS"};

}  // namespace perlan::client
