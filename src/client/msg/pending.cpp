/*
 * Gives mailbox methods bodies that do no work: commands return at once, counts are zero, flags
 * are false, and the page to open first is the chat page. Callers get valid but empty answers,
 * with no request sent and no state changed.
 */
#include "client/msg/msg.h"

namespace perlan::client {

void Msg::SignReward(const RewardRecord&, Callback) {}
void Msg::OpenRewardTimer() {}

int Msg::GetUnreadStarMessageCount() const { return 0; }

bool Msg::GetFreshMsgDone() const { return false; }
// Hands out the real member, so what a caller changes in it remains.
std::map<core::MsgPage, MsgPage>& Msg::GetPageInfo() { return pages_; }
std::map<core::MsgPage, int> Msg::GetUnreadPageCount() { return {}; }
bool Msg::GetPageUnreadFreshFlag() { return false; }
bool Msg::GetFreshChatPage() { return false; }
core::MsgPage Msg::GetOpenFirstPageNo() const { return core::MSG_PAGE_TYPE_CHAT; }
std::optional<bool> Msg::ReadMsg(core::MsgPage) { return {}; }
void Msg::ReplyMsg(core::MsgPage, const MailboxMessage&, core::MsgReply) {}
void Msg::DelDealMsg() {}
void Msg::UpdateMsgChatPage() {}
void Msg::UpdateUnreadPageCount() {}
void Msg::AddBeeMsg() {}
void Msg::AddTaskMessageMsg() {}
// A single space, the same answer as for a thread without lines.
std::string Msg::GetTaskMessageLastMsg(int) const { return " "; }
std::optional<TimeStamp> Msg::GetTaskMessageTime(int) const { return {}; }
bool Msg::IsTaskMessageUnread(int) const { return false; }

}  // namespace perlan::client
