/*
 * Gives several contest methods bodies that do nothing: the actions and queries return at once,
 * and the getters give null, empty text or default results.
 */
#include "client/dress/dress.h"

namespace perlan::client {

void Dress::CheckDressRank() {}

void Dress::ChangeDress(const std::vector<int>&) {}
void Dress::QueryDressFriend(bool) {}
void Dress::QueryDressInfo(bool) {}
const core::DressContestRecord* Dress::GetDressInfo() { return nullptr; }
std::string Dress::GetTheme() const { return {}; }
FriendVote Dress::GetFriendVote(const std::string&) const { return {}; }
DressVoteCheck Dress::CanDressVote(const std::string&) const { return {}; }

}  // namespace perlan::client
