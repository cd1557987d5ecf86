/*
 * Draws the cells of a hub's event list and opens the windows for an event's pages. A page's type
 * decides its window through the type's VIEW constant, so no table maps one to the other. The
 * shared entry and a page number counted from 1 travel together into the window's arguments.
 */
#include "client/activity/pages.h"

#include "client/activity/activity.h"
#include "client/game.h"
#include "client/ui/cells.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/activity/constants.h"

namespace perlan::client {
namespace {

// Numbered on from the plate's tag, 1, so the label is 2 and the new mark 7, and no two parts of a
// cell share a tag.
enum EventCellTag { TAG_LABEL = EVENT_CELL_PLATE + 1, TAG_ICON, TAG_HOT, TAG_HINT, TAG_HINT_COUNT, TAG_NEW };
constexpr std::string_view PLATE = "image/ui/common/btn_size_2_hl_9sprite";

}  // namespace

void DrawEventCell(const Cell& cell, const EventEntry& entry, bool shown) {
  cell.ClearObj();
  if (shown) {
    cell.SetImageObj(EVENT_CELL_PLATE, PLATE);
  } else {
    cell.SetBtnObj(EVENT_CELL_PLATE, {.normal = "image/ui/common/btn_size_1_9sprite", .down = std::string(PLATE)});
  }
  cell.SetTextObj(TAG_LABEL, entry.sLabel);
  if (entry.sIcon) cell.SetImageObj(TAG_ICON, *entry.sIcon);
  if (entry.bHot) cell.SetImageObj(TAG_HOT, "image/ui/activity/activity_hot_text");
  if (entry.nHint > 0) {
    cell.SetImageObj(TAG_HINT, "image/ui/common/notify_icon_style_1");
    cell.SetTextObj(TAG_HINT_COUNT, entry.nHint);
  }
  if (entry.bNew) cell.SetImageObj(TAG_NEW, "image/ui/common/remind_new_icon");
}

WindowKey ViewOf(const EventPage& page) {
  return std::visit([](const auto& view) -> WindowKey { return std::decay_t<decltype(view)>::VIEW; }, page);
}

const EventPage* PageOf(const EventEntry& entry, int page) {
  // Page 1 is index 0; zero, negative numbers and anything past the last page give null.
  if (page < 1 || page > static_cast<int>(entry.tbPages.size())) return nullptr;
  return &entry.tbPages[page - 1];
}

void OpenEventPage(Game& game, std::shared_ptr<const EventEntry> entry, int page) {
  const EventPage* shown = entry ? PageOf(*entry, page) : nullptr;
  if (!shown) return;
  std::visit(
      [&](const auto& view) {
        // The entry can be moved although the page lies inside it: the arguments now own it, and
        // only the page's type is used here.
        game.Get<Ui>().OpenWindow(std::decay_t<decltype(view)>::VIEW, {.entry = std::move(entry), .page = page});
      },
      *shown);
}

void TurnEventPage(Game& game, std::shared_ptr<const EventEntry> entry, int page) {
  // Closing has to come first, or it would take the new page with it. If the page doesn't exist,
  // the old windows still close and nothing opens.
  game.Get<Activity>().CloseEventWindow();
  OpenEventPage(game, std::move(entry), page);
}

void OpenEventPager(Game& game, std::shared_ptr<const EventEntry> entry, int page) {
  game.Get<Ui>().OpenWindow(UI_EVENTPAGER, {.entry = std::move(entry), .page = page});
}

TimeStamp KeptDutyBegin(std::optional<TimeStamp> begin, TimeStamp end) {
  // The limit itself still counts as kept. If it were 30 days, a begin 30 days before the end
  // would stay, and one 31 days before would move to 30.
  if (begin && Time::CompareDay(end, *begin) <= core::MAX_DUTY_SAVE_DAY) return *begin;
  return Time::AddTime(end, {.days = -static_cast<Number>(core::MAX_DUTY_SAVE_DAY)});
}

}  // namespace perlan::client
