// Timers. Nothing ends them at logout or when a window closes: that is up to whoever set them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "base/number.h"
#include "client/group.h"
#include "client/runtime/callbacks.h"
#include "client/runtime/handles.h"

namespace perlan::client {

class Timer final : public Group {
 public:
  static constexpr int SLOT = 1;
  using Group::Group;

  void Init() override { timers_.clear(); }

  // A callback that returns nothing runs once; one that returns bool runs again for as long as it answers true.
  // It may set and end timers, also its own. An interval of 0 seconds means the next tick.
  template <class Callback>
  TimerId SetTimer(Number interval, Callback callback) {
    return Add(interval, AsTick(std::move(callback)));
  }

  // Restarts the countdown.
  void ResetTimer(TimerId timer, std::optional<Number> interval = {});
  // Also empties the holder.
  void EndTimer(TimerId& timer);

  // One tick of a host timer. False ends it.
  bool OnTimer(int id);

 private:
  using Tick = std::function<bool()>;

  TimerId Add(Number interval, Tick tick);

  std::map<int, std::shared_ptr<Tick>> timers_;
};

}  // namespace perlan::client
