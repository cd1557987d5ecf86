/*
 * Connects the chat actions of the client and the chat messages of the server to the methods that
 * handle them. RegisterChat hands each one either to Me, to a handler below, or to a plain Accept.
 * The c2s handlers answer whether an action may go ahead. The s2c handlers carry a server message
 * into the current player's record.
 */
#include "core/item/constants.h"
#include "core/money_history/money_history.h"
#include "core/player/player_rules.h"
#include "core/player/record.h"
#include "core/rules.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

// For everyone who sees a scene effect in public chat.
constexpr Number SCENE_EFFECT_WITNESS_FAME = 10;

}  // namespace

void PlayerRules::RegisterChat(Sync& sync) {
  // Every registration that uses Me gets this one address, so Me must stay where it is for as long
  // as sync can call it.
  Me* me = &core().Get<Me>();
  sync.Add(action::REFRESH_MSG, me, &Me::RefreshMsgList);
  sync.Add(action::READ_MSG, this, &PlayerRules::c2sReadMsg);
  sync.Accept(action::REPLY_MSG);
  sync.Add(action::SEND_CHAT, this, &PlayerRules::c2sSendChat);
  sync.Add(action::OPEN_CHANNEL_MSG, me, &Me::OpenChannelMsg);
  sync.Add(action::CLOSE_CHANNEL_MSG, me, &Me::CloseChannelMsg);
  sync.Add(action::SEND_CHANNEL_MSG, this, &PlayerRules::c2sSendChannelMsg);

  // The extra callable asks for the player when it runs, not here, so registering needs no record
  // loaded.
  sync.Add(message::REFRESH_MSG, me, &Me::UpdateMsgList, [this] { player().chat->bRequireMsgBusy.Release(); });
  sync.Add(message::RECV_NEW_MSG, me, &Me::AddUnreadMsgCnt);
  sync.Accept(message::RECV_CHAT);
  sync.Accept(message::QUERY_FILTER);
  sync.Accept(message::SYNC_OPEN_CHANNEL_MSG);
  sync.Add(message::SEND_CHANNEL_MSG, this, &PlayerRules::s2cSendChannelMsg);
  sync.Add(message::SYNC_CHANNEL_MSG, this, &PlayerRules::s2cSyncChannelMsg);
  sync.Accept(message::BROADCAST);
  sync.Add(message::GET_SILENCE, this, &PlayerRules::s2cGetSilence);
}

bool PlayerRules::c2sReadMsg(const std::vector<int>& positions) {
  // Only the number of positions counts here: reading {3, 7} asks for two off the unread count.
  return core().Get<Me>().SubUnreadMsgCnt(Count(positions));
}

bool PlayerRules::c2sSendChat(const PrivateChat& chat) { return core().Get<Me>().IsChatText(chat.msg); }

bool PlayerRules::c2sSendChannelMsg(TimeStamp now, const ChannelPost& post) {
  // nVipLevel is never saved, so it must have been worked out again since the record was loaded.
  // At level 9 with VIP level 0 the post is refused before Me sees it.
  const BaseAttrib& base = player().tbBaseAttrib;
  return (base.nLevel >= CHANNEL_REQUIRE_LEVEL || base.nVipLevel > 0) && core().Get<Me>().SendChannelMsg(post, now);
}

// Gives back what a horn message cost when the server did not broadcast it.
bool PlayerRules::s2cSendChannelMsg(const ChannelPush& reply) {
  // Ordinary messages, successful ones and those of another account cost this player nothing that
  // needs giving back.
  if (!reply.horn || !reply.send_fail || reply.account != player().sAccount) return true;
  if (!reply.horn_free) {
    core().Get<Me>().AddItem(ITEM_ID_CHANNEL_HORN, 1);
  } else if (reply.time) {
    // A free horn goes back by the time in the reply; without a time none is returned.
    core().Get<Vip>().BackDailyHorn(*reply.time);
  }
  // `paid` is a copy, so clearing the payment in Me, which keeps a second failure from refunding
  // it again, leaves the amounts and time for the history. A payment of 4 money2 and 6 money3 is
  // booked there as -4 and -6.
  if (const std::optional<PunishChatMoney> paid = core().Get<Me>().GetPunishChatMoney(); paid && reply.punish) {
    core().Get<Me>().Refund(paid->spent);
    core().Get<Me>().SetPunishChatMoney({});
    core().Get<MoneyHistory>().UpdateSpendingRecord({.money2 = -paid->spent.money2, .money3 = -paid->spent.money3},
                                                    paid->time);
  }
  return true;
}

std::optional<AsyncDropId> PlayerRules::s2cSyncChannelMsg(const ChannelFeedItem& item) {
  const ChannelPush* push = std::get_if<ChannelPush>(&item);
  if (!push || !push->scene_effect) return std::nullopt;
  // The fame is not given now but when the drop's callback runs, and it goes to the player who is
  // current then.
  return core().Get<Me>().AddAsyncDrop(
      "sync_channel_msg", [this] { return core().Get<Me>().DropReward(PLAYER_DROP_FAME, SCENE_EFFECT_WITNESS_FAME); });
}

bool PlayerRules::s2cGetSilence(const std::optional<Silence>& silence) {
  // No silence from the server overwrites an earlier ban with an empty one: no deadline, not
  // relative, price 0.
  player().chat->tbSilence = silence.value_or(Silence{});
  return true;
}

}  // namespace perlan::core
