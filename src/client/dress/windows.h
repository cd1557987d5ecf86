// The windows of the dress contest.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_DRESS_EXCHANGE{"UI_DRESS_EXCHANGE"};

class DressRankApi {
 public:
  virtual ~DressRankApi() = default;
  // A ranking arrived while the screen is open.
  virtual void GetDressRank() = 0;
};
inline constexpr WindowId<NoArgs, DressRankApi> UI_DRESS_RANK{"UI_DRESS_RANK"};

// The page to show first: 1 the votes cast, 2 those received; 0 is 1.
inline constexpr WindowId<int> UI_DRESS_RECORD{"UI_DRESS_RECORD"};

class DressVoteApi {
 public:
  virtual ~DressVoteApi() = default;
  // What the change button does: the next pair.
  virtual void NextPair() = 0;
};
inline constexpr WindowId<NoArgs, DressVoteApi> UI_DRESS_VOTE{"UI_DRESS_VOTE"};

}  // namespace perlan::client
