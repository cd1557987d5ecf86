/*
 * Gives members of Channel bodies that do no work: the void ones ignore their arguments, the
 * queries answer null, empty or false, and the senders answer false. No state is read or changed,
 * so the order of calls does not matter. A caller has to take these answers as nothing there: the
 * chat screen, for one, keeps its loading mark for as long as the message list is null.
 */
#include "client/channel/channel.h"

namespace perlan::client {

void Channel::Register() {}
void Channel::OnEnterGame() {}
void Channel::OnLeaveGame() {}

const std::vector<ChannelMessage>* Channel::GetChannelMsgList() { return nullptr; }
std::optional<ChannelMessage> Channel::GetChannelNewMsg() { return {}; }
bool Channel::IsChannelUnread() const { return false; }
bool Channel::SendChannelMsg(const std::string&, bool, bool, bool) { return false; }
bool Channel::QueryChannelList() { return false; }
bool Channel::CloseChannel() { return false; }
void Channel::OnSyncChannelMsg(const core::ChannelFeedItem&, std::optional<core::AsyncDropId>) {}
std::optional<std::string> Channel::GetEffectMsg(const core::ChannelPush&) const { return {}; }
std::string Channel::GetPresentMsg(int, std::string_view, std::string_view) const { return ""; }

std::vector<std::string> Channel::GetFilterAccount() const { return {}; }
void Channel::AddFilterAccount(const std::string&) {}
void Channel::RemoveFilterAccount(const std::string&) {}
bool Channel::IsAccountFiltered(std::string_view) const { return false; }

void Channel::AddHorn(MarqueeEntry, std::optional<int>) {}
std::optional<MarqueeEntry> Channel::GetHorn() { return {}; }
void Channel::StartHorn() {}
bool Channel::CheckHorn() { return false; }

core::ChatPopSetting Channel::GetChatPopSetting(std::optional<int>) const { return {}; }

}  // namespace perlan::client
