/*
 * Turns the player's choice on a mailbox entry into requests and a redraw of the page. A static
 * table maps a message type to its options, each a label, an optional reply code and a member
 * function; the reply box runs the option picked, the one-key operations the first. Several
 * handlers make their own check or request and then pass to OnReplyCommonMsg, which sends the
 * reply code and reloads the page, while party, bestie and present mail finish by themselves.
 * Callbacks that run later carry a copy of the entry or its id, so they don't depend on the page's
 * list staying unchanged. The praise and respect boxes share a queue and a flag.
 */
#include "client/msg/ui/replies.h"

#include <algorithm>

#include "base/text.h"
#include "client/bee/bee.h"
#include "client/bestie/bestie.h"
#include "client/channel/channel.h"
#include "client/game.h"
#include "client/gift/gift.h"
#include "client/item/exchange_window.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/star/windows.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/bestie/constants.h"
#include "core/me/me.h"
#include "core/relation/constants.h"
#include "core/task/protocol.h"
#include "core/view.h"
#include "core/vip/vip.h"
#include "core/whisper/whisper.h"

namespace perlan::client {
namespace {

using namespace core;
using Page = core::MsgPage;

// Money and energy count only when above zero, so a record that is present but holds nothing is no
// reward. BatchMsg uses this to sort the types whose kind depends on the reward.
bool HoldsReward(const MailboxMessage& entry) {
  const std::optional<RewardRecord>& reward = entry.tbReward;
  return reward &&
         (reward->nCostumeId || reward->nItemId || reward->nMoney1 > 0 || reward->nMoney2 > 0 || reward->nEnergy > 0);
}

// The first row for the type decides. A type without a row gives nullopt, which equals no kind in
// BatchMsg, so the one-key operations leave its entries alone.
std::optional<MsgQuickRead> QuickReadOf(MsgType type) {
  for (const MsgQuickReadRow& row : MSG_QUICK_READ) {
    if (row.type == type) return row.kind;
  }
  return std::nullopt;
}

// Picks the box with room for the labels: one label gives MB_OK, two MB_OKCANCEL, three
// MB_YESNOCANCEL. Three is the most a box type here offers, so a row with a fourth option would
// need another way to show it.
MsgBoxType BoxTypeFor(std::size_t buttons) {
  if (buttons >= 3) return MB_YESNOCANCEL;
  return buttons == 2 ? MB_OKCANCEL : MB_OK;
}

}  // namespace

// The window is held by reference and must outlive this object. Handlers call `reload` with the
// page they worked on once an entry was answered, removed or changed.
MsgReplies::MsgReplies(Window& window, std::function<void(Page)> reload)
    : window_(window), reload_(std::move(reload)) {}

// Every type of the mailbox has a row; the first option is the one the one-key operations run.
const std::vector<MsgReplies::Handler>& MsgReplies::MsgHandlerMap() {
  using R = MsgReplies;
  // Built on the first call and constant afterwards, so pointers to its rows stay valid. The order
  // of options matters twice: it is the order of the buttons, and the first one is what BatchMsg
  // runs. Party rows carry no reply code because their handlers don't send one to the mailbox. The
  // task message row has no options: DealTaskMessage handles that type instead of the reply box.
  static const std::vector<Handler> handlers{
      {MSG_TYPE_GIFT, true, {{MSG_REPLY_GIFT_OPEN, &R::OnReplyGiftOpen, "打开"}}},
      {MSG_TYPE_FRIEND_APPLY,
       true,
       {{MSG_REPLY_FRIEND_APPLY_ACCEPT, &R::OnReplyFriendApplyAccept, "接受"},
        {MSG_REPLY_FRIEND_APPLY_REFUSE, &R::OnReplyCommonMsg, "拒绝"},
        {MSG_REPLY_FRIEND_APPLY_BAN, &R::OnReplyAddBlack, "拉黑"}}},
      {MSG_TYPE_FRIEND_APPLY_OK, true, {{MSG_REPLY_FRIEND_APPLY_OK_OK, &R::OnReplyCommonMsg, "确定"}}},
      {MSG_TYPE_PRAISE, true, {{MSG_REPLY_PRISE_OK, &R::OnRecvGreetReward, "确定"}}},
      {MSG_TYPE_RESPECT, true, {{MSG_REPLY_RESPECT_OK, &R::OnRecvGreetReward, "确定"}}},
      {MSG_TYPE_FRIEND_LIST_FULL,
       false,
       {{MSG_REPLY_FRIEND_FAIL_OK, &R::OnReplyCommonMsg, "确定"},
        {MSG_REPLY_FRIEND_FAIL_FOLLOW, &R::OnReplyFollow, "关注"}}},
      {MSG_TYPE_FRIEND_NOT_EXIST, false, {{MSG_REPLY_FRIEND_FAIL_OK, &R::OnReplyCommonMsg, "确定"}}},
      {MSG_TYPE_CANNOT_BE_FRIEND,
       false,
       {{MSG_REPLY_FRIEND_FAIL_OK, &R::OnReplyCommonMsg, "确定"},
        {MSG_REPLY_FRIEND_FAIL_FOLLOW, &R::OnReplyFollow, "关注"}}},
      {MSG_TYPE_ENTER_DATESPOT_HELP, true, {{MSG_REPLY_DATESPOT_HELP_OK, &R::OnReplyCommonMsg, "确定"}}},
      {MSG_TYPE_RECRUIT_SUCCESS, true, {{MSG_REPLY_RECRUIT_OK, &R::OnReplyCommonMsg, "确定"}}},
      {MSG_TYPE_RECRUIT,
       true,
       {{MSG_REPLY_RECRUIT_APPLY_ACCEPT, &R::OnReplyCommonMsg, "招募"},
        {MSG_REPLY_RECRUIT_APPLY_REFUSE, &R::OnReplyCommonMsg, "拒绝"}}},
      {MSG_TYPE_RECRUIT_DEAL, true, {{MSG_REPLY_RECRUIT_OK, &R::OnReplyCommonMsg, "确定"}}},
      {MSG_TYPE_BEE_APPLY,
       true,
       {{std::nullopt, &R::OnReplyBeeApplyAccept, "同意"}, {std::nullopt, &R::OnReplyBeeApplyRefuse, "拒绝"}}},
      {MSG_TYPE_BEE_INVITE,
       true,
       {{std::nullopt, &R::OnReplyBeeInviteAccept, "接受"}, {std::nullopt, &R::OnReplyBeeInviteRefuse, "拒绝"}}},
      {MSG_TYPE_BESTIE_APPLY,
       true,
       {{MSG_REPLY_BESTIE_APPLY_ACCEPT, &R::OnReplyBestieApplyAccept, "同意"},
        {MSG_REPLY_BESTIE_APPLY_REFUSE, &R::OnReplyBestieApplyRefuse, "拒绝"}}},
      {MSG_TYPE_BESTIE_APPLY_REPLY, true, {{MSG_REPLY_BESTIE_APPLY_REPLY_OK, &R::OnReplyCommonMsg, "确定"}}},
      {MSG_TYPE_BESTIE_SEPARATE,
       true,
       {{MSG_REPLY_BESTIE_SEPARATE_ACCEPT, &R::OnReplyBestieSeparateAccept, "同意"},
        {MSG_REPLY_BESTIE_SEPARATE_REFUSE, &R::OnReplyBestieSeparateRefuse, "拒绝"}}},
      {MSG_TYPE_BESTIE_SEPARATE_REPLY, true, {{MSG_REPLY_BESTIE_SEPARATE_REPLY_OK, &R::OnReplyCommonMsg, "确定"}}},
      {MSG_TYPE_RECV_GIFT_DAILY_LIMIT, false, {{MSG_REPLY_GIFT_DAILY_LIMIT_OK, &R::OnReplyCommonMsg, "确定"}}},
      {MSG_TYPE_SCENE_EFFECT, true, {{MSG_REPLY_SCENE_EFFECT, &R::OnReplyCommonMsg, "领取"}}},
      {MSG_TYPE_RECV_WEDDING_CANDY, true, {{MSG_REPLY_RECV_WEDDING_CANDY, &R::OnReplyCommonMsg, "领取"}}},
      {MSG_TYPE_SEND_PRESENT, true, {{MSG_REPLY_SEND_PRESENT_OK, &R::OnReplySendPresentMsg, "确定"}}},
      {MSG_TYPE_BESTIE_GIFT, true, {{MSG_REPLY_BESTIE_GIFT_OK, &R::OnReplyCommonMsg, "领取"}}},
      {MSG_TYPE_SYSTEM_NOTICE, false, {{MSG_REPLY_SYSTEM_NOTICE_OK, &R::OnReplyCommonMsg, "确定"}}},
      {MSG_TYPE_JOIN_GUILD, false, {{MSG_REPLY_GUILD_OK, &R::OnReplyCommonMsg, "确定"}}},
      {MSG_TYPE_KICK_OUT_GUILD, false, {{MSG_REPLY_GUILD_OK, &R::OnReplyCommonMsg, "确定"}}},
      {MSG_TYPE_SET_POS_GUILD, false, {{MSG_REPLY_GUILD_OK, &R::OnReplyCommonMsg, "确定"}}},
      {MSG_TYPE_REMOVE_POS_GUILD, false, {{MSG_REPLY_GUILD_OK, &R::OnReplyCommonMsg, "确定"}}},
      {MSG_TYPE_QUIT_GUILD, false, {{MSG_REPLY_GUILD_OK, &R::OnReplyCommonMsg, "确定"}}},
      {MSG_TYPE_TASK_MESSAGE, false, {}},
  };
  return handlers;
}

// Returns a pointer into the static table, or null for a type without a row. Callbacks may keep
// the pointer, since the table is neither changed nor destroyed while the client runs.
const MsgReplies::Handler* MsgReplies::FindHandler(MsgType type) {
  const std::vector<Handler>& handlers = MsgHandlerMap();
  const auto found =
      std::find_if(handlers.begin(), handlers.end(), [type](const Handler& row) { return row.type == type; });
  return found == handlers.end() ? nullptr : &*found;
}

// A type without a row has no portrait.
bool MsgReplies::HasPortrait(MsgType type) {
  const Handler* handler = FindHandler(type);
  return handler && handler->bPortrait;
}

std::string MsgReplies::Sender(const MailboxMessage& entry) const {
  return window_.owner().Get<Relation>().GetFriendRemark(entry.sAccount, entry.sName);
}

// The option's reply code travels with the call, so one handler such as OnReplyCommonMsg can serve
// many types and buttons. It may be nullopt, and a handler that sends it has to check.
void MsgReplies::Run(const Option& option, Page page, const MailboxMessage& entry) {
  (this->*option.fnCallback)(page, entry, option.nReplyType);
}

void MsgReplies::OpenReplyBox(Page page, const MailboxMessage& entry) {
  const Handler* handler = FindHandler(entry.nType);
  // Without options there is nothing to press, so no box opens.
  if (!handler || handler->tbReply.empty()) return;
  std::vector<std::string> labels;
  for (const Option& option : handler->tbReply) labels.emplace_back(option.sBtnDesc);
  // Read before the labels are moved into the box, because the box type depends on it.
  const std::size_t count = labels.size();
  // The callback holds its own copy of the entry, as the page may be reloaded while the box is
  // open. The handler pointer can be kept as it is, for it points into the static table.
  window_.owner().Get<Ui>().MsgBox(entry.sTitle, entry.sMsg,
                                   {.nType = BoxTypeFor(count),
                                    .tbLabel = std::move(labels),
                                    .bShowClose = true,
                                    .fnCallback = window_.Keep([this, page, entry, handler](int button) {
                                      // Buttons count from 1, options from 0. On a friend
                                      // application, button 2 runs tbReply[1], the refusal, and
                                      // button 3 the black list. A value outside the options runs
                                      // nothing and the entry stays.
                                      if (button >= 1 && button <= Count(handler->tbReply))
                                        Run(handler->tbReply[button - 1], page, entry);
                                    })});
}

// The entry leaves its page whatever the server says; the next list shows the server's view again.
void MsgReplies::OnReplyCommonMsg(Page page, const MailboxMessage& entry, std::optional<MsgReply> reply) {
  Game& game = window_.owner();
  // A system notice with a costume or an item can't be collected in the starter edition: the
  // upgrade message appears, no reply is sent and the entry stays on its page. A notice that holds
  // just money or energy passes this check.
  if (entry.nType == MSG_TYPE_SYSTEM_NOTICE && entry.tbReward &&
      (entry.tbReward->nCostumeId || entry.tbReward->nItemId) && game.Get<Client>().IsStarterEdition()) {
    return game.Get<Ui>().ShowUpgradeMsg("领取系统奖励");
  }
  // Without a reply code the page is still reloaded, but the mailbox is told nothing.
  if (reply) game.Get<Msg>().ReplyMsg(page, entry, *reply);
  reload_(page);
}

void MsgReplies::OnReplyGiftOpen(Page page, const MailboxMessage& entry, std::optional<MsgReply> reply) {
  // The gift is opened first, and the mail is answered only if that succeeded. An entry without a
  // gift id, or one whose gift could not be opened, stays on its page and can be tried again.
  if (!entry.nGiftId || !window_.owner().Get<Gift>().OpenGift(*entry.nGiftId, Sender(entry))) return;
  OnReplyCommonMsg(page, entry, reply);
}

void MsgReplies::OnReplyFriendApplyAccept(Page page, const MailboxMessage& entry, std::optional<MsgReply> reply) {
  Game& game = window_.owner();
  const VipLevelSetting* vip =
      game.core.Get<core::Vip>().GetVipLevelSetting(game.core.Get<core::Me>().GetBaseAttrib().nVipLevel);
  // The limit comes from the player's own VIP level. With a max_friend of 50, 49 friends still
  // allow an acceptance and 50 do not; the application then stays unanswered, so it can be
  // accepted after room is made. If the level has no setting, this check is skipped.
  if (vip && game.Get<Relation>().GetFriendNum() >= vip->max_friend) {
    return game.Get<Ui>().Notice("好友上限", "你的好友数已经达到上限，无法再添加新的好友。");
  }
  OnReplyCommonMsg(page, entry, reply);
}

void MsgReplies::OnReplyAddBlack(Page page, const MailboxMessage& entry, std::optional<MsgReply> reply) {
  // The black list asks once more before acting. The entry and its reply code are copied into the
  // callback, since the caller's references may be gone by the time the player answers.
  window_.owner().Get<Ui>().MsgBox("黑名单", "是否将对方加入黑名单？进入黑名单后不能再和该玩家发生任何互动。",
                                   {.nType = MB_OKCANCEL,
                                    .tbLabel = {"确定", "取消"},
                                    .bNoSfx = true,
                                    .fnCallback = window_.Keep([this, page, entry, reply](int button) {
                                      // Button 1 confirms. If the player declines or AddBlack
                                      // returns false, the application is neither answered nor
                                      // removed.
                                      if (button != 1 || !window_.owner().Get<Relation>().AddBlack(entry.sAccount))
                                        return;
                                      OnReplyCommonMsg(page, entry, reply);
                                      // The player's conversation goes with the black list.
                                      window_.owner().Get<Msg>().UpdateMsgChatPage();
                                    })});
}

void MsgReplies::OnReplyFollow(Page page, const MailboxMessage& entry, std::optional<MsgReply> reply) {
  // The mail is answered only when the follow request was accepted by Relation; otherwise it stays
  // and the option can be chosen again.
  if (window_.owner().Get<Relation>().Follow(entry.sAccount)) OnReplyCommonMsg(page, entry, reply);
}

// The mail leaves at once; the reward, while today's count allows one, waits behind its own box. The server pays once
// for each greeting received, and so the box comes only for a mail that is answered now: one whose reply is dropped,
// while the mail list is on its way or for an entry of the list before, stays on its page and would offer the same
// reward again.
void MsgReplies::OnRecvGreetReward(Page page, const MailboxMessage& entry, std::optional<MsgReply> reply) {
  Game& game = window_.owner();
  // The counts are those of the current game day, as given by the game's clock, and praise and
  // respect are counted and limited apart from each other.
  const Greetings today = game.core.Get<core::Me>().GetEncounterList().GreetingsOn(game.Now());
  const bool praise = entry.nType == MSG_TYPE_PRAISE;
  // The comparison is strict: once the count has reached the maximum, the mail is still answered
  // below but no reward box is queued.
  const bool owed =
      praise ? today.nPraisedNum < ENCOUNTER_DAILY_PRAISED_MAX : today.nRespectedNum < ENCOUNTER_DAILY_RESPECTED_MAX;
  // Asked before OnReplyCommonMsg sends the reply, so the answer is about the mail as it stands
  // now.
  if (owed && game.Get<Msg>().TakesReply(entry)) {
    // Only the type is queued, as the box needs nothing else from the entry. If a box is already
    // open, its callback goes on to this one later; otherwise the chain has to be started here. A
    // one-key run over three praise mails thus queues up to three boxes and opens one.
    greetBoxes_.push_back(entry.nType);
    if (!greetShowing_) ShowNextGreetBox();
  }
  OnReplyCommonMsg(page, entry, reply);
}

// Shows one box from the queue and continues from that box's callback, so the queue empties step
// by step. An empty queue ends the chain with the flag left false, which lets the next greeting
// start it again.
void MsgReplies::ShowNextGreetBox() {
  if (greetBoxes_.empty()) return;
  const MsgType type = greetBoxes_.front();
  // Taken off the queue before the box opens, so that the callback's next call finds the following
  // greeting and not this one again.
  greetBoxes_.pop_front();
  greetShowing_ = true;
  const bool praise = type == MSG_TYPE_PRAISE;
  std::string text = praise
                         ? Text("每天被赞美的前", ENCOUNTER_DAILY_PRAISED_MAX, "次可以获得现金奖励哦，赶快领取吧！")
                         : Text("每天被膜拜的前", ENCOUNTER_DAILY_RESPECTED_MAX, "次可以获得体力奖励哦，赶快领取吧！");
  // The button value is ignored: whichever way the callback is reached, the reward is requested.
  // The type is captured by value because the queue no longer holds it.
  window_.owner().Get<Ui>().MsgBox(
      praise ? "时尚达人" : "顶礼膜拜", std::move(text),
      {.tbLabel = {"领取"}, .fnCallback = window_.Keep([this, type, praise](int) {
         Game& game = window_.owner();
         greetShowing_ = false;
         // The reward window opens only if Relation took the request. Its contents are filled in
         // from the constants, money for praise and energy for respect, and the next box waits
         // until that window calls back. If the request was not taken, the chain goes straight on,
         // so one failure doesn't hold up the rest.
         if (game.Get<Relation>().OnRecvGreetReward(type)) {
           RewardRecord reward;
           if (praise) {
             reward.nMoney1 = ENCOUNTER_PRAISED_REWARD_MONEY1;
           } else {
             reward.nEnergy = ENCOUNTER_RESPECTED_REWARD_ENERGY;
           }
           game.Get<Ui>().OpenWindow(UI_RECVREWARD,
                                     {.tbReward = reward, .fnCallback = window_.Keep([this] { ShowNextGreetBox(); })});
         } else {
           ShowNextGreetBox();
         }
       })});
}

// Party mail is the party club's: the server's mailbox never hears of it.
void MsgReplies::RemoveOwn(Page page, const MailboxMessage& entry) {
  // This is the list held by Msg, taken by reference, so the erasure lasts beyond this call and
  // the reload draws the page without the entry.
  std::vector<MailboxMessage>& mails = window_.owner().Get<Msg>().GetPageInfo()[page].mails;
  // Type, index and party id must all agree. An application and an invitation with the same index,
  // or mails of two parties, are therefore not taken for each other. If nothing matches, the page
  // is just drawn again.
  std::erase_if(mails, [&](const MailboxMessage& held) {
    return held.nType == entry.nType && held.nMsgIdx == entry.nMsgIdx && held.sBeeId == entry.sBeeId;
  });
  reload_(page);
}

// The unnamed reply code is nullopt in the table. The answer goes through Bee, and the mail is
// removed locally without waiting for a result; the three party handlers below work the same way.
void MsgReplies::OnReplyBeeApplyAccept(Page page, const MailboxMessage& entry, std::optional<MsgReply>) {
  window_.owner().Get<Bee>().BeeAgreeApply({.account = entry.sAccount, .bee_id = entry.sBeeId});
  RemoveOwn(page, entry);
}

// Uses the same request as the acceptance, told apart by the refuse flag.
void MsgReplies::OnReplyBeeApplyRefuse(Page page, const MailboxMessage& entry, std::optional<MsgReply>) {
  window_.owner().Get<Bee>().BeeAgreeApply({.account = entry.sAccount, .bee_id = entry.sBeeId, .refuse = true});
  RemoveOwn(page, entry);
}

void MsgReplies::OnReplyBeeInviteAccept(Page page, const MailboxMessage& entry, std::optional<MsgReply>) {
  window_.owner().Get<Bee>().BeeAcceptInvite({.account = entry.sAccount, .bee_id = entry.sBeeId});
  RemoveOwn(page, entry);
}

void MsgReplies::OnReplyBeeInviteRefuse(Page page, const MailboxMessage& entry, std::optional<MsgReply>) {
  window_.owner().Get<Bee>().BeeAcceptInvite({.account = entry.sAccount, .bee_id = entry.sBeeId, .refuse = true});
  RemoveOwn(page, entry);
}

// The present plays next in the marquee, unless the player switched presents off there.
void MsgReplies::OnReplySendPresentMsg(Page page, const MailboxMessage& entry, std::optional<MsgReply> reply) {
  Game& game = window_.owner();
  // The reply is sent whether or not the present is shown in the marquee; the setting affects only
  // the display below.
  if (reply) game.Get<Msg>().ReplyMsg(page, entry, *reply);
  if (entry.nPresentId && game.Get<Client>().GetSystemSetting().present) {
    // The horn is assembled from the mail, with the player as the receiver. A sender without a VIP
    // level is entered with 0.
    game.Get<Channel>().AddHorn(ChannelMessage{.sName = entry.sName,
                                               .nVip = entry.nVip.value_or(0),
                                               .nPresentId = entry.nPresentId,
                                               .sRecvName = game.core.Get<core::Me>().GetPlayerName()},
                                -1);
  }
  reload_(page);
}

void MsgReplies::OnReplyCancel(Page, const MailboxMessage&, std::optional<MsgReply>) {}

// The return gift is bought with the acceptance; the answer takes the mail off, whatever it says.
void MsgReplies::OnReplyBestieApplyAccept(Page page, const MailboxMessage& entry, std::optional<MsgReply> reply) {
  Game& game = window_.owner();
  Exchange<TYPE_BUILD_BESTIE> terms{.limit_count = BESTIE_BUILD_ITEM_COUNT, .cost_money2 = BESTIE_BUILD_ITEM_MONEY2};
  // The price is copied into the callback because `terms`, which holds it, is moved into the
  // window below.
  terms.fnCallback = window_.Keep([this, page, entry, reply, price = terms.cost_money2](int count) {
    Game& owner = window_.owner();
    // The whole sum is checked: a count of 2 needs twice the price. If the check fails, no request
    // is sent and the mail stays.
    if (!owner.Get<Player>().CheckMoney(0, count * price)) return;
    owner.Get<Bestie>().BestieBuild({.account = entry.sAccount}, window_.Keep([this, page, entry, reply] {
      if (reply) window_.owner().Get<Msg>().ReplyMsg(page, entry, *reply);
      reload_(page);
    }));
  });
  game.Get<Ui>().OpenWindow(UI_ITEM_EXCHANGE, {{GoodsKind::Item, BESTIE_BUILD_ITEM_ID}, std::move(terms)});
}

// Unlike the acceptance, this costs nothing and doesn't wait: the refusal is sent, then the mail
// is answered and the page reloaded at once.
void MsgReplies::OnReplyBestieApplyRefuse(Page page, const MailboxMessage& entry, std::optional<MsgReply> reply) {
  Game& game = window_.owner();
  game.Get<Bestie>().BestieBuild({.account = entry.sAccount, .refuse = true});
  if (reply) game.Get<Msg>().ReplyMsg(page, entry, *reply);
  reload_(page);
}

// Both answers to a separation go through DelBestie, with the reply code as a number telling it
// which one was given. The mail is answered, the page reloaded and the notice shown only when the
// request calls back. `done` is copied into a string, because a view is not sure to outlive the
// wait.
void MsgReplies::Separate(Page page, const MailboxMessage& entry, MsgReply reply, std::string_view done) {
  window_.owner().Get<Bestie>().DelBestie({.account = entry.sAccount, .answer = static_cast<int>(reply)},
                                          window_.Keep([this, page, entry, reply, text = std::string(done)] {
                                            Game& game = window_.owner();
                                            game.Get<Msg>().ReplyMsg(page, entry, reply);
                                            reload_(page);
                                            game.Get<Ui>().Notice("强制解除", text);
                                          }));
}

// Names its reply code directly instead of using the option's, because Separate needs a definite
// value and not an optional one.
void MsgReplies::OnReplyBestieSeparateAccept(Page page, const MailboxMessage& entry, std::optional<MsgReply>) {
  Separate(page, entry, MSG_REPLY_BESTIE_SEPARATE_ACCEPT, "您已经成功解除闺蜜关系！");
}

// The refusal is sent as an answer through the same request, not by leaving the request out.
void MsgReplies::OnReplyBestieSeparateRefuse(Page page, const MailboxMessage& entry, std::optional<MsgReply>) {
  Separate(page, entry, MSG_REPLY_BESTIE_SEPARATE_REFUSE, "您已经决绝了解除闺蜜关系！");
}

void MsgReplies::DealTaskMessage(Page page, const MailboxMessage& entry) {
  Game& game = window_.owner();
  // An entry without an id is treated as id 0.
  const int id = entry.nId.value_or(0);
  if (!game.core.Get<core::Whisper>().StarMsgIsFinish(id).finished) {
    // The window gets a callback because reading on may change the last text and its time, which
    // the mailbox row shows. Only the id is captured; the entry is looked up again afterwards.
    game.Get<Ui>().OpenWindow(UI_MESSAGE, {.nMsgId = id, .fnCallback = window_.Keep([this, page, id] {
                                             Game& owner = window_.owner();
                                             // Goes through the live list by reference, so the
                                             // changes reach the rows that the reload draws. An
                                             // entry that has left the page in the meantime is
                                             // simply not found.
                                             for (MailboxMessage& held : owner.Get<Msg>().GetPageInfo()[page].mails) {
                                               if (held.nType != MSG_TYPE_TASK_MESSAGE || held.nId != id) continue;
                                               held.sMsg = owner.Get<Msg>().GetTaskMessageLastMsg(id);
                                               // The time falls back in steps: the whisper's own
                                               // time, else the entry's start time, else the time
                                               // it already has.
                                               held.tbTime = owner.Get<Msg>().GetTaskMessageTime(id).value_or(
                                                   held.tbStartTime.value_or(held.tbTime));
                                             }
                                             reload_(page);
                                           })});
    return;
  }
  // Reached when the whisper is finished. Button 1 deletes, button 2 opens the text again, and any
  // other value leaves everything as it is.
  game.Get<Ui>().Ask("提示", "该条短信已经没有内容了，你是否要删除该条消息？", {"删除", "查看", "取消"},
                     window_.Keep([this, page, id](int button) {
                       Game& owner = window_.owner();
                       if (button == 1) {
                         // If the request can't be posted, the entry stays and the page is not
                         // redrawn, so the screen doesn't show a deletion that was never sent.
                         if (!owner.Get<Client>().PostSync(action::CHANGE_TASK_MSG, {.remove = true, .list = {id}}))
                           return;
                         // Must come before the reload, so that the page is drawn from the updated
                         // task messages.
                         owner.Get<Msg>().AddTaskMessageMsg();
                         reload_(page);
                       } else if (button == 2) {
                         // No callback is given here, as a finished whisper has no new text to
                         // bring back to the row.
                         owner.Get<Ui>().OpenWindow(UI_MESSAGE, {.nMsgId = id});
                       }
                     }));
}

// Collects copies of the matching entries, asks once for all of them, and then runs their first
// options. `kind` is expected to be delete or receive: the by-reward kind is resolved for each
// entry before the comparison and so matches nothing.
void MsgReplies::BatchMsg(Page page, MsgQuickRead kind) {
  Game& game = window_.owner();
  const std::string title = kind == MSG_QUICK_READ_DELETE ? "一键删除" : "一键领取";
  std::vector<MailboxMessage> selected;
  for (const MailboxMessage& entry : game.Get<Msg>().GetPageInfo()[page].mails) {
    std::optional<MsgQuickRead> of = QuickReadOf(entry.nType);
    // For types whose kind depends on the contents, the entry itself decides: with nMoney1 at 5 it
    // can be collected, with no reward or an empty one it can be deleted.
    if (of == MSG_QUICK_READ_BY_REWARD) of = HoldsReward(entry) ? MSG_QUICK_READ_RECV : MSG_QUICK_READ_DELETE;
    const Handler* handler = FindHandler(entry.nType);
    // Entries without options are left out here, and the callback relies on it when it takes
    // front() without a check.
    if (of == kind && handler && !handler->tbReply.empty()) selected.push_back(entry);
  }
  // Nothing to do gives a notice in place of a confirmation for 0 entries.
  if (selected.empty()) return game.Get<Ui>().Notice("提示", Text("没有可", title, "的消息！"));
  game.Get<Ui>().Confirm(title, Text("当前有", Count(selected), "信息符合条件，你确定", title, "吗？"),
                         window_.Keep([this, page, selected] {
                           // Runs over the copies, since a handler may reload the page or erase
                           // from its list during the loop. The checks inside the handlers still
                           // apply to each entry, so some may remain: a gift that can't be opened,
                           // for example, stays while the others go on.
                           for (auto entry = selected.rbegin(); entry != selected.rend(); ++entry) {
                             Run(FindHandler(entry->nType)->tbReply.front(), page, *entry);
                           }
                         }));
}

}  // namespace perlan::client
