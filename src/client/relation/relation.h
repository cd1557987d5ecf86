// Friends, follows and the black list: the friend set that the server pushes, the encounters of the scenes, the
// greetings, and the name by which every screen shows another player.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/lists.h"
#include "client/group.h"
#include "client/runtime/handles.h"
#include "core/relation/constants.h"
#include "core/relation/protocol.h"
#include "host/channel.h"

namespace perlan::client {

class Relation final : public Group {
 public:
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  void OnChannelFriendList(const std::vector<host::ChannelFriend>& friends);

  int GetFriendNum() const { return Count(friends_); }
  bool IsFriend(const std::string& account) const { return friends_.contains(account); }

  // Asks for encounters. The loader waits for GetEncounterFlag, which turns true once, within 20 seconds.
  bool DownloadEncounter();
  bool GetEncounterFlag();
  // False when the rule refuses.
  bool PostGreet(const std::string& account, GreetType type);
  // The masked name, or a friend's remark.
  std::string GetFriendRemark(const std::string& account, const std::string& name) const;
  // Pays the celebrity respect, a few times a day, for energy on the ground.
  void OnRespectPerlan();
  void SetFriendRemark(const std::string& account, const std::string& remark);

 private:
  void OnSyncFriend(const FriendSyncRecord& sync);
  void OnEncounterList(const EncounterAnswer& answer);

  TextSet friends_;
  bool encounterFlag_ = false;
  TimerId encounterTimer_;
  std::optional<std::string> owner_;
};

}  // namespace perlan::client
