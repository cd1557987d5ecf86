/*
 * Bodies that act as if no party were known: lookups return null, zero, false or empty, requests
 * post nothing and report false where they report at all, and just the coin switch keeps state.
 */
#include "client/bee/bee.h"

namespace perlan::client {

void Bee::LoginQueryBeeInfo(bool) {}

const core::BeeRecord* Bee::GetBeeInfo() const { return nullptr; }
const BeePlayerInfo* Bee::GetPlayerInfo(std::string_view) const { return nullptr; }
Number Bee::BeeTotalHot() const { return 0; }
bool Bee::IsJoinBee() const { return false; }
void Bee::BeeEnter() {}
std::optional<core::BeeRunGame> Bee::GetBeeRunGame(core::BeeGameType) const { return {}; }
bool Bee::CanStartGame(core::BeeGameType) const { return false; }
int Bee::CanGetReward() const { return 0; }
int Bee::GetUnreadMsgCount() const { return 0; }
void Bee::UpdateMsg(bool) {}
std::vector<BeeMessage> Bee::GetBeeMsg() const { return {}; }
bool Bee::BeeAgreeApply(const core::BeeDecision&) { return false; }
bool Bee::BeeAcceptInvite(const core::BeeDecision&) { return false; }
// With no party known, nobody counts as invited or as a member, so this one answers true.
bool Bee::CanInvite(const std::string&) const { return true; }
void Bee::SetShowBeeCoin(bool shown) { showBeeCoin_ = shown; }

}  // namespace perlan::client
