/*
 * Keeps the mailbox's pages and unread counts, and passes read marks and replies to the server. A
 * refresh posts a request; its answer rebuilds the mail pages under a new list serial, which later
 * replies must match, and raises a flag that the mailbox screen takes once to redraw itself. The
 * chat page is built separately from the chat's conversation list, and party entries from the bee
 * messages. Beside this runs a stack of rewards, from which a timer opens one pop-up at a time.
 */
#include "client/msg/msg.h"

#include <algorithm>

#include "base/text.h"
#include "client/bee/bee.h"
#include "client/chat/chat.h"
#include "client/game.h"
#include "client/main_screen/windows.h"
#include "client/msg/ui/screens.h"
#include "client/msg/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/runtime/timer.h"
#include "client/scene/scene.h"
#include "client/ui/constants.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/scene_effect/protocol.h"
#include "core/scene_effect/scene_effect.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr Number REWARD_WAIT_SECONDS = 0.5;

// Which replies go to the server at once; every other waits for the next batch.
bool ReplySyncMap(core::MsgType type, core::MsgReply reply) {
  using namespace core;
  // The type and the reply must both match: opening a gift goes out at once, while another reply
  // to the same gift waits. A type without a case here falls to the default, so its replies are
  // batched.
  switch (type) {
    case MSG_TYPE_GIFT:
      return reply == MSG_REPLY_GIFT_OPEN;
    case MSG_TYPE_FRIEND_APPLY:
      return reply == MSG_REPLY_FRIEND_APPLY_ACCEPT;
    case MSG_TYPE_SYSTEM_NOTICE:
      return reply == MSG_REPLY_SYSTEM_NOTICE_OK;
    case MSG_TYPE_SCENE_EFFECT:
      return reply == MSG_REPLY_SCENE_EFFECT;
    case MSG_TYPE_RECV_WEDDING_CANDY:
      return reply == MSG_REPLY_RECV_WEDDING_CANDY;
    case MSG_TYPE_RECRUIT:
      return reply == MSG_REPLY_RECRUIT_APPLY_ACCEPT || reply == MSG_REPLY_RECRUIT_APPLY_REFUSE;
    case MSG_TYPE_BESTIE_APPLY:
      return reply == MSG_REPLY_BESTIE_APPLY_ACCEPT || reply == MSG_REPLY_BESTIE_APPLY_REFUSE;
    case MSG_TYPE_BESTIE_APPLY_REPLY:
      return reply == MSG_REPLY_BESTIE_APPLY_REPLY_OK;
    case MSG_TYPE_BESTIE_GIFT:
      return reply == MSG_REPLY_BESTIE_GIFT_OK;
    case MSG_TYPE_BESTIE_SEPARATE:
      return reply == MSG_REPLY_BESTIE_SEPARATE_ACCEPT || reply == MSG_REPLY_BESTIE_SEPARATE_REFUSE;
    case MSG_TYPE_BESTIE_SEPARATE_REPLY:
      return reply == MSG_REPLY_BESTIE_SEPARATE_REPLY_OK;
    default:
      return false;
  }
}

// Party and task entries are the client's own: the server never hears of them.
bool IsServerMail(core::MsgType type) {
  // ReadMsg and ReplyMsg need this beside their check for an int index: a task entry's index is an
  // int too, but it is a whisper id, and the server would take it for a position in the mail list.
  return type != core::MSG_TYPE_BEE_APPLY && type != core::MSG_TYPE_BEE_INVITE && type != core::MSG_TYPE_TASK_MESSAGE;
}

bool IsSameEntry(const MailboxMessage& a, const MailboxMessage& b) {
  // Positions start again from 1 with each list, so the serial belongs to the identity: position 3
  // of list 7 is not position 3 of list 8. Party entries carry the sender's account instead of a
  // position.
  return a.nType == b.nType && a.nMsgIdx == b.nMsgIdx && a.nListSerial == b.nListSerial;
}

// Newest first; a stable sort keeps the order of equal times.
void SortNewestFirst(std::vector<MailboxMessage>& mails) {
  std::stable_sort(mails.begin(), mails.end(),
                   [](const MailboxMessage& a, const MailboxMessage& b) { return b.tbTime < a.tbTime; });
}

}  // namespace

void Msg::Register() {
  game.ui.AddMainUiStep(MainUiStep::NotificationBar, [this](int) { OpenMsgNotifyUi(); });
  game.protocol.AddRuleOnly(core::message::RECV_NEW_MSG);
  game.protocol.Add(core::message::REFRESH_MSG, this, &Msg::OnRefreshMsg);
  game.protocol.Add(core::message::RECV_SCENE_EFFECT, this, &Msg::OnRecvSceneEffect);
  RegisterMailbox(game.ui);
}

// Leaves the list serial, the settled portraits and a running reward timer alone; OnLeaveGame ends
// the timer itself before it comes here.
void Msg::Init() {
  pages_.clear();
  counts_.clear();
  for (const core::MsgPage page : {core::MSG_PAGE_TYPE_CHAT, core::MSG_PAGE_TYPE_GAM, core::MSG_PAGE_TYPE_GIFT,
                                   core::MSG_PAGE_TYPE_SYSTEM, core::MSG_PAGE_TYPE_MESSAGE}) {
    // Indexing creates the empty page, so that loops over the map meet all five pages before any
    // mail has come.
    pages_[page];
    counts_[page] = 0;
  }
  chatPageFresh_ = countsFresh_ = listReturned_ = false;
  recruit_.reset();
  rewards_.clear();
}

// Runs after the chat's, whose conversation list and dictionary the chat page needs.
void Msg::OnEnterGame() {
  rewards_.clear();
  UpdateUnreadPageCount();
  UpdateMsgChatPage();
}

// The pages go with the account, so that the next one to log in never sees them.
void Msg::OnLeaveGame() {
  game.timer.EndTimer(rewardTimer_);
  rewards_.clear();
  const int serial = listSerial_;
  Init();
  // The serial moves on across accounts: after list 4 it becomes 5, and the next answer makes 6,
  // so an entry that a screen still holds from before matches no later list.
  listSerial_ = serial + 1;
}

void Msg::OpenMsgNotifyUi() {
  // The guide holds back female players alone; for the others only an open bar stops this.
  if (core.me.GetPlayerSex() == core::PLAYER_FEMALE && core.me.GetGuideInfo() < GUIDE_MAILBOX_OPEN) return;
  if (game.ui.WindowVisible(UI_MSGNOTIFY)) return;
  game.ui.OpenWindow(UI_MSGNOTIFY);
}

bool Msg::RefreshMsg() {
  // Until the answer comes, ReadMsg and TakesReply refuse, because the entries still on the pages
  // belong to a list that is about to be replaced.
  listReturned_ = false;
  return static_cast<bool>(game.client.PostSync(core::action::REFRESH_MSG, Send::Now));
}

bool Msg::GetFreshMsgDone() const { return listReturned_; }

// An answer without a list still ends the wait, and the pages stay as they were.
void Msg::OnRefreshMsg(const std::optional<std::vector<core::MailRecord>>& answer) {
  // Without a player the wait isn't ended either: the flag stays false and the pages are
  // untouched.
  if (!core.me.GetPlayer()) return;
  listReturned_ = true;
  if (!answer) return;
  const std::vector<core::MailRecord>& list = *answer;
  ++listSerial_;
  for (auto& [page, entries] : pages_) {
    // Conversations don't come with the mail list; UpdateMsgChatPage alone fills that page.
    if (page == core::MSG_PAGE_TYPE_CHAT) continue;
    entries.mails.clear();
    counts_[page] = 0;
  }
  for (int i = 0; i < Count(list); ++i) {
    const std::optional<core::MsgPage> page = core.me.GetPageByMsgType(list[i].type);
    if (!page || !IsServerMail(list[i].type)) continue;
    MailboxMessage entry = ToMailboxMessage(list[i]);
    // The position counts the records skipped above as well, since the server counts them: if the
    // second of three is skipped, the third still gets 3.
    entry.nMsgIdx = i + 1;
    entry.nListSerial = listSerial_;
    SetDisplayTexts(entry);
    pages_[*page].mails.push_back(std::move(entry));
  }
  game.bee.UpdateMsg(true);
  UpdateUnreadPageCount();
  countsFresh_ = true;
  // The clearing above also removed the task texts, which no answer brings back, so they are built
  // again from the player's own records.
  AddTaskMessageMsg();
}

std::map<core::MsgPage, MsgPage>& Msg::GetPageInfo() { return pages_; }

std::map<core::MsgPage, int> Msg::GetUnreadPageCount() {
  // These two can change without a new mail list, so they are recounted on each call. The results
  // are stored too, and GetOpenFirstPageNo reads them, so a caller that wants its choice up to
  // date calls this first.
  counts_[core::MSG_PAGE_TYPE_CHAT] = game.chat.GetUnreadChatCount();
  counts_[core::MSG_PAGE_TYPE_MESSAGE] = GetUnreadStarMessageCount();
  return counts_;
}

bool Msg::GetPageUnreadFreshFlag() { return std::exchange(countsFresh_, false); }

bool Msg::GetFreshChatPage() { return std::exchange(chatPageFresh_, false); }

// Of equal counts the first page in tab order wins, which makes the chat page the choice when nothing is unread.
core::MsgPage Msg::GetOpenFirstPageNo() const {
  core::MsgPage best = core::MSG_PAGE_TYPE_CHAT;
  int most = 0;
  for (const auto& [page, count] : counts_) {
    // The strict comparison keeps the earlier page: with 0, 2, 2, 1, 0 the second page is chosen,
    // not the third.
    if (count > most) {
      most = count;
      best = page;
    }
  }
  return best;
}

void Msg::UpdateUnreadPageCount() {
  for (const auto& [page, entries] : pages_) {
    counts_[page] = page == core::MSG_PAGE_TYPE_CHAT
                        ? game.chat.GetUnreadChatCount()
                        : static_cast<int>(std::count_if(entries.mails.begin(), entries.mails.end(),
                                                         [](const MailboxMessage& entry) { return !entry.bRead; }));
  }
}

std::optional<bool> Msg::ReadMsg(core::MsgPage page) {
  // Empty means not tried, as against false for a request that wasn't posted.
  if (!listReturned_) return std::nullopt;
  std::vector<int> positions;
  for (MailboxMessage& entry : pages_[page].mails) {
    if (entry.bRead) continue;
    entry.bRead = true;
    // AddBeeMsg builds party entries anew and copies their read mark from the bee messages, so a
    // mark set only here would be lost at the next rebuild.
    if (!entry.sBeeId.empty()) game.bee.MarkMsgRead(entry.nType, entry.sAccount);
    if (const int* position = std::get_if<int>(&entry.nMsgIdx); position && IsServerMail(entry.nType)) {
      positions.push_back(*position);
    }
  }
  counts_[page] = 0;
  // With nothing new for the server, as on a second visit to the page, no request is made and the
  // call counts as done.
  if (positions.empty()) return true;
  return static_cast<bool>(game.client.PostSync(core::action::READ_MSG, positions));
}

bool Msg::RemoveEntry(core::MsgPage page, const MailboxMessage& entry) {
  std::vector<MailboxMessage>& mails = pages_[page].mails;
  const auto found =
      std::find_if(mails.begin(), mails.end(), [&](const MailboxMessage& held) { return IsSameEntry(held, entry); });
  if (found == mails.end()) return false;
  // Later entries move up by one, so a row, pointer or reference taken from this list before the
  // call may now mean another entry.
  mails.erase(found);
  return true;
}

// A reply to an entry of a list that a newer answer replaced, or will replace, is dropped: its position no longer means
// that mail.
bool Msg::TakesReply(const MailboxMessage& entry) const { return listReturned_ && entry.nListSerial == listSerial_; }

void Msg::ReplyMsg(core::MsgPage page, const MailboxMessage& entry, core::MsgReply reply) {
  if (!TakesReply(entry)) return;
  // Party and task entries pass by this and are merely taken off their page below.
  if (const int* position = std::get_if<int>(&entry.nMsgIdx); position && IsServerMail(entry.nType)) {
    const core::MailReply data{.msgidx = *position, .reply = reply};
    game.client.PostSync(core::action::REPLY_MSG, data, ReplySyncMap(entry.nType, reply) ? Send::Now : Send::Later);
  }
  if (entry.nType == core::MSG_TYPE_RECRUIT && reply == core::MSG_REPLY_RECRUIT_APPLY_ACCEPT) {
    // A copy is kept rather than a row, because the page may be rebuilt before the verdict
    // arrives. The entry stays on its page until DelDealMsg removes it.
    recruit_ = RecruitEntry{page, entry};
    game.ui.ShowWaiting();
    return;
  }
  RemoveEntry(page, entry);
}

void Msg::DelDealMsg() {
  if (!recruit_) return;
  // Emptying the slot first makes a second call do nothing. If a newer list has replaced the page
  // meanwhile, the serials differ and RemoveEntry finds nothing to remove.
  const RecruitEntry settled = *std::exchange(recruit_, std::nullopt);
  RemoveEntry(settled.page, settled.entry);
  if (const std::shared_ptr<MsgApi> mailbox = game.ui.FindOpenWindow(UI_MSG)) mailbox->RefreshPage(settled.page);
}

// Taking the conversation list deletes those of muted and black-listed peers, each of which asks for this again: the
// page is built from the list as it stands after them.
void Msg::UpdateMsgChatPage() {
  chatPageFresh_ = countsFresh_ = true;
  if (!core.me.GetPlayer()) return;
  const TextMap<ChatUserEntry>& users = game.chat.GetChatUserList();
  // Counted after the list was taken, so that conversations deleted by taking it are no longer
  // included.
  counts_[core::MSG_PAGE_TYPE_CHAT] = game.chat.GetUnreadChatCount();
  // The newest first, and of equal times in the list's order; what is sorted is the list's entries, not the page's
  // texts.
  std::vector<const TextMap<ChatUserEntry>::value_type*> newest;
  newest.reserve(users.size());
  // The pointers lead into the chat's own list, which must not change until the page's texts are
  // copied below.
  for (const auto& user : users) newest.push_back(&user);
  std::stable_sort(newest.begin(), newest.end(),
                   [](const auto* a, const auto* b) { return b->second.time < a->second.time; });
  std::vector<ChatPageEntry> chats;
  chats.reserve(newest.size());
  for (const auto* user : newest) {
    const auto& [account, entry] = *user;
    chats.push_back(
        {.sAccount = account, .sName = entry.name, .tbTime = entry.time, .nUnread = entry.unread, .sMsg = entry.msg});
  }
  pages_[core::MSG_PAGE_TYPE_CHAT].chats = std::move(chats);
}

void Msg::AddBeeMsg() {
  for (const core::MsgType type : {core::MSG_TYPE_BEE_APPLY, core::MSG_TYPE_BEE_INVITE}) {
    if (const std::optional<core::MsgPage> page = core.me.GetPageByMsgType(type)) {
      // Old party entries go first, so that calling this repeatedly doesn't double them; other
      // mail on the page stays.
      std::erase_if(pages_[*page].mails, [type](const MailboxMessage& entry) { return entry.nType == type; });
    }
  }
  std::set<core::MsgPage> filled;
  for (const BeeMessage& bee : game.bee.GetBeeMsg()) {
    const std::optional<core::MsgPage> page = core.me.GetPageByMsgType(bee.nType);
    if (!page) continue;
    MailboxMessage entry{.nType = bee.nType,
                         .tbTime = bee.tbTime,
                         .photo_frame = bee.photo_frame,
                         .sAccount = bee.sAccount,
                         .sName = bee.sName,
                         .nFame = bee.nFame,
                         .sPortrait = bee.sPortrait};
    // A string index marks the entry as having no position on the server, so ReadMsg and ReplyMsg
    // never send it.
    entry.nMsgIdx = bee.sAccount;
    entry.nListSerial = listSerial_;
    entry.sBeeId = bee.sBeeId;
    entry.sBeeTheme = bee.sBeeTheme;
    entry.bRead = bee.bRead;
    SetDisplayTexts(entry);
    pages_[*page].mails.push_back(std::move(entry));
    filled.insert(*page);
  }
  // This reorders server mail on the same page too, which is harmless to replies since each entry
  // carries its position with it.
  for (const core::MsgPage page : filled) SortNewestFirst(pages_[page].mails);
}

void Msg::OnRecvSceneEffect(const core::SceneEffectGift& gift) {
  const core::SceneEffectSetting* effect = core.scene_effect.GetSceneEffectSetting(gift.id);
  if (!effect || !core.me.GetPlayer()) return;
  const SceneSetting* scene = game.scene.GetSceneSetting(effect->scene);
  // An unknown scene leaves the name between the quotation marks empty; an unknown effect shows no
  // notice at all.
  game.ui.Notice("提示", Text("您成功使用了“", effect->name, "”前往“", scene ? scene->scenedesc : "", "”查看"));
}

// The newest request is served first, half a second after the last pop-up closed or the last request came.
void Msg::SignReward(const RewardRecord& reward, Callback after) {
  rewards_.push_back({reward, std::move(after)});
  OpenRewardTimer();
}

void Msg::OpenRewardTimer() {
  if (rewards_.empty()) return;
  // Each call starts the wait anew: with requests at 0 and 0.3 seconds, the timer first fires at
  // 0.8 and shows the later one.
  game.timer.EndTimer(rewardTimer_);
  rewardTimer_ = game.timer.SetTimer(REWARD_WAIT_SECONDS, [this] {
    if (rewards_.empty()) return false;
    // Returning true keeps the timer running while a pop-up is open. Showing a reward ends it, so
    // those left in the stack wait for another call of OpenRewardTimer.
    if (game.ui.WindowVisible(UI_RECVREWARD)) return true;
    ShowNextReward();
    return false;
  });
}

void Msg::ShowNextReward() {
  // The stack must not be empty here. The reward is taken off before the window opens, so a
  // request made during the opening can't disturb it or show it twice.
  PendingReward next = std::move(rewards_.back());
  rewards_.pop_back();
  game.ui.OpenWindow(UI_RECVREWARD, {.tbReward = std::move(next.reward), .fnCallback = std::move(next.fb)});
}

}  // namespace perlan::client
