// The bestie shop. Goods change hands only once the server has agreed, so that a failure has just the price to undo.
#include "core/bestie/bestie.h"
#include "core/item/settings.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"

namespace perlan::core {
namespace {

// Tells the three kinds of goods apart for the log: an item by its presence, and the rest by
// goods_type. The views point at literals, so they outlive the goods.
std::string_view LogKey(const BestieGoods& goods) {
  if (goods.item) return "item_id";
  return goods.goods_type == ITEM_EXCHANGE_COSTUME ? "costume" : "baby_costume";
}

}  // namespace

std::span<const BestieGoods> Bestie::GetExchangeSetting(ItemType page) const {
  const auto* rows = Find(settings_.pages, page);
  return rows ? *rows : std::span<const BestieGoods>();
}

const BestieGoods* Bestie::GetExchangeItemSetting(ItemType type, int id) const {
  return Find(settings_.goods, std::pair(type, id));
}

// Counts from an earlier day read as 0 without being cleared, since a const method can't do that.
// CountPurchase clears them at the next purchase that it counts.
int Bestie::GetDailyBuyCount(const BestieGoods& goods, TimeStamp now) const {
  const BestieInfo& info = state().tbBestieInfo;
  if (IsNewDay(info.tbDailyBuyTime, now, Resets::OnLaterDay)) return 0;
  return FindOr(info.tbDailyBuy, std::pair(goods.goods_type, goods.id));
}

void Bestie::CountPurchase(const BestieGoods& goods, int count, TimeStamp now) {
  // Goods without a daily limit leave no count, and they don't start a new day for the others
  // either.
  if (goods.daily <= 0) return;
  BestieInfo& info = state().tbBestieInfo;
  if (IsNewDay(info.tbDailyBuyTime, now, Resets::OnLaterDay)) {
    // One time stamp covers the counts of all goods, so they must be dropped together before it
    // moves on.
    info.tbDailyBuy.clear();
    info.tbDailyBuyTime = now;
  }
  info.tbDailyBuy[{goods.goods_type, goods.id}] += count;
}

// Whether the tree is tall enough is for the server to say.
bool Bestie::MayBuy(const BestieGoods& goods, const BestiePurchase& order, TimeStamp now) const {
  // With a limit of 5 and 3 bought today, an order of 2 passes (2 > 2 is false) and an order of 3
  // is refused.
  if (goods.daily > 0 && order.count > goods.daily - GetDailyBuyCount(goods, now)) return false;
  // A gift doesn't go to the buyer, so what the buyer owns already doesn't matter.
  if (order.bestie) return true;
  // Costumes, which have no item, and unique items can be bought for oneself only one at a time.
  const bool oneOfAKind = !goods.item || goods.item->unique;
  return !IsGoodsExhausted(core(), goods) && (!oneOfAKind || order.count == 1);
}

bool Bestie::c2sBestieExchange(TimeStamp now, const BestiePurchase& order) {
  const BestieGoods* goods = GetExchangeItemSetting(order.type, order.id);
  // One purchase at a time: a second would overwrite the pending one, whose payment DonePurchase
  // still has to settle.
  if (!goods || state().tbBestieExchange || !MayBuy(*goods, order, now)) return false;

  std::optional<ItemStack> coins;
  // The price is for each piece: 3 coins a piece and an order of 4 make 12. The log fields below
  // keep the price of one piece beside the count.
  if (goods->cost_item_id) coins = {*goods->cost_item_id, Times(goods->cost_item_count, order.count)};
  std::optional<PendingStep> step = Pay(now, {.diamonds = goods->cost_money2 * order.count}, coins,
                                        {{"item_count", order.count},
                                         {"cost_item_id", goods->cost_item_id},
                                         {"cost_item_count", goods->cost_item_count}});
  if (!step) return false;
  // Only the key, the count and the gift mark are kept with the payment. The goods are granted and
  // the daily count raised in DonePurchase.
  state().tbBestieExchange = {std::move(*step), order.type, order.id, order.count, order.bestie};
  return true;
}

AsyncDropId Bestie::s2cBestieExchange(const BestiePurchaseAnswer& answer) {
  // The answer is captured by value because the drop runs after this call has returned, when the
  // caller's answer may be gone.
  return core().Get<Me>().AddAsyncDrop("bestie_exchange",
                                       [this, answer] { return DonePurchase(answer, answer.account); });
}

bool Bestie::DonePurchase(const BestieAnswer& answer, const std::optional<std::string>& receiver) {
  // Emptied before anything else, so an answer that comes twice finds nothing the second time and
  // grants nothing.
  std::optional<PendingPurchase> purchase = std::exchange(state().tbBestieExchange, std::nullopt);
  if (!purchase) return false;

  if (answer.nStatus == MSG_STATUS_SUCCESS) {
    // The key is the one under which c2sBestieExchange found the goods before it stored the
    // purchase.
    const BestieGoods& goods = *GetExchangeItemSetting(purchase->type, purchase->id);
    CountPurchase(goods, purchase->count, purchase->time);
    if (!purchase->gift) {
      GrantGoods(core(), goods.goods(), purchase->count);
      purchase->log.Set(LogKey(goods), goods.id);
    } else if (receiver) {
      // The points don't grow with the count: a gift of 5 pieces earns as many as a gift of 1.
      core().Get<Me>().AddFriendPoint(*receiver, goods.friendship_point);
      purchase->log.Set("bestie", *receiver);
    }
  }
  // Runs for success and failure alike, after the branch above has added its fields to the log.
  Settle(*purchase, answer, "bestie_exchange");
  return true;
}

}  // namespace perlan::core
