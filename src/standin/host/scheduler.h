// Virtual time, and the one queue of everything that the stand-in will report later.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/number.h"

namespace perlan::standin {

using EventId = int;  // 0 is none
using Milliseconds = std::int64_t;

// Whether the game is left to finish this before the player's next command.
enum class Pace {
  Answer,      // yes: the network, the disk, the channel
  Animation,   // yes, unless it is long or one of an endless chain
  Background,  // no
};

// Several phones and the game server can share one clock: each has a lane of its own, whose Clear leaves the others'
// events alone, while the time and the queue are the same for all.
class Scheduler {
 public:
  Scheduler();
  // Another lane of the same clock.
  explicit Scheduler(const Scheduler& clock);
  Scheduler& operator=(const Scheduler&) = delete;

  // Since the stand-in was built.
  Milliseconds elapsed() const { return shared_->now; }
  Number Seconds() const { return static_cast<Number>(elapsed()) / 1000; }
  // When what is running now was due: in a slow frame, or after a skip, that is before elapsed(), the frame's end.
  Milliseconds DueOfRunning() const { return shared_->running.value_or(shared_->now); }

  // Even after 0 seconds an event runs in a later frame, never inside this call. `led` counts the animations in a row
  // that led to this one where the event that runs now does not: a control that the game keeps moving from frame to
  // frame is one endless chain, whichever frame started each link.
  EventId After(Number seconds, Pace pace, std::function<void()> event, int led = 0);
  // How many animations in a row led to one that is waiting, itself included; 0 for an answer or a past event.
  int ChainOf(EventId id) const;
  // Also empties the holder.
  void Cancel(EventId& id);
  // When the client is destroyed, so is everything that would have reported to it: this lane's events.
  void Clear();

  // One frame's worth: moves the clock on and runs what was waiting and is due, in order. A long step is a slow frame,
  // so what the events schedule counts from its end.
  void Advance(Milliseconds step);
  // Moves the clock on without a frame.
  void Skip(Milliseconds time) { shared_->now += time; }
  std::optional<Milliseconds> UntilNext() const;
  // Whether anything that is worth waiting for is under way.
  bool Busy() const;

 private:
  struct Event {
    Milliseconds due = 0;
    bool awaited = false;
    int chain = 0;  // how many animations in a row led to this one
    int lane = 0;
    std::function<void()> run;
  };
  struct Clock {
    Milliseconds now = 0;
    EventId lastId = 0;
    int chain = 0;
    int lanes = 0;
    std::optional<Milliseconds> running;
    std::map<EventId, Event> events;
    // A repeating timer sets off an event at every tick, so the queue's entries are kept for reuse, as is the list of
    // what is due: an idle frame asks for no memory.
    std::vector<std::map<EventId, Event>::node_type> spare;
    std::vector<std::pair<Milliseconds, EventId>> due;
  };

  // Keeps a finished or cancelled entry for the next event, once what it would have run is let go.
  static void Park(Clock& clock, std::map<EventId, Event>::node_type entry);

  std::shared_ptr<Clock> shared_;
  int lane_ = 0;
};

}  // namespace perlan::standin
