/*
 * Keeps one callback per host timer id: Add stores it, OnTimer runs it, and its answer decides
 * whether the entry stays.
 */
#include "client/runtime/timer.h"

#include <cmath>

#include "client/game.h"
#include "host/clock.h"

namespace perlan::client {

TimerId Timer::Add(Number interval, Tick tick) {
  if (!std::isfinite(interval) || !tick) {
    game.host.log.Warning("尝试注册无效计时器！忽略。");
    return {};
  }
  const int id = game.host.clock.AddTimer(interval);
  const bool fresh = timers_.emplace(id, std::make_shared<Tick>(std::move(tick))).second;
  Ensure(id != 0 && fresh, "the host handed out a timer id that is taken");
  return {id};
}

void Timer::ResetTimer(TimerId timer, std::optional<Number> interval) {
  if (timer) game.host.clock.ResetTimer(timer.id, interval);
}

// Only the map entry goes here. The host's timer ends at its next tick, when OnTimer finds no
// callback and answers false.
void Timer::EndTimer(TimerId& timer) { timers_.erase(std::exchange(timer, {}).id); }

bool Timer::OnTimer(int id) {
  // This copy of the pointer keeps the callback alive while it runs, even if it ends its own timer
  // and so erases the entry.
  const std::shared_ptr<Tick> tick = FindOr(timers_, id);
  bool again = false;
  if (tick) game.Guard("OnTimer", [&] { again = (*tick)(); });
  if (!again) timers_.erase(id);
  return again;
}

}  // namespace perlan::client
