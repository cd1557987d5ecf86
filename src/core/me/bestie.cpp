/*
 * Works out how many cares of a type are left today, counts new ones, and tells whether a photo
 * background is available. The limits come from the settings and the counts from the player's
 * record.
 */
#include "core/me/bestie.h"

#include "core/bestie/bestie.h"
#include "core/core.h"
#include "core/player/player_info.h"
#include "core/shared/daily_count.h"

namespace perlan::core {

BestieCaresLeft MeBestie::BestieCareTreeLeftCount(TimeStamp now, BestieCareType type) const {
  const std::span<const BestieCareSetting> rows = core().Get<Bestie>().GetCareTreeSetting(type);
  // Without exactly one row and a positive limit the default answer stands: the largest int left,
  // and no daily figure.
  if (rows.size() != 1 || rows.front().daily_count <= 0) return {};

  const int daily = rows.front().daily_count;
  const BestieInfo& info = player().bestie->tbBestieInfo;
  const int made = IsNewDay(info.tbCareTreeTime, now, Resets::OnOtherDay) ? 0 : FindOr(info.tbCareTree, type);
  // With 5 a day, 2 made leave 3, and 7 made leave 0 rather than -2.
  return {std::max(daily - made, 0), daily};
}

void MeBestie::BestieCareTreeAddCount(TimeStamp now, BestieCareType type, int amount) {
  BestieInfo& info = player().bestie->tbBestieInfo;
  // One time covers the counts of all types. They are cleared before it is set; the other way
  // round, yesterday's counts would pass for today's.
  if (IsNewDay(info.tbCareTreeTime, now, Resets::OnOtherDay)) info.tbCareTree.clear();
  info.tbCareTreeTime = now;
  info.tbCareTree[type] += amount;
}

bool MeBestie::GetBestiePhotoBg(int backgroundId, const BestieRecord* pair) const {
  const BestiePhotoBgSetting* row = core().Get<Bestie>().GetBestiePhotoBgSetting(backgroundId);
  return (row && row->IsFree()) || (pair && Contains(pair->photo_bg, backgroundId));
}

}  // namespace perlan::core
