/*
 * Keeps energy and search points each as a stock with a clock, where no clock means that nothing
 * is coming back. Spending that leaves a stock below its limit starts the clock, and an addition
 * that fills the stock clears it. The recovery methods turn the time on the clock into points,
 * hand them to AddEnergy or AddSearch, and move the clock on only when those accept them.
 */
#include "core/activity/activity.h"
#include "core/activity/duty.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

// With an interval of 300 and 620 seconds gone, 20 belong to the next point and 280 are left.
// Exactly 600 gives the whole 300 again.
std::optional<Number> SecondsToNextPoint(std::optional<TimeStamp> clock, TimeStamp now, Number interval) {
  if (!clock) return std::nullopt;
  return interval - std::floor(Mod(Time::CalcTimeStampDiff(now, *clock), interval));
}

// A stock whose clock stands still is below its limit only because the limit rose.
bool FillAtOnce(Number& stock, Number limit) {
  if (stock >= limit) return false;
  stock = limit;
  return true;
}

}  // namespace

Number MeEnergy::GetEnergyLimit(std::optional<TimeStamp> now) const {
  const auto potion =
      now ? core().Get<Me>().GetItemAccelerationInfo(PLAYER_ACCELERATION_ADD_ENERGY_LIMIT, *now) : std::nullopt;
  return player().tbBaseAttrib.nMaxEnergy + (potion ? potion->rate : 0);
}

bool MeEnergy::AddEnergy(Number amount, bool forced, std::optional<TimeStamp> now, std::optional<TimeStamp> since) {
  Ensure(amount >= 0, "energy added must not be negative");
  if (amount == 0) return false;
  Number& energy = player().tbBaseAttrib.nEnergy;
  const Number limitNow = GetEnergyLimit(now);
  // Points that came back while a potion ran may use its higher limit: 90 energy and 25 points,
  // with limits of 120 then and 100 now, make 115.
  const Number limit = since ? std::max(limitNow, GetEnergyLimit(since)) : limitNow;
  if (!forced && energy >= limit) return false;

  energy = forced ? energy + amount : std::min(energy + amount, limit);
  // Measured against the limit of now, so the 115 above stops the clock although it is below 120.
  if (energy >= limitNow) player().tbRecoverStatus.tbEnergyTime.reset();
  return true;
}

bool MeEnergy::CostEnergy(Number amount, TimeStamp now) {
  Ensure(amount >= 0, "energy spent must not be negative");
  Number& energy = player().tbBaseAttrib.nEnergy;
  if (energy < amount) return false;
  energy -= amount;
  std::optional<TimeStamp>& clock = player().tbRecoverStatus.tbEnergyTime;
  // A running clock is left alone, or the time already gone towards the next point would be lost.
  // Energy that is still at or over the limit after spending starts none.
  if (!clock && energy < GetEnergyLimit(now)) clock = now;
  core().Get<Me>().RecordDuty(now, DUTY_CLASS_USE_ENERGY, amount);
  return true;
}

bool MeEnergy::AddSearch(SearchType type, Number amount) {
  Ensure(amount >= 0, "search points added must not be negative");
  BaseAttrib& base = player().tbBaseAttrib;
  if (amount == 0 || base.tbSearch[type] >= base.tbMaxSearch[type]) return false;
  base.tbSearch[type] = std::min(base.tbSearch[type] + amount, base.tbMaxSearch[type]);
  if (base.tbSearch[type] == base.tbMaxSearch[type]) player().tbRecoverStatus.tbSearchTime[type].reset();
  return true;
}

bool MeEnergy::CostSearch(SearchType type, TimeStamp now) {
  BaseAttrib& base = player().tbBaseAttrib;
  if (base.tbSearch[type] < 1) return false;
  --base.tbSearch[type];
  std::optional<TimeStamp>& clock = player().tbRecoverStatus.tbSearchTime[type];
  if (!clock && base.tbSearch[type] < base.tbMaxSearch[type]) clock = now;
  return true;
}

bool MeEnergy::RecoverEnergy(TimeStamp now) { return CreditRecoveredEnergy(now, true); }

bool MeEnergy::RecoverEnergyAtLogin(TimeStamp now) { return CreditRecoveredEnergy(now, false); }

bool MeEnergy::CreditRecoveredEnergy(TimeStamp now, bool takeUpEvents) {
  constexpr AccelerationKind KIND = PLAYER_ACCELERATION_RECOVER_ENERGY;
  std::optional<TimeStamp>& clock = player().tbRecoverStatus.tbEnergyTime;
  if (!clock) return FillAtOnce(player().tbBaseAttrib.nEnergy, GetEnergyLimit(now));

  // The server never hears of a refusal, so then an event's speed-up must not stay registered.
  auto& speedUps = player().tbRecoverAcceleration[KIND];
  // Has to be copied before UpdateAcceleration, which may add to the list.
  const auto before = speedUps;
  if (takeUpEvents) core().Get<Activity>().UpdateAcceleration(KIND, now);
  const Recovered recovered = core().Get<Me>().CalcRecover(KIND, PLAYER_ENERGY_RECOVER_INTERVAL, *clock, now);
  if (!AddEnergy(recovered.points, false, now, clock)) {
    speedUps = before;
    return false;
  }
  core().Get<Me>().CleanupAcceleration(KIND, now);
  // AddEnergy clears the clock when the stock is full, and setting it here regardless would start
  // it again.
  if (clock) clock = recovered.clock;
  return true;
}

bool MeEnergy::RecoverSearch(TimeStamp now, SearchType type) {
  BaseAttrib& base = player().tbBaseAttrib;
  std::optional<TimeStamp>& clock = player().tbRecoverStatus.tbSearchTime[type];
  if (!clock) return FillAtOnce(base.tbSearch[type], base.tbMaxSearch[type]);

  // The timer works on a copy, so that when AddSearch refuses, as it does for 0 points, the stored
  // clock keeps the time gathered so far.
  TimeStamp moved = *clock;
  if (!AddSearch(type, Time::UpdateRealTimer(moved, now, PLAYER_SEARCH_RECOVER_INTERVAL[type]).count)) return false;
  if (clock) clock = moved;
  return true;
}

// A stock whose clock stands still gets no value, which differs from 0 seconds.
RecoverTime MeEnergy::CalcRecoverTime(TimeStamp now) const {
  const RecoverStatus& clocks = player().tbRecoverStatus;
  RecoverTime left{.nEnergyTime = SecondsToNextPoint(clocks.tbEnergyTime, now, PLAYER_ENERGY_RECOVER_INTERVAL)};
  for (const SearchType type : SEARCH_TYPES) {
    left.tbSearchTime[type] = SecondsToNextPoint(clocks.tbSearchTime[type], now, PLAYER_SEARCH_RECOVER_INTERVAL[type]);
  }
  return left;
}

}  // namespace perlan::core
