/*
 * Checks the player's party requests before they go to the server and applies the answers.
 * Creating a party, sending a gift and buying a game take the money first and park a BeePayment in
 * a slot of BeeState. The answer then adds an async drop, and picking it runs Settle, which books
 * or refunds the payment and empties the slot. Queries, applications, entries and praises only
 * hold a busy sign from request to answer, and reward claims use both a sign and a drop. Chat and
 * show marks are decided at once from the player's own state.
 */
#include "common/texts.h"
#include "core/achievement/constants.h"
#include "core/activity/activity.h"
#include "core/bee/bee.h"
#include "core/home/home.h"
#include "core/money_history/money_history.h"
#include "core/rules.h"
#include "core/shared/cool_down.h"
#include "core/shared/goods.h"

namespace perlan::core {
namespace {

// The least time between two chats that c2sBeeSendChat accepts.
constexpr Number CHAT_INTERVAL = 3;

}  // namespace

// Every guest sees the theme and the notice.
bool Bee::c2sCreatBee(TimeStamp now, const BeeCreateOrder& order) {
  // One creation may be pending at a time, since a second would overwrite the payment that a
  // failure has to refund.
  if (state().tbCreatBeeRcd || core().Get<Me>().GetBaseAttrib().nLevel < BEE_JOIN_MIN_LEVEL) return false;
  if (!Texts::IsShowable(order.theme) || !Texts::IsShowable(order.notice)) return false;
  const BeeTypeSetting* type = GetBeeTypeSetting(order.type);
  if (!type || !OwnsPartyHome(order.scene)) return false;
  // Taking the money comes after every other check, so a refused order costs nothing.
  const std::optional<Spent> spent = core().Get<Me>().CostMoney(type->cost_money1, type->cost_money2, now);
  if (!spent) return false;

  const Record log = WithSpent(*spent, {{"type", order.type}, {"scene", order.scene}, {"time", Encode(now)}});
  // The fame is only noted here. Settle grants it once the server has confirmed the party.
  state().tbCreatBeeRcd = {*spent, now, type->reward_fame, core().MakeLog(log)};
  return true;
}

// The scene must have a venue row, be known as a home and be among the homes the player has. The
// order of the tests matters, as home is read only after it is known not to be null.
bool Bee::OwnsPartyHome(const std::string& scene) const {
  const HomeSetting* home = core().Get<Home>().GetHomeSetting(scene);
  return GetBeeSceneSetting(scene) && home && core().Get<Me>().GetHomeInfo(home->id);
}

AsyncDropId Bee::s2cCreatBee(const BeeCreateAnswer& answer) {
  // The drop runs after this call, when the answer may be gone, so it captures a copy of the flag
  // and not the reference.
  return core().Get<Me>().AddAsyncDrop(message::CREATE_BEE.name, [this, success = answer.success] {
    return Settle(&BeeState::tbCreatBeeRcd, "bee_create", success);
  });
}

// The count is the client's word: the server, which has the party's record, refuses one that is not the next.
bool Bee::c2sBeeSendGift(TimeStamp now, const BeeGiftOrder& order) {
  if (state().tbBeeSendGiftRcd || order.send_gift_count < 1) return false;
  const Number price = GetBeeGiftPrice(order.send_gift_count);
  const std::optional<Spent> spent = core().Get<Me>().CostMoney(0, price);
  if (!spent) return false;

  Record log = core().MakeLog({{"rcv_account", order.account}, {"send_count", order.send_gift_count}});
  // A free gift is logged without money fields. It still fills the slot, so its answer is settled
  // like any other.
  if (price > 0) log.Merge({{"money2", spent->money2}, {"money3", spent->money3}});
  state().tbBeeSendGiftRcd = {.spent = *spent, .time = now, .log = std::move(log)};
  core().Get<Activity>().UpdateAcceleration(PLAYER_ACCELERATION_REWARD_BEE_COIN, now);
  return true;
}

AsyncDropId Bee::s2cBeeSendGift(const BeeDeedAnswer& answer) {
  return core().Get<Me>().AddAsyncDrop(message::BEE_SEND_GIFT.name, [this, success = answer.success] {
    return Settle(&BeeState::tbBeeSendGiftRcd, "bee_send_gift", success);
  });
}

bool Bee::c2sBeeBuyGame(TimeStamp now, const BeeBuyOrder& order) {
  const BeeOpening* opening = GetBeeGameBuySetting(order.type, order.buy_count);
  // A null opening means that the game has no paid opening with this number, and there would be no
  // price to charge.
  if (state().tbBeeBuyGameRcd || !opening) return false;
  const std::optional<Spent> spent = core().Get<Me>().CostMoney(0, opening->cost_money2);
  if (!spent) return false;

  const Record log{
      {"type", order.type}, {"buy_count", order.buy_count}, {"money2", spent->money2}, {"money3", spent->money3}};
  state().tbBeeBuyGameRcd = {.spent = *spent, .time = now, .log = core().MakeLog(log)};
  return true;
}

AsyncDropId Bee::s2cBeeBuyGame(const BeeGameAnswer& answer) {
  // Unlike the other two payments, this one also carries the answer's time, and Settle books the
  // spending at it.
  return core().Get<Me>().AddAsyncDrop(message::BEE_BUY_GAME.name,
                                       [this, success = answer.success, time = answer.time] {
                                         return Settle(&BeeState::tbBeeBuyGameRcd, "bee_buy_game", success, time);
                                       });
}

// Books a payment, at the time of its request unless another is given, or pays it back. With nothing pending the pick
// is accepted all the same: a drop left on the server would settle some later request at logout.
bool Bee::Settle(Pending pending, std::string_view event, bool success, std::optional<TimeStamp> spendingTime) {
  // Emptied before anything is paid or booked, so a second drop for the same request finds nothing
  // and cannot refund or reward twice.
  const std::optional<BeePayment> payment = std::exchange(state().*pending, std::nullopt);
  if (!payment) return true;
  if (!success) {
    core().Get<Me>().Refund(payment->spent);
    return true;
  }
  if (payment->reward_fame > 0) core().Get<Me>().AddFame(payment->reward_fame);
  // A game requested at 100 and answered with time 120 is booked at 120, while a gift requested at
  // 100 is booked at 100 whatever the time of its answer.
  core().Get<MoneyHistory>().UpdateSpendingRecord(payment->spent, spendingTime.value_or(payment->time));
  core().log.RecordLog(event, payment->log);
  return true;
}

bool Bee::c2sBeeInfo() { return core().Get<Sync>().c2sSignBusy(action::BEE_INFO.name); }

bool Bee::s2cBeeInfo(const BeeInfoAnswer& answer) {
  // The join time is taken only from an answer that holds a party and names no bee_id. Looking at
  // some other party by its id must not overwrite the player's own join time.
  if (answer.bee && !answer.bee_id) state().tbBee.tbJoinTime = answer.time;
  RaiseBestHot(answer.max_hot);
  return core().Get<Sync>().s2cRemoveBusy(action::BEE_INFO.name);
}

bool Bee::c2sBeeApply() {
  // The level is tested first, so a player below it leaves no busy sign behind that no answer
  // would remove.
  return core().Get<Me>().GetBaseAttrib().nLevel >= BEE_JOIN_MIN_LEVEL &&
         core().Get<Sync>().c2sSignBusy(action::BEE_APPLY.name);
}

bool Bee::s2cBeeApply() { return core().Get<Sync>().s2cRemoveBusy(action::BEE_APPLY.name); }

bool Bee::c2sBeeEnter() { return core().Get<Sync>().c2sSignBusy(action::BEE_ENTER.name); }

bool Bee::s2cBeeEnter(const BeeEnterAnswer& answer) {
  // A refused entry keeps the old join time but still frees the sign below, or the player could
  // not try again.
  if (answer.success) state().tbBee.tbJoinTime = answer.time;
  return core().Get<Sync>().s2cRemoveBusy(action::BEE_ENTER.name);
}

// A praise is of another member: nobody praises herself.
bool Bee::c2sBeePraise(const BeePraiseOrder& order) {
  return order.account != core().Get<Me>().GetAccount() && core().Get<Sync>().c2sSignBusy(action::BEE_PRAISE.name);
}

bool Bee::s2cBeePraise() { return core().Get<Sync>().s2cRemoveBusy(action::BEE_PRAISE.name); }

// A mark names a member of her party, which only the server can tell; here a day holds at most as many marks as the
// largest party has members besides her, and a member already marked today is marked again.
bool Bee::c2sBeeSetShow(TimeStamp now, const BeeShowOrder& order) {
  if (order.account.empty()) return false;
  // The limit holds only for a new mark. Clearing one, or marking the same member again, passes
  // even on a full day.
  if (order.show && !core().Get<Me>().GetBeeShow(now, order.account) &&
      Count(core().Get<Me>().GetBeeShow(now)) >= GetMaxShowMarks())
    return false;
  core().Get<Me>().SetBeeShow(order.show ? std::optional(now) : std::nullopt, order.account);
  return true;
}

int Bee::GetMaxShowMarks() const {
  int most = 0;
  // hold_count includes the host, so one is taken off: if the largest type holds 10, the limit is
  // 9. With no types it is 0 and no new mark is accepted.
  for (const BeeTypeSetting& type : settings_.types) most = std::max(most, type.hold_count - 1);
  return most;
}

bool Bee::s2cNotifyBeeInfo(const BeeNotify& notify) {
  RaiseBestHot(notify.total_hot.value_or(0));
  return true;
}

void Bee::RaiseBestHot(Number hot) {
  // Zero stands for no known hot and never reaches the achievement.
  if (hot > 0) core().Get<Me>().AddAchieve(ACHIEVE_BEE_HOT, hot);
}

bool Bee::c2sBeeSendChat(TimeStamp now) {
  if (!HasPassed(CHAT_INTERVAL, state().tbBeeSendChatTime, now)) return false;
  // Only an accepted chat moves the time, so attempts made too early do not lengthen the wait.
  state().tbBeeSendChatTime = now;
  return true;
}

bool Bee::c2sBeeGetGameReward(TimeStamp now) { return BeginClaim(action::BEE_GET_GAME_REWARD.name, now); }
bool Bee::c2sBeeGetAllReward(TimeStamp now) { return BeginClaim(action::BEE_GET_ALL_REWARD.name, now); }

AsyncDropId Bee::s2cBeeGetGameReward(const BeeClaimAnswer& answer) {
  return AddClaimDrop(action::BEE_GET_GAME_REWARD.name, answer);
}

AsyncDropId Bee::s2cBeeGetAllReward(const BeeClaimAnswer& answer) {
  return AddClaimDrop(action::BEE_GET_ALL_REWARD.name, answer);
}

bool Bee::BeginClaim(std::string_view protocol, TimeStamp now) {
  // The sign comes first: a claim repeated while one is pending stops here and does not touch the
  // acceleration.
  if (!core().Get<Sync>().c2sSignBusy(protocol)) return false;
  core().Get<Activity>().UpdateAcceleration(PLAYER_ACCELERATION_REWARD_BEE_GAME, now);
  return true;
}

AsyncDropId Bee::AddClaimDrop(std::string_view protocol, const BeeClaimAnswer& answer) {
  // The name is captured as a view, so callers must pass one that outlives the drop, as the
  // constants in namespace action do.
  return core().Get<Me>().AddAsyncDrop(protocol, [this, protocol, reward = answer.reward, time = answer.time] {
    // Without the sign the claim has already been settled or is no longer pending. The drop is
    // accepted but gives nothing, so one claim cannot pay twice.
    if (!core().Get<Sync>().IsSignBusy(protocol)) return true;
    if (reward && reward->exp) core().Get<Me>().AddExp(*reward->exp, time);
    if (reward && reward->fame) core().Get<Me>().AddFame(*reward->fame);
    return core().Get<Sync>().s2cRemoveBusy(protocol);
  });
}

}  // namespace perlan::core
