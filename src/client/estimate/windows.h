// The windows of magazine shoots.
#pragma once

#include "client/ui/window_id.h"
#include "core/estimate/protocol.h"

namespace perlan::client {

struct EstimateResultArgs {
  core::EstimateReward tbReward;
  Callback fnCallback;  // when the window closes, before the rewards are dropped
};
inline constexpr WindowId<EstimateResultArgs> UI_ESTIMATE{"UI_ESTIMATE"};

struct OrderEstimateArgs {
  bool bQuick = false;  // shoots already rated five stars are shot at once
  int nPage = 0;        // 1 for the shoots with a child
};
inline constexpr WindowId<OrderEstimateArgs> UI_ORDERESTIMATE{"UI_ORDERESTIMATE"};

}  // namespace perlan::client
