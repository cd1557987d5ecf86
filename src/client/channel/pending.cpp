#include "client/channel/channel.h"

namespace perlan::client {

void Channel::CheckFixedTimeWelfare() {}

}  // namespace perlan::client
