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

// The player is kept waiting for an animation only while it is brief and one of a short chain: up to five seconds, and
// up to twelve in a row, each set off by the one before or led by a control that the game keeps moving. An answer
// always holds her up, and starts no chain; a background timer never does.
TEST(SchedulerTest, AnAnimationHoldsThePlayerUpOnlyWhileBriefAndOneOfAShortChain) {
  struct Case {
    Number seconds;
    int links;  // animations in a row, this one included
    bool awaited;
  };
  for (const Case& example : std::vector<Case>{
           {0.2, 1, true}, {5, 1, true}, {5.001, 1, false}, {0.2, 12, true}, {0.2, 13, false}, {0.2, 40, false}}) {
    SCOPED_TRACE(testing::Message() << example.seconds << " s, link " << example.links);
    Scheduler clock;
    std::function<void(int)> link = [&](int made) {
      if (made == example.links) return;
      clock.After(made + 1 == example.links ? example.seconds : 0, Pace::Animation, [&link, made] { link(made + 1); });
    };
    link(0);
    for (int frame = 1; frame < example.links; ++frame) clock.Advance(20);
    EXPECT_EQ(clock.Busy(), example.awaited);
  }

  // A control moved at every frame leads each new link from wherever it was started.
  for (const auto& [led, awaited] : std::vector<std::pair<int, bool>>{{0, true}, {11, true}, {12, false}}) {
    Scheduler clock;
    const EventId id = clock.After(
        0.1, Pace::Animation, [] {}, led);
    EXPECT_EQ(clock.ChainOf(id), led + 1);
    EXPECT_EQ(clock.Busy(), awaited) << "led by " << led;
  }

  // Whatever the chain, an answer is awaited and counts none, and a background timer is never awaited.
  Scheduler clock;
  std::vector<EventId> set;
  const EventId first = clock.After(
      0, Pace::Animation,
      [&] {
        set.push_back(clock.After(0, Pace::Answer, [] {}));
        set.push_back(clock.After(
            0, Pace::Animation, [] {}, 20));
      },
      20);
  EXPECT_EQ(clock.ChainOf(first), 13);
  clock.Advance(20);
  ASSERT_EQ(set.size(), 2u);
  EXPECT_EQ(clock.ChainOf(set[0]), 0);
  EXPECT_EQ(clock.ChainOf(set[1]), 13);
  EXPECT_TRUE(clock.Busy());
  clock.Advance(20);
  clock.After(0.1, Pace::Background, [] {});
  EXPECT_FALSE(clock.Busy());
}

}  // namespace
}  // namespace perlan::standin
