#include "client/baby/baby.h"

namespace perlan::client {

void Baby::CheckLevelup() {}

std::vector<int> Baby::GetBabyWearing(Sex) const { return {}; }

bool Baby::AdoptSecondBaby(SecondAdoption) { return false; }

std::string Baby::GetBabyChatMsg(bool, Sex) const { return {}; }

bool Baby::CanGrowUp(Sex) const { return false; }

bool Baby::FeedBaby(const FeedBabyOrder&) { return false; }

bool Baby::GrowUp(Sex) { return false; }

void Baby::SetLevelUpNoShow(bool) {}

void Baby::EnterDisney(std::optional<Sex>) {}

}  // namespace perlan::client
