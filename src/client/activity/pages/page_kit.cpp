/*
 * Builds the countdown texts and the price figure that event pages show. RunCountdown writes a
 * first text at once, and the same closure then serves the window's timer, which goes on for as
 * long as EventCountdown answers goOn.
 */
#include "client/activity/pages/page_kit.h"

#include "base/text.h"
#include "client/game.h"
#include "client/shared/countdown.h"
#include "client/ui/window.h"
#include "common/time.h"

namespace perlan::client {

CountdownStep EventCountdown(TimeStamp now, std::optional<TimeStamp> end, const CountdownStyle& style) {
  if (!end) return {.text = std::string(style.withoutEnd), .goOn = style.tickWithoutEnd};
  if (Time::CompareDay(now, *end) > 0) return {.text = "活动已结束", .ended = true};
  // One day is added because the end stamp is the start of the last day: at 22:00 UTC on that day
  // two hours are left.
  const Number left = std::floor(Time::CalcTimeStampDiff(Time::AddTime(*end, {.days = 1}), now));
  return {.text = Text(style.prefix, DaysOrClockText(left)), .goOn = true};
}

void RunCountdown(Window& window, std::string_view label, std::optional<TimeStamp> end, const CountdownStyle& style) {
  // The label name is copied into a string for the later ticks; the style's views are not, so
  // their text must outlive the timer.
  const auto tick = [&window, name = std::string(label), end, style] {
    const CountdownStep step = EventCountdown(window.owner().Now(), end, style);
    window.SetTxt(name, step.text);
    return step.goOn;
  };
  if (tick()) window.SetTimer(1, tick);
}

std::string DiscountFigure(Number discount) {
  const std::string tenths = NumberText(discount * 10);
  return tenths.find('.') == std::string::npos ? tenths : NumberText(discount * 100);
}

void BackToFirstPage(Game& game, const std::shared_ptr<const EventEntry>& entry) {
  if (entry && entry->tbPages.size() > 1) TurnEventPage(game, entry, 1);
}

}  // namespace perlan::client
