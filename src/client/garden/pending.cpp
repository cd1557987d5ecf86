#include "client/garden/garden.h"

namespace perlan::client {

void Garden::CheckLevelup() {}

void Garden::QueryGardenChatTime() {}

std::optional<std::string> Garden::GetVisitAccount() const { return {}; }

const GardenVisitRecord* Garden::GetVisitGardenInfo() const { return nullptr; }

}  // namespace perlan::client
