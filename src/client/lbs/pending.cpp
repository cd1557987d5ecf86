#include "client/lbs/lbs.h"

namespace perlan::client {

void Lbs::ResetLocation() {}

void Lbs::Rename(const std::string&) {}

void Lbs::QueryProfile(const std::string&) {}

std::vector<int> Lbs::GetLbsWearingTable(const std::string&) { return {}; }

}  // namespace perlan::client
