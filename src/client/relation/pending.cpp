/*
 * Gives the list queries, their readers and the relation actions of Relation bodies without any
 * effect. Queries and actions answer false, which callers already take as a refusal, and the
 * readers answer null or empty, as they do before a list arrives. The same members are defined in
 * lists.cpp and actions.cpp, so a program can link this file or those two, not both.
 */
#include "client/relation/relation.h"

namespace perlan::client {

bool Relation::QueryFriendList() { return false; }
bool Relation::QueryBlackList() { return false; }
bool Relation::QueryFollowList(const std::optional<Record>&) { return false; }
bool Relation::QueryChannelFriendList() { return false; }
void Relation::OnChannelFriendList(const std::vector<host::ChannelFriend>&) {}

const core::FriendListRecord* Relation::FetchFriendListInfo() const { return nullptr; }
const std::vector<host::ChannelFriend>* Relation::FetchChannelFriendListInfo() const { return nullptr; }
std::optional<core::BlackListRecord> Relation::FetchBlackListInfo() { return {}; }
std::optional<core::FollowListRecord> Relation::FetchFollowListInfo() { return {}; }

void Relation::AddFriend(const std::string&) {}
void Relation::DelFriend(const std::string&, const std::string&, Callback) {}
void Relation::DirectDelFriend(const std::string&) {}
bool Relation::AddBlack(const std::string&) { return false; }
bool Relation::DelBlack(const std::string&) { return false; }
bool Relation::Follow(const std::string&) { return false; }
bool Relation::Unfollow(const std::string&) { return false; }

bool Relation::OnRecvGreetReward(std::optional<core::MsgType>) { return false; }

}  // namespace perlan::client
