#include "client/activity/pages.h"

#include "client/activity/activity.h"
#include "client/game.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/activity/constants.h"

namespace perlan::client {

WindowKey ViewOf(const EventPage& page) {
  return std::visit([](const auto& view) -> WindowKey { return std::decay_t<decltype(view)>::VIEW; }, page);
}

const EventPage* PageOf(const EventEntry& entry, int page) {
  if (page < 1 || page > static_cast<int>(entry.tbPages.size())) return nullptr;
  return &entry.tbPages[page - 1];
}

void OpenEventPage(Game& game, std::shared_ptr<const EventEntry> entry, int page) {
  const EventPage* shown = entry ? PageOf(*entry, page) : nullptr;
  if (!shown) return;
  std::visit(
      [&](const auto& view) {
        game.ui.OpenWindow(std::decay_t<decltype(view)>::VIEW, {.entry = std::move(entry), .page = page});
      },
      *shown);
}

void TurnEventPage(Game& game, std::shared_ptr<const EventEntry> entry, int page) {
  game.activity.CloseEventWindow();
  OpenEventPage(game, std::move(entry), page);
}

void OpenEventPager(Game& game, std::shared_ptr<const EventEntry> entry, int page) {
  game.ui.OpenWindow(UI_EVENTPAGER, {.entry = std::move(entry), .page = page});
}

TimeStamp KeptDutyBegin(std::optional<TimeStamp> begin, TimeStamp end) {
  if (begin && Time::CompareDay(end, *begin) <= core::MAX_DUTY_SAVE_DAY) return *begin;
  return Time::AddTime(end, {.days = -static_cast<Number>(core::MAX_DUTY_SAVE_DAY)});
}

}  // namespace perlan::client
