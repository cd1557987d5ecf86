#include "client/activity/activity.h"
#include "client/game.h"
#include "client/ui/ui.h"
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

bool Activity::UpdatePuzzle(int, int, int) {
  game.ui.Notice("提示", "操作失败，请重试！");
  return false;
}

// No flower-collecting event runs, so there is nobody to give flowers to.
bool Activity::AddPoint(int, int) { return false; }

}  // namespace perlan::client
