#include "client/dress/dress.h"

namespace perlan::client {

void Dress::CheckDressRank() {}

void Dress::ChangeDress(const std::vector<int>&) {}

}  // namespace perlan::client
