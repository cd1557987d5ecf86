#include "client/activity/activity.h"

namespace perlan::client {

// No flower-collecting event runs, so there is nobody to give flowers to.
bool Activity::AddPoint(int, int) { return false; }

}  // namespace perlan::client
