/*
 * Supplies a reward count that is a constant zero.
 */
#include "client/recruit/recruit.h"

namespace perlan::client {

int Recruit::GetRewardCount() const { return 0; }

}  // namespace perlan::client
