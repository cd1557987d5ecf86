/*
 * Answers who the current player is and applies gains of experience and fame. AddExp calls LevelUp
 * once for each level gained, and LevelUp refreshes the level's figures before tasks, energy and
 * achievements are told. Both kinds of gain mark the public profile as changed.
 */
#include "core/achievement/constants.h"
#include "core/player/player.h"
#include "core/rules.h"
#include "core/task/task.h"

namespace perlan::core {

const std::string& MeAttributes::GetAccount() const { return player().sAccount; }

Sex MeAttributes::GetPlayerSex() const { return player().nSex; }

const std::string& MeAttributes::GetPlayerName() const { return player().sName; }

std::optional<TimeStamp> MeAttributes::GetCreateTime() const { return player().tbCreateTime; }

PlayerConfig MeAttributes::GetPlayerConfig() const {
  // Asks for the player first, because this may be called while nobody is logged in.
  return core().Get<Me>().GetPlayer() ? player().tbConfig : PlayerConfig{};
}

const BaseAttrib& MeAttributes::GetBaseAttrib() const { return player().tbBaseAttrib; }

bool MeAttributes::IsAuditor() const { return player().bAuditor; }

bool MeAttributes::IsUpdatePublic() const { return player().bUpdatePublic; }

void MeAttributes::SetUpdatePublic() { player().bUpdatePublic = true; }

void MeAttributes::ResetUpdatePublic() { player().bUpdatePublic = false; }

bool MeAttributes::IsExpFull() const {
  const BaseAttrib& base = GetBaseAttrib();
  // With a nMaxExp of 100 the top level is full at 99.
  return base.nLevel == PLAYER_LEVEL_MAX && base.nExp == base.nMaxExp - 1;
}

bool MeAttributes::AddExp(Number amount, std::optional<TimeStamp> now) {
  Ensure(amount >= 0, "experience added must not be negative");
  if (amount == 0) return false;
  BaseAttrib& base = player().tbBaseAttrib;
  Ensure(base.nLevel <= PLAYER_LEVEL_MAX, "玩家等级大于const设置的最大等级！");
  Ensure(base.nExp < base.nMaxExp, "玩家当前经验值大于配置中当前等级的最大经验值！");
  if (IsExpFull()) return false;

  // One gain can cross several levels. At 90 of 100, a gain of 150 makes 240; LevelUp leaves 140,
  // and the loop goes on only if the next level needs 140 or less.
  base.nExp += amount;
  while (base.nExp >= base.nMaxExp && base.nLevel < PLAYER_LEVEL_MAX) LevelUp(now);
  // Only the top level can get here with too much, and the surplus is lost.
  if (base.nExp >= base.nMaxExp) base.nExp = base.nMaxExp - 1;
  if (now) base.tbAddExpTime = now;
  SetUpdatePublic();
  return true;
}

void MeAttributes::LevelUp(std::optional<TimeStamp> now) {
  BaseAttrib& base = player().tbBaseAttrib;
  ++base.nLevel;
  // The cost of the old level has to be taken off before UpdatePlayerInfo, which brings in the
  // figures of the new level.
  base.nExp -= base.nMaxExp;
  core().Get<Player>().UpdatePlayerInfo(base);
  core().Get<Task>().UpdateLevel(base.nLevel);

  if (base.nLevel >= PLAYER_LEVELUP_MAX_ENERGY_LEVEL) {
    core().Get<Me>().AddEnergy(base.nMaxEnergy, true, now);
  } else {
    // Below that level energy is only filled up to the maximum and never cut: 120 stays 120 when
    // the maximum is 100.
    base.nEnergy = std::max(base.nEnergy, base.nMaxEnergy);
    // With energy at its limit there is nothing to recover, so the recovery clock is dropped.
    if (base.nEnergy >= core().Get<Me>().GetEnergyLimit(now)) player().tbRecoverStatus.tbEnergyTime.reset();
  }

  core().Get<Me>().AddAchieve(ACHIEVE_LEVEL, base.nLevel);
  core().Get<Me>().AddAchieve(ACHIEVE_LEVEL_UP, base.nLevel);
  core().RecordLog("levelup", {});
}

bool MeAttributes::AddFame(Number amount) {
  Ensure(amount >= 0, "fame added must not be negative");
  if (amount == 0) return false;
  BaseAttrib& base = player().tbBaseAttrib;
  const Number total = base.nFame + amount;
  const Rank reached = core().Get<Player>().FameToRank(total);
  // The comparison comes before SetFame writes to base, while nRank is still the old rank. A gain
  // that crosses several ranks reports just the one reached.
  if (reached.rank > base.nRank) {
    core().Get<Me>().AddAchieve(ACHIEVE_RANK, reached.rank);
    core().RecordLog("rankup", {{"rank", reached.rank}});
  }
  core().Get<Player>().SetFame(base, total);
  SetUpdatePublic();
  return true;
}

}  // namespace perlan::core
