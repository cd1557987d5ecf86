/*
 * Turns reports of what the player did into the points of achievement records. AddAchieve finds
 * the settings rows of the reported class and hands each to Report, which decides whether the row
 * is concerned and whether its point is set outright or only raised; both ways go through Touch,
 * which makes a missing record. Pop achievements skip the rows and add to the one record that the
 * report names. The costume classes share a running count kept in AchievementState. AchieveRecover
 * replays reports from the player's other records and restarts that count before it reports the
 * costume classes.
 */
#include "core/achievement/achievement.h"
#include "core/avatar/avatar.h"
#include "core/estimate/record.h"
#include "core/gift/record.h"
#include "core/home/home.h"
#include "core/job/record.h"
#include "core/rules.h"
#include "core/star/record.h"

namespace perlan::core {
namespace {

// As the parameter of a marriage row: whichever star is married counts.
constexpr int ANY_STAR = 0;
constexpr int BEST_SHOOT_STARS = 5;
constexpr std::array COSTUME_CLASSES{ACHIEVE_SUIT,  ACHIEVE_OUTERWEAR, ACHIEVE_BLOUSE,    ACHIEVE_SKIRT,
                                     ACHIEVE_SHOES, ACHIEVE_BAG,       ACHIEVE_ACCESSORY, ACHIEVE_HAIRSTYLE};

}  // namespace

// Answers whether the class has rows, not whether a point changed. Each level is a row of its own,
// so an achievement of three levels comes to Report three times with one id. That does no harm,
// because Report writes totals and never adds.
bool Achievement::AddAchieve(AchieveClass achieveClass, const AchieveReport& report) {
  if (achieveClass == ACHIEVE_POP) return AddPopAchieve(report);
  if (achieveClass == ACHIEVE_PARTY) return false;
  const std::span<const AchievementLevel> rows = GetAchieveClassSetting(achieveClass);
  for (const AchievementLevel& row : rows) Report(row, report);
  return !rows.empty();
}

bool Achievement::AddPopAchieve(const AchieveReport& report) {
  const int* achieveId = std::get_if<int>(Peek(report.subject));
  if (!achieveId) return false;
  // Asked before Touch, which makes the record and would hide that this is the first report.
  const bool isNew = !records().contains(*achieveId);
  AchievementRecord* record = Touch(*achieveId);
  if (!record) return false;
  // Unlike the other classes, this one adds up. With a target of 10 and a point of 8, a later
  // report of 5 gives 10, not 13.
  record->nPoint = isNew ? report.value : std::min(record->nPoint + report.value, record->nMaxPoint);
  return true;
}

void Achievement::Report(const AchievementLevel& row, const AchieveReport& report) {
  // Only a few classes read the player's record of the row. A server with many players loaded pays a cache miss for
  // each node of that lookup, so it is made only where it counts.
  const auto record = [&] { return core().Get<Me>().GetAchievement(row.id); };
  // A player without a record stands at level 1, so the level 1 row passes and its report can make
  // the record.
  const auto isCurrent = [&] { return row.level == (record() ? record()->nLevel : 1); };
  // The subject is a variant, so the kind has to match as well: the number 3 is not equal to the
  // text "3".
  const bool isSubject = report.subject == row.param1;

  switch (row.achieveClass) {
    case ACHIEVE_LEVEL:
    case ACHIEVE_LEVEL_UP:
    case ACHIEVE_RANK:
      return SetPoint(row.id, report.value);
    case ACHIEVE_JOB:
    case ACHIEVE_GIFT:
    case ACHIEVE_DECORATE:
    case ACHIEVE_HOME:
    case ACHIEVE_SCENE:
    case ACHIEVE_STARFAVOR:
      if (isSubject) SetPoint(row.id, report.value);
      return;
    case ACHIEVE_MARRIED:
      if (isSubject || row.Threshold() == ANY_STAR) SetPoint(row.id, report.value);
      return;
    case ACHIEVE_PET:
      return SetPoint(row.id, Count(core().Get<Me>().GetOwnPetList()));
    case ACHIEVE_ESTIMATE:
      // The levels of an achievement share one point but may ask for different stars. A row of
      // another level would overwrite the point with a count made by its own threshold.
      if (isCurrent()) SetPoint(row.id, CountShoots(row.Threshold()));
      return;
    case ACHIEVE_FAVOR:
      // The point is a mere yes or no. With a threshold of 5, a star at level 6 gives 1, and a
      // later report of a star at level 3 gives 0, which RaisePoint ignores.
      if (isCurrent()) RaisePoint(row.id, report.value >= row.Threshold() ? 1 : 0);
      return;
    case ACHIEVE_BEE_HOT:
      return RaisePoint(row.id, report.value);
    case ACHIEVE_FRIEND_POINT:
      if (isCurrent() || !record()) RaisePoint(row.id, core().Get<Me>().GetReachFriendPointCount(row.Threshold()));
      return;
    default:
      // The costume classes end up here. A count of 0 is dropped, so owning nothing of a class
      // makes no record.
      if (const int owned = CountCostumes(row.achieveClass)) SetPoint(row.id, owned);
  }
}

// This can lower a point too, so the value has to be the whole present total.
void Achievement::SetPoint(int achieveId, Number point) {
  if (AchievementRecord* record = Touch(achieveId)) record->nPoint = point;
}

void Achievement::RaisePoint(int achieveId, Number point) {
  if (AchievementRecord* record = Touch(achieveId)) record->nPoint = std::max(record->nPoint, point);
}

// The record, made at level 1 when it is the first report. Null when the settings have no such level.
AchievementRecord* Achievement::Touch(int achieveId) {
  if (AchievementRecord* record = Find(records(), achieveId)) return record;
  const AchievementLevel* first = GetAchievementSetting(achieveId, 1);
  // The new record takes its target from the level 1 row, matching the level it starts at.
  return first ? &(records()[achieveId] = {.nId = achieveId, .nMaxPoint = first->point}) : nullptr;
}

int Achievement::CountShoots(int leastStars) const {
  int shoots = 0;
  for (const auto& [id, shoot] : core().Get<Me>().GetEstimateHistoryList()) {
    // A threshold of 0 still needs one star. With 3, shoots whose best is 3, 4 or 5 count.
    if (shoot.nMaxStar >= std::max(leastStars, 1) && shoot.nMaxStar <= BEST_SHOOT_STARS) ++shoots;
  }
  return shoots;
}

// During a login the costume list only grows.
int Achievement::CountCostumes(AchieveClass achieveClass) {
  AchievementState& state = *player().achievement;
  const std::vector<int>& owned = core().Get<Me>().GetCostumeList();
  // Goes on where the last call stopped: after 100 counted costumes, two new ones cost two steps.
  // One pass fills the counts of all costume classes, so a call for the next class finds nothing
  // left to read. The position moves on before the lookup, so an unknown costume is passed over
  // and not met again by the next call.
  while (state.costumesCounted < owned.size()) {
    const int costumeId = owned[state.costumesCounted++];
    const std::optional<int> costumeClass = core().Get<Avatar>().GetCostumeClass(costumeId);
    if (!costumeClass) {
      core().log.Warning(Text("conf/setting/common/avatar/costume.csv中不存在服饰：", costumeId));
    } else if (const std::optional<AchieveClass> counted = AchieveClassOfCostume(*costumeClass)) {
      ++state.costumeCounts[*counted];
    }
  }
  return achieveClass >= 0 && achieveClass < std::ssize(state.costumeCounts) ? state.costumeCounts[achieveClass] : 0;
}

// Replaying is harmless for classes that report totals. Pop is left out, since its reports add up
// and would count twice.
void Achievement::AchieveRecover() {
  Me& me = core().Get<Me>();
  me.AddAchieve(ACHIEVE_LEVEL, me.GetBaseAttrib().nLevel);
  me.AddAchieve(ACHIEVE_LEVEL_UP, me.GetBaseAttrib().nLevel);
  me.AddAchieve(ACHIEVE_RANK, me.GetBaseAttrib().nRank);
  for (const auto& [jobId, job] : me.GetJobHistory()) me.AddAchieve(ACHIEVE_JOB, jobId, job.nTotalStar);
  me.AddAchieve(ACHIEVE_PET);
  for (const auto& [giftId, opened] : me.GetGiftHistory().tbGiftOpenHistory)
    me.AddAchieve(ACHIEVE_GIFT, giftId, opened.nTotal);
  for (const auto& [homeId, home] : me.GetHomeInfo()) {
    me.AddAchieve(ACHIEVE_DECORATE, homeId, core().Get<Home>().GetDecoration(homeId).level);
    me.AddAchieve(ACHIEVE_HOME, homeId, 1);
  }
  me.AddAchieve(ACHIEVE_SCENE, me.GetCurrentScene(), 1);
  for (const auto& [starId, star] : me.GetStarStatus()) {
    me.AddAchieve(ACHIEVE_FAVOR, starId, star.nFavorLevel);
    me.AddAchieve(ACHIEVE_STARFAVOR, starId, star.nFavorLevel);
    if (star.bMarried) me.AddAchieve(ACHIEVE_MARRIED, starId, 1);
  }
  me.AddAchieve(ACHIEVE_ESTIMATE);

  // The load's repairs may have taken costumes out.
  player().achievement->costumeCounts = {};
  // Position and counts go back together, before the loop below. With the old position kept, the
  // costumes already passed would be missing from the emptied counts.
  player().achievement->costumesCounted = 0;
  for (const AchieveClass achieveClass : COSTUME_CLASSES) me.AddAchieve(achieveClass);
}

}  // namespace perlan::core
