// The one action of the returning player's events.
#pragma once

#include "base/protocol.h"
#include "core/activity/event.h"

namespace perlan::core {

// The param of a "series_login" event. That of a "return_buy" event is one of its EventGoods.
struct SeriesLoginClaim {
  int day = 0;

  void Describe(auto& io) { io.Required("day", day); }
};

namespace action {
inline constexpr Action<EventRequest> RETURN_ACTION{"return_action"};
}

}  // namespace perlan::core
