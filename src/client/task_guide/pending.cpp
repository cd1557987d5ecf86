#include "client/task_guide/task_guide.h"

namespace perlan::client {

void TaskGuide::addTrafficWay(const std::string&, const TrafficDestination&, const LayerPoint&) {}

void TaskGuide::AddTrigger(const std::string&, const TriggerRow&) {}

void TaskGuide::AddNpcPos(const NpcRow&) {}

void TaskGuide::OnRefresh() {}

void TaskGuide::ClearGuide(bool) {}

void TaskGuide::RemoveIntermit() {}

void TaskGuide::DelGuideArrow() {}

std::optional<std::string> TaskGuide::GetGuideNextScene(bool) { return {}; }

}  // namespace perlan::client
