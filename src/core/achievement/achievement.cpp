/*
 * Keeps one record per achievement for the current player and pays out its levels. Loading
 * rebuilds the records from saved rows and takes their targets anew from the settings for the
 * player's sex. A claim checks the record, gives the reward, then moves the record to the next
 * level or marks it done. Records live in the player's data, while settings are held here per sex,
 * so Init must run before anything looks up a level.
 */
#include "core/achievement/achievement.h"

#include <limits>

#include "core/rules.h"
#include "core/star/record.h"

namespace perlan::core {
namespace {

// The second was once the continuation of the first; its levels now follow the first's own.
constexpr int MERGED_ACHIEVEMENT = 82;
constexpr int RETIRED_ACHIEVEMENT = 89;

}  // namespace

void Achievement::Register(Sync& sync) { sync.Add(action::ACHIEVE_UP, this, &Achievement::c2sAchieveUp); }

void Achievement::Init() { settings_ = AchievementSettings::Load(core()); }

void Achievement::OnLoad(const Saved& saved) {
  records().clear();
  const auto rows = saved.ReadOrEmpty<std::vector<AchievementRecord>>();
  for (const AchievementRecord& row : rows) {
    // The retired row never becomes a record of its own; its progress is folded into the merged
    // one below.
    if (row.nId != RETIRED_ACHIEVEMENT) Restore(row);
  }
  const AchievementRecord* retired = FindBy(rows, &AchievementRecord::nId, RETIRED_ACHIEVEMENT);
  // Runs after the loop because it looks for the merged achievement among the restored records. A
  // retired row without that record is dropped.
  if (const AchievementRecord* merged = Find(records(), MERGED_ACHIEVEMENT); merged && retired) {
    // Overwrites the record restored in the loop. Level 5 of the first and level 2 of the second
    // become level 7, with the point and done flag of the second, since progress had gone on
    // there.
    Restore({.nId = merged->nId,
             .nPoint = retired->nPoint,
             .nLevel = merged->nLevel + retired->nLevel,
             .bDone = retired->bDone});
  }
  const std::optional<int> levelUpId = settings().levelUpId;
  // An existing record is left alone, so seeding happens only for a player who has none.
  if (levelUpId && !records().contains(*levelUpId)) SeedLevelUp(*levelUpId);
}

// A done achievement reopens when the settings have gained levels. One that they have lost is kept, out of reach.
void Achievement::Restore(AchievementRecord record) {
  const AchievementLevel* level = GetAchievementSetting(record.nId, record.nLevel);
  // The target comes from the settings, not the save, so changed targets take hold at the next
  // load. A level no longer in the settings gets the largest number.
  record.nMaxPoint = level ? level->point : std::numeric_limits<Number>::max();
  if (level && GetAchievementSetting(record.nId, record.nLevel + 1)) record.bDone = false;
  records()[record.nId] = record;
}

// A player gets nothing for the levels passed before the achievement existed.
void Achievement::SeedLevelUp(int achieveId) {
  const auto withTarget = [&](int target) {
    return FindIf(*GetAchievementSetting(achieveId), [&](const auto& entry) { return entry.second.point == target; });
  };
  const int playerLevel = core().Get<Me>().GetBaseAttrib().nLevel;
  // Aims at the level the player reaches next: at player level 12 the record takes the entry with
  // point 13 and starts with 12 points. When no entry lies ahead, the one for the current level is
  // used and the record starts out done.
  const auto* next = withTarget(playerLevel + 1);
  const AchievementLevel& level =
      Require(next ? next : withTarget(playerLevel), Text("no level-up achievement for level ", playerLevel)).second;
  records()[achieveId] = {achieveId, static_cast<Number>(playerLevel), level.level, level.point, !next};
}

Value Achievement::OnSave(std::optional<TimeStamp>) const {
  List rows;
  for (const auto& [id, record] : core().Get<Me>().GetAchievement()) rows.push_back(Encode(record));
  // Without records a default Value is saved instead of an empty list.
  return rows.empty() ? Value() : Value(std::move(rows));
}

const std::map<int, AchievementLevels>& Achievement::GetAchievementSetting() const {
  return settings().AchievementSetting;
}

const AchievementLevels* Achievement::GetAchievementSetting(int achieveId) const {
  return Find(GetAchievementSetting(), achieveId);
}

// Null for an unknown achievement as well as for a level it lacks. A claim relies on this to
// notice that the last level has been passed.
const AchievementLevel* Achievement::GetAchievementSetting(int achieveId, int level) const {
  const AchievementLevels* levels = GetAchievementSetting(achieveId);
  return levels ? Find(*levels, level) : nullptr;
}

// A class without rows gives an empty span, so callers can loop without a check.
std::span<const AchievementLevel> Achievement::GetAchieveClassSetting(AchieveClass achieveClass) const {
  const auto* rows = Find(settings().AchieveClassSetting, achieveClass);
  return rows ? *rows : std::span<const AchievementLevel>();
}

// Returns false and changes nothing when there is no record, it isn't claimable, or the settings
// lack its level.
bool Achievement::c2sAchieveUp(TimeStamp now, int achieveId) {
  AchievementRecord* record = Find(records(), achieveId);
  const AchievementLevel* level =
      record && record->IsClaimable() ? GetAchievementSetting(achieveId, record->nLevel) : nullptr;
  if (!level) return false;

  // `level` points into the settings, not the record, so it still names the claimed level after
  // the record advances.
  Reward(*level, now);
  if (const AchievementLevel* next = GetAchievementSetting(achieveId, level->level + 1)) {
    Advance(*record, *next);
  } else {
    record->bDone = true;
  }
  // Advance has put the point back to 0 for this class, so the stars' present favor levels are
  // reported again. This has to follow the advance, or the reset would wipe out what was reported.
  if (level->achieveClass == ACHIEVE_FAVOR) {
    for (const auto& [starId, star] : core().Get<Me>().GetStarStatus())
      core().Get<Me>().AddAchieve(ACHIEVE_FAVOR, starId, star.nFavorLevel);
  }
  return true;
}

// Optional rewards are given only where the level names one; money, energy and fame are passed on
// even when 0. The log repeats the amounts of the settings and leaves out the chat pop and photo
// frame.
void Achievement::Reward(const AchievementLevel& level, TimeStamp now) {
  Me& me = core().Get<Me>();
  if (level.costumeid) me.AddCostume(*level.costumeid);
  me.AddMoney1(level.reward_money1);
  me.AddMoney2(level.reward_money2);
  me.AddEnergy(level.reward_energy, true, now);
  me.AddFame(level.fame);
  if (level.reward_chat_pop) me.AddChatPop(*level.reward_chat_pop, true);
  if (level.reward_photo_frame) me.AddPhotoFrame(*level.reward_photo_frame);
  core().RecordLog("achievement", {{"achieve_id", level.id},
                                   {"achieve_lv", level.level},
                                   {"money1", level.reward_money1},
                                   {"money2", level.reward_money2},
                                   {"energy", level.reward_energy},
                                   {"fame", level.fame},
                                   {"costume", level.costumeid}});
}

// Most classes keep their point, so the next level may be claimable at once.
void Achievement::Advance(AchievementRecord& record, const AchievementLevel& next) {
  if (next.achieveClass == ACHIEVE_POP || next.achieveClass == ACHIEVE_FAVOR) record.nPoint = 0;
  // This point was counted against the old level's threshold, so it is counted afresh against the
  // next one's.
  if (next.achieveClass == ACHIEVE_FRIEND_POINT)
    record.nPoint = core().Get<Me>().GetReachFriendPointCount(next.Threshold());
  record.nLevel = next.level;
  record.nMaxPoint = next.point;
}

// Throws when no settings were loaded for the player's sex.
const AchievementSettings& Achievement::settings() const { return settings_.at(core().Get<Me>().GetPlayerSex()); }

// The live map in the player's data, not a copy, so changes made through it or through pointers
// into it reach the player's own records.
std::map<int, AchievementRecord>& Achievement::records() { return player().achievement->tbAchievement; }

}  // namespace perlan::core
