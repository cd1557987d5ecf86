// Answering the mailbox's entries: the reply options of each type with the box that offers them, the checks and
// requests behind each option, the task text messages, and the one-key operations.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "client/msg/msg.h"
#include "core/player/mail.h"

namespace perlan::client {

class Window;

class MsgReplies {
 public:
  // `reload` draws a page again after entries left it or changed.
  MsgReplies(Window& window, std::function<void(core::MsgPage)> reload);

  // The row shows the sender's portrait and fame rank.
  static bool HasPortrait(core::MsgType type);

  // The box with the entry's title, text and reply buttons; the close button leaves the entry.
  void OpenReplyBox(core::MsgPage page, const MailboxMessage& entry);
  // A task text message: its whisper, or when it is over the offer to delete it.
  void DealTaskMessage(core::MsgPage page, const MailboxMessage& entry);
  // Runs the first option of every entry of the page that the kind selects, from the last to the first.
  void BatchMsg(core::MsgPage page, core::MsgQuickRead kind);

 private:
  using Operation = void (MsgReplies::*)(core::MsgPage, const MailboxMessage&, std::optional<core::MsgReply>);
  struct Option {
    std::optional<core::MsgReply> nReplyType;
    Operation fnCallback;
    std::string_view sBtnDesc;
  };
  struct Handler {
    core::MsgType type;
    bool bPortrait;
    std::vector<Option> tbReply;
  };
  static const std::vector<Handler>& MsgHandlerMap();
  static const Handler* FindHandler(core::MsgType type);

  void Run(const Option& option, core::MsgPage page, const MailboxMessage& entry);
  void RemoveOwn(core::MsgPage page, const MailboxMessage& entry);
  std::string Sender(const MailboxMessage& entry) const;

  void OnReplyCommonMsg(core::MsgPage page, const MailboxMessage& entry, std::optional<core::MsgReply> reply);
  void OnReplyGiftOpen(core::MsgPage page, const MailboxMessage& entry, std::optional<core::MsgReply> reply);
  void OnReplyFriendApplyAccept(core::MsgPage page, const MailboxMessage& entry, std::optional<core::MsgReply> reply);
  void OnReplyAddBlack(core::MsgPage page, const MailboxMessage& entry, std::optional<core::MsgReply> reply);
  void OnReplyFollow(core::MsgPage page, const MailboxMessage& entry, std::optional<core::MsgReply> reply);
  void OnRecvGreetReward(core::MsgPage page, const MailboxMessage& entry, std::optional<core::MsgReply> reply);
  void OnReplyBeeApplyAccept(core::MsgPage page, const MailboxMessage& entry, std::optional<core::MsgReply> reply);
  void OnReplyBeeApplyRefuse(core::MsgPage page, const MailboxMessage& entry, std::optional<core::MsgReply> reply);
  void OnReplyBeeInviteAccept(core::MsgPage page, const MailboxMessage& entry, std::optional<core::MsgReply> reply);
  void OnReplyBeeInviteRefuse(core::MsgPage page, const MailboxMessage& entry, std::optional<core::MsgReply> reply);
  void OnReplySendPresentMsg(core::MsgPage page, const MailboxMessage& entry, std::optional<core::MsgReply> reply);
  void OnReplyCancel(core::MsgPage page, const MailboxMessage& entry, std::optional<core::MsgReply> reply);
  void OnReplyBestieApplyAccept(core::MsgPage page, const MailboxMessage& entry, std::optional<core::MsgReply> reply);
  void OnReplyBestieApplyRefuse(core::MsgPage page, const MailboxMessage& entry, std::optional<core::MsgReply> reply);
  void OnReplyBestieSeparateAccept(core::MsgPage page, const MailboxMessage& entry,
                                   std::optional<core::MsgReply> reply);
  void OnReplyBestieSeparateRefuse(core::MsgPage page, const MailboxMessage& entry,
                                   std::optional<core::MsgReply> reply);

  void Separate(core::MsgPage page, const MailboxMessage& entry, core::MsgReply reply, std::string_view done);
  void ShowNextGreetBox();

  Window& window_;
  std::function<void(core::MsgPage)> reload_;
  // The "领取" boxes of praise and respect wait for each other, so that none replaces another.
  std::deque<core::MsgType> greetBoxes_;
  bool greetShowing_ = false;
};

}  // namespace perlan::client
