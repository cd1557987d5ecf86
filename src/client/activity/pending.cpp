#include "client/activity/activity.h"
#include "core/activity/activity.h"
#include "core/core.h"

namespace perlan::client {

void Activity::SyncEventSetting(const Value& events) {
  if (!events.AsRecord()) return;
  for (const auto& [type, list] : *events.AsRecord()) core.activity.UpdateEvent(type, list);
}

void Activity::AutoShowActivityUi() {}

void Activity::CheckVipRightItem() {}

std::vector<FestivalPop> Activity::GetFestivalActivitySetting(std::string_view) { return {}; }

void Activity::SaveUsedFestivalPopTable(int, int) {}

}  // namespace perlan::client
