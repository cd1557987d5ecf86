#include "client/relation/relation.h"

namespace perlan::client {

void Relation::OnChannelFriendList(const std::vector<host::ChannelFriend>&) {}

}  // namespace perlan::client
