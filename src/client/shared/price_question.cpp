#include "client/shared/price_question.h"

#include "base/text.h"
#include "client/game.h"
#include "client/ui/ui.h"

namespace perlan::client {

std::string PriceText(const core::Price& price) {
  return Text(price.cash > 0 ? Text(price.cash, "现金") : "", price.diamonds > 0 ? Text(price.diamonds, "钻石") : "");
}

void AskToPay(Game& game, std::string title, std::string text, const core::Price& price, Callback pay) {
  game.ui.Confirm(std::move(title), std::move(text), [&game, price, pay = std::move(pay)] {
    if (game.ui.shared.CheckMoney(price.cash, price.diamonds)) pay();
  });
}

}  // namespace perlan::client
