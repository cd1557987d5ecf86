// The events that announce something or change other features while they run.
#include "core/activity/activity.h"
#include "core/activity/events/timed_event.h"
#include "core/daily_reward/daily_reward.h"
#include "core/guide/constants.h"

namespace perlan::core {
namespace {

// Handles the events that mostly just run for a time, while other features look up their state or
// their terms. Most build on TimedEvent for their dates and differ in what InitSetting demands of
// the record: a picture, a set of terms, or both. TaskNotice stands apart and goes by the player's
// tasks instead. Boost narrows when an event takes effect, and GardenStar hands its stars to
// Activity during setup.
constexpr int GARDEN_STAR_SLOTS = 6;

class PictureNotice : public TimedEvent {
 public:
  using TimedEvent::TimedEvent;

  void InitSetting(EventSetting& event) override { event.RequirePicture(); }
};

template <class Terms>
class NoticeWithTerms : public TimedEvent {
 public:
  using TimedEvent::TimedEvent;

  // Only the terms are read; unlike PictureNotice, this asks for no picture.
  void InitSetting(EventSetting& event) override { event.ReadTerms<Terms>(); }
};

// Shown from accepting one task until another is finished, whatever the date.
class TaskNotice final : public EventTypeHandler {
 public:
  using EventTypeHandler::EventTypeHandler;

  bool CheckIsActive(const EventSetting& event, TimeStamp) const override {
    const std::optional<int> begin = event.GetInt("begin_task");
    const std::optional<int> end = event.GetInt("end_task");
    // Both columns are optional: without begin_task the notice shows from the start, and without
    // end_task it never ends. A task of unknown status counts as unfinished.
    if (begin && !core().Get<Me>().GetTaskInfo(*begin)) return false;
    return !end || !core().Get<Me>().GetTaskStatus(*end).value_or(false);
  }
};

class DailySignin final : public PictureNotice {
 public:
  using PictureNotice::PictureNotice;

  bool CheckIsActive(const EventSetting& event, TimeStamp now) const override {
    // Hides the sign-in from a female player until her guide has come far enough, even when the
    // dates fit.
    if (core().Get<Me>().GetPlayerSex() == PLAYER_FEMALE && core().Get<Me>().GetGuideInfo() < GUIDE_FEMALE_DAILYREWARD)
      return false;
    return TimedEvent::CheckIsActive(event, now);
  }

  int CheckHintNum(const EventSetting&, TimeStamp now) const override {
    return core().Get<DailyReward>().IsSignedIn(now) ? 0 : 1;
  }
};

class Boost final : public NoticeWithTerms<BoostTerms> {
 public:
  using NoticeWithTerms::NoticeWithTerms;

  // Decides only whether the boost takes effect. CheckIsActive is left as it is, so the event does
  // not vanish outside its hours.
  bool CheckIsWork(const EventSetting& event, TimeStamp now) const override {
    const auto& boost = event.Terms<BoostTerms>();
    // The shift binds before the &. A mask of 65 has bits 0 and 6, Sunday and Saturday; on a
    // Wednesday, 1 << 3 is 8, which is not in it. Other loop types ignore the mask.
    if (boost.loop_type == ACTIVITY_LOOP_WEEKLY && !(boost.loop_mask & 1 << Time::GetDayOfWeek(now))) return false;
    if (boost.IsAllDay()) return true;
    const int hour = Time::BuildTime(core().calendar, now).nHour;
    // The end is excluded and minutes do not count: from 20 with a length of 2 covers the hours 20
    // and 21. The window does not run past midnight.
    return *boost.hour_from <= hour && hour < *boost.hour_from + *boost.hour_len;
  }
};

class LotteryChanceUp final : public TimedEvent {
 public:
  using TimedEvent::TimedEvent;

  void InitSetting(EventSetting& event) override {
    event.RequirePicture();
    event.ReadTerms<ChanceUpTerms>();
  }
};

class GardenStar final : public TimedEvent {
 public:
  using TimedEvent::TimedEvent;

  void InitSetting(EventSetting& event) override {
    event.SetDefault("content", "");
    // Looks at star1_id to star6_id. An absent one is skipped and does not end the search, so gaps
    // are allowed.
    for (int n = 1; n <= GARDEN_STAR_SLOTS; ++n) {
      if (const std::optional<int> star = event.GetInt(Text("star", n, "_id")))
        core().Get<Activity>().AddEventStar(*star, event);
    }
  }

  bool OnAction(const EventSetting&, TimeStamp, const Value&) override { return true; }
};

}  // namespace

void AddNoticeEvents(EventRegistry& registry, Core& core) {
  // An announcement needs nothing beyond its dates, so the base class serves it directly.
  AddHandler<TimedEvent>(registry, core, event_type::ANNOUNCEMENT);
  AddHandler<TaskNotice>(registry, core, event_type::TASK_EVENT);
  AddHandler<DailySignin>(registry, core, event_type::DAILY_SIGNIN);
  AddHandler<PictureNotice>(registry, core, event_type::OPEN_WEB_PAGE);
  AddHandler<PictureNotice>(registry, core, event_type::LOTTERY_WEB_PAGE);
  AddHandler<PictureNotice>(registry, core, event_type::LOTTERY_TIME_LIMIT);
  AddHandler<LotteryChanceUp>(registry, core, event_type::LOTTERY_CHANCE_UP);
  AddHandler<NoticeWithTerms<LotteryDiscountTerms>>(registry, core, event_type::LOTTERY_DISCOUNTS);
  AddHandler<NoticeWithTerms<RechargeDoubleTerms>>(registry, core, event_type::RECHARGE_DOUBLE);
  AddHandler<NoticeWithTerms<RechargeFreeTerms>>(registry, core, event_type::RECHARGE_FREE);
  AddHandler<NoticeWithTerms<SingleRechargeTerms>>(registry, core, event_type::SINGLE_RECHARGE_REWARD);
  AddHandler<Boost>(registry, core, event_type::DOUBLE_ACCELERATE);
  AddHandler<GardenStar>(registry, core, event_type::GARDEN_STAR);
}

}  // namespace perlan::core
