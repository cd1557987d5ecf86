// Private chat and the chat word filter, which masks what players write wherever it is shown or sent. Every
// conversation lives on the device, in one history file per peer and one conversation list, under the own account;
// the server only relays lines.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/lists.h"
#include "base/time_stamp.h"
#include "base/value.h"
#include "client/group.h"
#include "common/filter.h"
#include "core/player/chat_protocol.h"

namespace perlan::client {

// One line of a conversation, as saved.
struct ChatLine {
  bool post = false;  // the player sent it
  std::string msg;    // masked
  TimeStamp time;

  void Describe(auto& io) {
    io.Flag("post", post);
    io.Required("msg", msg);
    io.Required("time", time);
  }
  // The record that Describe writes, made in one step: lines are written by the thousand as they come.
  Value ToValue() const;
};

// One conversation of the list, by the newest line.
struct ChatUserEntry {
  std::string name;
  std::string msg;
  TimeStamp time;
  int unread = 0;
  std::optional<int> photo_frame;

  void Describe(auto& io) {
    io.Optional("name", name);
    io.Optional("msg", msg);
    io.Required("time", time);
    io.Optional("unread", unread);
    io.Optional("photo_frame", photo_frame);
  }
  // The record that Describe writes, made in one step, as the line's is.
  Value ToValue() const;
};

// A conversation's lines and, once a write asks for it, the newest as its file keeps them: from then on a line is
// encoded once as it comes, not again with the whole history at each write. Only these calls change either, so the
// two can't part.
class ChatHistory {
 public:
  // The newest lines a history file keeps.
  static constexpr std::size_t MAX_CHAT_NUM = 500;

  // Without a key the history has no file: its peer's account can't name one.
  explicit ChatHistory(std::string key = {}, std::vector<ChatLine> lines = {})
      : key_(std::move(key)), lines_(std::move(lines)) {}

  const std::string& key() const { return key_; }
  const std::vector<ChatLine>& lines() const { return lines_; }
  // What the file holds: the newest lines; the live lines may grow past them within a login.
  const Value& Saved();

  void Append(std::vector<ChatLine> lines);
  void Clear();

 private:
  void Keep(const std::vector<ChatLine>& lines);

  std::string key_;
  std::vector<ChatLine> lines_;
  std::optional<Value> saved_;
};

// The conversations by peer and, once a write asks for it, the list's file form: from then on a write encodes only the
// entries changed since the last, and merges them in one pass, not the whole list each time nor an entry at each
// change. Only these calls change either, so the two can't part.
class ChatUserList {
 public:
  const TextMap<ChatUserEntry>& entries() const { return entries_; }
  // Null when there is none.
  const ChatUserEntry* Find(const std::string& account) const;
  const Value& Saved();

  void Assign(TextMap<ChatUserEntry> entries);
  // The entry to change in place, made empty for a new peer.
  ChatUserEntry& Change(const std::string& account);
  void Set(const std::string& account, ChatUserEntry entry);
  void Erase(const std::string& account);
  void Clear();

 private:
  using Entry = TextMap<ChatUserEntry>::iterator;

  TextMap<ChatUserEntry> entries_;
  std::optional<Value> saved_;
  // The entries changed since the file form was brought up to date.
  std::vector<Entry> changed_;
};

// A peer's photo frame as last noted, and when.
struct ChatPhotoFrame {
  int id = 0;
  TimeStamp time;
};

class Chat final : public Group {
 public:
  static constexpr int SLOT = 14;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  // Each banned word replaced by one "*" a character. A text that gets masked also loses its spaces and "&".
  std::string FilterText(std::string_view text) const;
  // The first banned entry in the text, in either case, or nothing when it passes.
  std::optional<std::string> CheckFilter(std::string_view text) const;
  // The server's own banned words, which count until logout.
  void OnRecvFilter(const std::vector<std::string>& words);

  // Masks the text and sends it at once; false when the rule refuses, and then nothing is stored.
  bool SendChat(const std::string& account, const std::string& name, std::string_view text);
  // The live history, loaded on first use; empty for a muted or black-listed peer.
  const std::vector<ChatLine>& GetChatInfoByAccount(const std::string& account);
  // The history changed since the last call.
  bool GetChatFreshFlag(const std::string& account);
  // Private lines not read yet.
  int GetUnreadChatCount() const;
  // Deletes the conversations of muted and black-listed peers first.
  const TextMap<ChatUserEntry>& GetChatUserList();
  void ReadChat(const std::string& account);
  // The peer whose lines count as read as they come; nothing when the chat window closes.
  void SetCurrentChatUser(const std::optional<std::string>& account);
  void DeleteChat(const std::string& account);
  std::optional<int> GetPhotoFrame(const std::string& account) const;
  const TextMap<ChatPhotoFrame>& GetPhotoFrames() const;
  // An older time than the one noted keeps the noted frame.
  void SetPhotoFrame(const std::string& account, std::optional<int> frame, std::optional<TimeStamp> time);

 private:
  void OnRecvChat(TextMap<core::ChatLines>&& senders);
  // FilterText where the text is kept.
  void MaskText(std::string& text) const;
  void LoadChatUserList();
  // The live history, loaded on first use; emptied for a muted or black-listed peer.
  ChatHistory& History(const std::string& account);
  ChatHistory LoadHistory(const std::string& account);
  void SaveHistory(ChatHistory& history);
  void UpdateChatUser(const std::string& account, const std::string& name, TimeStamp time, const std::string& msg,
                      int unread);
  // The same without writing the list or drawing the mailbox's page.
  void NoteChatUser(const std::string& account, const std::string& name, TimeStamp time, const std::string& msg,
                    int unread);
  void SaveChatUserList();
  void Forget();

  TextMap<ChatHistory> histories_;
  ChatUserList users_;
  bool usersLoaded_ = false;
  TextSet fresh_;
  int unread_ = 0;
  std::optional<std::string> current_;
  TextMap<ChatPhotoFrame> photoFrames_;  // for the app's run
  // From the settings, for the whole run.
  FilterDictionary fileDictionary_;
  // The settings' words and, during a login, the server's.
  FilterDictionary dictionary_;
};

}  // namespace perlan::client
