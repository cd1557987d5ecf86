#include "standin/host/scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace perlan::standin {
namespace {

constexpr Number LONGEST_AWAITED_ANIMATION = 5;
constexpr int LONGEST_AWAITED_CHAIN = 12;
constexpr Number LONGEST_DELAY = 1e12;

}  // namespace

EventId Scheduler::After(Number seconds, Pace pace, std::function<void()> event) {
  const int chain = pace == Pace::Answer ? 0 : std::min(chain_, LONGEST_AWAITED_CHAIN) + 1;
  const bool brief = seconds <= LONGEST_AWAITED_ANIMATION && chain <= LONGEST_AWAITED_CHAIN;
  const Milliseconds delay = seconds > 0 ? std::llround(std::min(seconds, LONGEST_DELAY) * 1000) : 0;
  const bool awaited = pace == Pace::Answer || (pace == Pace::Animation && brief);
  // What a repeating timer sets off comes round for ever, so it never holds up the player.
  events_[++lastId_] = {now_ + delay, awaited, pace == Pace::Background ? LONGEST_AWAITED_CHAIN : chain,
                        std::move(event)};
  return lastId_;
}

void Scheduler::Cancel(EventId& id) { events_.erase(std::exchange(id, 0)); }

void Scheduler::Clear() { events_.clear(); }

void Scheduler::Advance(Milliseconds step) {
  now_ += step;
  std::vector<std::pair<Milliseconds, EventId>> due;
  for (const auto& [id, event] : events_) {
    if (event.due <= now_) due.emplace_back(event.due, id);
  }
  std::sort(due.begin(), due.end());
  for (const auto& [when, id] : due) {
    auto entry = events_.extract(id);
    if (!entry) continue;
    chain_ = entry.mapped().chain;
    entry.mapped().run();
  }
  chain_ = 0;
}

std::optional<Milliseconds> Scheduler::UntilNext() const {
  std::optional<Milliseconds> soonest;
  for (const auto& [id, event] : events_) soonest = std::min(soonest.value_or(event.due - now_), event.due - now_);
  return soonest;
}

bool Scheduler::Busy() const {
  return std::any_of(events_.begin(), events_.end(), [](const auto& entry) { return entry.second.awaited; });
}

}  // namespace perlan::standin
