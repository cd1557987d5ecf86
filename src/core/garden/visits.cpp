// Visits, the log, the ranks and the message boards. The server makes every answer; these rules pace the requests,
// charge whispers and note what the player has seen.
#include "core/garden/garden.h"

#include "common/texts.h"
#include "core/rules.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

// Null means no earlier request, which is never too soon. The bound itself is allowed: with an
// interval of 60, a difference of 59 is refused and 60 passes.
bool IsTooSoon(const TimeStamp* last, TimeStamp now, Number interval) {
  return last && Time::CalcTimeStampDiff(now, *last) < interval;
}

}  // namespace

void Garden::RegisterVisits(Sync& sync) {
  sync.Add(action::VISIT_GARDEN, this, &Garden::c2sVisitGarden);
  sync.Add(action::GARDEN_CARE_LIST, this, &Garden::c2sQueryGardenCareList);
  sync.Add(action::GET_GARDEN_LOG, this, &Garden::c2sGetGardenLog);
  sync.Add(action::GET_GARDEN_RANK, this, &Garden::c2sGetGardenRank);
  sync.Add(action::SEND_GARDEN_CHAT, this, &Garden::c2sSendGardenChat);
  sync.Add(action::CLEAR_GARDEN_CHAT, this, &Garden::c2sClearGardenChat);
  // Accepted actions have no rule here: they set no busy mark and aren't paced by this class.
  sync.Accept(action::GARDEN_RECORD_TIME);
  sync.Accept(action::CHECK_GARDEN_RANK);
  sync.Accept(action::QUERY_GARDEN_CHAT);
  sync.Accept(action::QUERY_GARDEN_CHAT_TIME);

  // The trailing callables get no answer to read. They undo the busy mark that the matching c2s
  // method set, so that the next request isn't refused.
  sync.Add(message::VISIT_GARDEN, this, &Garden::s2cVisitGarden, [this] { s2cVisitGarden(); });
  sync.Add(message::GARDEN_CARE_LIST, this, &Garden::s2cQueryGardenCareList, [this] { s2cQueryGardenCareList(); });
  // Clears both types at once, as there is no log here to say which was pending; s2cGetGardenLog
  // erases just the one that was answered.
  sync.Add(message::GET_GARDEN_LOG, this, &Garden::s2cGetGardenLog, [this] { state().tbGetGardenLog.clear(); });
  sync.Add(message::GET_GARDEN_RANK, this, &Garden::s2cGetGardenRank, [this] { state().tbGetGardenRank.clear(); });
  sync.Add(message::SEND_GARDEN_CHAT, this, &Garden::s2cSendGardenChat, [this] { state().bSendGardenChat.Release(); });
  sync.Add(message::QUERY_GARDEN_CHAT, this, &Garden::s2cQueryGardenChat);
  sync.Accept(message::GARDEN_RECORD_TIME);
  sync.Accept(message::CHECK_GARDEN_RANK);
  sync.Accept(message::QUERY_GARDEN_CHAT_TIME);
  sync.Accept(message::SYNC_GARDEN_CHAT);
}

// The lock is tested first, so a request from a closed garden leaves the flag free.
bool Garden::c2sVisitGarden() { return IsUnlocked() && state().bVisitGardenRequest.Take(); }

bool Garden::s2cVisitGarden() { return state().bVisitGardenRequest.Release(); }

bool Garden::c2sQueryGardenCareList(TimeStamp now, GardenCareListType type) {
  if (IsTooSoon(Find(state().tbQueryGardenCareListTime, type), now, GARDEN_CARE_LIST_REFRESH_TIME)) return false;
  // One flag serves all the list types, though the times are kept by type: while one list is
  // loading, another is refused. The time is noted after this, so a refused request doesn't
  // restart the wait.
  if (!state().bQueryGardenCareListBusy.Take()) return false;
  state().tbQueryGardenCareListTime[type] = now;
  return true;
}

bool Garden::s2cQueryGardenCareList() { return state().bQueryGardenCareListBusy.Release(); }

bool Garden::c2sGetGardenLog(TimeStamp now, const std::string& type) {
  // Comes first so that no other string gets into the pending set or the times.
  if (type != GARDEN_LOG_WATER && type != GARDEN_LOG_LIKE) return false;
  if (IsTooSoon(Find(state().tbGetGardenLogTime, type), now, GARDEN_LOG_REFRESH_TIME)) return false;
  // The insert fails while this type is pending. The two logs have separate places and may load
  // side by side.
  if (!state().tbGetGardenLog.insert(type).second) return false;
  state().tbGetGardenLogTime[type] = now;
  // Asking for either log marks the entries as seen, already at the request and not at the answer.
  garden().tbSeeRecordTime = now;
  return true;
}

bool Garden::s2cGetGardenLog(const GardenLog& log) {
  state().tbGetGardenLog.erase(log.type);
  return true;
}

bool Garden::c2sGetGardenRank(TimeStamp now, const GardenRankQuery& query) {
  if (IsTooSoon(Find(state().tbLastGetGardenRankTime, query.type), now, GARDEN_RANK_REFRESH_TIME)) return false;
  if (!state().tbGetGardenRank.insert(query.type).second) return false;
  state().tbLastGetGardenRankTime[query.type] = now;
  return true;
}

AsyncDropId Garden::s2cGetGardenRank(const GardenRank& rank) {
  return core().Get<Me>().AddAsyncDrop("get_garden_rank",
                                       [this, type = rank.type, time = rank.time, reward = rank.reward_item] {
                                         // Cleared inside the drop, so the same rank can't be
                                         // asked for again until its reward is handed out.
                                         state().tbGetGardenRank.erase(type);
                                         garden().tbGetSweatRewardTime = time;
                                         if (reward) core().Get<Me>().AddItem(reward->id, reward->count);
                                         return true;
                                       });
}

bool Garden::c2sSendGardenChat(TimeStamp now, const GardenChatPost& post) {
  // Tests the flag without taking it. Both tests stand before the payment, so a refused message
  // costs nothing, and the flag is taken last, so a failed payment doesn't block the next message.
  if (state().bSendGardenChat || !Texts::IsShowable(post.msg)) return false;
  if (post.whisper) {
    if (post.account == core().Get<Me>().GetAccount()) return false;
    // There is no falling back: a post that asks for the item fails without one, even if a free
    // whisper is left.
    const bool paid =
        post.use_item ? core().Get<Me>().RemoveItem(ITEM_ID_GARDEN_WHISPER, 1) : core().Get<Vip>().UseDailyWhisper(now);
    if (!paid) return false;
  }
  return state().bSendGardenChat.Take();
}

bool Garden::s2cSendGardenChat(const GardenChatReceipt& receipt) {
  // Without a pending post there is nothing to settle; a repeated receipt would otherwise give the
  // payment back twice.
  if (!state().bSendGardenChat) return false;
  // Both are needed, because a plain message with `use_item` set was never charged.
  const bool paidWithItem = receipt.whisper && receipt.use_item;
  if (receipt.status) {
    core().RecordLog("garden_chat", {{"name", core().Get<Me>().GetPlayerName()},
                                     {"whisper", receipt.whisper},
                                     {"cost_item", paidWithItem ? Value(ITEM_ID_GARDEN_WHISPER) : Value()},
                                     {"garden_account", receipt.account},
                                     {"msg", receipt.msg}});
  } else if (paidWithItem) {
    core().Get<Me>().AddItem(ITEM_ID_GARDEN_WHISPER, 1);
  } else if (receipt.whisper) {
    // Uses the receipt's time, as this handler is given no current time.
    core().Get<Vip>().BackDailyWhisper(receipt.time);
  }
  return state().bSendGardenChat.Release();
}

bool Garden::c2sClearGardenChat(const GardenChatRemoval& removal) {
  return removal.clear_all ? removal.account == core().Get<Me>().GetAccount() : removal.id.has_value();
}

bool Garden::s2cQueryGardenChat(const GardenChatBoard& board) {
  // Other players' boards leave the time alone, or a visit elsewhere would pass for reading one's
  // own messages.
  if (board.account == core().Get<Me>().GetAccount()) garden().tbViewChatTime = board.time;
  return true;
}

}  // namespace perlan::core
