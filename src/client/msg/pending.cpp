#include "client/msg/msg.h"

namespace perlan::client {

void Msg::OpenMsgNotifyUi() {}
void Msg::SignReward(const RewardRecord&, Callback) {}
void Msg::OpenRewardTimer() {}

}  // namespace perlan::client
