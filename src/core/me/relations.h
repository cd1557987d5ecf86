// The current player's black list, follow list, friend requests, friendship points and encounters.
#pragma once

#include <string>
#include <string_view>

#include "base/lists.h"
#include "core/group.h"

namespace perlan::core {

struct EncounterRecord;

class MeRelations : public Rules<MeRelations, CorePart> {
 public:
  using Rules::Rules;

  // Each list is asked for once until its answer has come; an empty black or follow list not at all.
  bool QueryFriendList();
  bool QueryFriendListDone();
  bool QueryBlackList();
  bool QueryBlackListDone();
  bool QueryFollowList();
  bool QueryFollowDone();

  const TextSet& GetBlackList() const;
  bool GetBlackList(std::string_view account) const;
  bool AddBlack(const std::string& account);
  bool DelBlack(const std::string& account);

  const TextSet& GetFollowList() const;
  bool GetFollowList(std::string_view account) const;
  bool Follow(const std::string& account);
  bool Unfollow(const std::string& account);

  // Today's friend requests by account; null when there were none.
  const TextMap<int>* GetAddFriendRecord(TimeStamp now) const;
  // Counts a friend request; false when it may not be sent.
  bool AddFriend(TimeStamp now, const std::string& account);

  Number GetFriendshipPoint(std::string_view account) const;
  // The points stop at those of the top level.
  void AddFriendPoint(const std::string& account, Number points);
  // With how many players the friendship has reached that level.
  int GetReachFriendPointCount(int level) const;

  const EncounterRecord& GetEncounterList() const;
};

}  // namespace perlan::core
