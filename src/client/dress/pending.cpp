#include "client/dress/dress.h"

namespace perlan::client {

void Dress::CheckDressRank() {}

}  // namespace perlan::client
