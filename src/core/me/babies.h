// What screens and other features read of the current player's children.
#pragma once

#include <vector>

#include "core/group.h"

namespace perlan::core {

struct BabyAttrib;
struct BabyFeed;
struct BabyJobRecord;
struct BabyLessonRecord;
struct DisneyParkRecord;
struct RunningOuting;

class MeBabies : public Rules<MeBabies, CorePart> {
 public:
  using Rules::Rules;

  int GetBabyCount() const;
  const BabyAttrib* GetBabyBaseAttrib(Sex sex) const;
  // The girl first.
  std::vector<const BabyAttrib*> GetBabyBaseAttrib() const;
  // Without a sex these two ask about whichever child is further.
  std::optional<int> GetLargerBabyLevel(std::optional<Sex> sex = {}) const;
  bool IsBabyGrowUp(std::optional<Sex> sex = {}) const;
  // The counts of an earlier day read as 0.
  std::optional<BabyFeed> GetBabyFeedInfo(Sex sex, TimeStamp now) const;

  // Each is null until it is first used.
  const BabyLessonRecord* GetBabyLessonInfo() const;
  const BabyJobRecord* GetBabyOrderJob() const;
  const DisneyParkRecord* GetDisneyInfo() const;
  const RunningOuting* GetDisneyCurInfo() const;

  const std::vector<int>& GetOwnBabyCostumeList() const;
  bool GetBabyCostumeStatus(int costumeId) const;

  void AddBabyClose(Sex sex, Number amount);
};

}  // namespace perlan::core
