/*
 * Carries a card draw from the request to the reward. A request is checked, paid for unless it is
 * free, and opened as a session; the answer then becomes a drop that closes the session and hands
 * over the cards. Single and ten-card draws share this one session, so a new draw must wait until
 * the open one is settled or released. Whether a draw is free is decided at the request, but the
 * free time and the progress are used up only at settlement.
 */
#include <cmath>

#include "core/activity/activity.h"
#include "core/lottery/lottery.h"
#include "core/money_history/money_history.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

constexpr int TICKETS_FOR_TEN = 10;

// With daily_free, the first draw of a new day is free, and tbLastTime moves with paid draws too.
// Failing that, types other than LOTTERY_TYPE_MONEY1 are free if no free draw was ever taken, or
// once the full wait has passed since the last one.
bool FreeByTime(const LotterySetting& setting, const LotteryStatus& status, TimeStamp now) {
  if (setting.daily_free && IsNewDay(status.tbLastTime, now, Resets::OnOtherDay)) return true;
  if (setting.type == LOTTERY_TYPE_MONEY1) return false;
  return !status.tbLastFreeTime ||
         Time::CalcTimeStampDiff(now, *status.tbLastFreeTime) >= LOTTERY_TYPE_MONEY2_FREE_TIME;
}

}  // namespace

bool Lottery::IsFreeByTime(int type, TimeStamp now) const {
  const LotterySetting* setting = GetLotterySetting(type);
  const LotteryStatus* status = GetLotteryStatus(type);
  // A type without a status is judged as one never drawn.
  return setting && FreeByTime(*setting, status ? *status : LotteryStatus{}, now);
}

LotteryPrice Lottery::GetLotteryPrice(const LotterySetting& setting, TimeStamp now) const {
  const Number vipDiscount = core().Get<Vip>().GetOwnVipSetting().lottery_discounts;
  const Number discount =
      core().Get<Activity>().GetLotteryDiscount(now, setting.belong.value_or(setting.type)).value_or(vipDiscount);
  return {PriceAt(setting.cost_money1, discount), PriceAt(setting.cost_money2, discount)};
}

// Any fraction of the price goes up to the next whole unit: 30 at 0.85 is 25.5 and costs 26.
Number Lottery::PriceAt(Number cost, Number discount) { return std::ceil(cost * (Round(discount * 100) / 100)); }

bool Lottery::c2sLottery(TimeStamp now, const LotteryOrder& order) {
  // Must come first: it proves that the setting exists, and OnLoad gives each such type a status,
  // so both lookups below can be dereferenced.
  if (!CanDraw(order, false)) return false;
  const LotterySetting& setting = *GetLotterySetting(order.type);
  const LotteryStatus& status = *GetLotteryStatus(order.type);

  LotterySession draw{.nType = order.type, .nAstro = order.astro, .tbTime = now};
  draw.bDailyFree = FreeByTime(setting, status, now);
  // A draw that is free by time leaves the progress alone. With times_free at 10, a progress of 10
  // is kept for the next draw that is not free by time.
  draw.bAstroFree = !draw.bDailyFree && status.nProgress >= setting.times_free;
  if (!draw.bDailyFree && !draw.bAstroFree && !Pay(draw, setting, 1)) return false;

  // Reached by free draws as well as paid ones.
  if (order.type == LOTTERY_TYPE_MONEY2) core().Get<Activity>().UpdateLotteryRecord(now);
  Open(draw, setting);
  return true;
}

bool Lottery::c2sLottery10Times(TimeStamp now, const LotteryOrder& order) {
  if (!CanDraw(order, true)) return false;
  const LotterySetting& setting = *GetLotterySetting(order.type);

  LotterySession draw{.nType = order.type, .nAstro = order.astro, .tbTime = now};
  // Ten cards are always paid for: neither the free time nor the progress is looked at.
  if (!Pay(draw, setting, TICKETS_FOR_TEN)) return false;
  Open(draw, setting);
  return true;
}

// A stray answer gets no drop: the client would not confirm it, and at logout the server would let it settle a later
// draw.
std::optional<AsyncDropId> Lottery::s2cLottery(const LotteryReward& card) {
  if (!state().tbLotterySession) return std::nullopt;
  return core().Get<Me>().AddAsyncDrop("lottery", [this, card] { return DoneLottery(card); });
}

std::optional<AsyncDropId> Lottery::s2cLottery10Times(const std::vector<LotteryReward>& cards) {
  if (!state().tbLotterySession) return std::nullopt;
  return core().Get<Me>().AddAsyncDrop("lottery_ten_times", [this, cards] { return DoneLottery10Times(cards); });
}

bool Lottery::CanDraw(const LotteryOrder& order, bool tenCards) const {
  const LotterySetting* setting = GetLotterySetting(order.type);
  // A setting with `belong` is a ten-card type, so each kind of type is accepted only by its own
  // action.
  if (!setting || setting->belong.has_value() != tenCards) return false;
  // The type it belongs to must exist as well, because Pay reads the ticket from it without a
  // check.
  return !state().tbLotterySession && GetLotterySetting(setting->belong.value_or(order.type));
}

// With tickets when the player holds enough of them, else with money.
bool Lottery::Pay(LotterySession& draw, const LotterySetting& setting, int tickets) {
  const std::optional<int> ticket = GetLotterySetting(setting.belong.value_or(setting.type))->free_card;
  // Tickets are never mixed with money: 9 tickets for a ten-card draw stay untouched and the full
  // price is charged.
  if (ticket && core().Get<Me>().GetItemCount(*ticket) >= tickets) {
    draw.nCostItem = ticket;
    return core().Get<Me>().RemoveItem(*ticket, tickets);
  }
  const LotteryPrice price = GetLotteryPrice(setting, draw.tbTime);
  // Stays empty when the money cannot be taken, and the draw is then given up before a session
  // opens. For tickets and free draws it is never set, so the log entry of a single draw shows no
  // cost.
  draw.spent = core().Get<Me>().CostMoney(price.cash, price.diamonds, draw.tbTime);
  if (draw.spent) core().Get<MoneyHistory>().UpdateSpendingRecord(*draw.spent, draw.tbTime);
  return draw.spent.has_value();
}

// The count and the fame are given at the request. Ten cards count as one draw here, under their
// own type.
void Lottery::Open(const LotterySession& draw, const LotterySetting& setting) {
  state().tbLotterySession = draw;
  ++state().tbLotteryStatus[draw.nType].nTotalNum;
  core().Get<Me>().AddFame(setting.reward_fame);
}

bool Lottery::DoneLottery(const LotteryReward& card) {
  // Taking the session out first lets the next draw begin and makes a second settlement return
  // false.
  const std::optional<LotterySession> draw = std::exchange(state().tbLotterySession, std::nullopt);
  if (!draw) return false;

  LotteryStatus& status = state().tbLotteryStatus[draw->nType];
  status.tbLastTime = draw->tbTime;
  // Each draw that was free by time restarts the wait, including one that was free through
  // daily_free.
  if (draw->bDailyFree && draw->nType != LOTTERY_TYPE_MONEY1) status.tbLastFreeTime = draw->tbTime;
  if (draw->bAstroFree) {
    const bool losesSurplus = draw->nType == LOTTERY_TYPE_MONEY1 || draw->nType == LOTTERY_TYPE_MONEY2;
    // With a progress of 12 and times_free at 10, the two money types fall to 0 and the others
    // keep 2. This comes before TakeCard, so a match on the free card already counts towards the
    // next free draw.
    status.nProgress = losesSurplus ? 0 : status.nProgress - GetLotterySetting(draw->nType)->times_free;
  }
  TakeCard(*draw, draw->nType, card);
  return true;
}

bool Lottery::DoneLottery10Times(const std::vector<LotteryReward>& cards) {
  std::optional<LotterySession> draw = std::exchange(state().tbLotterySession, std::nullopt);
  if (!draw) return false;

  state().tbLotteryStatus[draw->nType].tbLastTime = draw->tbTime;
  // Matches and duties go to the type the draw belongs to, while the time above stays with the
  // ten-card type.
  const int baseType = GetLotterySetting(draw->nType)->belong.value_or(draw->nType);
  for (const LotteryReward& card : cards) {
    TakeCard(*draw, baseType, card);
    draw->spent = Spent{};  // only the first card's log entry carries the price
  }
  return true;
}

void Lottery::TakeCard(const LotterySession& draw, int baseType, const LotteryReward& card) {
  // A card without a constellation never matches, since an empty optional equals no number.
  if (card.astro == draw.nAstro) ++state().tbLotteryStatus[baseType].nProgress;

  // An owned item goes before an owned costume. If no exchange row is found, the pointer stays
  // null and nothing is given for the duplicate.
  const ExistExchange* exchange = card.exist_item      ? GetExistUniqueItemExchange(*card.exist_item)
                                  : card.exist_costume ? GetExistCostumeExchange(*card.exist_costume)
                                                       : nullptr;
  if (card.exchange_stuff) core().Get<Me>().AddItem(card.exchange_stuff->id, card.exchange_stuff->count);
  if (card.costume) core().Get<Me>().AddCostume(*card.costume);
  if (card.item) core().Get<Me>().AddItem(card.item->id, card.item->count);
  if (exchange) core().Get<Me>().AddItem(exchange->item, exchange->count);
  core().Get<Me>().AddMoney1(card.money1.value_or(0));
  core().Get<Me>().AddMoney2(card.money2.value_or(0));
  core().Get<Me>().AddLotteryCount(draw.nType, draw.tbTime);
  // Runs for each card, so a ten-card draw adds ten to the duty of its base type, while the
  // lottery count above goes to the drawn type.
  core().Get<Me>().RecordDuty(draw.tbTime, DUTY_CLASS_LOTTERY, 1, baseType);

  Record entry{{"type", draw.nType},          {"astro", draw.nAstro},         {"reward_astro", card.astro},
               {"cost_item", draw.nCostItem}, {"reward_money1", card.money1}, {"reward_money2", card.money2},
               {"costume", card.costume}};
  if (const std::optional<Spent>& spent = draw.spent) {
    entry.Merge({{"cost_money1", spent->money1}, {"cost_money2", spent->money2}, {"cost_money3", spent->money3}});
  }
  // The entry has room for one item, so an exchange is logged in place of the card's own item.
  if (const std::optional<ItemStack> item = exchange ? ItemStack{exchange->item, exchange->count} : card.item) {
    entry.Merge({{"item_id", item->id}, {"item_count", item->count}});
  }
  core().RecordLog("lottery", std::move(entry));
}

}  // namespace perlan::core
