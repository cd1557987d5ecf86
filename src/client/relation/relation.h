// Friends, follows and the black list.
#pragma once

#include <string>
#include <vector>

#include "client/group.h"
#include "core/relation/constants.h"
#include "host/channel.h"

namespace perlan::client {

class Relation final : public Group {
 public:
  using Group::Group;

  void OnChannelFriendList(const std::vector<host::ChannelFriend>& friends);

  bool DownloadEncounter();
  bool GetEncounterFlag();
  bool PostGreet(const std::string& account, GreetType type);
  std::string GetFriendRemark(const std::string& account, const std::string& name) const;
  int GetFriendNum() const;
  // Pays the celebrity respect, once a day, for energy.
  void OnRespectPerlan();
};

}  // namespace perlan::client
