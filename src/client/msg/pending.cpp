#include "client/msg/msg.h"

namespace perlan::client {

void Msg::OpenMsgNotifyUi() {}
void Msg::SignReward(const RewardRecord&, Callback) {}

}  // namespace perlan::client
