// The dress contest.
#pragma once

#include <string>
#include <vector>

#include "client/group.h"
#include "core/avatar/constants.h"
#include "core/dress/record.h"

namespace perlan::client {

// A friend's entry in this week's contest, from the last answer about friends' entries.
struct FriendVote {
  Number nScore = -1;  // -1 without an entry this logic week
  std::optional<core::WornList> tbWearing;
};

// Whether a vote for a player can be cast now, and else why not.
enum DressVoteRefusal : int { DRESS_VOTE_CLOSED = 1, DRESS_VOTE_NONE_LEFT = 2, DRESS_VOTE_VOTED = 3 };
struct DressVoteCheck {
  bool bCanVote = false;
  std::optional<DressVoteRefusal> nReason;  // none while the contest isn't loaded
};

class Dress final : public Group {
 public:
  using Group::Group;

  void CheckDressRank();
  // Offers the outfit as the contest entry, unless it is the entry already.
  void ChangeDress(const std::vector<int>& outfit);

  // Asks for the entries of friends and followed players, behind the waiting screen.
  void QueryDressFriend(bool waiting);
  // Asks for the contest, and loads the contest scene on success.
  void QueryDressInfo(bool waiting);
  // The cached contest record; asks the server again when it is older than a minute.
  const core::DressContestRecord* GetDressInfo();
  // This logic week's theme.
  std::string GetTheme() const;

  FriendVote GetFriendVote(const std::string& account) const;
  DressVoteCheck CanDressVote(const std::string& account) const;
};

}  // namespace perlan::client
