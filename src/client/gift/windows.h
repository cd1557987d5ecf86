// The windows of gifts.
#pragma once

#include <string>

#include "client/ui/window_id.h"

namespace perlan::client {

struct GiftArgs {
  std::string sAccount;
  std::string sName;    // as shown
  Callback fnCallback;  // after the close button only
};
inline constexpr WindowId<GiftArgs> UI_GIFT{"UI_GIFT"};

}  // namespace perlan::client
