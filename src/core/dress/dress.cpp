/*
 * Handles the requests of a weekly contest and the server's answers, around one copy of the
 * contest record in the player's state. An outfit change needs that copy first, because its price
 * depends on it. The money is taken at the request and noted in a pending entry, which a queued
 * callback later settles or refunds. Info and vote requests hold a busy flag instead.
 */
#include "core/dress/dress.h"

#include "core/money_history/money_history.h"
#include "core/rules.h"

namespace perlan::core {

void Dress::Register(Sync& sync) {
  sync.Add(action::DRESS_INFO, this, &Dress::c2sDressInfo);
  sync.Add(action::CHANGE_DRESS, this, &Dress::c2sChangeDress);
  sync.Add(action::DRESS_VOTE, this, &Dress::c2sDressVote);
  sync.Add(action::DRESS_EXCHANGE_ITEM, this, &Dress::c2sDressExchangeItem);
  // The callbacks that end these three lines each clear the mark set by the request handler of the
  // same name; while a change is marked, c2sChangeDress refuses another.
  sync.Add(message::DRESS_INFO, this, &Dress::s2cDressInfo, [this] { state().tbc2sDressInfo.Release(); });
  sync.Add(message::CHANGE_DRESS, this, &Dress::s2cChangeDress, [this] { state().tbChangeDressRcd.reset(); });
  sync.Add(message::DRESS_VOTE, this, &Dress::s2cDressVote, [this] { state().tbc2sDressVote.Release(); });
  sync.AddBusyRequest(action::DRESS_VOTE_RECORD, message::DRESS_VOTE_RECORD);
  sync.AddBusyRequest(action::GET_DRESS_RANK, message::GET_DRESS_RANK);
  sync.AddBusyRequest(action::GET_VOTED_PLAYER, message::GET_VOTED_PLAYER);
  sync.AddBusyRequest(action::DRESS_FRIEND, message::DRESS_FRIEND);
}

void Dress::Init() {
  listing_ = EmptyGoodsLists<DressGoods>();
  int index = 0;
  core().settings.ForEachRecord("/common/dress/item_exchange.csv", [&](const Value& cells, const Place& place) {
    DressGoods goods{ShopGoods::Read(core(), cells, place), ++index};
    Fields io(cells, place);
    io.Optional("cost_count", goods.cost_count);
    // A row without an item must state its price; one with an item may leave it out and then costs
    // 1.
    io.Check(goods.item || io.Has("cost_count"), "cost_count", "missing");
    io.Check(goods.cost_count > 0, "cost_count", "not above 0");
    lookup_[{goods.goods_type, goods.id}] = goods;
    // Costumes stay out of the listing but can still be ordered, since c2sDressExchangeItem
    // searches lookup_.
    if (goods.type() != ITEM_TYPE_COSTUME_ITEM) listing_[goods.goods_type].push_back(goods);
  });
}

bool Dress::InDressRange(TimeStamp time) { return Time::GetDayOfWeek(time) != Time::WEEK_SUNDAY; }

// The last row whose count does not exceed the coming change wins, so the rows must ascend. After
// two changes in the same logic week the count is 3, which the row for 2 covers at 1000 of money1;
// after three it is 4, at 20 of money2. The first change of a week counts as 1 and is free.
DressChangePrice Dress::GetChangeDressMoney(TimeStamp now, std::optional<TimeStamp> lastChange, int usedCount) {
  const bool sameWeek = lastChange && Time::CompareLogicWeek(now, *lastChange) == 0;
  DressChangePrice price{DRESS_CHANGE_COST_MONEY.front(), sameWeek ? usedCount + 1 : 1};
  for (const DressChangeCost& row : DRESS_CHANGE_COST_MONEY) {
    if (row.count <= price.count) price.cost = row;
  }
  return price;
}

bool Dress::c2sDressInfo() { return state().tbc2sDressInfo.Take(); }

// A failed answer keeps the earlier record, yet the flag is released either way.
bool Dress::s2cDressInfo(const DressAnswer& answer) {
  if (answer.Succeeded()) state().tbDressInfo = answer.info;
  return state().tbc2sDressInfo.Release();
}

// The day, the pause since the last change and the outfit are the server's to judge.
bool Dress::c2sChangeDress(TimeStamp now) {
  const std::optional<DressContestRecord>& contest = state().tbDressInfo;
  if (state().tbChangeDressRcd || !contest) return false;
  const DressChangePrice price = GetChangeDressMoney(now, contest->change_time, contest->change_count);
  // Paying is the last step that can refuse, so a refused request leaves no pending entry behind.
  const std::optional<Spent> spent = core().Get<Me>().CostMoney(price.cost.cost_money1, price.cost.cost_money2, now);
  if (!spent) return false;

  const BaseAttrib& base = core().Get<Me>().GetBaseAttrib();
  const Record entry{{"count", price.count}, {"level", base.nLevel}, {"rank", base.nRank}, {"vip", base.nVipLevel}};
  state().tbChangeDressRcd = PendingDressChange{now, *spent, WithSpent(*spent, entry)};
  return true;
}

AsyncDropId Dress::s2cChangeDress(const DressAnswer& answer) {
  // The answer is captured by value, so the callback does not depend on the reference outliving
  // this call.
  return core().Get<Me>().AddAsyncDrop("change_dress", [this, answer] { return DoneChangeDress(answer); });
}

bool Dress::DoneChangeDress(const DressAnswer& answer) {
  // Taking the entry out first means that it is settled or refunded only once; a second answer
  // finds none and returns false.
  const std::optional<PendingDressChange> change = std::exchange(state().tbChangeDressRcd, std::nullopt);
  if (!change) return false;
  if (!answer.Succeeded()) {
    core().Get<Me>().Refund(change->spent);
    return true;
  }
  state().tbDressInfo = answer.info;
  core().Get<MoneyHistory>().UpdateSpendingRecord(change->spent, answer.time.value_or(change->time));
  core().RecordLog("change_dress", change->logEntry);
  return true;
}

bool Dress::c2sDressVote() { return state().tbc2sDressVote.Take(); }

bool Dress::s2cDressVote(const DressAnswer& answer) {
  state().tbc2sDressVote.Release();
  if (!answer.Succeeded() || !answer.info) return true;

  state().tbDressInfo = answer.info;
  Record entry{{"dst_account", answer.account}, {"count", answer.info->vote_count}};
  // An answer that reports 9 votes gives nothing, one that reports 10 adds 5 of item 104.
  if (answer.info->vote_count == DRESS_VOTE_DAILY_MAX_COUNT) {
    constexpr ItemStack REWARD = DRESS_DAILY_VOTE_FINISH_REWARD;
    core().Get<Me>().AddItem(REWARD.id, REWARD.count);
    entry.Merge({{"item_id", REWARD.id}, {"item_count", REWARD.count}});
  }
  core().RecordLog("dress_vote", std::move(entry));
  return true;
}

bool Dress::c2sDressExchangeItem(const ExchangeOrder& order) {
  const DressGoods* goods = Find(lookup_, order.key());
  if (!goods || IsGoodsExhausted(core(), *goods)) return false;
  return ExchangeForItem(core(), *goods, order.count, DRESS_SHOP_COST_ITEM_ID, goods->cost_count);
}

DressState& Dress::state() { return *player().dress; }

}  // namespace perlan::core
