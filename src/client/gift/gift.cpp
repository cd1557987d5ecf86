/*
 * Sends and opens gift boxes and sends or draws presents. Requests are posted to the server, and
 * the answers come back to the On... handlers that Register ties to their messages. Rewards and
 * refunds travel as async drops, which PickAsyncDrop claims before the player is told of a gain.
 * partner_ carries the other player's name from a request to its answer; there is one for both
 * sending and opening, so the later request overwrites it.
 */
#include "client/gift/gift.h"

#include "client/game.h"
#include "client/gift/ui/screens.h"
#include "client/msg/msg.h"
#include "client/player/player.h"
#include "client/present/windows.h"
#include "client/relation/relation.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/ui/ui.h"
#include "core/gift/gift.h"
#include "core/me/me.h"
#include "core/player/protocol.h"
#include "core/present/present.h"
#include "core/shared/daily_count.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

RewardRecord RewardOf(const core::GiftSetting& gift) {
  RewardRecord reward{.nMoney1 = gift.reward_money1, .nMoney2 = gift.reward_money2, .nEnergy = gift.reward_energy};
  // The count is taken over only together with an item id, so a reward without an item keeps its
  // default count.
  if (gift.reward_item_id) {
    reward.nItemId = gift.reward_item_id;
    reward.nItemCount = gift.reward_item_count;
  }
  return reward;
}

// Decides in OnOpenGift whether there is a reward to show; an item id is enough, whatever its
// count.
bool GrantsNothing(const RewardRecord& reward) {
  return reward.nMoney1 <= 0 && reward.nMoney2 <= 0 && reward.nEnergy <= 0 && !reward.nItemId;
}

}  // namespace

void Gift::Register() {
  game.Get<Protocol>().Add(core::message::SEND_GIFT, this, &Gift::OnSendGift);
  game.Get<Protocol>().Add(core::message::OPEN_GIFT, this, &Gift::OnOpenGift);
  game.Get<Protocol>().Add(core::message::SEND_PRESENT, this, &Gift::OnSendPresent);
  game.Get<Protocol>().Add(core::message::RANDOM_PRESENT, this, &Gift::OnRandomPresent);
  RegisterGiftScreens(game.Get<Ui>());
}

void Gift::Init() { partner_.clear(); }

// An entry dated later than the client's clock (an open stamped by the server just past midnight) is today's too.
GiftToday Gift::GetGiftTodayInfo(int giftId) const {
  const core::GiftHistory history = core.Get<core::Me>().GetGiftHistory(giftId);
  const TimeStamp now = game.Now();
  // A gift with no history entry counts as 0 for today.
  const auto today = [now](const core::GiftHistoryEntry* entry) {
    return entry ? core::DailyCount<core::Resets::OnLaterDay>::On(entry->nDaily, entry->tbTime, now) : 0;
  };
  return {.nSent = today(history.send), .nOpened = today(history.open)};
}

// True means that one more may be sent. On a refusal the notice is shown here, so callers just
// stop.
bool Gift::CheckSendLimit(const core::GiftSetting& gift) const {
  if (!core.Get<core::Gift>().IsSendLimitReached(gift, game.Now())) return true;
  game.Get<Ui>().Notice("赠送信息", Text("您今天已经赠送", core.Get<core::Vip>().GetOwnVipSetting().max_send_gift, "个",
                                         gift.name, "，无法再次赠予，请选择其他礼盒赠予！"));
  return false;
}

// No daily limit or price is checked here; OfferReturn does both before it calls. The name is kept
// only when the request went out, so a failed send leaves the earlier one in place.
bool Gift::SendGift(const std::string& account, const std::string& name, int giftId) {
  if (!game.Get<Client>().PostSync(core::action::SEND_GIFT, {.id = giftId, .account = account}, Send::Now)) {
    game.Get<Ui>().Notice("赠送信息", "赠送失败，请稍后重试！");
    return false;
  }
  partner_ = name;
  return true;
}

// Posts nothing: it checks today's limit and keeps the sender's name for OnOpenGift. An unknown
// gift id passes with true, since there is no setting to test a limit against.
bool Gift::OpenGift(int giftId, const std::string& senderName) {
  if (const core::GiftSetting* gift = core.Get<core::Gift>().GetGiftSetting(giftId);
      gift && core.Get<core::Gift>().IsOpenLimitReached(*gift, game.Now())) {
    game.Get<Ui>().Notice("提示",
                          Text("今天您开启", gift->name, "的个数已达最大上限",
                               core.Get<core::Vip>().GetOwnVipSetting().max_open_gift, "个，请明天再继续开启！"));
    return false;
  }
  partner_ = senderName;
  return true;
}

bool Gift::PickAsyncDrop(core::AsyncDropId drop, std::string_view name) {
  return static_cast<bool>(
      game.Get<Client>().PostSync(core::action::PICK_ASYNC_DROP, {.id = drop, .name = std::string(name)}));
}

void Gift::OnSendGift(const core::GiftReceipt& receipt, Outcome<core::GiftSettled> settled) {
  const core::GiftSetting* gift = core.Get<core::Gift>().GetGiftSetting(receipt.id);
  if (!settled || !gift) return;
  if (receipt.status == core::GIFT_OK) {
    const Number points = gift->friend_point;
    const std::string shown = game.Get<Relation>().GetFriendRemark(receipt.account, receipt.recv_name);
    // Worked out now and copied into the callback, since the second notice appears only after the
    // first and the receipt may be gone by then. It needs both a friend and a gift that gives
    // points.
    const bool raised = receipt.is_friend && points > 0;
    return game.Get<Ui>().Notice("赠送信息", Text("成功赠送", gift->name), [this, raised, shown, points] {
      if (raised) game.Get<Ui>().Notice("提示", Text("增加了与“", shown, "”的亲密度", points, "点"));
    });
  }
  // The price comes back on the client at once, before the player reads why.
  if (settled->refund) PickAsyncDrop(*settled->refund, core::message::SEND_GIFT.name);
  if (receipt.status == core::GIFT_ERROR) return game.Get<Ui>().Notice("赠送信息", "赠送失败，请稍后重试！");
  if (receipt.status == core::GIFT_RECV_LIMIT_OVER) {
    // After a one-key receive the return gift's name may be gone: the receipt names the receiver as well.
    const std::string name =
        partner_.empty() ? game.Get<Relation>().GetFriendRemark(receipt.account, receipt.recv_name) : partner_;
    game.Get<Ui>().Notice("赠送信息", Text(name, "今日", gift->name, "已经收满了，无法再收取，您可以选择其他礼盒赠送"));
  }
}

// The pop-up and the return offer come only once the box is really opened: a box refused at today's limit grants
// nothing, and then nothing is shown or offered.
void Gift::OnOpenGift(const core::GiftOpening& opening, Outcome<core::AsyncDropId> drop) {
  const core::GiftSetting* gift = core.Get<core::Gift>().GetGiftSetting(opening.id);
  // The name is taken out before the checks, so even an answer that is dropped does not leave it
  // behind for a later one.
  const std::string name = std::exchange(partner_, {});
  if (!gift || !drop || !PickAsyncDrop(*drop, core::message::OPEN_GIFT.name)) return;
  const RewardRecord reward = RewardOf(*gift);
  // With nothing to show, the return offer comes at once; otherwise it waits as the callback of
  // the reward display, so the two do not overlap.
  if (GrantsNothing(reward)) return OfferReturn(opening, name);
  game.Get<Msg>().SignReward(reward, [this, opening, name] { OfferReturn(opening, name); });
}

void Gift::OfferReturn(const core::GiftOpening& opening, const std::string& name) {
  const core::GiftSetting* gift = core.Get<core::Gift>().GetGiftSetting(opening.id);
  // Only gifts marked as returnable are offered, and an opening without an account names nobody to
  // send to.
  if (!gift || !gift->is_return || opening.account.empty()) return;
  game.Get<Ui>().MsgBox(
      "礼盒回赠", Text("对方给您赠送了", gift->name, "是否需要回赠给对方？"),
      {.nType = MB_OKCANCEL,
       .tbLabel = {"不了", "回赠"},
       .nBtnColor = BTN_COLOR_OC,
       .fnCallback = [this, opening, name](int button) {
         // The answer can come much later, so the setting is looked up again and the limit and the
         // price are tested at that moment. Button 2 is the second label, "回赠". The tests stop at
         // the first failure, so a player over the limit is not asked about the price as well.
         const core::GiftSetting* box = core.Get<core::Gift>().GetGiftSetting(opening.id);
         if (button != 2 || !box || !CheckSendLimit(*box) || !game.Get<Player>().CheckMoney3(box->price3)) return;
         SendGift(opening.account, name, box->id);
       }});
}

// The waiting display is shown only after the request went out; OnSendPresent takes it down.
// RandomPresent and OnRandomPresent form the same pair.
bool Gift::SendPresent(const core::PresentOrder& order) {
  if (!game.Get<Client>().PostSync(core::action::SEND_PRESENT, order, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

bool Gift::RandomPresent(const core::PresentDrawOrder& order) {
  if (!game.Get<Client>().PostSync(core::action::RANDOM_PRESENT, order, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Gift::OnSendPresent(const core::PresentReceipt& receipt, Outcome<core::AsyncDropId> drop) {
  // Closed before any early return, or a refused answer would leave the player waiting.
  game.Get<Ui>().CloseWaiting();
  // The drop is claimed whatever the status says, as the status is looked at only afterwards.
  if (!drop || !PickAsyncDrop(*drop, core::message::SEND_PRESENT.name)) return;
  if (receipt.status != core::MSG_STATUS_SUCCESS) return game.Get<Ui>().Notice("提示", "操作失败！");
  const auto screen = game.Get<Ui>().FindOpenWindow(UI_PRESENT);
  // With the present window closed, the notice about the closer friendship is left out too.
  if (!screen) return;
  screen->ReloadData();
  const core::PresentSetting* present = core.Get<core::Present>().GetPresentSetting(receipt.present_id);
  if (!receipt.is_friend || !present || present->friend_point <= 0) return;
  game.Get<Ui>().Notice(
      "提示", Text("增加了与“", game.Get<Relation>().GetFriendRemark(receipt.account, receipt.recv_name), "”的亲密度",
                   present->friend_point, "点"));
}

void Gift::OnRandomPresent(const core::PresentDraw& draw, Outcome<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  if (!drop || !PickAsyncDrop(*drop, core::message::RANDOM_PRESENT.name)) return;
  // A success without a reward id is treated as a failure, as there would be nothing to show.
  if (draw.status != core::MSG_STATUS_SUCCESS || !draw.reward_id) return game.Get<Ui>().Notice("提示", "操作失败！");
  // Unlike after a sent present, a closed present window does not end the method: the drawn reward
  // is shown either way.
  if (const auto screen = game.Get<Ui>().FindOpenWindow(UI_PRESENT)) screen->ReloadData();
  game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nPresentId = draw.reward_id}});
}

}  // namespace perlan::client
