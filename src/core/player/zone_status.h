// What the server says about the zone that it runs.
#pragma once

#include <optional>

#include "base/protocol.h"

namespace perlan::core {

struct ZoneStatus {
  std::optional<int> mix_zone;  // 1 for a zone that is merged with others

  void Describe(auto& io) { io.Optional("mix_zone", mix_zone); }
};

namespace message {
inline constexpr Message<ZoneStatus> SERVER_STATUS{"server_status"};
}

}  // namespace perlan::core
