/*
 * Sells goods for diamonds and credits recharges. A diamond purchase is paid and delivered within
 * c2sBuyIbGoods. A recharge takes two steps: c2sRecharge only checks the goods and opens the
 * request, and the rewards come later, when s2cPaid queues a drop that passes each bill to Credit.
 * Credit first works out the whole reward with CalcRechargeReward, which changes nothing, and then
 * applies it, updates the bonus and history records that the calculation reads, and logs the
 * result.
 */
#include "core/ibshop/ibshop.h"

#include "core/activity/record.h"
#include "core/money_history/money_history.h"
#include "core/recharge_bonus/recharge_bonus.h"
#include "core/rules.h"
#include "core/shared/goods.h"
#include "core/vip/vip.h"

namespace perlan::core {

void IbShop::Register(Sync& sync) {
  sync.Add(action::BUY_IBGOODS, this, &IbShop::c2sBuyIbGoods);
  sync.Add(action::RECHARGE, this, &IbShop::c2sRecharge);
  sync.Add(message::RECHARGE, this, &IbShop::s2cRecharge, [this] { core().Get<Me>().RequireRechargeDone(); });
  sync.Add(message::PAID, this, &IbShop::s2cPaid);
}

void IbShop::Init() {
  rechargeGoods_ = core().settings.RowsBy("/common/ibshop/recharge.csv", &RechargeGoods::id);
  ibGoods_ = core().settings.RowsBy("/common/ibshop/ibgoods.csv", &IbGoods::id);
}

const RechargeGoods* IbShop::GetRechargeSetting(int goodsId) const { return Find(rechargeGoods_, goodsId); }

const IbGoods* IbShop::GetIbGoodsSetting(int goodsId) const { return Find(ibGoods_, goodsId); }

std::optional<RechargeResult> IbShop::CalcRechargeReward(int goodsId, int amount, TimeStamp now) const {
  const RechargeGoods* goods = GetRechargeSetting(goodsId);
  if (!goods) return std::nullopt;

  const Number paid = goods->reward_money3 * amount;
  RechargeResult result{paid, goods->return_money2 * amount, paid, goods->reward_item};
  // A running bonus replaces the usual return and also rules out the first-time extra. With
  // reward_money3 60, return_money2 5 and amount 2, paid is 120 and nMoney2 is normally 10. A
  // bonus with times 1 makes it 120; a first recharge with first_money2 20 makes it 30, as that
  // extra isn't multiplied by the amount.
  if (const RechargeDouble bonus = core().Get<RechargeBonus>().GetRechargeDouble(now, goodsId); bonus.times > 0) {
    result.nMoney2 = paid * bonus.times;
    result.nActiveId = bonus.active_id;
  } else if (core().Get<MoneyHistory>().CheckFirstRecharge(goodsId, now)) {
    result.nMoney2 += goods->first_money2;
  }
  if (const auto gift = core().Get<RechargeBonus>().GetSingleRechargeReward(now, goodsId)) {
    result.tbSingleRechargeReward = RechargeGift{gift->active_id, {gift->item_id, gift->item_count}};
  }
  return result;
}

int IbShop::GetBoughtToday(int goodsId, TimeStamp now) const {
  const IbGoodsCount* bought = Find(player().activity->tbBuyIbGoods, goodsId);
  // A count from another day is worth 0, so nothing has to clear the record at midnight.
  return bought ? DailyCount<Resets::OnOtherDay>::On(bought->nNum, bought->tbTime, now) : 0;
}

int IbShop::GetDailyLimit(int goodsId) const {
  const VipLevelSetting& vip = core().Get<Vip>().GetOwnVipSetting();
  // Any goods other than IBSHOP_BUY_ENERGY falls under the money1 limit.
  return goodsId == IBSHOP_BUY_ENERGY ? vip.max_buy_energy : vip.max_buy_money1;
}

bool IbShop::CanRenew(const RechargeGoods& goods, TimeStamp now) const {
  const MonthCard* card = Find(player().activity->tbRecharge.tbDailyReturn, goods.id);
  if (!goods.IsMonthCard() || !card) return true;
  // The same as asking whether the days left are below the maximum. A card with a lifetime of 60
  // that started 50 days ago has 10 left, so it can be renewed only if the maximum is above 10.
  return card->nLifetime < MONTH_CARD_MAX_DAYS_LEFT + Time::CompareDay(now, card->tbStartTime);
}

bool IbShop::c2sBuyIbGoods(TimeStamp now, const IbGoodsOrder& order) {
  const IbGoods* goods = GetIbGoodsSetting(order.id);
  const int bought = GetBoughtToday(order.id, now);
  // With a limit of 5 and 3 bought, 2 more pass and 3 are refused. Subtracting on the limit's side
  // avoids adding a huge num to bought, which could overflow.
  if (!goods || order.num < 1 || order.num > GetDailyLimit(order.id) - bought) return false;
  const std::optional<Spent> spent = PayPrice(core(), {.diamonds = goods->price2 * order.num}, now);
  if (!spent) return false;

  const Number energy = order.num * goods->reward_energy;
  const Number cash = order.num * goods->reward_money1;
  core().Get<Me>().AddEnergy(energy, true, now);
  core().Get<Me>().AddMoney1(cash);
  // bought is already 0 when the old entry is from another day, so this also starts the new day's
  // count.
  player().activity->tbBuyIbGoods[order.id] = {bought + order.num, now};
  core().RecordLog("buy_ibgoods", {{"goods", order.id},
                                   {"amount", order.num},
                                   {"money1", cash},
                                   {"energy", energy},
                                   {"money2", spent->money2},
                                   {"money3", spent->money3}});
  return true;
}

bool IbShop::c2sRecharge(TimeStamp now, const RechargeOrder& order) {
  const RechargeGoods* goods = GetRechargeSetting(order.goods_id);
  return goods && CanRenew(*goods, now) && core().Get<Me>().RequireRecharge();
}

bool IbShop::s2cRecharge(const RechargeBill& reply) {
  // A reply without info becomes an empty one, which fails the test below; the request is closed
  // either way.
  const FreeOrderInfo info = reply.info.value_or(FreeOrderInfo{});
  if (info.goods_id && info.active_id && info.next_free) {
    core().Get<RechargeBonus>().SetRechargeFreeInfo(*info.active_id, *info.goods_id, false, info.next_free);
  }
  return core().Get<Me>().RequireRechargeDone();
}

AsyncDropId IbShop::s2cPaid(std::shared_ptr<PaidNotice> notice) {
  // The drop shares the notice instead of copying it, so the gifts that Credit appends can be seen
  // by other holders of the notice.
  return core().Get<Me>().AddAsyncDrop("recharge", [this, notice] {
    // What was credited before an unknown goods must be confirmed, or the server wouldn't credit it too.
    bool credited = false;
    for (const PaidBill& bill : notice->list) {
      if (!Credit(bill, notice->time, notice->gifts)) return credited;
      credited = true;
    }
    return true;
  });
}

bool IbShop::Credit(const PaidBill& bill, TimeStamp time, std::vector<ItemStack>& gifts) {
  // Must come before the updates below, as they record the bonus and the recharge that the
  // calculation asks about. An unknown goods leaves here with nothing changed.
  const std::optional<RechargeResult> result = CalcRechargeReward(bill.id, bill.amount, time);
  if (!result) return false;

  if (result->nActiveId) core().Get<RechargeBonus>().SetRechargeDouble(*result->nActiveId, bill.id, time);
  core().Get<Me>().AddRecharge(IsOneYuanPack(bill.id) ? ONE_YUAN_PACK_RECHARGE * bill.amount : result->nRecharge);
  core().Get<Me>().AddMoney2(result->nMoney2);
  core().Get<Me>().AddMoney3(result->nMoney3);
  // One item for each unit bought, whereas the gift below comes once per bill.
  if (result->nItemId) core().Get<Me>().AddItem(*result->nItemId, bill.amount);
  if (const std::optional<RechargeGift>& gift = result->tbSingleRechargeReward) {
    core().Get<Me>().AddItem(gift->item.id, gift->item.count);
    core().Get<RechargeBonus>().SetSingleRechargeReward(gift->active_id, bill.id);
    gifts.push_back(gift->item);
  }
  core().Get<MoneyHistory>().UpdateRechargeStatus(bill.id, bill.amount, time, result->nActiveId);
  // A higher VIP level may have raised the energy limit.
  core().Get<Me>().CostEnergy(0, time);
  CountFreeOrder(bill, time);
  if (bill.is_free) core().Get<Me>().RequireRechargeDone();
  LogRecharge(bill, *result);
  return true;
}

void IbShop::CountFreeOrder(const PaidBill& bill, TimeStamp time) {
  const std::optional<RechargeFreeInfo> running = core().Get<RechargeBonus>().GetRechargeFreeInfo(bill.id, time);
  if (!running || !running->event) return;

  const int eventId = running->event->id;
  std::optional<int> nextFree;
  // Stays empty for a paid bill, so no new value is passed on. A free bill passes its own
  // next_free if it belongs to the running event, and 0 if it came from another one.
  if (bill.is_free) nextFree = bill.active_id == eventId ? bill.next_free : 0;
  core().Get<RechargeBonus>().SetRechargeFreeInfo(eventId, bill.id, true, nextFree);
}

void IbShop::LogRecharge(const PaidBill& bill, const RechargeResult& result) const {
  // Credit logs last, so the cur_ fields show the balances with this recharge included.
  const BaseAttrib& base = core().Get<Me>().GetBaseAttrib();
  Record entry{{"id", bill.id},
               {"active_id", result.nActiveId},
               {"amount", bill.amount},
               {"bill", bill.bill},
               {"price", GetRechargeSetting(bill.id)->price},
               {"is_free", bill.is_free},
               {"recharge", result.nRecharge},
               {"money2", result.nMoney2},
               {"money3", result.nMoney3},
               {"cur_money2", base.nMoney2},
               {"cur_money3", base.nMoney3},
               {"item", result.nItemId}};
  if (const std::optional<RechargeGift>& gift = result.tbSingleRechargeReward) {
    entry.Merge({{"srr_item_id", gift->item.id}, {"srr_item_count", gift->item.count}});
  }
  core().RecordLog("recharge", std::move(entry));
}

}  // namespace perlan::core
