// The windows of the data update.
#pragma once

#include <optional>

#include "base/number.h"
#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_UPDATING{"UI_UPDATING"};

struct UpgradeConfirmArgs {
  std::optional<Number> nSize;  // the bytes to download; absent when the starter edition has been outgrown
  Callback fnCallback;
};
inline constexpr WindowId<UpgradeConfirmArgs> UI_UPGRADE_CONFIRM{"UI_UPGRADE_CONFIRM"};

}  // namespace perlan::client
