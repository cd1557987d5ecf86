/*
 * Bodies without effect: the bool ones answer false, and the list of what a star wears is empty.
 */
#include "client/star/star.h"

namespace perlan::client {

void Star::SetLoading(bool) {}

bool Star::CheckStarMsg(bool) { return false; }

bool Star::CheckCanStartMsg(bool) { return false; }

std::vector<int> Star::GetStarWearing(int) const { return {}; }

bool Star::SendWeddingCandy(int, int, const std::string&) { return false; }

}  // namespace perlan::client
