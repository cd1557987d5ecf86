// The wheel, the recharge draw and the lucky cat. A request is booked and waits; the server rolls, and its answer
// hands the prizes over.
#include <cmath>

#include "core/activity/activity.h"
#include "core/activity/event_types.h"
#include "core/draw/draw.h"
#include "core/money_history/money_history.h"
#include "core/rules.h"
#include "core/shared/goods.h"
#include "core/task/task.h"

namespace perlan::core {

// The log's common fields are made at the request and kept in the booking, so LogDraw writes them
// as they stood then and not as they are when the answer comes.
PendingDraw Draw::BookDraw(int drawId, int count, const Spent& spent) const {
  return {drawId, count, spent, {}, core().MakeLog({})};
}

void Draw::LogDraw(std::string_view event, const PendingDraw& draw, Record fields) const {
  fields.Merge(draw.standing);
  core().RecordLog(event, std::move(fields));
}

// Answers with the prize's fields for the log.
Record Draw::GrantPrize(const DrawPrize& prize) {
  // At most one of the three is handed over, and exist_item goes before the others. If a prize has
  // both a costume_id and an exist_item, only the item is added, while the returned fields still
  // name the costume.
  if (prize.exist_item) {
    core().Get<Me>().AddItem(prize.exist_item->item, prize.exist_item->count);
  } else if (prize.item_id) {
    core().Get<Me>().AddItem(*prize.item_id, prize.item_count.value_or(0));
  } else if (prize.costume_id) {
    core().Get<Me>().AddCostume(*prize.costume_id);
  }
  return {{"costume", prize.costume_id}, {"item_id", prize.item_id}, {"item_count", prize.item_count}};
}

// The day's first single draws are free; then a ticket goes before diamonds. A multiple draw is always paid for.
bool Draw::c2sCircleDraw(TimeStamp now, const CircleDrawOrder& order) {
  const CircleDrawSetting* wheel = GetCircleDrawSetting(order.draw_id);
  // One booking serves all the wheels, so a second draw waits even on another wheel. The test
  // stands before any payment.
  if (state().tbCircleDrawRcd || !wheel) return false;

  const bool multiple = order.mult_count;
  PendingDraw draw = BookDraw(order.draw_id, multiple ? wheel->mult_count : 1);
  const bool isFree = !multiple && core().Get<Me>().GetFreeCircleDrawCount(now, order.draw_id) > 0;
  // RemoveItem both tests and takes the ticket, so it must stay last in the condition; placed
  // earlier, it would take one for a free or multiple draw as well. If there is no ticket to take,
  // the next branch charges the price.
  if (!isFree && !multiple && wheel->free_item_id && core().Get<Me>().RemoveItem(*wheel->free_item_id, 1)) {
    draw.costItem = wheel->free_item_id;
  } else if (!isFree) {
    const Number price = wheel->Price(multiple);
    const auto spent =
        wheel->TakesPaidOnly() ? PayMoney3(core(), price, now) : PayPrice(core(), {.diamonds = price}, now);
    // Nothing has been counted or booked yet, so a failed payment leaves the records as they were.
    if (!spent) return false;
    draw.spent = *spent;
  }

  CircleDrawRecord& record = state().tbCircleDraw[order.draw_id];
  if (!multiple) {
    // The last time must be read before it is overwritten below. After three single draws
    // yesterday, the first one today sets the count back to 0 and then to 1. Paid single draws
    // count too, multiple draws do not.
    if (IsNewDay(record.tbLastSingleTime, now, Resets::OnLaterDay)) record.nTodayCount = 0;
    record.tbLastSingleTime = now;
    AddCount(record.nTodayCount, 1);
  }
  state().tbCircleDrawRcd = std::move(draw);
  return true;
}

bool Draw::s2cCircleDraw(const CircleDrawAnswer& answer) {
  // The booking is emptied as it is read, so a repeated answer finds none and grants nothing.
  const std::optional<PendingDraw> draw = std::exchange(state().tbCircleDrawRcd, std::nullopt);
  if (!draw || !answer.reward) return true;

  CircleDrawRecord& record = state().tbCircleDraw[draw->drawId];
  // nBuyCount is added up here from the booked count, while nRelativeCount is replaced by the
  // server's figure.
  AddCount(record.nBuyCount, draw->count);
  record.nRelativeCount = answer.draw_count;
  // The price belongs to the whole draw, so only the first prize's entry carries it. The exchange
  // below leaves an empty record for the rest; otherwise a draw with ten prizes would log its cost
  // ten times.
  Record firstOnly{{"buy_count", draw->count},
                   {"money2", draw->spent.money2},
                   {"money3", draw->spent.money3},
                   {"cost_item", draw->costItem}};
  for (const DrawPrize& prize : *answer.reward) {
    Record entry = GrantPrize(prize);
    entry.Set("draw_id", draw->drawId);
    entry.Merge(std::exchange(firstOnly, {}));
    LogDraw("circle_draw", *draw, std::move(entry));
  }
  return true;
}

// Every full setting.recharge earns one draw, and free draws come on top. With a recharge of 100,
// 250 recharged and one draw used, 2 are earned and 1 is unused, and 100 - (250 - 200) = 50 is
// left to the next. If the event or its set is not found, the result is 0 draws and -1 to the
// next.
CostLuckyCount Draw::GetCostLukcyCount(int eventId, TimeStamp now) const {
  const EventSetting* event = core().Get<Activity>().GetEventSetting(event_type::COST_LUCKY, eventId);
  const std::optional<int> setId = event ? event->GetInt("set_id") : std::nullopt;
  const CostLuckySetting* found = setId ? GetCostLuckySetting(*setId) : nullptr;
  if (!found) return {};
  const CostLuckySetting& setting = *found;
  const Number recharged = core().Get<MoneyHistory>().CountRechargeRecord(*event);
  const Number earned = std::floor(recharged / setting.recharge);
  // Held at 0, so that a use count above the earned draws does not eat into the free ones.
  const Number unused = std::max<Number>(earned - core().Get<Me>().GetCostLuckyInfo(setting.id).nUseCount, 0);
  return {FloorToInt(unused + core().Get<Me>().GetCostLuckyFreeCount(setting.id, now)),
          setting.recharge - (recharged - earned * setting.recharge)};
}

// The counters are the server's, and change only with its answer.
bool Draw::c2sCostLucky(TimeStamp now, const CostLuckyOrder& order) {
  const EventSetting* event = core().Get<Activity>().GetEventSetting(event_type::COST_LUCKY, order.event_id);
  // The draws left are worked out from the event but booked under draw_id, so the two must name
  // the same set.
  if (state().tbCostLuckyRcd || !event || event->GetInt("set_id") != order.draw_id) return false;
  if (order.count < 1 || order.count > GetCostLukcyCount(order.event_id, now).left) return false;
  state().tbCostLuckyRcd = BookDraw(order.draw_id, order.count);
  return true;
}

AsyncDropId Draw::s2cCostLucky(const CostLuckyAnswer& answer) {
  // The answer is copied into the callback, which may run after this method has returned. The
  // booking is taken inside it, so no new draw can be requested before the prizes are handed over.
  return core().Get<Me>().AddAsyncDrop("cost_lucky", [this, answer] {
    const std::optional<PendingDraw> draw = std::exchange(state().tbCostLuckyRcd, std::nullopt);
    if (draw && answer.reward) DoneCostLucky(*draw, answer);
    return true;
  });
}

// Needs both draw and reward in the answer: s2cCostLucky tests the reward, and
// CostLuckyAnswer::Describe refuses a reward without a draw.
void Draw::DoneCostLucky(const PendingDraw& draw, const CostLuckyAnswer& answer) {
  CostLuckyRecord& record = state().tbCostLucky[draw.drawId];
  record.nUseCount = answer.draw->nUseCount;
  record.nUseFreeCount = answer.draw->nUseFreeCount;
  record.nTodayUseFreeCount = answer.draw->nTodayUseFreeCount;
  record.tbLastUseFreeTime = answer.draw->tbLastUseFreeTime;
  // Keyed by position, so a prize sent again for the same pos replaces the earlier entry.
  for (const Record& won : answer.draw->list) record.tbGetRewardList[Decode<int>(won["pos"])] = won;

  // The count is logged with the first prize only, so that adding up the entries gives the right
  // number of draws.
  std::optional<int> firstOnly = draw.count;
  for (const DrawPrize& prize : *answer.reward) {
    Record entry = GrantPrize(prize);
    entry.Merge({{"draw_id", draw.drawId}, {"count", std::exchange(firstOnly, std::nullopt)}});
    LogDraw("cost_lucky", draw, std::move(entry));
  }
}

bool Draw::c2sGetCostLuckyAcc(const CostLuckyAccOrder& order) {
  const CostLuckySetting* setting = GetCostLuckySetting(order.draw_id);
  const CostLuckyAccReward* reward = setting ? Find(setting->acc_table, order.index) : nullptr;
  if (!reward || core().Get<Me>().GetCostLuckyUseCount(order.draw_id) < reward->count) return false;
  // The insertion is test and mark in one: it fails if the index was collected before. It follows
  // the count test, so a reward asked for too early is not marked as collected.
  if (!state().tbCostLucky[order.draw_id].tbGetAccList.insert(order.index).second) return false;
  core().Get<Me>().AddItem(reward->item_id, 1);
  return true;
}

bool Draw::InLuckyCatTime(TimeStamp now) const {
  return now >= core().Get<Activity>().FormatDateTime(LUCKY_CAT_START_DATE);
}

bool Draw::LuckyCatNeedReset(std::optional<TimeStamp> lastReset) const {
  // A player without a reset counts from the initial time. A reset at exactly the date is not
  // repeated.
  return lastReset.value_or(Time::GetInitTime()) < core().Get<Activity>().FormatDateTime(LUCKY_CAT_RESET_DATE);
}

// Picks the step with the highest count that does not exceed drawNumber. With steps at 1, 3 and 6,
// draw 4 takes step 3. The first step is the fallback when none fits.
const LuckyCatStep& Draw::GetLuckyCatSetting(int drawNumber) const {
  const LuckyCatStep* current = &LUCKY_CAT_COST_MONEY.front();
  for (const LuckyCatStep& step : LUCKY_CAT_COST_MONEY) {
    if (step.count <= drawNumber && step.count > current->count) current = &step;
  }
  return *current;
}

bool Draw::c2sLuckyCat(TimeStamp now) {
  const LuckyCatCount draws = core().Get<Me>().GetLuckyCatLeftCount();
  if (state().tbLuckyCatRcd || !InLuckyCatTime(now) || draws.left <= 0) return false;
  // The price is that of the draw about to be made: after two used draws, the step for the third.
  const std::optional<Spent> spent = core().Get<Me>().CostMoney(0, GetLuckyCatSetting(draws.used + 1).cost_money2);
  // Here the booked count is the number of the draw and not a quantity; DoneLuckyCat logs it as
  // such.
  if (spent) state().tbLuckyCatRcd = BookDraw(0, draws.used + 1, *spent);
  return spent.has_value();
}

AsyncDropId Draw::s2cLuckyCat(const LuckyCatAnswer& answer) {
  return core().Get<Me>().AddAsyncDrop("lucky_cat", [this, answer] {
    if (const auto draw = std::exchange(state().tbLuckyCatRcd, std::nullopt)) DoneLuckyCat(*draw, answer);
    return true;
  });
}

void Draw::DoneLuckyCat(const PendingDraw& draw, const LuckyCatAnswer& answer) {
  // Without a prize the money goes back before anything is counted, so the draw is not used up and
  // no spending is recorded.
  if (!answer.reward_money2) return core().Get<Me>().Refund(draw.spent);
  core().Get<Me>().UseLuckyCatCount(1, answer.time);
  core().Get<Task>().UpdateLuckyCatCount();
  core().Get<Me>().AddMoney2(*answer.reward_money2);
  core().Get<MoneyHistory>().UpdateSpendingRecord(draw.spent, answer.time);
  LogDraw("lucky_cat", draw,
          {{"count", draw.count},
           {"money2", draw.spent.money2},
           {"money3", draw.spent.money3},
           {"reward_money2", answer.reward_money2}});
}

}  // namespace perlan::core
