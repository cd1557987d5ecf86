/*
 * Gives empty bodies to the calls that feed the map and drive the guide: nothing is stored or
 * drawn, and the two queries answer with an empty optional.
 */
#include "client/task_guide/task_guide.h"

namespace perlan::client {

void RouteGraph::addTrafficWay(const std::string&, const TrafficDestination&, const LayerPoint&) {}
void RouteGraph::AddTrigger(const std::string&, const TriggerRow&) {}
void TaskGuide::OnEnterGame() {}
void TaskGuide::OnRefresh() {}
void TaskGuide::StopGuide() {}
void TaskGuide::ClearGuide(bool) {}
void TaskGuide::DelGuideArrow() {}
std::optional<std::string> TaskGuide::GetGuideNextScene(bool) { return {}; }
std::optional<int> TaskGuide::GetGuideEstimateId() const { return {}; }

}  // namespace perlan::client
