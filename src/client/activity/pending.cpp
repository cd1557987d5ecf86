#include "client/activity/activity.h"

namespace perlan::client {

void Activity::SyncEventSetting(const Value&) {}

}  // namespace perlan::client
