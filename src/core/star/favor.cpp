/*
 * Raises a star's favour, lets it decay by the hour and turns stars into contacts. Favour is kept
 * as a level and a remainder within it, and tbCheck marks the time up to which decay has been
 * settled. A gain settles the decay first, so the new amount is not reduced for hours before it
 * arrived.
 */
#include <cmath>

#include "core/achievement/constants.h"
#include "core/money_history/money_history.h"
#include "core/rules.h"
#include "core/star/star.h"

namespace perlan::core {
namespace {

// Each whole interval takes this share of the level's threshold.
constexpr Number DECAY_INTERVAL = Time::SEC_PER_HOUR;
// With a threshold of 1000, each hour takes 2.
constexpr Number DECAY_RATE = 0.002;

}  // namespace

// One gain can cross several levels. With thresholds of 100 and then 200, favour 90 plus 150 makes
// 240: one level is gained, 140 remains, and the loop stops below 200.
bool Star::AddFavor(int starId, Number amount, TimeStamp now) {
  Ensure(IsDatable(starId), "favour for a star that can't be dated");
  StarStatus& status = AddStatus(starId, now);
  DecFavor(status, now);

  status.nFavor += amount;
  while (status.nFavorLevel < STAR_MAX_FAVOR_LEVEL && status.nFavor >= status.nMaxFavor) {
    status.nFavor -= status.nMaxFavor;
    SetFavorLevel(status, status.nFavorLevel + 1);
  }
  // The top level has no further threshold, so the remainder is dropped.
  if (status.nFavorLevel == STAR_MAX_FAVOR_LEVEL) status.nFavor = 0;
  core().Get<Me>().CheckLostCostume();

  // The decay clock restarts here, even when less than an hour had passed and DecFavor did
  // nothing.
  status.tbActiveTime = status.tbCheck = now;
  core().Get<Me>().AddAchieve(ACHIEVE_FAVOR, starId, status.nFavorLevel);
  core().Get<Me>().AddAchieve(ACHIEVE_STARFAVOR, starId, status.nFavorLevel);
  return true;
}

bool Star::c2sDecFavor(TimeStamp now, int starId) {
  StarStatus* status = Find(state().tbStarStatus, starId);
  return status && DecFavor(*status, now);
}

// A star gone from the settings can't be told from a celebrity, and keeps its favour.
bool Star::DecFavor(StarStatus& status, TimeStamp now) {
  const StarSetting* setting = GetStarSetting(status.nStarId);
  if (status.bLocked || !setting || setting->special) return false;
  const int steps = FloorToInt(Time::CalcTimeStampDiff(now, status.tbCheck) / DECAY_INTERVAL);
  if (steps < 1) return false;

  // Rounding down happens at each step and not once at the end. With a threshold of 100, favour 50
  // goes to 49.8 and so 49, then to 48.8 and so 48. Decay stops at 0 and does not lower the level.
  for (int step = 0; step < steps && status.nFavor > 0; ++step) {
    status.nFavor = std::max<Number>(0, std::floor(status.nFavor - status.nMaxFavor * DECAY_RATE));
  }
  status.tbCheck = now;
  return true;
}

// An ordinary star becomes a contact only through a party that it hosts.
bool Star::c2sUnlockStar(TimeStamp now, int starId) {
  return IsDatable(starId) && GetStarSetting(starId)->special && UnlockStar(starId, now);
}

bool Star::UnlockStar(int starId, TimeStamp now) {
  Ensure(IsDatable(starId), "unlocking a star that can't be dated");
  if (core().Get<Me>().GetUnlockedStar(starId)) return false;

  std::optional<Spent> spent;
  if (const std::optional<SpecialStarSetting>& special = GetStarSetting(starId)->special) {
    if (core().Get<Me>().GetBaseAttrib().nLevel < special->RequiredLevel(1)) return false;
    // Only a celebrity costs anything; for other stars spent stays empty, which also skips the log
    // entry below.
    spent = core().Get<Me>().CostMoney(0, special->unlock_money2, now);
    if (!spent) return false;
    core().Get<MoneyHistory>().UpdateSpendingRecord(*spent, now);
  }

  StarStatus& status = AddStatus(starId, now);
  // The entry may already exist from favour gathered while locked; its level and favour are kept.
  status.bLocked = false;
  WearDefaultOutfit(status);
  if (spent) {
    core().RecordLog("unlock_special_star",
                     {{"star", starId}, {"cost_money2", spent->money2}, {"cost_money3", spent->money3}});
  }
  return true;
}

// The star's entry; a new one is locked.
StarStatus& Star::AddStatus(int starId, TimeStamp now) {
  if (StarStatus* known = Find(state().tbStarStatus, starId)) return *known;
  StarStatus status{.nStarId = starId, .bLocked = true, .tbActiveTime = now, .tbCheck = now};
  SetFavorLevel(status, 1);
  // The map's own entry is returned, not the local one. A std::map does not move its entries, so
  // the reference outlasts later insertions.
  return state().tbStarStatus[starId] = status;
}

// Sets the level and its threshold together so that they can't drift apart. The favour itself is
// left to the caller.
void Star::SetFavorLevel(StarStatus& status, int level) const {
  status.nFavorLevel = level;
  status.nMaxFavor = GetMaxFavorByLevel(status.nStarId, level);
}

}  // namespace perlan::core
