// The stand-in's clock: what is due runs in order, a frame later at the soonest, and lets go of what it held.
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "standin/host/scheduler.h"

namespace perlan::standin {
namespace {

using testing::ElementsAre;

// Timers that tick on for many frames, with others set and cancelled among them, run at their times and in order,
// one a frame after the other when they fall due together, and a cancelled one never.
TEST(SchedulerTest, RepeatedEventsRunInOrderAtTheirTimes) {
  Scheduler clock;
  std::vector<std::string> ran;
  std::function<void()> beat;
  beat = [&] {
    ran.push_back("beat " + std::to_string(clock.elapsed()));
    clock.After(0.04, Pace::Background, beat);
  };
  clock.After(0.04, Pace::Background, beat);
  EventId cancelled = clock.After(0.06, Pace::Answer, [&] { ran.push_back("cancelled"); });
  clock.After(0.08, Pace::Answer, [&] { ran.push_back("answer " + std::to_string(clock.elapsed())); });
  clock.After(0, Pace::Animation, [&] { ran.push_back("now " + std::to_string(clock.elapsed())); });
  EXPECT_TRUE(ran.empty());
  clock.Advance(20);
  clock.Cancel(cancelled);
  EXPECT_EQ(cancelled, 0);
  for (int frame = 0; frame < 5; ++frame) clock.Advance(20);
  // Due together, the one set first runs first.
  EXPECT_THAT(ran, ElementsAre("now 20", "beat 40", "answer 80", "beat 80", "beat 120"));
  EXPECT_FALSE(clock.Busy());
  EXPECT_EQ(clock.UntilNext(), 40);
}

// A slow frame runs all that fell due in it by their times, not in the order they were set, and those due together in
// the order they were set.
TEST(SchedulerTest, ASlowFrameRunsWhatFellDueInItByTheirTimes) {
  Scheduler clock;
  std::vector<std::string> ran;
  for (const auto& [seconds, name] : std::vector<std::pair<Number, std::string>>{
           {0.05, "fifth"}, {0.01, "first"}, {0.03, "third"}, {0.01, "second"}, {0.2, "later"}, {0.04, "fourth"}}) {
    clock.After(seconds, Pace::Answer, [&ran, named = name] { ran.push_back(named); });
  }
  clock.Advance(100);
  EXPECT_THAT(ran, ElementsAre("first", "second", "third", "fourth", "fifth"));
  clock.Advance(100);
  EXPECT_THAT(ran, ElementsAre("first", "second", "third", "fourth", "fifth", "later"));
}

// What an event holds is let go as soon as it has run or is cancelled, not when its place in the queue is next used.
TEST(SchedulerTest, ARunOrCancelledEventLetsGoOfWhatItHeld) {
  Scheduler clock;
  const auto held = std::make_shared<int>(0);
  clock.After(0.02, Pace::Answer, [held] { ++*held; });
  EventId cancelled = clock.After(1, Pace::Background, [held] { *held += 10; });
  EXPECT_EQ(held.use_count(), 3);
  clock.Advance(20);
  EXPECT_EQ(*held, 1);
  EXPECT_EQ(held.use_count(), 2);
  clock.Cancel(cancelled);
  EXPECT_EQ(held.use_count(), 1);
  clock.Advance(2000);
  EXPECT_EQ(*held, 1);

  // Letting go of an event may cancel another, as a window closing with its timers does.
  EventId other = clock.After(1, Pace::Background, [held] { *held += 100; });
  struct Closing {
    Closing(Scheduler& clock, EventId& other) : clock(clock), other(other) {}
    ~Closing() { clock.Cancel(other); }
    Scheduler& clock;
    EventId& other;
  };
  auto closing = std::make_shared<Closing>(clock, other);
  clock.After(0, Pace::Answer, [closing] {});
  closing.reset();
  clock.Advance(2000);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(*held, 1);
  EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace perlan::standin
