/*
 * Lists the goods of the academy's shop and sells them. c2sExchangeItem finds the goods in
 * settings_, has CanExchange check the limits and the player's means, then takes the price, grants
 * the goods, counts the pieces and logs the sale. The daily counts in tbGuildExchangeHis hold only
 * for the day of its tbTime.
 */
#include "core/guild/guild.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"

namespace perlan::core {
namespace {

std::span<const GuildGoods> Page(const std::vector<GuildGoods>* goods) {
  // The span points into the settings and copies nothing, so it is good only while those lists
  // stay unchanged.
  return goods ? *goods : std::span<const GuildGoods>();
}

std::string_view LogKey(const GuildGoods& goods) {
  if (goods.item) return "item_id";
  return goods.goods_type == ITEM_EXCHANGE_COSTUME ? "costume" : "baby_costume";
}

}  // namespace

std::span<const GuildGoods> Guild::GetExchangeItemSetting(ItemType goodsType) const {
  return Page(Find(settings_.goodsByType, goodsType));
}

std::span<const GuildGoods> Guild::GetCostItemExchangeSetting(int costItemId) const {
  return Page(Find(settings_.goodsByCostItem, costItemId));
}

int Guild::GetGuildExchangeItemTime(int goodsId, TimeStamp now) const {
  const GuildExchangeHistory& history = state().tbGuildExchangeHis;
  // Counts left from another day read as 0 here; the table itself is cleared at the next counted
  // purchase.
  return IsNewDay(history.tbTime, now, Resets::OnOtherDay) ? 0 : FindOr(history.tbExchangeTable, goodsId);
}

void Guild::UpdateGuildExchangeItemTime(int goodsId, int count, TimeStamp now) {
  GuildExchangeHistory& history = state().tbGuildExchangeHis;
  // This must come before tbTime moves on, or the old counts would pass for today's.
  if (IsNewDay(history.tbTime, now, Resets::OnOtherDay)) history.tbExchangeTable.clear();
  history.tbTime = now;
  history.tbExchangeTable[goodsId] += count;
}

bool Guild::CanExchange(const GuildGoods& goods, int count, TimeStamp now) const {
  // Membership is tested first, as the level is worked out from tbGuildInfo, which is absent
  // without one.
  if (!IsMember() || GetLevelByExp(state().tbGuildInfo->nExp).level < goods.guild_level) return false;
  if (IsGoodsExhausted(core(), goods)) return false;
  // With a daily limit of 5 and 3 bought today, 2 are left, so an order of 3 is refused.
  if (goods.daily > 0 && count > goods.daily - GetGuildExchangeItemTime(goods.id, now)) return false;
  if (GetGuildMoney() < goods.cost_count * count) return false;
  // HasCostItem rules out a cost_item_count of 0, so the division has a proper divisor. With 7
  // owned and 3 needed for each piece, 2 pieces can be had.
  return !goods.HasCostItem() || core().Get<Me>().GetItemCount(*goods.cost_item_id) / goods.cost_item_count >= count;
}

bool Guild::c2sExchangeItem(TimeStamp now, const ExchangeOrder& order) {
  const GuildGoods* goods = Find(settings_.goods, order.key());
  if (!goods || !CanExchange(*goods, order.count, now)) return false;
  // The last step that can refuse the order: no academy money, item or daily count has been
  // touched yet, and nothing below returns false.
  const std::optional<Spent> spent = PayPrice(core(), {.diamonds = goods->cost_money2 * order.count}, now);
  if (!spent) return false;

  const Number price = goods->cost_count * order.count;
  CostGuildMoney(price);
  if (goods->HasCostItem()) core().Get<Me>().RemoveItem(*goods->cost_item_id, goods->cost_item_count * order.count);
  GrantGoods(core(), goods->goods(), order.count);
  if (goods->daily > 0) UpdateGuildExchangeItemTime(goods->id, order.count, now);

  // left_guild_money is read after CostGuildMoney, so it is the balance once the price is paid.
  Record entry{{"guild_money", price},
               {"left_guild_money", GetGuildMoney()},
               {"item_count", order.count},
               {"cost_item_id", goods->cost_item_id},
               {"cost_item_count", goods->cost_item_count}};
  entry.Set(LogKey(*goods), goods->id);
  entry.Merge(CostFields(spent));
  core().RecordLog("guild_buy_item", std::move(entry));
  return true;
}

}  // namespace perlan::core
