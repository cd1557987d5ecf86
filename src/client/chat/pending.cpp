/*
 * Gives the conversation calls of Chat fixed answers: SendChat refuses each line, the unread count
 * is zero, no history reads as fresh and no photo frame is noted. The calls that would change
 * state leave it as it is, so callers take their refused or empty paths.
 */
#include "client/chat/chat.h"

namespace perlan::client {

int Chat::GetUnreadChatCount() const { return 0; }

bool Chat::SendChat(const std::string&, const std::string&, std::string_view) { return false; }
const std::vector<ChatLine>& Chat::GetChatInfoByAccount(const std::string& account) { return histories_[account]; }
bool Chat::GetChatFreshFlag(const std::string&) { return false; }
const TextMap<ChatUserEntry>& Chat::GetChatUserList() { return users_; }
void Chat::ReadChat(const std::string&) {}
void Chat::SetCurrentChatUser(const std::optional<std::string>&) {}
void Chat::DeleteChat(const std::string&) {}
std::optional<int> Chat::GetPhotoFrame(const std::string&) const { return {}; }
const TextMap<ChatPhotoFrame>& Chat::GetPhotoFrames() const { return photoFrames_; }
void Chat::SetPhotoFrame(const std::string&, std::optional<int>, std::optional<TimeStamp>) {}

}  // namespace perlan::client
