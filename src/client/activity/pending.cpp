#include "client/activity/activity.h"

namespace perlan::client {

void Activity::SyncEventSetting(const Value&) {}

void Activity::AutoShowActivityUi() {}

}  // namespace perlan::client
