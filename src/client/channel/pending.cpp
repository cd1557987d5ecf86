#include "client/channel/channel.h"

namespace perlan::client {

void Channel::CheckFixedTimeWelfare() {}

bool Channel::IsChannelUnread() const { return false; }
std::optional<ChannelMessage> Channel::GetChannelNewMsg() { return {}; }
bool Channel::IsUnGrabRed(std::optional<int>) const { return false; }
void Channel::QueryRedEnvelope(int, bool) {}

}  // namespace perlan::client
