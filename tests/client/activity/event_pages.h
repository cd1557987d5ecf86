// Event pages opened on an entry made as the hub makes it, with the actions behind their buttons posted as the page
// plans post them.
#pragma once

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
    const core::EventSetting* event = core().activity.GetEventSetting(type, id);
    EXPECT_TRUE(event) << type;
    return event ? *event : empty_;
  }
  const core::ShopTerms& Shop(std::string_view type, int id = 1) { return Event(type, id).Terms<core::ShopTerms>(); }
  int TypeOf(std::string_view type) { return core().activity.GetEventType(type).value_or(0); }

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
    Activity& activity = game().activity;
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
  Number Cash() { return base().nMoney1; }
  Number Diamonds() { return base().Diamonds(); }

 private:
  core::EventSetting empty_;
};

}  // namespace perlan::client
