/*
 * Reads what the player's baby record holds of the children, their lessons, jobs and outings, and
 * raises a child's closeness. Children lie in a map keyed by sex, so a question about one child
 * looks up the key and a question about both walks the map. The pointers and references handed out
 * lead into the record itself, while the feed counts are copied so that they can be adjusted for
 * the day.
 */
#include "core/me/babies.h"

#include "base/lists.h"
#include "core/baby/record.h"
#include "core/player/player_info.h"
#include "core/shared/daily_count.h"

namespace perlan::core {

int MeBabies::GetBabyCount() const { return Count(player().baby->tbBabyStatus); }

const BabyAttrib* MeBabies::GetBabyBaseAttrib(Sex sex) const {
  const BabyStatus* child = Find(player().baby->tbBabyStatus, sex);
  return child ? &child->tbBaseAttrib : nullptr;
}

std::vector<const BabyAttrib*> MeBabies::GetBabyBaseAttrib() const {
  std::vector<const BabyAttrib*> children;
  for (const auto& [sex, child] : player().baby->tbBabyStatus) children.push_back(&child.tbBaseAttrib);
  return children;
}

std::optional<int> MeBabies::GetLargerBabyLevel(std::optional<Sex> sex) const {
  std::optional<int> level;
  for (const auto& [own, child] : player().baby->tbBabyStatus) {
    // Without a sex, own is compared with itself, so both children match. A girl of level 3 and a
    // boy of level 5 give 5; with no matching child the level stays empty rather than 0.
    if (sex.value_or(own) == own) level = std::max(level.value_or(0), child.tbBaseAttrib.nLevel);
  }
  return level;
}

bool MeBabies::IsBabyGrowUp(std::optional<Sex> sex) const {
  for (const auto& [own, child] : player().baby->tbBabyStatus) {
    if (sex.value_or(own) == own && child.tbBaseAttrib.bGrowup) return true;
  }
  return false;
}

std::optional<BabyFeed> MeBabies::GetBabyFeedInfo(Sex sex, TimeStamp now) const {
  const BabyStatus* child = Find(player().baby->tbBabyStatus, sex);
  if (!child) return std::nullopt;
  // A copy, so that asking leaves the stored counts alone. The two counts have times of their own
  // and go back to 0 separately.
  BabyFeed feed = child->tbFeed;
  if (IsNewDay(feed.tbMoney1Time, now, Resets::OnLaterDay)) feed.nMoney1Count = 0;
  if (IsNewDay(feed.tbMoney2Time, now, Resets::OnLaterDay)) feed.nMoney2Count = 0;
  return feed;
}

const BabyLessonRecord* MeBabies::GetBabyLessonInfo() const { return Peek(player().baby->tbBabyLesson); }

const BabyJobRecord* MeBabies::GetBabyOrderJob() const { return Peek(player().baby->tbBabyJob); }

const DisneyParkRecord* MeBabies::GetDisneyInfo() const { return Peek(player().baby->tbDisneyPark); }

const RunningOuting* MeBabies::GetDisneyCurInfo() const {
  const DisneyParkRecord* park = GetDisneyInfo();
  return park ? Peek(park->tbCur) : nullptr;
}

const std::vector<int>& MeBabies::GetOwnBabyCostumeList() const { return player().baby->tbBabyCostumeList; }

bool MeBabies::GetBabyCostumeStatus(int costumeId) const {
  return player().baby->tbBabyCostumeTable.contains(costumeId);
}

void MeBabies::AddBabyClose(Sex sex, Number amount) {
  BabyStatus* child = Find(player().baby->tbBabyStatus, sex);
  if (child && amount > 0) child->tbBaseAttrib.nClose += amount;
}

}  // namespace perlan::core
