// The events that lead to a screen and a protocol of their own. An action on them is accepted and changes nothing.
#include "core/activity/events/timed_event.h"
#include "core/draw/draw.h"

namespace perlan::core {
namespace {

// Handles the events whose draws take place elsewhere: setup checks the record, and the hint
// number asks Me or Draw how many free turns remain. DrawEvent serves circle_draw as it stands and
// is the base of the other two, which call its InitSetting before their own checks. Jigsaw events
// add their terms, and cost_lucky events must name an existing draw and count their hint by event
// id instead of draw_id.
class DrawEvent : public TimedEvent {
 public:
  using TimedEvent::TimedEvent;

  void InitSetting(EventSetting& event) override { RequirePicturePage(event); }

  int CheckHintNum(const EventSetting& event, TimeStamp now) const override {
    const std::optional<int> drawId = event.GetInt("draw_id");
    return drawId ? core().Get<Me>().GetFreeCircleDrawCount(now, *drawId) : 0;
  }

  bool OnAction(const EventSetting&, TimeStamp, const Value&) override { return true; }
};

class JigsawEvent final : public DrawEvent {
 public:
  using DrawEvent::DrawEvent;

  void InitSetting(EventSetting& event) override {
    DrawEvent::InitSetting(event);
    event.ReadTerms<JigsawTerms>();
  }
};

class CostLucky final : public DrawEvent {
 public:
  using DrawEvent::DrawEvent;

  void InitSetting(EventSetting& event) override {
    DrawEvent::InitSetting(event);
    const std::optional<int> setId = event.GetInt("set_id");
    // The test of setId comes first, so a missing column fails the check and is never
    // dereferenced.
    Ensure(setId && core().Get<Draw>().GetCostLuckySetting(*setId), "set_id: no such draw");
  }

  int CheckHintNum(const EventSetting& event, TimeStamp now) const override {
    return core().Get<Draw>().GetCostLukcyCount(event.id, now).left;
  }
};

}  // namespace

void AddDrawEvents(EventRegistry& registry, Core& core) {
  AddHandler<DrawEvent>(registry, core, event_type::CIRCLE_DRAW);
  AddHandler<JigsawEvent>(registry, core, event_type::JIGSAW);
  AddHandler<CostLucky>(registry, core, event_type::COST_LUCKY);
}

}  // namespace perlan::core
