// Buying a costume at the VIP price or with a sale ticket.
#include <cmath>

#include "core/avatar/avatar.h"
#include "core/rules.h"
#include "core/shop/shop.h"
#include "core/vip/vip.h"

namespace perlan::core {

// `discount` is the share that is still paid. It is rounded to whole percents first, since 0.29 *
// 100 falls just below 29 in floating point: a price of 100 then gives 29 and not 28.
Number SalePrice(Number price, Number discount) { return std::floor(price * Round(discount * 100) / 100); }

// Auditors see a separate set of shops under the same ids. Null when the id is unknown.
const std::vector<int>* Shop::GetShopSetting(int shopId) const {
  return Find(core().Get<Me>().IsAuditor() ? settings_.auditedGoods : settings_.goods, shopId);
}

namespace {

// A condition that is not set lets each ticket through. Better means a strictly smaller share to
// pay: against 0.9 a ticket of 0.8 passes and one of 0.9 does not.
bool Passes(const View& core, const SaleTicketInfo& ticket, const TicketFilter& filter) {
  if (filter.money && ticket.sale_type != filter.money) return false;
  if (filter.item && ticket.item_id != filter.item) return false;
  if (filter.owned && core.Get<Me>().GetItemCount(ticket.item_id) < 1) return false;
  return !filter.betterThan || ticket.discount < *filter.betterThan;
}

}  // namespace

// The first match in the order of the ticket list, which need not be the one with the best
// discount.
const SaleTicketInfo* Shop::GetSaleTicket(MoneyType money, int itemId, bool owned,
                                          std::optional<Number> betterThan) const {
  const TicketFilter filter{.money = money, .item = itemId, .owned = owned, .betterThan = betterThan};
  return FindIf(SHOP_SALE_TICKET_LIST, [&](const SaleTicketInfo& ticket) { return Passes(core(), ticket, filter); });
}

std::vector<SaleTicketInfo> Shop::GetSaleTicket(const TicketFilter& filter) const {
  // Without a currency or an item the whole list comes back, and `owned` and `betterThan` are not
  // applied.
  if (!filter.money && !filter.item) return {SHOP_SALE_TICKET_LIST.begin(), SHOP_SALE_TICKET_LIST.end()};
  std::vector<SaleTicketInfo> tickets;
  for (const SaleTicketInfo& ticket : SHOP_SALE_TICKET_LIST) {
    if (Passes(core(), ticket, filter)) tickets.push_back(ticket);
  }
  return tickets;
}

// Cash decides as soon as there is any, even if the costume also has a diamond price.
MoneyType Shop::GetWardrobeMoneyType(const CostumeSetting& costume) {
  return costume.price1 > 0 ? MONEY_TYPE_MONEY1 : MONEY_TYPE_MONEY2;
}

MoneyType Shop::GetShopMoneyType(const CostumeSetting& costume) {
  return costume.req_vip > 0 ? MONEY_TYPE_MONEY3 : GetWardrobeMoneyType(costume);
}

// A ticket replaces the VIP discount and does not add to it. With a VIP share of 0.9, a ticket of
// 0.8 brings 200 down to 160, while one of 0.95 is refused because it would cost more; an equal
// one is accepted. Paid diamonds cover price2 alone, so cash is 0 there.
std::optional<Price> Shop::GetCostumePrice(const CostumeSetting& costume, MoneyType money,
                                           std::optional<int> ticket) const {
  Number discount = core().Get<Vip>().GetOwnVipSetting().avatar_discounts;
  if (ticket) {
    const SaleTicketInfo* sale = GetSaleTicket(money, *ticket);
    if (!sale || core().Get<Me>().GetItemCount(*ticket) < 1 || sale->discount > discount) return std::nullopt;
    discount = sale->discount;
  }
  const Number cash = money == MONEY_TYPE_MONEY3 ? 0 : SalePrice(costume.price1, discount);
  return Price{cash, SalePrice(costume.price2, discount)};
}

bool Shop::MeetsShopRequirements(const CostumeSetting& costume) const {
  const BaseAttrib& base = core().Get<Me>().GetBaseAttrib();
  return base.nLevel >= costume.req_lv && base.nRank >= costume.req_rank && base.nVipLevel >= costume.req_vip;
}

// Nothing is taken until the price stands and the payment has gone through, so a failed payment
// leaves the ticket with the player. Ownership, sex and rank are for the caller to check.
bool Shop::BuyCostume(const CostumeSetting& costume, MoneyType money, std::optional<int> ticket, TimeStamp now) {
  const std::optional<Price> price = GetCostumePrice(costume, money, ticket);
  if (!price) return false;
  const auto spent =
      money == MONEY_TYPE_MONEY3 ? PayMoney3(core(), price->diamonds, now) : PayPrice(core(), *price, now);
  if (!spent) return false;

  // Logged first, since the costume's fame can raise the rank.
  const Goods goods{GoodsKind::Costume, costume.id};
  LogGoodsPurchase(core(), goods, *spent, TakeSaleTicket(ticket));
  GrantGoodsWithNews(core(), goods);
  return true;
}

// Uses up the ticket and returns the log fields for it, so it must run once per purchase and after
// the payment. GetCostumePrice has already made sure that one is held.
Record Shop::TakeSaleTicket(std::optional<int> ticket) {
  if (!ticket) return {};
  core().Get<Me>().RemoveItem(*ticket, 1);
  return {{"cost_item_id", ticket}, {"cost_item_count", 1}};
}

// The order names a shop and a position counted from 1; the costume, its price and its currency
// all come from the settings. An owned costume is refused before any payment.
bool Shop::c2sBuyGoods(TimeStamp now, const ShopOrder& order) {
  const std::vector<int>* goods = GetShopSetting(order.nShopId);
  const int* costumeId = goods ? Nth(*goods, order.nGoodsIndex) : nullptr;
  if (!costumeId || core().Get<Me>().GetCostumeStatus(*costumeId)) return false;
  const CostumeSetting* costume = core().Get<Avatar>().GetCostumeSetting(*costumeId);
  if (!costume || !costume->FitsSex(core().Get<Me>().GetPlayerSex()) || !MeetsShopRequirements(*costume)) return false;
  return BuyCostume(*costume, GetShopMoneyType(*costume), order.nSaleTicket, now);
}

}  // namespace perlan::core
