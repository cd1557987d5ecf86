/*
 * Gives fixed empty results, false, null or an empty optional, and neither reads nor changes the
 * state of Guild, so callers must cope with having no record, chat or holder, as the adviser
 * window does when GetGuildInfo returns null.
 */
#include "client/guild/guild.h"

namespace perlan::client {

std::optional<std::string> Guild::GetAdviserBelong(core::AdviserType) const { return {}; }
bool Guild::ExchangeItem(core::ItemType, int, int) { return false; }
bool Guild::CheckGuildTips() { return false; }
bool Guild::IsGuildMsgUnread() const { return false; }
std::optional<ChannelMessage> Guild::GetGuildNewMsg() { return {}; }
bool Guild::QueryMyGuild() { return false; }
const core::GuildRecord* Guild::GetGuildInfo() const { return nullptr; }
void Guild::UpdateAdviserBelong(core::AdviserType, std::optional<TimeStamp>, const std::string&) {}
bool Guild::QueryGuildChatList() { return false; }
const std::vector<ChannelMessage>* Guild::GetGuildMsgList() { return nullptr; }
bool Guild::SendGuildMsg(const std::string&) { return false; }

}  // namespace perlan::client
