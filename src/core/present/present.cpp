/*
 * Takes payment for a present or a draw when it is ordered and settles it once the server has
 * answered. An order goes through a c2s method, which pays and leaves a PendingPresent in the
 * player's state; the answer goes through an s2c method, which queues a callback that takes that
 * record out and then finishes the order or gives the payment back. Sends and draws have separate
 * pending slots, so one of each can wait at a time. Free presents and free draws share one day
 * stamp, checked on reading and renewed on writing.
 */
#include "core/present/present.h"

#include "core/money_history/money_history.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"
#include "core/shared/stack_counts.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

const std::map<int, int> NO_PRESENTS;

struct SavedPresents {
  std::vector<ItemStack> list;
  std::vector<ItemStack> free_list;
  std::optional<TimeStamp> free_time;
  int free_count = 0;

  void Describe(auto& io) {
    io.Optional("list", list);
    io.Optional("free_list", free_list);
    io.Optional("free_time", free_time);
    io.Optional("free_count", free_count);
  }
};

// While this is true, the free list and the free count are leftovers of another day: readers must
// treat them as empty, and writers must go through StockOn.
bool IsStale(const PresentStock& stock, TimeStamp now) { return IsNewDay(stock.tbFreeTime, now, Resets::OnOtherDay); }

}  // namespace

void Present::Register(Sync& sync) {
  sync.Add(action::SEND_PRESENT, this, &Present::c2sSendPresent);
  sync.Add(action::RANDOM_PRESENT, this, &Present::c2sRandomPresent);
  sync.Add(message::SEND_PRESENT, this, &Present::s2cSendPresent, [this] { state().tbSendPresentRcd.reset(); });
  sync.Add(message::RANDOM_PRESENT, this, &Present::s2cRandomPresent, [this] { state().tbRandomPresentRcd.reset(); });
}

void Present::Init() { presents_ = LoadPresentSettings(core()); }

void Present::OnLoad(const Saved& saved) {
  const auto save = saved.ReadOrEmpty<SavedPresents>();
  // The values go by position, so they must keep the order of PresentStock's members. An old day's
  // free stock is loaded as it is, because its age is judged at each use.
  state().tbPresent = {CountsById(save.list), CountsById(save.free_list), save.free_time, save.free_count};
}

Value Present::OnSave(std::optional<TimeStamp>) const {
  const PresentStock& stock = state().tbPresent;
  return Encode(SavedPresents{StacksOf(stock.tbList), StacksOf(stock.tbFreeList), stock.tbFreeTime, stock.nFreeCount});
}

const PresentSetting* Present::GetPresentSetting(int presentId) const { return Find(presents_, presentId); }

const std::map<int, int>& Present::GetPresentInfo() const { return state().tbPresent.tbList; }
int Present::GetPresentInfo(int presentId) const { return FindOr(GetPresentInfo(), presentId); }

const std::map<int, int>& Present::GetFreePresent(TimeStamp now) const {
  // A const read cannot clear the old day's list, so it hands out the shared empty map, which
  // outlives the call as a returned reference must.
  return IsStale(state().tbPresent, now) ? NO_PRESENTS : state().tbPresent.tbFreeList;
}

int Present::GetFreePresent(TimeStamp now, int presentId) const { return FindOr(GetFreePresent(now), presentId); }

int Present::GetLeftFreeCount(TimeStamp now) const {
  const int perDay = core().Get<Vip>().GetOwnVipSetting().free_present;
  if (perDay <= 0) return 0;
  // With 3 a day and 2 used, 1 is left; on a new day it is 3, whatever the old count says. The
  // floor at 0 covers an allowance that has dropped below what was already used.
  return IsStale(state().tbPresent, now) ? perDay : std::max(0, perDay - state().tbPresent.nFreeCount);
}

bool Present::ModifyPresentCount(int presentId, int change) {
  // With 1 in stock, a change of -2 would give -1 and is refused, before operator[] can add an
  // entry for an unknown id.
  if (GetPresentInfo(presentId) + change < 0) return false;
  state().tbPresent.tbList[presentId] += change;
  return true;
}

bool Present::ModifyFreePresent(TimeStamp now, int presentId, int change) {
  // The check sees an old day's list as empty, so a present left from then cannot be taken. It
  // comes before StockOn, so that a refusal leaves the stock and its stamp untouched.
  if (GetFreePresent(now, presentId) + change < 0) return false;
  StockOn(now).tbFreeList[presentId] += change;
  return true;
}

bool Present::ModifyFreeCount(TimeStamp now, int change) {
  // A negative change passes, since the count left is never below 0. A draw given back on a new
  // day takes the fresh count to -1, which with 3 a day leaves 4.
  if (change > GetLeftFreeCount(now)) return false;
  StockOn(now).nFreeCount += change;
  return true;
}

PresentStock& Present::StockOn(TimeStamp now) {
  PresentStock& stock = state().tbPresent;
  // The old stamp must be tested before it is overwritten: once tbFreeTime is now, another day's
  // leftovers would pass for today's.
  if (IsStale(stock, now)) {
    stock.tbFreeList.clear();
    stock.nFreeCount = 0;
  }
  stock.tbFreeTime = now;
  return stock;
}

bool Present::c2sSendPresent(TimeStamp now, const PresentOrder& order) {
  // A present goes to another player, as a gift box does.
  const PresentSetting* setting = GetPresentSetting(order.present_id);
  if (state().tbSendPresentRcd || order.account == player().sAccount || !setting) return false;

  PendingPresent send{.present_id = setting->id,
                      .log = core().MakeLog({{"present_id", setting->id}, {"recv_account", order.account}})};
  // Free presents go first, as they lapse with the day, then owned ones, and diamonds when both
  // are out. A failed try on the stock changes nothing, so the next can follow.
  if (ModifyFreePresent(now, setting->id, -1)) {
    send.payment = PresentPayment::FreePresent;
  } else if (ModifyPresentCount(setting->id, -1)) {
    send.payment = PresentPayment::OwnedPresent;
  } else if (!PayDiamonds(send, *setting)) {
    return false;
  }
  // Stored only once the payment has gone through, because GiveBack returns whatever this record
  // says was paid.
  state().tbSendPresentRcd = std::move(send);
  return true;
}

bool Present::c2sRandomPresent(TimeStamp now, const PresentDrawOrder& order) {
  const PresentSetting* setting = GetPresentSetting(order.present_id);
  if (state().tbRandomPresentRcd || !setting || setting->type == PRESENT_TYPE_NORMAL) return false;

  PendingPresent draw{.present_id = setting->id, .log = core().MakeLog({{"present_id", setting->id}})};
  if (setting->type == PRESENT_TYPE_FREE_REWARD) {
    if (!ModifyFreeCount(now, 1)) return false;
    draw.payment = PresentPayment::FreeDraw;
  } else if (!PayDiamonds(draw, *setting)) {
    return false;
  }
  state().tbRandomPresentRcd = std::move(draw);
  return true;
}

bool Present::PayDiamonds(PendingPresent& pending, const PresentSetting& setting) {
  // A price2 above 0 decides alone; price3 is taken only without it, so 0 and 30 cost 30 money3.
  // With neither set the result is false, and the present cannot be bought.
  if (setting.price2 > 0) {
    const std::optional<Spent> spent = core().Get<Me>().CostMoney(0, setting.price2);
    if (!spent) return false;
    pending.spent = *spent;
    pending.log.Set("money2", spent->money2);
  } else {
    if (setting.price3 <= 0 || !core().Get<Me>().CostMoney3(setting.price3)) return false;
    pending.spent.money3 = setting.price3;
  }
  pending.log.Set("money3", pending.spent.money3);
  return true;
}

AsyncDropId Present::s2cSendPresent(const PresentReceipt& receipt) {
  // The receipt is captured by value, so the callback does not depend on the caller's reference
  // still being there.
  return core().Get<Me>().AddAsyncDrop(message::SEND_PRESENT.name, [this, receipt] { return DoneSend(receipt); });
}

AsyncDropId Present::s2cRandomPresent(const PresentDraw& draw) {
  return core().Get<Me>().AddAsyncDrop(message::RANDOM_PRESENT.name, [this, draw] { return DoneDraw(draw); });
}

// With nothing pending the pick is accepted all the same, so that the server drops the answer too.
bool Present::DoneSend(const PresentReceipt& receipt) {
  // Taking the record out before anything else means that a repeated answer finds nothing and
  // cannot settle or refund twice.
  const std::optional<PendingPresent> send = std::exchange(state().tbSendPresentRcd, std::nullopt);
  if (!send) return true;
  if (receipt.status != MSG_STATUS_SUCCESS) return GiveBack(*send, receipt.time);

  if (receipt.is_friend)
    core().Get<Me>().AddFriendPoint(receipt.account, GetPresentSetting(send->present_id)->friend_point);
  core().Get<MoneyHistory>().UpdateSpendingRecord(send->spent, receipt.time);
  core().log.RecordLog("send_present", send->log);
  return true;
}

bool Present::DoneDraw(const PresentDraw& draw) {
  std::optional<PendingPresent> pending = std::exchange(state().tbRandomPresentRcd, std::nullopt);
  if (!pending) return true;
  if (draw.status != MSG_STATUS_SUCCESS) return GiveBack(*pending, draw.time);

  // The prize follows the payment: a free draw adds to the free list of the answer's day, a paid
  // one to the lasting stock.
  if (pending->payment == PresentPayment::FreeDraw) {
    ModifyFreePresent(draw.time, *draw.reward_id, 1);
  } else {
    ModifyPresentCount(*draw.reward_id, 1);
  }
  core().Get<MoneyHistory>().UpdateSpendingRecord(pending->spent, draw.time);
  pending->log.Set("get_present", draw.reward_id);
  core().log.RecordLog("random_present", pending->log);
  return true;
}

// What was free goes back to the day of the answer, even when that is not the day of the request.
bool Present::GiveBack(const PendingPresent& pending, TimeStamp now) {
  switch (pending.payment) {
    case PresentPayment::FreePresent:
      return ModifyFreePresent(now, pending.present_id, 1);
    case PresentPayment::OwnedPresent:
      return ModifyPresentCount(pending.present_id, 1);
    case PresentPayment::FreeDraw:
      return ModifyFreeCount(now, -1);
    case PresentPayment::Diamonds:
      // Diamonds is the default payment of a PendingPresent, so an order that went through
      // PayDiamonds ends up here.
      core().Get<Me>().Refund(pending.spent);
  }
  return true;
}

PresentState& Present::state() { return *player().present; }
const PresentState& Present::state() const { return *player().present; }

}  // namespace perlan::core
