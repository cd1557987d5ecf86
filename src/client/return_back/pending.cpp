/*
 * Gives callers a fixed zero as the count of claimable rewards.
 */
#include "client/return_back/return_back.h"

namespace perlan::client {

int Return::RewardActvityNum() const { return 0; }

}  // namespace perlan::client
