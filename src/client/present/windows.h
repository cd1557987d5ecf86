// The windows of presents.
#pragma once

#include <string>

#include "client/ui/window_id.h"

namespace perlan::client {

struct PresentArgs {
  std::string account;
  std::string name;
};
inline constexpr WindowId<PresentArgs> UI_PRESENT{"UI_PRESENT"};

}  // namespace perlan::client
