/*
 * Keeps timed speed-ups on the player by kind and source, and works out recovered points from
 * them. Entries may outlive their end: they stay until AddAcceleration overwrites them or
 * CleanupAcceleration removes them, so the readers test RunsAt themselves.
 */
#include "core/rules.h"

namespace perlan::core {
namespace {

using Sources = std::map<AccelerationOrigin, AccelerationSource>;

// Gives a shared empty map for a kind without entries, so const readers need neither a null check
// nor a new key in the player's map.
const Sources& SourcesOf(const PlayerInfo& player, AccelerationKind kind) {
  static const Sources none;
  const Sources* sources = Find(player.tbRecoverAcceleration, kind);
  return sources ? *sources : none;
}

}  // namespace

Number MeAccelerations::CheckAcceleration(AccelerationKind kind, std::optional<AccelerationOrigin> source,
                                          TimeStamp now) const {
  Number rate = 0;
  for (const auto& [origin, speedUp] : SourcesOf(player(), kind)) {
    // Without a source, value_or yields the entry's own origin, so the comparison holds for every
    // entry and the rates add up.
    if (origin == source.value_or(origin) && speedUp.RunsAt(now)) rate += speedUp.nAcceleration;
  }
  return rate;
}

std::optional<RunningPotion> MeAccelerations::GetItemAccelerationInfo(AccelerationKind kind, TimeStamp now) const {
  const AccelerationSource* potion = Find(SourcesOf(player(), kind), PLAYER_ACCELERATION_SOURCE_PORTION);
  if (!potion || !potion->RunsAt(now)) return std::nullopt;
  return RunningPotion{potion->nAcceleration, std::floor(Time::CalcTimeStampDiff(potion->tbEndTime, now))};
}

bool MeAccelerations::AddAcceleration(AccelerationKind kind, AccelerationOrigin source, Number rate, TimeStamp end,
                                      TimeStamp now, std::optional<TimeStamp> start) {
  if (rate <= 0) return false;
  Ensure(end > now, "a speed-up must end after it is added");
  const AccelerationSource* running = Find(SourcesOf(player(), kind), source);
  if (running && running->RunsAt(now)) return false;
  player().tbRecoverAcceleration[kind][source] = {kind, source, rate, end, start};
  return true;
}

// CalcRecover still needs an entry that ended after its `since`; cleaning up before that
// calculation loses the entry's share.
void MeAccelerations::CleanupAcceleration(AccelerationKind kind, TimeStamp now) {
  std::erase_if(player().tbRecoverAcceleration[kind], [now](const auto& entry) { return !entry.second.RunsAt(now); });
}

Recovered MeAccelerations::CalcRecover(AccelerationKind kind, Number interval, TimeStamp since, TimeStamp now) const {
  const auto ticks = [interval](TimeStamp from, TimeStamp to) {
    return Time::UpdateRealTimer(from, to, interval).count;
  };

  // A speed-up that ran all the time multiplies the count; one that began or ended meanwhile adds its own share.
  Number extra = 0;
  Number multiplier = 0;
  for (const auto& [origin, speedUp] : SourcesOf(player(), kind)) {
    const bool beganMeanwhile = speedUp.tbStartTime && since < *speedUp.tbStartTime;
    if (speedUp.RunsAt(now) && !beganMeanwhile) {
      multiplier += speedUp.nAcceleration;
    } else if (speedUp.RunsAt(now) || speedUp.RunsAt(since)) {
      // Only the intervals inside the overlap count. With 10 intervals gone and a 0.5 speed-up
      // over 5 of them, extra is floor(2.5) = 2 and the result 12; had it run throughout, the
      // result would be floor(10 * 1.5) = 15.
      const Number overlap = ticks(beganMeanwhile ? *speedUp.tbStartTime : since, std::min(now, speedUp.tbEndTime));
      extra += std::floor(overlap * speedUp.nAcceleration);
    }
  }
  const Number count = Time::UpdateRealTimer(since, now, interval).count;
  return {extra + std::floor(count * (1 + multiplier)), since};
}

}  // namespace perlan::core
