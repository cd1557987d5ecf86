// Friends, follows and the black list: the friend set that the server pushes, the lists a screen asks for, the
// relation actions with their boxes, the encounters of the scenes, the greetings, and the name by which every screen
// shows another player.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/lists.h"
#include "base/value.h"
#include "client/group.h"
#include "client/runtime/handles.h"
#include "client/ui/window_id.h"
#include "core/player/mail.h"
#include "core/relation/constants.h"
#include "core/relation/protocol.h"
#include "host/channel.h"

namespace perlan::client {

class Relation final : public Group {
 public:
  static constexpr int SLOT = 18;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  int GetFriendNum() const { return Count(friends_); }
  bool IsFriend(const std::string& account) const;

  // Each asks the server at once and forgets the held answer; false when the rule refuses (one is pending, or the
  // black or follow list is empty).
  bool QueryFriendList();
  bool QueryBlackList();
  bool QueryFollowList(const std::optional<Record>& filter = {});
  // Only in the social-app edition; the host answers through OnChannelFriendList.
  bool QueryChannelFriendList();
  void OnChannelFriendList(const std::vector<host::ChannelFriend>& friends);

  // The friend list and the channel list stay held, so several pages can read them; null until answered.
  const core::FriendListRecord* FetchFriendListInfo() const;
  const std::vector<host::ChannelFriend>* FetchChannelFriendListInfo() const;
  // These are handed out once.
  std::optional<core::BlackListRecord> FetchBlackListInfo();
  std::optional<core::FollowListRecord> FetchFollowListInfo();

  // Checks the friend limits and today's requests, each refusal with its box, then asks; the friendship starts when
  // the other player accepts.
  void AddFriend(const std::string& account);
  // Asks first; `deleted` runs after an accepted delete.
  void DelFriend(const std::string& account, const std::string& name, Callback deleted = {});
  // Without asking, for the batch delete.
  void DirectDelFriend(const std::string& account);
  // Ends a friendship first. False when the list is full or the rule refuses.
  bool AddBlack(const std::string& account);
  bool DelBlack(const std::string& account);
  // True also for a player already followed.
  bool Follow(const std::string& account);
  bool Unfollow(const std::string& account);

  // Asks for encounters. The loader waits for GetEncounterFlag, which turns true once, within 20 seconds.
  bool DownloadEncounter();
  bool GetEncounterFlag();
  // False when the rule refuses.
  bool PostGreet(const std::string& account, core::GreetType type);
  // The reward of a praise or respect received; false for any other mail and when the rule refuses.
  bool OnRecvGreetReward(std::optional<core::MsgType> type);
  // Pays the celebrity respect, a few times a day, for energy on the ground.
  void OnRespectPerlan();

  // The masked name, or a friend's remark.
  std::string GetFriendRemark(const std::string& account, const std::string& name) const;
  void SetFriendRemark(const std::string& account, const std::string& remark);

 private:
  // Greets another player's figure in a scene: her card, a word of praise, or respect for a senior.
  void DisplayNeighborDialog(int neighborId);
  // Takes the accounts from the record, which no one reads after this handler.
  void OnSyncFriend(core::FriendSyncRecord&& sync);
  void OnFriendList(const core::FriendListRecord& list);
  void OnBlackList(const core::BlackListRecord& list);
  void OnFollowList(const core::FollowListRecord& list);
  void OnEncounterList(const core::EncounterAnswer& answer);
  void AddFriendAccount(std::string account);
  void RemoveFriendAccount(const std::string& account);

  // The friends' accounts in name order, each once. A login brings them all in one list already in that order, which
  // is taken as it comes: one allocation, where a tree makes one for each of a few hundred friends.
  std::vector<std::string> friends_;
  std::optional<core::FriendListRecord> friendList_;
  std::optional<std::vector<host::ChannelFriend>> channelFriends_;
  std::optional<core::BlackListRecord> blackList_;
  std::optional<core::FollowListRecord> followList_;
  bool encounterFlag_ = false;
  TimerId encounterTimer_;
  std::optional<std::string> owner_;
};

}  // namespace perlan::client
