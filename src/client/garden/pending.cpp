/*
 * Bodies for a set of Garden operations that post nothing and change no state: the commands answer
 * false, as they would for a refused post, and the readers answer null or an empty optional, as
 * they would when nothing has arrived.
 */
#include "client/garden/garden.h"

namespace perlan::client {

void Garden::CheckLevelup() {}

void Garden::QueryGardenChatTime() {}

std::optional<std::string> Garden::GetVisitAccount() const { return {}; }

const core::GardenVisitRecord* Garden::GetVisitGardenInfo() const { return nullptr; }

bool Garden::PlantFlower(int, int) { return false; }
bool Garden::PlantAllFlower(int) { return false; }
bool Garden::FeedFlower(int, int) { return false; }
bool Garden::FeedAllFlower(int) { return false; }
bool Garden::SendFlower(int, Number, int, int) { return false; }
const GardenRankCheck* Garden::GetGardenRankReward(core::GardenRankType) const { return nullptr; }
void Garden::CheckGardenRank(core::GardenRankType) {}
std::optional<std::string> Garden::GetGardenNewChatAccount() const { return {}; }
std::optional<TimeStamp> Garden::GetLastGardenChatTime() const { return {}; }

}  // namespace perlan::client
