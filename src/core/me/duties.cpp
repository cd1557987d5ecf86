/*
 * Records the player's deeds by day, and works out the progress and points of daily activity.
 * RecordDuty files deeds in tbDuty by logic day, and GetDutyCount adds them up over a span of
 * days. Daily activity has counters of its own for COUNTED_TYPES, which AddDailyActive raises;
 * CountToday derives the other types from the records of the features concerned. Progress and
 * points both go through CountToday, so they agree on what was done.
 */
#include "core/me/duties.h"

#include "core/baby/baby.h"
#include "core/daily_reward/daily_reward.h"
#include "core/guild/record.h"
#include "core/ibshop/ibshop.h"
#include "core/lottery/settings.h"
#include "core/relation/record.h"
#include "core/rules.h"
#include "core/share/record.h"

namespace perlan::core {
namespace {

constexpr int MAX_LOG_DETAILS = 3;

// The types whose counts are read from tbDailyActive. A count added there for another type is
// stored, but CountToday does not look at it.
constexpr std::array COUNTED_TYPES{DAILY_TYPE_DATE,      DAILY_TYPE_JOB,      DAILY_TYPE_PLANT_FLOWER,
                                   DAILY_TYPE_SEND_GIFT, DAILY_TYPE_FEED_PET, DAILY_TYPE_ESTIMATE};

bool IsToday(std::optional<TimeStamp> time, TimeStamp now) { return !IsNewDay(time, now, Resets::OnOtherDay); }

DailyActiveRecord& TurnDay(DailyActiveRecord& record, TimeStamp now) {
  // Counts and claimed rewards share one time, so both go when the day turns. Writers must pass
  // through here, or they would add to another day's record.
  if (!IsToday(record.tbTime, now)) record = {};
  record.tbTime = now;
  return record;
}

bool Counts(const DutyRecord& record, DutyClass dutyClass, std::optional<int> type) {
  if (record.nClass != dutyClass) return false;
  // With a type the match is exact. Without one the whole class counts, except that lottery deeds
  // of LOTTERY_TYPE_MONEY1 are left out and have to be asked for by type.
  return type ? record.nType == type : dutyClass != DUTY_CLASS_LOTTERY || record.nType != LOTTERY_TYPE_MONEY1;
}

int CountFeedings(const View& core, TimeStamp now) {
  int feedings = 0;
  for (const Sex sex : {PLAYER_FEMALE, PLAYER_MALE}) {
    if (const std::optional<BabyFeed> feed = core.Get<Me>().GetBabyFeedInfo(sex, now))
      feedings += feed->nMoney1Count + feed->nMoney2Count;
  }
  return feedings;
}

int CountCardReturn(const ActivityInfo& activity, int goodsId, TimeStamp now) {
  const MonthCard* card = Find(activity.tbRecharge.tbDailyReturn, goodsId);
  return card && card->ReturnedOn(now) ? 1 : 0;
}

Number CountToday(const View& core, const PlayerInfo& player, const DailyActiveSetting& row, TimeStamp now) {
  const ActivityInfo& activity = *player.activity;
  const std::string_view type = row.type;
  if (Contains(COUNTED_TYPES, type)) {
    return IsToday(activity.tbDailyActive.tbTime, now) ? FindOr(activity.tbDailyActive.tbList, row.id) : 0;
  }
  if (type == DAILY_TYPE_LOGIN) return 1;
  if (type == DAILY_TYPE_SHARE) return player.share->ClaimsOn(now) + IsToday(activity.tbShareEvent, now);
  if (type == DAILY_TYPE_FEED_BABY) return CountFeedings(core, now);
  if (type == DAILY_TYPE_BUY_ENERGY) return core.Get<IbShop>().GetBoughtToday(IBSHOP_BUY_ENERGY, now);
  if (type == DAILY_TYPE_BUY_MONEY1) return core.Get<IbShop>().GetBoughtToday(IBSHOP_BUY_MONEY1, now);
  if (type == DAILY_TYPE_INTERVIEW) return player.guild->tbInterview ? player.guild->tbInterview->CountOn(now) : 0;
  if (type == DAILY_TYPE_LESSON) return core.Get<Me>().GetDutyCount(now, now, DUTY_CLASS_FINISH_LESSON);
  if (type == DAILY_TYPE_MONTH_CARD_1) return CountCardReturn(activity, MONTH_CARD_1_GOODS, now);
  if (type == DAILY_TYPE_MONTH_CARD_2) return CountCardReturn(activity, MONTH_CARD_2_GOODS, now);
  if (type == DAILY_TYPE_RESPECT) return player.relation->tbEncounter.GreetingsOn(now).nRespectNum;
  if (type == DAILY_TYPE_BABY_CLASS) return core.Get<Baby>().GetLessonCount(now);
  if (type == DAILY_TYPE_DISNEY) return core.Get<Baby>().GetDisneyCount(now);
  if (type == DAILY_TYPE_GARDEN_ORDER) return core.Get<Me>().GetGardenOrderCount(now);
  if (type == DAILY_TYPE_LOTTERY) {
    // Two questions, because without a type the count leaves LOTTERY_TYPE_MONEY1 out: 2 other
    // draws and 3 of that type make 5.
    return core.Get<Me>().GetDutyCount(now, now, DUTY_CLASS_LOTTERY) +
           core.Get<Me>().GetDutyCount(now, now, DUTY_CLASS_LOTTERY, LOTTERY_TYPE_MONEY1);
  }
  return 0;
}

}  // namespace

bool MeDuties::RecordDuty(std::optional<TimeStamp> now, DutyClass dutyClass, Number amount, std::optional<int> type) {
  if (!now || amount <= 0) return false;
  auto& days = player().activity->tbDuty;
  const int today = Time::GetLogicDay(*now);
  // Old days are dropped on writing. If the limit were 7, a deed on day 100 would erase day 93 and
  // everything before it, and keep 94 to 100.
  days.erase(days.begin(), days.upper_bound(today - MAX_DUTY_SAVE_DAY));

  // A request that crossed an answer on the link counts its deed before the answer's on the client and after it on the
  // server. So that both sides hold the same day in either order, a record keeps the time of its earliest deed and the
  // day's records stand in order of class and type.
  std::vector<DutyRecord>& records = days[today];
  const auto matches = [&](const DutyRecord& record) {
    return record.nClass == dutyClass && (!type || record.nType == type);
  };
  if (DutyRecord* record = FindIf(records, matches)) {
    record->nCount += amount;
    record->tbTime = std::min(record->tbTime, *now);
    return true;
  }
  // The first record that sorts later, or the end. An absent type sorts before any number, so a
  // deed without a type stands ahead of the typed ones of its class.
  const auto later = std::ranges::find_if(records, [&](const DutyRecord& record) {
    return std::pair(record.nClass, record.nType) > std::pair(dutyClass, type);
  });
  records.insert(later, {dutyClass, amount, type, *now});
  return true;
}

Number MeDuties::GetDutyCount(TimeStamp from, TimeStamp to, DutyClass dutyClass, std::optional<int> type) const {
  // Days past the limit are erased, so a longer period would give a sum that is silently too low.
  Ensure(Time::CompareDay(to, from) <= MAX_DUTY_SAVE_DAY, "deeds are not kept for so long a period");
  const auto& days = player().activity->tbDuty;
  const int last = Time::GetLogicDay(to);
  Number sum = 0;
  // Both end days count, so the same time for from and to asks about a single day. A first day
  // without an entry is stepped over by lower_bound.
  for (auto day = days.lower_bound(Time::GetLogicDay(from)); day != days.end() && day->first <= last; ++day) {
    for (const DutyRecord& record : day->second) sum += Counts(record, dutyClass, type) ? record.nCount : 0;
  }
  return sum;
}

int MeDuties::GetTotalDuty(TimeStamp from, TimeStamp to, std::span<const DutyGoal> goals) const {
  int met = 0;
  // A comparison adds 0 or 1: goals of 3 and 5 against counts of 4 and 2 give 1.
  for (const DutyGoal& goal : goals) met += GetDutyCount(from, to, goal.dutyClass, goal.type) >= goal.require;
  return met;
}

void MeDuties::RecordMoney1Change(std::string_view cause, Number spent, Number gained,
                                  const std::vector<Record::Member>& details) const {
  Record entry{{"type", cause}, {"cost_money1", spent}, {"get_money1", gained}};
  // Details past the limit are left out. The names count from 1, so the first pair is stored as
  // key1 and value1.
  for (int n = 1; n <= std::min(Count(details), MAX_LOG_DETAILS); ++n) {
    const auto& [key, value] = details[n - 1];
    entry.Set(Text("key", n), key);
    entry.Set(Text("value", n), value.AsText() ? *value.AsText() : Content(value));
  }
  core().RecordLog("money1_change", std::move(entry));
}

bool MeDuties::AddDailyActive(TimeStamp now, std::string_view dailyType, int count) {
  const DailyActiveSetting* row = core().Get<DailyReward>().GetDailyActiveSetting(dailyType);
  if (!row) {
    core().log.Warning(Text("无效的活跃度类型：", dailyType));
    return false;
  }
  AddCount(TurnDay(player().activity->tbDailyActive, now).tbList[row->id], count);
  return true;
}

DailyProgress MeDuties::GetSignalDailyCount(TimeStamp now, std::string_view dailyType) const {
  const DailyActiveSetting* row = core().Get<DailyReward>().GetDailyActiveSetting(dailyType);
  if (!row) return {};
  // Capped at the goal: 5 done of 3 reads as 3 of 3. The row's points are given whether or not the
  // goal is met.
  return {std::min(FloorToInt(CountToday(core(), player(), *row, now)), row->count), row->count, row->point};
}

int MeDuties::CountDailyActiveTotalPoint(TimeStamp now) const {
  int points = 0;
  for (const auto& [id, row] : core().Get<DailyReward>().GetDailyActiveSetting()) {
    // Points come whole or not at all; 2 done of 3 adds nothing.
    if (CountToday(core(), player(), row, now) >= row.count) points += row.point;
  }
  return points;
}

bool MeDuties::IsGetDailyActiveReward(TimeStamp now, int rewardId) const {
  const DailyActiveRecord& record = player().activity->tbDailyActive;
  // The day is checked too, because claims of another day stay stored until TurnDay next clears
  // them.
  return IsToday(record.tbTime, now) && record.tbReward.contains(rewardId);
}

void MeDuties::SetDailyActiveReward(TimeStamp now, int rewardId) {
  TurnDay(player().activity->tbDailyActive, now).tbReward.insert(rewardId);
}

}  // namespace perlan::core
