#include "client/login/login.h"

namespace perlan::client {

const ZoneInfo* Login::GetZoneInfo() const { return nullptr; }

}  // namespace perlan::client
