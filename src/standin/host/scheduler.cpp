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
constexpr std::size_t SPARE_EVENTS = 16;

}  // namespace

Scheduler::Scheduler() : shared_(std::make_shared<Clock>()), lane_(++shared_->lanes) {
  shared_->spare.reserve(SPARE_EVENTS);
}

Scheduler::Scheduler(const Scheduler& clock) : shared_(clock.shared_), lane_(++shared_->lanes) {}

EventId Scheduler::After(Number seconds, Pace pace, std::function<void()> event, int led) {
  Clock& clock = *shared_;
  const int chain = pace == Pace::Answer ? 0 : std::min(std::max(clock.chain, led), LONGEST_AWAITED_CHAIN) + 1;
  const bool brief = seconds <= LONGEST_AWAITED_ANIMATION && chain <= LONGEST_AWAITED_CHAIN;
  const Milliseconds delay = seconds > 0 ? std::llround(std::min(seconds, LONGEST_DELAY) * 1000) : 0;
  const bool awaited = pace == Pace::Answer || (pace == Pace::Animation && brief);
  // What a repeating timer sets off comes round for ever, so it never holds up the player.
  Event added{clock.now + delay, awaited, pace == Pace::Background ? LONGEST_AWAITED_CHAIN : chain, lane_,
              std::move(event)};
  ++clock.lastId;
  if (clock.spare.empty()) {
    clock.events.emplace(clock.lastId, std::move(added));
  } else {
    auto entry = std::move(clock.spare.back());
    clock.spare.pop_back();
    entry.key() = clock.lastId;
    entry.mapped() = std::move(added);
    clock.events.insert(std::move(entry));
  }
  return clock.lastId;
}

void Scheduler::Park(Clock& clock, std::map<EventId, Event>::node_type entry) {
  if (!entry) return;
  // What the event holds goes at once, as it would with the entry; letting it go may schedule or cancel others.
  const std::function<void()> spent = std::exchange(entry.mapped().run, nullptr);
  if (clock.spare.size() < clock.spare.capacity()) clock.spare.push_back(std::move(entry));
}

void Scheduler::Cancel(EventId& id) {
  Clock& clock = *shared_;
  Park(clock, clock.events.extract(std::exchange(id, 0)));
}

void Scheduler::Clear() {
  std::erase_if(shared_->events, [this](const auto& entry) { return entry.second.lane == lane_; });
}

void Scheduler::Advance(Milliseconds step) {
  Clock& clock = *shared_;
  clock.now += step;
  // An event that moves the clock on itself finds the list taken, and makes one of its own.
  std::vector<std::pair<Milliseconds, EventId>> due = std::move(clock.due);
  due.clear();
  // Room for all at once: a login's hundreds of messages fall due in one frame.
  due.reserve(clock.events.size());
  for (const auto& [id, event] : clock.events) {
    if (event.due <= clock.now) due.emplace_back(event.due, id);
  }
  // The queue is in the order that events were added, which is most often the order they fall due in as well.
  if (!std::is_sorted(due.begin(), due.end())) std::sort(due.begin(), due.end());
  for (const auto& [when, id] : due) {
    auto entry = clock.events.extract(id);
    if (!entry) continue;
    clock.chain = entry.mapped().chain;
    clock.running = when;
    entry.mapped().run();
    Park(clock, std::move(entry));
  }
  clock.chain = 0;
  clock.running.reset();
  clock.due = std::move(due);
}

int Scheduler::ChainOf(EventId id) const {
  const auto found = shared_->events.find(id);
  return found == shared_->events.end() ? 0 : found->second.chain;
}

std::optional<Milliseconds> Scheduler::UntilNext() const {
  const Clock& clock = *shared_;
  std::optional<Milliseconds> soonest;
  for (const auto& [id, event] : clock.events) {
    soonest = std::min(soonest.value_or(event.due - clock.now), event.due - clock.now);
  }
  return soonest;
}

bool Scheduler::Busy() const {
  return std::any_of(shared_->events.begin(), shared_->events.end(),
                     [](const auto& entry) { return entry.second.awaited; });
}

}  // namespace perlan::standin
