#include "client/baby/baby.h"

namespace perlan::client {

void Baby::CheckLevelup() {}

std::vector<int> Baby::GetBabyWearing(Sex) const { return {}; }

bool Baby::AdoptSecondBaby(SecondAdoption) { return false; }

}  // namespace perlan::client
