// Private chat: every conversation is kept on the device under the own account, one history file per peer and one
// conversation list; the server only relays the lines.
#include "client/chat/chat.h"

#include "base/codec.h"
#include "base/text.h"
#include "client/channel/channel.h"
#include "client/chat/ui/screens.h"
#include "client/game.h"
#include "client/msg/msg.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/files.h"

namespace perlan::client {
namespace {

// After a server merge an account carries two characters in front of the eight it had before.
constexpr std::size_t MERGED_ACCOUNT_LENGTH = 10;
constexpr std::size_t MERGE_PREFIX_LENGTH = 2;
// How old the newest line of a conversation may be for it to come along from before the merge.
constexpr int MERGED_LIST_DAYS = 175;

constexpr std::string_view CHAT_USER_LIST = "/chat/chatuser.lst";

// A peer's account becomes part of a file's name, so only what an account can hold passes.
bool IsAccountName(std::string_view account) {
  if (account.empty()) return false;
  for (const char c : account) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && !(c >= '0' && c <= '9') && c != '_') return false;
  }
  return true;
}

std::string HistoryKey(std::string_view own, std::string_view peer) { return Text(own, "/chat/", peer, ".json"); }

bool IsMergedAccount(std::string_view own) { return own.size() == MERGED_ACCOUNT_LENGTH; }

// The key of the same conversation from before the merge, if there can be one.
std::optional<std::string> OldHistoryKey(std::string_view own, std::string_view peer) {
  if (!IsMergedAccount(own) || peer.size() < MERGE_PREFIX_LENGTH) return std::nullopt;
  return HistoryKey(own.substr(MERGE_PREFIX_LENGTH), peer.substr(MERGE_PREFIX_LENGTH));
}

// A damaged line or entry doesn't take the others with it.
std::vector<ChatLine> ReadLines(const Value& saved) {
  std::vector<ChatLine> lines;
  if (const List* list = saved.AsList()) {
    for (const Value& line : *list) {
      if (std::optional<ChatLine> read = TryDecode<ChatLine>(line)) lines.push_back(std::move(*read));
    }
  }
  return lines;
}

TextMap<ChatUserEntry> ReadUsers(const Value& saved) {
  TextMap<ChatUserEntry> users;
  if (const Record* record = saved.AsRecord()) {
    for (const auto& [account, entry] : *record) {
      if (!IsAccountName(account)) continue;
      if (std::optional<ChatUserEntry> read = TryDecode<ChatUserEntry>(entry)) users.emplace(account, std::move(*read));
    }
  }
  return users;
}

}  // namespace

// The members go in key order, so the record takes them as they are.
Value ChatLine::ToValue() const {
  std::vector<Record::Member> members;
  members.reserve(post ? 3 : 2);
  members.emplace_back("msg", msg);
  if (post) members.emplace_back("post", true);
  members.emplace_back("time", Encode(time));
  return Record::InKeyOrder(std::move(members));
}

Value ChatUserEntry::ToValue() const {
  std::vector<Record::Member> members;
  members.reserve(photo_frame ? 5 : 4);
  members.emplace_back("msg", msg);
  members.emplace_back("name", name);
  if (photo_frame) members.emplace_back("photo_frame", *photo_frame);
  members.emplace_back("time", Encode(time));
  members.emplace_back("unread", unread);
  return Record::InKeyOrder(std::move(members));
}

const Value& ChatHistory::Saved() {
  if (!saved_) {
    saved_ = List();
    Keep(lines_);
  }
  return *saved_;
}

void ChatHistory::Append(std::vector<ChatLine> lines) {
  if (saved_) Keep(lines);
  // A conversation with no lines yet takes the new ones as they stand.
  if (lines_.empty()) {
    lines_ = std::move(lines);
  } else {
    lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
  }
}

void ChatHistory::Clear() {
  lines_.clear();
  saved_.reset();
}

// The newest of the lines go after those kept, and the oldest kept go beyond the file's room.
void ChatHistory::Keep(const std::vector<ChatLine>& lines) {
  List& saved = *saved_->AsList();
  const std::size_t from = lines.size() > MAX_CHAT_NUM ? lines.size() - MAX_CHAT_NUM : 0;
  // Room for a whole batch at once, and growing by doubling for the lines sent one at a time.
  if (const std::size_t wanted = saved.size() + lines.size() - from; wanted > saved.capacity()) {
    saved.reserve(std::max(wanted, saved.capacity() * 2));
  }
  for (std::size_t line = from; line < lines.size(); ++line) saved.push_back(Encode(lines[line]));
  if (saved.size() > MAX_CHAT_NUM) saved.erase(saved.begin(), saved.end() - MAX_CHAT_NUM);
}

const ChatUserEntry* ChatUserList::Find(const std::string& account) const {
  const auto found = entries_.find(account);
  return found == entries_.end() ? nullptr : &found->second;
}

const Value& ChatUserList::Saved() {
  if (!saved_) {
    saved_ = Encode(entries_);
  } else if (!changed_.empty()) {
    std::vector<Record::Member> members;
    members.reserve(changed_.size());
    for (const Entry entry : changed_) members.emplace_back(entry->first, Encode(entry->second));
    saved_->AsRecord()->Merge(Record(std::move(members)));
  }
  changed_.clear();
  return *saved_;
}

void ChatUserList::Assign(TextMap<ChatUserEntry> entries) {
  entries_ = std::move(entries);
  saved_.reset();
  changed_.clear();
}

// A batch of peers comes in key order, so a new one mostly goes at the end, and the write mostly takes the marks as
// they stand; a record made of members out of order sorts them, the later of two with one key holding.
ChatUserEntry& ChatUserList::Change(const std::string& account) {
  const Entry entry = entries_.try_emplace(entries_.end(), account);
  if (saved_ && (changed_.empty() || changed_.back() != entry)) changed_.push_back(entry);
  return entry->second;
}

void ChatUserList::Set(const std::string& account, ChatUserEntry entry) { Change(account) = std::move(entry); }

void ChatUserList::Erase(const std::string& account) {
  const Entry found = entries_.find(account);
  if (found == entries_.end()) return;
  if (saved_) {
    saved_->AsRecord()->Set(account, Value());
    std::erase(changed_, found);
  }
  entries_.erase(found);
}

void ChatUserList::Clear() {
  entries_.clear();
  saved_.reset();
  changed_.clear();
}

void Chat::Register() {
  game.Get<Ui>().SetRemarkFilter([this](std::string_view remark) { return FilterText(remark); });
  game.Get<Protocol>().Add(core::message::QUERY_FILTER, this, &Chat::OnRecvFilter);
  game.Get<Protocol>().Add(core::message::RECV_CHAT, this, &Chat::OnRecvChat);
  RegisterMessageChat(game.Get<Ui>());
}

void Chat::Init() {
  Forget();
  fileDictionary_ = Filter::CreateDictionary(core.settings, "/client/msg/chatfilter.csv");
  dictionary_ = {};
}

// A fresh copy, so that the server's words of an earlier login are gone; the mailbox's chat page needs both.
void Chat::OnEnterGame() {
  dictionary_ = fileDictionary_;
  LoadChatUserList();
}

void Chat::OnLeaveGame() {
  Forget();
  dictionary_ = {};
}

void Chat::Forget() {
  histories_.clear();
  users_.Clear();
  usersLoaded_ = false;
  fresh_.clear();
  unread_ = 0;
  current_.reset();
}

int Chat::GetUnreadChatCount() const { return unread_; }

// The file is masked again as it is read, since the dictionary may have grown since it was written.
void Chat::LoadChatUserList() {
  if (usersLoaded_) return;
  usersLoaded_ = true;
  const std::string own = core.Get<core::Me>().GetAccount();
  const Value saved = game.Get<Client>().ReadSave(Text(own, CHAT_USER_LIST));
  TextMap<ChatUserEntry> users;
  bool copied = false;
  if (!saved.IsNull()) {
    users = ReadUsers(saved);
  } else if (IsMergedAccount(own)) {
    const std::string_view prefix = std::string_view(own).substr(0, MERGE_PREFIX_LENGTH);
    const TimeStamp now = game.Now();
    for (auto& [old, entry] :
         ReadUsers(game.Get<Client>().ReadSave(Text(own.substr(MERGE_PREFIX_LENGTH), CHAT_USER_LIST)))) {
      if (Time::CompareDay(now, entry.time) <= MERGED_LIST_DAYS) users.emplace(Text(prefix, old), std::move(entry));
    }
    copied = !users.empty();
  }
  for (auto& [account, entry] : users) {
    MaskText(entry.msg);
    if (entry.photo_frame) SetPhotoFrame(account, entry.photo_frame, entry.time);
    unread_ += entry.unread;
  }
  users_.Assign(std::move(users));
  // What comes along from before the merge is written as it is shown, masked.
  if (copied) SaveChatUserList();
}

void Chat::SaveChatUserList() {
  game.Get<Client>().WriteSave(Text(core.Get<core::Me>().GetAccount(), CHAT_USER_LIST), users_.Saved());
}

// The file's key is made once, for the reads and every write of the login.
ChatHistory Chat::LoadHistory(const std::string& account) {
  if (!IsAccountName(account)) return ChatHistory();
  const std::string& own = core.Get<core::Me>().GetAccount();
  std::string key = HistoryKey(own, account);
  std::vector<ChatLine> lines;
  const Value saved = game.Get<Client>().ReadSave(key);
  bool copied = false;
  if (!saved.IsNull()) {
    lines = ReadLines(saved);
  } else if (const std::optional<std::string> old = OldHistoryKey(own, account)) {
    lines = ReadLines(game.Get<Client>().ReadSave(*old));
    copied = !lines.empty();
  }
  for (ChatLine& line : lines) MaskText(line.msg);
  ChatHistory history(std::move(key), std::move(lines));
  if (copied) SaveHistory(history);
  return history;
}

void Chat::SaveHistory(ChatHistory& history) {
  if (!history.key().empty()) game.Get<Client>().WriteSave(history.key(), history.Saved());
}

const std::vector<ChatLine>& Chat::GetChatInfoByAccount(const std::string& account) { return History(account).lines(); }

// A batch's senders come in key order, so a new one mostly goes at the end.
ChatHistory& Chat::History(const std::string& account) {
  const bool last = histories_.empty() || histories_.rbegin()->first < account;
  auto found = last ? histories_.end() : histories_.lower_bound(account);
  if (found == histories_.end() || found->first != account) {
    found = histories_.emplace_hint(found, account, LoadHistory(account));
  }
  if (game.Get<Channel>().IsFilterAccount(account) || core.Get<core::Me>().GetBlackList(account)) found->second.Clear();
  return found->second;
}

bool Chat::GetChatFreshFlag(const std::string& account) {
  const auto found = fresh_.find(account);
  if (found == fresh_.end()) return false;
  fresh_.erase(found);
  return true;
}

void Chat::UpdateChatUser(const std::string& account, const std::string& name, TimeStamp time, const std::string& msg,
                          int unread) {
  NoteChatUser(account, name, time, msg, unread);
  SaveChatUserList();
  game.Get<Msg>().UpdateMsgChatPage();
}

void Chat::NoteChatUser(const std::string& account, const std::string& name, TimeStamp time, const std::string& msg,
                        int unread) {
  LoadChatUserList();
  ChatUserEntry& entry = users_.Change(account);
  entry = {
      .name = name, .msg = msg, .time = time, .unread = entry.unread + unread, .photo_frame = GetPhotoFrame(account)};
}

bool Chat::SendChat(const std::string& account, const std::string& name, std::string_view text) {
  const std::string masked = FilterText(text);
  if (!game.Get<Client>().PostSync(core::action::SEND_CHAT, {.account = account, .msg = masked}, Send::Now))
    return false;
  const ChatLine line{.post = true, .msg = masked, .time = game.Now()};
  fresh_.insert(account);
  UpdateChatUser(account, name, line.time, masked, 0);
  ChatHistory& history = History(account);
  history.Append({line});
  SaveHistory(history);
  return true;
}

// Lines that waited while the player was away come in one batch per sender; a muted sender's are dropped. The list of
// conversations is written and the mailbox's page drawn once for the whole batch, which may hold hundreds of senders.
void Chat::OnRecvChat(TextMap<core::ChatLines>&& senders) {
  if (!core.Get<core::Me>().GetPlayer()) return;
  bool noted = false;
  for (auto& [account, sent] : senders) {
    if (!IsAccountName(account) || sent.list.empty() || game.Get<Channel>().IsFilterAccount(account)) continue;
    std::vector<ChatLine> lines;
    lines.reserve(sent.list.size());
    // The rule core only took the lines in: each text moves on, and a copy is made only of one that gets masked.
    for (core::ChatLine& item : sent.list) {
      MaskText(item.msg);
      lines.push_back({.msg = std::move(item.msg), .time = item.time});
    }
    const int unread = current_ == account ? 0 : Count(lines);
    unread_ += unread;
    // The senders come in key order, so each mostly goes at the end.
    fresh_.emplace_hint(fresh_.end(), account);
    NoteChatUser(account, sent.name, lines.back().time, lines.back().msg, unread);
    noted = true;
    ChatHistory& history = History(account);
    history.Append(std::move(lines));
    SaveHistory(history);
  }
  if (!noted) return;
  SaveChatUserList();
  game.Get<Msg>().UpdateMsgChatPage();
}

// The only place where the conversations of muted and black-listed peers go, for good. Deleting rebuilds the
// mailbox's chat page, which comes back here: the walk is over a snapshot.
const TextMap<ChatUserEntry>& Chat::GetChatUserList() {
  LoadChatUserList();
  std::vector<std::string> hidden;
  for (const auto& [account, entry] : users_.entries()) {
    if (game.Get<Channel>().IsFilterAccount(account) || core.Get<core::Me>().GetBlackList(account))
      hidden.push_back(account);
  }
  for (const std::string& account : hidden) DeleteChat(account);
  return users_.entries();
}

void Chat::ReadChat(const std::string& account) {
  current_ = account;
  const ChatUserEntry* found = users_.Find(account);
  if (!found) return;
  ChatUserEntry entry = *found;
  unread_ -= entry.unread;
  entry.unread = 0;
  users_.Set(account, entry);
  UpdateChatUser(account, entry.name, entry.time, entry.msg, 0);
}

void Chat::SetCurrentChatUser(const std::optional<std::string>& account) { current_ = account; }

// A merged account's history from before the merge goes too, or it would come back at the next opening.
void Chat::DeleteChat(const std::string& account) {
  const ChatUserEntry* found = users_.Find(account);
  if (!found) return;
  if (IsAccountName(account)) {
    const std::string own = core.Get<core::Me>().GetAccount();
    game.host.files.PutSave(HistoryKey(own, account), "");
    if (const std::optional<std::string> old = OldHistoryKey(own, account)) game.host.files.PutSave(*old, "");
  }
  histories_.erase(account);
  fresh_.erase(account);
  unread_ -= found->unread;
  users_.Erase(account);
  SaveChatUserList();
  game.Get<Msg>().UpdateMsgChatPage();
}

std::optional<int> Chat::GetPhotoFrame(const std::string& account) const {
  const auto found = photoFrames_.find(account);
  return found == photoFrames_.end() ? std::nullopt : std::optional<int>(found->second.id);
}

const TextMap<ChatPhotoFrame>& Chat::GetPhotoFrames() const { return photoFrames_; }

void Chat::SetPhotoFrame(const std::string& account, std::optional<int> frame, std::optional<TimeStamp> time) {
  if (account.empty() || !frame || !time) return;
  const auto found = photoFrames_.find(account);
  if (found != photoFrames_.end() && Time::CalcTimeStampDiff(found->second.time, *time) > 0) return;
  photoFrames_.insert_or_assign(account, ChatPhotoFrame{.id = *frame, .time = *time});
}

}  // namespace perlan::client
