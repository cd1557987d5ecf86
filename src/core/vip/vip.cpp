/*
 * Connects three VIP requests to their handlers, loads the VIP settings and looks rows up by level
 * or id. The class itself holds just the settings; what changes per player is in the player's
 * activity record, reached through state().
 */
#include "core/vip/vip.h"

#include "core/rules.h"

namespace perlan::core {

void Vip::Register(Sync& sync) {
  sync.Add(action::REWARD_VIP_PACK, this, &Vip::c2sRewardVipPack);
  sync.Add(action::GET_VIP_RIGHT_TICKET, this, &Vip::c2sGetVipRightTicket);
  sync.Add(action::GET_VIP_WELFARE, this, &Vip::c2sGetVipWelfare);
}

void Vip::Init() { settings_ = VipSettings::Load(core()); }

// Null when the settings have no row for the level.
const VipLevelSetting* Vip::GetVipLevelSetting(int level) const { return Find(settings_.vipLevels, level); }

const VipPackSetting* Vip::GetVipPackSetting(int level) const { return Find(settings_.vipPacks, level); }

const VipWelfareSetting* Vip::GetVipWelfareSetting(int id) const { return Find(settings_.vipWelfares, id); }

ActivityState& Vip::state() { return *player().activity; }
const ActivityState& Vip::state() const { return *player().activity; }

}  // namespace perlan::core
