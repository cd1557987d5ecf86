// The mailbox: the server's mail turned into titled entries on their pages, the private conversations of the chat
// page, party applications and invitations, the stars' text messages, the unread counts, read marks and replies, and
// the stack of reward pop-ups that gifts and system rewards feed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/time_stamp.h"
#include "client/group.h"
#include "client/reward/windows.h"
#include "client/runtime/handles.h"
#include "client/shared/portrait_loader.h"
#include "core/player/chat_protocol.h"
#include "core/player/mail.h"

namespace perlan::core {
struct SceneEffectGift;
}

namespace perlan::client {

// What identifies an entry towards the server: the position from 1 in the last mail list, a party sender's account,
// or a whisper id.
using MsgIndex = std::variant<int, std::string>;

// One entry of the pages 2 to 5. Which members are filled depends on the type.
struct MailboxMessage {
  bool bRead = false;
  core::MsgType nType{};
  TimeStamp tbTime;
  std::optional<int> photo_frame;
  std::string sAccount;
  std::string sName;  // for academy mail, the academy's name
  Number nFame = 0;
  std::optional<std::string> sPortrait;  // a "?" where the size goes
  std::optional<int> nGiftId;
  std::optional<int> nSpotId;
  std::string sTitle;  // as shown
  std::string sContent;
  std::optional<RewardRecord> tbReward;
  std::optional<int> nVipLevel;
  std::optional<int> nMemberType;
  std::optional<int> nSceneEffect;
  std::optional<int> nItemId;
  std::optional<int> nItemCount;
  std::optional<int> nPresentId;
  std::optional<int> nVip;
  std::optional<int> nStatus;
  std::optional<int> nCostume;
  std::optional<int> nBabyCostume;
  std::string sMsg;  // as shown
  MsgIndex nMsgIdx = 0;
  int nListSerial = 0;  // the mail list that brought it: a reply to an entry of an older list is dropped
  std::string sBeeId;   // party entries
  std::string sBeeTheme;
  std::optional<int> nId;  // task text messages: the whisper and when the task started it
  std::optional<TimeStamp> tbStartTime;
};

// One conversation of the chat page.
struct ChatPageEntry {
  std::string sAccount;
  std::string sName;
  TimeStamp tbTime;
  int nUnread = 0;
  std::string sMsg;
};

// The chat page holds conversations, the other pages mail.
struct MsgPage {
  std::vector<ChatPageEntry> chats;
  std::vector<MailboxMessage> mails;
};

class Msg final : public Group {
 public:
  static constexpr int SLOT = 15;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  // The notification bar, unless it is open or the guide hasn't reached the mailbox.
  void OpenMsgNotifyUi();
  // Asks the server for the mailbox at once. False while an answer is awaited.
  bool RefreshMsg();
  // The answer to the last refresh has come.
  bool GetFreshMsgDone() const;
  // The live pages, by page number; screens remove what they answered.
  std::map<core::MsgPage, MsgPage>& GetPageInfo();
  // The unread entries by page, the chat and message pages counted afresh.
  std::map<core::MsgPage, int> GetUnreadPageCount();
  // Each is handed out once.
  bool GetPageUnreadFreshFlag();
  bool GetFreshChatPage();
  // The page with the most unread entries, the first of equals; the chat page when nothing is unread.
  core::MsgPage GetOpenFirstPageNo() const;
  // Marks the page read. Nothing while the mail list is not back.
  std::optional<bool> ReadMsg(core::MsgPage page);
  // Whether a reply to the entry counts now: the mail list is back and the entry is of it, so that its position still
  // names that mail on the server.
  bool TakesReply(const MailboxMessage& entry) const;
  // Answers one entry, found on its page by identity and not by row, and takes it off the page, except an accepted
  // recruit application, which waits for the server's verdict behind the waiting screen. Nothing while the entry takes
  // no reply.
  void ReplyMsg(core::MsgPage page, const MailboxMessage& entry, core::MsgReply reply);
  // The recruit application that the server confirmed leaves its page.
  void DelDealMsg();
  void UpdateMsgChatPage();
  void UpdateUnreadPageCount();
  void AddBeeMsg();
  void AddTaskMessageMsg();
  // The newest line of a star's text message, " " without one.
  std::string GetTaskMessageLastMsg(int whisperId) const;
  std::optional<TimeStamp> GetTaskMessageTime(int whisperId) const;
  bool IsTaskMessageUnread(int whisperId) const;
  // The stars' text messages whose next line is due.
  int GetUnreadStarMessageCount() const;
  // Queues the reward pop-up; the newest opens first, half a second after the last one closed.
  void SignReward(const RewardRecord& reward, Callback after = {});
  void OpenRewardTimer();
  // The chat partners' portraits that came in or that they turned out not to have, for as long as the app runs: the
  // mailbox asks for each of them once, however often it opens.
  SettledPictures& GetChatPortraits() { return chatPortraits_; }

 private:
  struct PendingReward {
    RewardRecord reward;
    Callback fb;
  };
  struct RecruitEntry {
    core::MsgPage page;
    MailboxMessage entry;
  };

  void OnRefreshMsg(const std::vector<core::MailRecord>& list);
  void OnRecvSceneEffect(const core::SceneEffectGift& gift);
  MailboxMessage ToMailboxMessage(const core::MailRecord& record) const;
  // The title and text of an entry by its type.
  void SetDisplayTexts(MailboxMessage& entry) const;
  std::string SenderName(const MailboxMessage& entry) const;
  bool RemoveEntry(core::MsgPage page, const MailboxMessage& entry);
  void ShowNextReward();

  std::map<core::MsgPage, MsgPage> pages_;
  std::map<core::MsgPage, int> counts_;
  bool chatPageFresh_ = false;
  bool countsFresh_ = false;
  bool listReturned_ = false;
  int listSerial_ = 0;
  std::optional<RecruitEntry> recruit_;
  std::vector<PendingReward> rewards_;  // the newest last
  TimerId rewardTimer_;
  SettledPictures chatPortraits_;
};

}  // namespace perlan::client
