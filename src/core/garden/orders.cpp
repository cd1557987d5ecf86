// Orders, which turn flowers into rewards. Each type holds one for a period; the server's roll draws the next.
#include <cmath>

#include "core/garden/garden.h"
#include "core/item/item.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

// Caps the reward items in the log entry of a finished order; its cost items are logged in full.
constexpr int LOGGED_REWARD_ITEMS = 2;

const GardenOrderType* FindType(int type) { return FindBy(GARDEN_ORDER_TYPE, &GardenOrderType::type, type); }

// A row with times above 0 grows likelier with each draw: chance 10 and row times 2 weigh 10 * 6 =
// 60 at the third draw. A row with times 0 keeps its plain chance of 10 instead of dropping to
// nothing.
Number Weight(const GardenOrderSetting& row, int times) {
  const Number factor = row.times * times;
  return row.chance * (factor > 0 ? factor : 1);
}

// Positions in the field names count from 1, while the list is read from 0. A list shorter than
// the limit simply gives fewer fields.
void LogItems(Record& entry, std::string_view prefix, const std::vector<ItemStack>& items, int most) {
  for (int position = 1; position <= std::min(Count(items), most); ++position) {
    entry.Set(Text(prefix, position, "_id"), items[position - 1].id);
    entry.Set(Text(prefix, position, "_count"), items[position - 1].count);
  }
}

}  // namespace

// Finishing an order needs no message, as the action handler does it all. The extra callback for a
// refresh names no type, so it ends the wait of every type at once.
void Garden::RegisterOrders(Sync& sync) {
  sync.Add(action::REFRESH_GARDEN_ORDER, this, &Garden::c2sRefreshGardenOrder);
  sync.Add(action::FINISH_GARDEN_ORDER, this, &Garden::c2sFinishGardenOrder);
  sync.Add(message::REFRESH_GARDEN_ORDER, this, &Garden::s2cRefreshGardenOrder,
           [this] { state().tbGardenOrderRefresh.clear(); });
}

// A missing order, or one without a start, is due at once. Otherwise more than refresh_time must
// have passed; at exactly refresh_time the order still holds.
bool Garden::IsOrderDue(const GardenOrderType& type, TimeStamp now) const {
  const GardenOrderRecord* order = core().Get<Me>().GetGardenOrder(type.type);
  return !order || !order->tbTime || Time::CalcTimeStampDiff(now, *order->tbTime) > type.refresh_time;
}

// By id, the order in which both sides walk them.
std::vector<const GardenOrderSetting*> Garden::OpenOrders(int type) const {
  const int level = core().Get<Me>().GetGardenLevel().level;
  std::vector<const GardenOrderSetting*> rows;
  for (const auto& [id, row] : settings_.orders) {
    if (row.type == type && row.garden_level <= level) rows.push_back(&row);
  }
  return rows;
}

// The upper end for a roll. It fits DrawOrder only for the same times and garden level, since both
// change the weights or the rows being summed.
Number Garden::GetOrderTotalChance(int type, int times) const {
  Number total = 0;
  for (const GardenOrderSetting* row : OpenOrders(type)) total += Weight(*row, times);
  return total;
}

// A roll beyond the total takes the last row.
GardenOrderRecord Garden::DrawOrder(int type, int times, Number roll) const {
  GardenOrderRecord order;
  // Stands unless a growing row is drawn below. If no row is open, nId stays empty and the number
  // of draws still rises.
  order.nTimes = times + 1;
  for (const GardenOrderSetting* row : OpenOrders(type)) {
    // Set before the test, so that a roll running past the end is left with the last row.
    order.nId = row->id;
    if (roll <= Weight(*row, times)) {
      if (row->times > 0) order.nTimes = 1;
      break;
    }
    // The roll is carried on as what remains of it. With weights 10, 30 and 60, a roll of 35
    // passes the first, becomes 25 and falls in the second.
    roll -= Weight(*row, times);
  }
  return order;
}

// An order that has run out is replaced for nothing, and only then.
bool Garden::c2sRefreshGardenOrder(TimeStamp now, const OrderRefresh& request) {
  const GardenOrderType* type = FindType(request.type);
  // The request's claim must agree with the clock in both directions: a free refresh is refused
  // too early, and a paid one is refused when the order would be replaced for nothing.
  if (!type || request.automatic != IsOrderDue(*type, now)) return false;
  // Only a check. The ticket or the diamonds are taken in s2cRefreshGardenOrder, once the roll is
  // here.
  const bool canPay = core().Get<Me>().GetItemCount(GARDEN_ORDER_REFRESH_TICKET) > 0 ||
                      core().Get<Me>().CanCostMoney(0, type->refresh_money2);
  // The insertion comes last, so a refused request leaves no mark, and it fails if this type is
  // already waiting for a roll.
  return (request.automatic || canPay) && state().tbGardenOrderRefresh.insert(request.type).second;
}

// With a ticket when the player has one. Gives the payment's log fields.
std::optional<Record> Garden::PayForRefresh(const GardenOrderType& type, TimeStamp time) {
  if (core().Get<Me>().RemoveItem(GARDEN_ORDER_REFRESH_TICKET, 1)) {
    return Record{{"ticket", GARDEN_ORDER_REFRESH_TICKET}, {"ticket_count", 1}};
  }
  // Reached without a ticket. If the diamonds cannot be paid either, the empty result tells the
  // caller to draw nothing.
  const std::optional<Spent> spent = PayPrice(core(), {.diamonds = type.refresh_money2}, time);
  if (!spent) return std::nullopt;
  return Record{{"moeny2", spent->money2}, {"moeny3", spent->money3}};
}

bool Garden::s2cRefreshGardenOrder(const OrderRoll& roll) {
  const GardenOrderType* type = FindType(roll.type);
  if (!type) return false;
  // Ended before the payment, so that a payment that fails does not leave the type waiting and its
  // order impossible to finish.
  state().tbGardenOrderRefresh.erase(roll.type);
  std::optional<Record> payment = roll.automatic ? std::nullopt : PayForRefresh(*type, roll.time);
  if (!roll.automatic && !payment) return false;

  // A type without an order starts from a default record. Its number of draws is held at 1 or more
  // so that growing rows weigh in from the first draw.
  const GardenOrderRecord previous = FindOr(garden().tbOrder, roll.type);
  GardenOrderRecord order = DrawOrder(roll.type, std::max(previous.nTimes, 1), roll.chance);
  // A paid refresh starts a new period at the roll. The new record also has bFinish unset, so the
  // type can be finished again.
  order.tbTime = roll.time;
  if (roll.automatic && previous.tbTime) {
    // The type keeps its grid of periods.
    const Number elapsed = std::floor(Time::CalcTimeStampDiff(roll.time, *previous.tbTime));
    // With a period of 3600 seconds and a roll 8000 seconds after the old start, 8000 - 800 puts
    // the new start at 7200. The order then has 2800 seconds left, not a full period.
    order.tbTime = Time::AddTime(*previous.tbTime, {.seconds = elapsed - Mod(elapsed, type->refresh_time)});
  }
  core().Get<Me>().SetGardenOrder(roll.type, order);

  if (payment) {
    payment->Merge({{"id", order.nId}, {"type", roll.type}});
    core().RecordLog("refresh_garden_order", std::move(*payment));
  }
  return true;
}

bool Garden::CanFinishOrder(const GardenOrderSetting& setting, TimeStamp now) const {
  // While a refresh waits, the roll may replace the order at any moment, so it cannot be finished.
  if (state().tbGardenOrderRefresh.contains(setting.type)) return false;
  if (core().Get<Me>().GetGardenOrderCount(now) >= GARDEN_ORDER_DAILY_MAX_COUNT) return false;
  const GardenOrderRecord* order = core().Get<Me>().GetGardenOrder(setting.type);
  if (!order || order->nId != setting.id || order->bFinish || IsOrderDue(*FindType(setting.type), now)) return false;
  return setting.garden_level <= core().Get<Me>().GetGardenLevel().level &&
         core().Get<Item>().HasMaterials(setting.cost_item_list);
}

// All conditions are checked before the materials go, so a refusal costs nothing. Costs, count and
// rewards then follow in one go, without waiting for an answer.
bool Garden::c2sFinishGardenOrder(TimeStamp now, const FinishedOrder& request) {
  const GardenOrderSetting* row = GetGardenOrderSetting(request.id);
  if (!row || !CanFinishOrder(*row, now)) return false;

  core().Get<Item>().RemoveMaterials(row->cost_item_list);
  // Must come before the increment, or today's first order would be added to an earlier day's
  // count.
  TurnDay(garden().nOrder, garden().tbFinishOrderTime, now);
  ++garden().nOrder;
  // Stays set until the next draw replaces the record, so one order pays only once.
  garden().tbOrder.at(row->type).bFinish = true;

  core().Get<Me>().AddMoney1(row->reward_money1);
  core().Get<Me>().AddMoney2(row->reward_money2);
  core().Get<Me>().AddGardenCoin(row->reward_garden_coin);
  if (row->reward_garden_exp > 0) core().Get<Me>().AddGardenExp(row->reward_garden_exp);
  for (const ItemStack& item : row->reward_item_list) core().Get<Me>().AddItem(item.id, item.count);

  Record entry{{"id", row->id},
               {"type", row->type},
               {"moeny1", row->reward_money1},
               {"moeny2", row->reward_money2},
               {"garden_coin", row->reward_garden_coin},
               {"garden_exp", row->reward_garden_exp}};
  LogItems(entry, "cost_item", row->cost_item_list, Count(row->cost_item_list));
  LogItems(entry, "reward_item", row->reward_item_list, LOGGED_REWARD_ITEMS);
  core().RecordLog("finish_garden_order", std::move(entry));
  return true;
}

}  // namespace perlan::core
