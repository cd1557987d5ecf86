#include "client/date/date.h"

namespace perlan::client {

std::string_view Date::GetSpotScene(int) const { return {}; }

}  // namespace perlan::client
