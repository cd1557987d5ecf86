#include "client/relation/relation.h"

namespace perlan::client {

void Relation::OnChannelFriendList(const std::vector<host::ChannelFriend>&) {}

bool Relation::DownloadEncounter() { return false; }

bool Relation::GetEncounterFlag() { return false; }

bool Relation::PostGreet(const std::string&, GreetType) { return false; }

std::string Relation::GetFriendRemark(const std::string&, const std::string& name) const { return name; }

int Relation::GetFriendNum() const { return 0; }
void Relation::OnRespectPerlan() {}

}  // namespace perlan::client
