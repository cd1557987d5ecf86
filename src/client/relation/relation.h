// Friends, follows and the black list.
#pragma once

#include <vector>

#include "client/group.h"
#include "host/channel.h"

namespace perlan::client {

class Relation final : public Group {
 public:
  using Group::Group;

  void OnChannelFriendList(const std::vector<host::ChannelFriend>& friends);
};

}  // namespace perlan::client
