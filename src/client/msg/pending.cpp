#include "client/msg/msg.h"

namespace perlan::client {

void Msg::SignReward(const RewardRecord&, Callback) {}
void Msg::OpenRewardTimer() {}

int Msg::GetUnreadStarMessageCount() const { return 0; }

}  // namespace perlan::client
