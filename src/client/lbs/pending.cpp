#include "client/lbs/lbs.h"

namespace perlan::client {

void Lbs::ResetLocation() {}

void Lbs::QueryProfile(const std::string&) {}

std::vector<int> Lbs::GetLbsWearingTable(const std::string&) { return {}; }

int Lbs::GetPhotoNum() const { return 0; }

void Lbs::UpdateProfile(const ProfileEdit&) {}
bool Lbs::QueryPortrait(const std::string&) { return false; }
std::optional<std::string> Lbs::GetQueryPortrait() const { return {}; }

}  // namespace perlan::client
