// Event pages opened on an entry made as the hub makes it, with the actions behind their buttons posted as the page
// plans post them.
#pragma once

#include <algorithm>

#include "client/activity/activity.h"
#include "client/activity/pages.h"
#include "client/activity/windows.h"
#include "core/activity/activity.h"
#include "core/activity/event_terms.h"
#include "support/client/journey.h"

namespace perlan::client {

class EventPages : public Journey {
 protected:
  void Enter(const Value& save = PastGuideSave()) {
    Login(save);
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
  }

  const core::EventSetting& Event(std::string_view type, int id = 1) {
    const core::EventSetting* event = core().Get<core::Activity>().GetEventSetting(type, id);
    EXPECT_TRUE(event) << type;
    return event ? *event : empty_;
  }
  const core::ShopTerms& Shop(std::string_view type, int id = 1) { return Event(type, id).Terms<core::ShopTerms>(); }
  int TypeOf(std::string_view type) { return core().Get<core::Activity>().GetEventType(type).value_or(0); }

  std::shared_ptr<EventEntry> Entry(std::string_view type, std::vector<EventPage> pages, int id = 1) {
    auto entry = std::make_shared<EventEntry>();
    entry->nType = TypeOf(type);
    entry->nId = id;
    entry->sLabel = Event(type, id).GetText("label").value_or("");
    entry->nTypeName = std::string(type);
    entry->tbPages = std::move(pages);
    return entry;
  }

  // "event_action" with the goods as its param.
  std::function<bool(const core::EventGoods&)> Buys(std::string_view type, int id = 1) {
    Activity& activity = game().Get<Activity>();
    return [&activity, type = TypeOf(type), id](const core::EventGoods& goods) {
      return activity.EventAction(type, id, Encode(goods));
    };
  }

  template <class Args, class Api>
  void OpenPage(WindowId<Args, Api> view, std::shared_ptr<EventEntry> entry, int page) {
    Open(view, {.entry = std::move(entry), .page = page});
    ASSERT_TRUE(IsOpen(view));
  }

  std::vector<std::string> CellsOf(WindowKey window, std::string_view list) { return At(window, list).Cells(true); }

  // The hub's entry of that label, selected; the entry on show has no button of its own.
  void Select(std::string_view label) {
    if (!IsOpen(UI_ACTIVITY)) Open(UI_ACTIVITY);
    const std::vector<std::string> rows = At(UI_ACTIVITY, "TbvEvent").Cells(true);
    const auto row = std::ranges::find_if(rows, [&](const std::string& cell) { return HasText(cell, label); });
    ASSERT_NE(row, rows.end()) << label << "\n" << Screen();
    if (!HasText(*row, "btn_size_2_hl")) Tap(Text("TbvEvent/", row - rows.begin(), "/1"));
  }
  // The server's events file with each pair's first text put in place of its second.
  void ChangeEvents(std::initializer_list<std::pair<std::string_view, std::string_view>> changes) {
    std::string events = files.GetSetting("/server/events.json").value_or("");
    for (const auto& [from, to] : changes) {
      const size_t at = events.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      events.replace(at, from.size(), to);
    }
    files.Override("/server/events.json", events);
  }
  // The lines of a view's list, and the colour of one.
  std::vector<std::string> Lines(WindowKey page) { return At(page, "TbvContent").Cells(); }
  std::string LineColour(WindowKey page, int line) { return At(page, "TbvContent").Layer(line, 1).Colour(); }
  Number Cash() { return base().nMoney1; }
  Number Diamonds() { return base().Diamonds(); }

 private:
  core::EventSetting empty_;
};

}  // namespace perlan::client
