// The windows of the maker's account service.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_BIND_PAGE{"UI_BIND_PAGE"};
inline constexpr WindowId<> UI_SDKLOGIN{"UI_SDKLOGIN"};
inline constexpr WindowId<> UI_SDKREGISTER{"UI_SDKREGISTER"};
inline constexpr WindowId<> UI_SDKROLESELECT{"UI_SDKROLESELECT"};

}  // namespace perlan::client
