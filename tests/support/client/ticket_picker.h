// The backpack in its ticket mode, as a player who picks one sale ticket when asked for a ticket of one currency.
#pragma once

#include <variant>

#include "client/item/windows.h"
#include "client/ui/window.h"
#include "core/item/constants.h"
#include "support/client/journey.h"

namespace perlan::client {

template <core::MoneyType MONEY, int TICKET>
class TicketPicker final : public Window, public ItemApi {
 public:
  using Window::Window;

  void RefreshCurSelItem() override {}

  void OnOpen(const ItemArgs& args) {
    const auto* pick = std::get_if<PickSaleTicket>(&args.pick);
    if (pick && pick->money_type == MONEY) pick->fnCallback(TICKET);
  }
};

// In the backpack's place, after the app has started.
template <core::MoneyType MONEY, int TICKET>
void PickTicketsInTheBackpack(standin::Host& host) {
  standin::FolderSettings& files = host.world.services.settings;
  if (!files.GetSetting("/client/ui/item.json")) files.Override("/client/ui/item.json", "[]");
  host.game().Get<Ui>().AddClass<TicketPicker<MONEY, TICKET>>(UI_ITEM);
}

}  // namespace perlan::client
