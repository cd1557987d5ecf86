// The public feed: opening and closing it on the server, its pushes and answers, the texts of effects and presents.
#include "base/text.h"
#include "client/channel/channel.h"
#include "client/channel/windows.h"
#include "client/game.h"
#include "client/red_envelope/red_envelope.h"
#include "client/relation/relation.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"
#include "core/me/me.h"
#include "core/present/present.h"
#include "core/scene_effect/scene_effect.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// A single push drops the oldest line past this; the open answer is kept whole.
constexpr int CHANNEL_LIST_CAP = 20;
constexpr int SYSTEM_ENVELOPE_RANK = 21;

// Both markers in one pass, so that a name holding a marker goes in whole.
std::string FillPresentNames(std::string_view text, std::string_view sender, std::string_view receiver) {
  constexpr std::string_view SENDER = "#s";
  constexpr std::string_view RECEIVER = "#r";
  std::string filled;
  // Inserted names are not scanned again: "#s greets #r" with the sender "#r" and the receiver
  // "Ann" gives "#r greets Ann". Other bytes are copied one at a time, so multi-byte text passes
  // unchanged.
  while (!text.empty()) {
    if (text.starts_with(SENDER)) {
      filled += sender;
      text.remove_prefix(SENDER.size());
    } else if (text.starts_with(RECEIVER)) {
      filled += receiver;
      text.remove_prefix(RECEIVER.size());
    } else {
      filled += text.front();
      text.remove_prefix(1);
    }
  }
  return filled;
}

}  // namespace

// Reading counts as having seen the chat, even when no list is held. The pointer is into list_, so
// it must not be kept past a close, a new query or the end of the login.
const std::vector<ChannelMessage>* Channel::GetChannelMsgList() {
  newest_.reset();
  unread_ = false;
  if (!list_) return nullptr;
  // The advert patterns may have come after the lines.
  std::erase_if(*list_, [this](const ChannelMessage& line) { return CheckMsgIsAds(line.sMsg, line.sAccount); });
  return &*list_;
}

std::optional<ChannelMessage> Channel::GetChannelNewMsg() { return std::exchange(newest_, std::nullopt); }

bool Channel::IsChannelUnread() const { return unread_; }

bool Channel::SendChannelMsg(const std::string& msg, bool horn, bool hornFree, bool punish) {
  return game.Get<Client>().PostSync(core::action::SEND_CHANNEL_MSG,
                                     {.msg = msg, .horn = horn, .horn_free = hornFree, .punish = punish}, Send::Now);
}

// Drops the old lines only once the request is accepted. The list then stays absent until
// OnSyncOpenChannelMsg stores the answer, and a push that comes in between is not kept in it.
bool Channel::QueryChannelList() {
  if (!game.Get<Client>().PostSync(core::action::OPEN_CHANNEL_MSG, Send::Now)) return false;
  list_.reset();
  return true;
}

// If the rule refuses, the list stays and goes on taking pushes.
bool Channel::CloseChannel() {
  if (!game.Get<Client>().PostSync(core::action::CLOSE_CHANNEL_MSG, Send::Now)) return false;
  list_.reset();
  return true;
}

ChannelMessage Channel::FromEnvelope(const core::RedEnvelopeRecord& record) const {
  // A record without a sender gets default fields, so the line can be built either way; a system
  // envelope takes its name, rank and VIP level from here instead.
  const core::RedEnvelopeSender sender = record.tbSender.value_or(core::RedEnvelopeSender{});
  ChannelMessage line{.sAccount = record.sAccount,
                      .sName = record.bSystem ? "系统红包" : sender.sName,
                      .nRank = record.bSystem ? SYSTEM_ENVELOPE_RANK : sender.nRank,
                      .nVip = record.bSystem ? 0 : sender.nVip,
                      .sPortrait = sender.sPortrait,
                      .sMsg = record.sMsg,
                      .nPhotoFrame = sender.nPhotoFrame,
                      .nChatPop = sender.nChatPop,
                      .sRedEnvelopeNo = record.sRedEnvelopeNo,
                      .bSystem = record.bSystem,
                      .nMoney1 = record.nMoney1,
                      .nMoney2 = record.nMoney2,
                      .nEnergy = record.nEnergy,
                      .nId = record.nId};
  return line;
}

// Scene effects and presents carry their composed text; brags only what the marquee needs.
ChannelMessage Channel::FromPush(const core::ChannelPush& push) const {
  // A brag has no text or rank. If both marks are set, the lottery wins and the recharge mark is
  // dropped, so the line carries one kind only.
  if (push.lottery_type || push.recharge_free) {
    return {.sAccount = push.account,
            .sName = push.name,
            .nVip = push.vip.value_or(0),
            .nLotteryType = push.lottery_type,
            .nRechargeFree = push.lottery_type ? std::nullopt : push.recharge_free,
            .nCostumeId = push.costume};
  }
  // A missing rank counts as 1 and a missing VIP level as 0.
  ChannelMessage line{.sAccount = push.account,
                      .sName = push.name,
                      .nRank = push.rank.value_or(1),
                      .nVip = push.vip.value_or(0),
                      .sPortrait = push.portrait,
                      .sMsg = push.msg,
                      .nPhotoFrame = push.photo_frame,
                      .nChatPop = push.chat_pop};
  // The first match decides: effect, then present, then plain line. The horn flag is copied for a
  // plain line only, so an effect or a present does not carry it.
  if (push.scene_effect) {
    line.nSceneEffect = push.scene_effect;
    line.sMsg = GetEffectMsg(push).value_or("");
    line.sRecvAccount = push.recv_account;
    line.sRecvName = push.recv_name;
  } else if (push.present_id) {
    line.nPresentId = push.present_id;
    line.sRecvAccount = push.recv_account;
    line.sRecvName = push.recv_name;
    // The player's own remarks for the two friends go into the text, while the line's name fields
    // keep the names that were sent.
    line.sMsg = GetPresentMsg(
        *push.present_id, game.Get<Relation>().GetFriendRemark(push.account, push.name),
        game.Get<Relation>().GetFriendRemark(push.recv_account.value_or(""), push.recv_name.value_or("")));
  } else {
    line.bHorn = push.horn;
  }
  return line;
}

// The server's order is oldest first, so each goes to the front; a blocked sender's envelope still shows.
void Channel::OnSyncOpenChannelMsg(const std::vector<core::ChannelFeedItem>& items) {
  // Built apart and then put in place of the held list as a whole. Items A, B, C end up as C, B,
  // A, the newest first like later pushes.
  std::vector<ChannelMessage> list;
  for (const core::ChannelFeedItem& item : items) {
    if (const auto* envelope = std::get_if<core::RedEnvelopeRecord>(&item)) {
      ChannelMessage line = FromEnvelope(*envelope);
      if (!IsAccountFiltered(line.sAccount) || !CheckMsgIsAds(line.sMsg, line.sAccount)) {
        list.insert(list.begin(), std::move(line));
      }
      continue;
    }
    const auto& push = std::get<core::ChannelPush>(item);
    if (!IsAccountFiltered(push.account)) list.insert(list.begin(), FromPush(push));
  }
  list_ = std::move(list);
}

void Channel::OnPush(const core::ChannelFeedItem& item, Outcome<core::AsyncDropId> drop) {
  // A line said while the player was logging out comes after her role has gone: there is nobody to show it to.
  if (!core.Get<core::Me>().GetPlayer()) return;
  OnSyncChannelMsg(item, drop);
}

// Sorts a message into the marquee, the feed or both. Envelopes, effects and presents go to both,
// brags to the marquee alone, and a plain line to the feed, with a marquee copy if it was sent as
// a horn. The early returns decide what a hidden message still does, so their order matters.
void Channel::OnSyncChannelMsg(const core::ChannelFeedItem& item, std::optional<core::AsyncDropId> drop) {
  ChannelMessage line;
  bool hornCopy = false;
  if (const auto* envelope = std::get_if<core::RedEnvelopeRecord>(&item)) {
    line = FromEnvelope(*envelope);
    // The tail plays next, so an envelope overtakes what is already waiting.
    AddHorn(line, -1);
    // The item is const and the feed line is already built, so the grab mark goes on a copy meant
    // for the envelope list.
    core::RedEnvelopeRecord grabbable = *envelope;
    grabbable.bCanGrab = true;
    game.Get<RedEnvelope>().UpdateRedList(grabbable);
  } else {
    const auto& push = std::get<core::ChannelPush>(item);
    const bool plain = !push.scene_effect && !push.lottery_type && !push.recharge_free && !push.present_id;
    // The login's block list hides plain lines only; effects and presents from such an account
    // still pass here.
    if (plain && IsAccountFiltered(push.account)) return;
    // The black list is wider: it stops plain lines, effects and presents, though not brags.
    if (!push.lottery_type && !push.recharge_free && core.Get<core::Me>().GetBlackList(push.account)) return;
    line = FromPush(push);
    // A brag leaves here, so it touches neither the list, the unread mark nor the newest message.
    if (push.lottery_type || push.recharge_free) return AddHorn(line);
    // Placed after the black list check, so a hidden sender's effect does not have its drop
    // picked.
    if (push.scene_effect && drop) {
      game.Get<Client>().PostSync(core::action::PICK_ASYNC_DROP, {.id = *drop, .name = "sync_channel_msg"});
    }
    if (!plain) AddHorn(line);
    // Decided here but queued only after the advert check, so an advert sent as a horn does not
    // reach the marquee. A failed send gets no marquee copy either.
    hornCopy = plain && push.horn && !push.send_fail;
  }
  // An advert's marquee copies above stay queued.
  if (CheckMsgIsAds(line.sMsg, line.sAccount)) return;
  if (hornCopy) AddHorn(line);
  if (list_) {
    // Copied, because the same line is moved into newest_ at the end.
    list_->insert(list_->begin(), line);
    // One line goes for each that comes, so the list does not shrink to the cap: an open answer of
    // 30 lines becomes 31 with the next push and then 30 again.
    if (Count(*list_) > CHANNEL_LIST_CAP) list_->pop_back();
  }
  // The player's own lines become the newest message but do not mark the chat as unread.
  if (line.sAccount != core.Get<core::Me>().GetAccount()) unread_ = true;
  newest_ = std::move(line);
}

// The rule has given back the horn and the fee already.
void Channel::OnSendChannelMsg(const core::ChannelPush& answer) {
  // Only a horn that failed needs an answer here; other sends end without a notice.
  if (!answer.horn || !answer.send_fail) return;
  game.Get<Ui>().Notice("提示", answer.msg);
  // The horn window, if open, is told to update the count it shows.
  if (const auto horn = game.Get<Ui>().FindOpenWindow(UI_CHANNELHORN)) horn->SetHornCount();
}

std::optional<std::string> Channel::GetEffectMsg(const core::ChannelPush& push) const {
  const core::SceneEffectSetting* effect =
      push.scene_effect ? core.Get<core::SceneEffect>().GetSceneEffectSetting(*push.scene_effect) : nullptr;
  if (!effect) return std::nullopt;
  const std::string sender = game.Get<Relation>().GetFriendRemark(push.account, push.name);
  // An effect with a receiver is worded as a gift, one without as the sender's own purchase.
  if (push.recv_account) {
    const std::string receiver = game.Get<Relation>().GetFriendRemark(*push.recv_account, push.recv_name.value_or(""));
    return Text(sender, " 送给 ", receiver, " ", effect->name, "，", effect->horn_desc);
  }
  return Text(sender, "购买了", effect->name, "，", effect->horn_desc);
}

std::string Channel::GetPresentMsg(int presentId, std::string_view sender, std::string_view receiver) const {
  const core::PresentSetting* present = core.Get<core::Present>().GetPresentSetting(presentId);
  return present ? FillPresentNames(present->content, sender, receiver) : "";
}

}  // namespace perlan::client
