/*
 * Gives these Baby members bodies without effect: those returning bool answer false, the texts and
 * lists come back empty, and the void ones change nothing.
 */
#include "client/baby/baby.h"

namespace perlan::client {

void Baby::CheckLevelup() {}

std::vector<int> Baby::GetBabyWearing(core::Sex) const { return {}; }

bool Baby::AdoptSecondBaby(core::SecondAdoption) { return false; }

std::string Baby::GetBabyChatMsg(bool, core::Sex) const { return {}; }

bool Baby::CanGrowUp(core::Sex) const { return false; }

bool Baby::FeedBaby(const core::FeedBabyOrder&) { return false; }

bool Baby::GrowUp(core::Sex) { return false; }

void Baby::SetLevelUpNoShow(bool) {}

void Baby::EnterDisney(std::optional<core::Sex>) {}

}  // namespace perlan::client
