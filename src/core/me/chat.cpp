/*
 * Keeps the count of unread mail, and decides whether a public message may go out and what it
 * costs. On the mail side, RefreshMsgList takes a busy mark that UpdateMsgList lets go. On the
 * public side, SendChannelMsg checks the text, the interval, the silence and the means to pay,
 * then charges and notes the time, which the next interval check reads.
 */
#include <limits>

#include "common/texts.h"
#include "core/item/constants.h"
#include "core/money_history/money_history.h"
#include "core/player/record.h"
#include "core/rules.h"
#include "core/vip/vip.h"

namespace perlan::core {

int MeChat::GetUnreadMsgCnt() const { return player().chat->nUnreadMsgCnt; }

bool MeChat::AddUnreadMsgCnt(int count) {
  // Compared by subtraction, because adding first could overflow the very int that this check
  // protects.
  if (count <= 0 || count > std::numeric_limits<int>::max() - GetUnreadMsgCnt()) return false;
  player().chat->nUnreadMsgCnt += count;
  return true;
}

bool MeChat::SubUnreadMsgCnt(int count) {
  if (count <= 0 || count > GetUnreadMsgCnt()) return false;
  player().chat->nUnreadMsgCnt -= count;
  return true;
}

bool MeChat::RefreshMsgList() { return player().chat->bRequireMsgBusy.Take(); }

// An answer without a list leaves the count as it was, as the mailbox keeps its pages then.
bool MeChat::UpdateMsgList(const std::optional<std::vector<MailRecord>>& list) {
  if (list) {
    const auto unread = std::count_if(list->begin(), list->end(), [](const MailRecord& mail) { return !mail.read; });
    player().chat->nUnreadMsgCnt = static_cast<int>(unread);
  }
  // Let go even when the answer brought no list, or the next refresh would still find the mark
  // taken.
  return player().chat->bRequireMsgBusy.Release();
}

std::optional<MsgPage> MeChat::GetPageByMsgType(MsgType type) const {
  for (const MsgPageTypes& row : MSG_TYPE_IN_PAGE_MAP) {
    if (type >= row.first && type <= row.last) return row.page;
  }
  return std::nullopt;
}

bool MeChat::IsChannelMsgOpened() const { return player().chat->bChannelMsg; }

bool MeChat::OpenChannelMsg() { return !std::exchange(player().chat->bChannelMsg, true); }

bool MeChat::CloseChannelMsg() { return std::exchange(player().chat->bChannelMsg, false); }

std::optional<TimeStamp> MeChat::GetLastChannelMsgTime() const { return player().chat->tbLastChannelMsgTime; }

bool MeChat::IsChatText(std::string_view text) const {
  return !Trim(text).empty() && core().codecs.CharNum(text) <= CHANNEL_MSG_MAX_CHARS && Texts::IsShowable(text);
}

bool MeChat::SendChannelMsg(const ChannelPost& post, TimeStamp now) {
  if (!IsChatText(post.msg)) return false;
  const std::optional<TimeStamp> last = GetLastChannelMsgTime();
  if (last && Time::CalcTimeStampDiff(now, *last) < CHANNEL_INTERVAL_LIMIT) return false;

  const std::optional<SilenceInfo> silence = GetSilenceInfo(now);
  // A silence without a price cannot be bought off; one with a price needs the post to accept it
  // through punish. Past this line a silence therefore has a price to read.
  if (silence && !(silence->price && post.punish)) return false;
  const Number price = silence ? *silence->price : 0;
  if (!core().me.CanCostMoney(0, price)) return false;
  // The horn comes last because this check uses something up: a message refused for its text,
  // timing or price must not cost one.
  if (post.horn && !(post.horn_free ? core().vip.UseDailyHorn(now) : core().me.RemoveItem(ITEM_ID_CHANNEL_HORN, 1))) {
    return false;
  }

  // The dereference relies on CanCostMoney having passed with the same price. Outside a silence
  // the price is 0, and the stored cost still replaces that of the message before.
  const Spent spent = *core().me.CostMoney(0, price, now);
  SetPunishChatMoney(PunishChatMoney{spent, now});
  core().money_history.UpdateSpendingRecord(spent, now);
  player().chat->tbLastChannelMsgTime = now;
  return true;
}

bool MeChat::IsSilenceKnown() const { return player().chat->tbSilence.has_value(); }

std::optional<SilenceInfo> MeChat::GetSilenceInfo(TimeStamp now) const {
  const std::optional<Silence>& silence = player().chat->tbSilence;
  if (!silence || !silence->deadline || *silence->deadline <= now) return std::nullopt;
  SilenceInfo info{.secondsLeft = Time::CalcTimeStampDiff(*silence->deadline, now)};
  // A relative silence has a price: its own if that is above 0, otherwise the common one. Any
  // other silence leaves it absent.
  if (silence->relative) info.price = silence->pass_money2 > 0 ? silence->pass_money2 : CHANNEL_CHAT_PUNISH_MONEY2;
  return info;
}

std::optional<PunishChatMoney> MeChat::GetPunishChatMoney() const { return player().chat->punishChatMoney; }

void MeChat::SetPunishChatMoney(std::optional<PunishChatMoney> money) { player().chat->punishChatMoney = money; }

}  // namespace perlan::core
