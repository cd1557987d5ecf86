// Star lessons and the art skills that they teach. A lesson is two groups of bubbles with the teacher's question
// between them, and a task runs alongside it.
#include "core/baby/baby.h"
#include "core/rules.h"
#include "core/star/record.h"
#include "core/task/task.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

constexpr PerSkill<DropType> SKILL_DROP{{PLAYER_DROP_BABYSKILL_DANCE, PLAYER_DROP_BABYSKILL_CHARM,
                                         PLAYER_DROP_BABYSKILL_MUSIC, PLAYER_DROP_BABYSKILL_ACTING}};
// Pointers to members, so that a skill can pick its own field out of a task's reward.
constexpr PerSkill<Number TaskReward::*> TASK_SKILL{
    {&TaskReward::skill_dance, &TaskReward::skill_charm, &TaskReward::skill_music, &TaskReward::skill_acting}};
constexpr PerChild<std::string_view> SKILL_LOG_SUFFIX{"_female", "_male"};
constexpr PerChild<std::string_view> LEVEL_LOG_KEY{"level_femal", "level_male"};

}  // namespace

// Pays for one level after another out of the total. If levels 1 and 2 need 100 and 200, then 150
// gives level 2 with 50 left over. Under a cap of 2, a total of 500 pays for both and shows 199 of
// 200, one short of full. A cap below 1 skips the loop and gives a default LevelProgress.
LevelProgress Baby::SkillToLevel(ArtSkill skill, Number exp, int levelCap) const {
  LevelProgress full;
  for (int level = 1; level <= std::min(levelCap, BABY_LEVEL_MAX); ++level) {
    const Number need = settings_.skillLevels.at(level)[skill];
    if (exp < need) return {level, exp};
    exp -= need;
    full = {level, need - 1};
  }
  return full;
}

int Baby::GetBabyLevelByExp(ArtSkill skill, Number exp, int childLevel) const {
  return SkillToLevel(skill, exp, childLevel).level;
}

// nExp is the running total and the source of truth; level, current and needed experience are
// derived from it. Call this after any change to nExp or to the child's level, since that level is
// the cap. The child's level must be at least 1 for the last lookup to find its row.
void Baby::UpdateSkill(BabyAttrib& pupil, ArtSkill skill) const {
  SkillStatus& status = pupil.tbSkill[skill];
  const LevelProgress progress = SkillToLevel(skill, status.nExp, pupil.nLevel);
  status.nLevel = progress.level;
  status.nCur = progress.exp;
  status.nMax = settings_.skillLevels.at(progress.level)[skill];
}

bool Baby::AddSkill(ArtSkill skill, Number amount) {
  Ensure(amount >= 0, "a child's skill can't go down");
  if (amount == 0) return false;
  for (auto& [sex, status] : state().tbBabyStatus) {
    BabyAttrib& pupil = status.tbBaseAttrib;
    if (!pupil.CanLearn(skill)) continue;
    // Each child that can learn gets the full amount; it isn't shared out between them.
    pupil.tbSkill[skill].nExp += amount;
    UpdateSkill(pupil, skill);
    core().Get<Me>().SetUpdatePublic();
  }
  return true;
}

const LessonPeriod* Baby::GetLessonSetting(TimeStamp time) const {
  return FindIf(settings_.lessonPeriods, [time](const LessonPeriod& period) {
    // Whole days are compared and both ends count, so a lesson late on the end date still falls
    // within the period.
    return Time::CompareDay(time, period.begin_date) >= 0 && Time::CompareDay(time, period.end_date) <= 0;
  });
}

const LessonTeacher* Baby::GetLessonSetting(TimeStamp time, ArtSkill skill) const {
  const LessonPeriod* period = GetLessonSetting(time);
  return period ? &period->teachers[skill] : nullptr;
}

const BabyPopSetting* Baby::GetLessonPopSetting(ArtSkill skill, int popId) const {
  return Find(settings_.lessonPops[skill], popId);
}

Number Baby::GetBuyExtraLessonSetting(int n) const {
  // n counts from 1, and past the end of the list the last price goes on applying: with two
  // prices, the fourth bought lesson costs the second. An empty list gives 0.
  const Number* price = Nth(settings_.extraLessonPrices, std::min(n, Count(settings_.extraLessonPrices)));
  return price ? *price : 0;
}

int Baby::GetLessonCount(TimeStamp now) const { return state().tbBabyLesson ? state().tbBabyLesson->CountOn(now) : 0; }

// Zero means free and nullopt means refused, so callers must keep them apart. The first two
// lessons of a day cost only the quick surcharge, if any. After two, a quick third costs 10,
// unless the VIP level waives it, plus the first extra price. With max_extra_lesson at 3, a sixth
// lesson is refused, as 5 - 2 is no longer below 3.
std::optional<Number> Baby::GetNextLessonPrice(TimeStamp now, bool quick) const {
  const VipLevelSetting& vip = core().Get<Vip>().GetOwnVipSetting();
  const Number surcharge = quick && !vip.quick_lesson_free ? BABY_QUICK_LESSON_COST : 0;
  const int today = GetLessonCount(now);
  if (today < DAILY_LESSON_NUM) return surcharge;
  if (today - DAILY_LESSON_NUM >= vip.max_extra_lesson) return std::nullopt;
  return surcharge + GetBuyExtraLessonSetting(today - DAILY_LESSON_NUM + 1);
}

bool Baby::IsTaskActive(int taskId) const {
  const TaskRecord* task = core().Get<Me>().GetTaskInfo(taskId);
  return task && task->bActive;
}

// The tasks are tracked apart from the running lesson, so both ways of starting a lesson test this
// as well as CanStartLesson.
bool Baby::IsLessonTaskActive() const {
  return std::ranges::any_of(SKILL_TASK.values, [this](int taskId) { return IsTaskActive(taskId); });
}

bool Baby::CanStartLesson(ArtSkill skill) const {
  const auto canLearn = [skill](const auto& entry) { return entry.second.tbBaseAttrib.CanLearn(skill); };
  // One child able to learn is enough; AddSkill later passes over the other.
  return !GetCurrentLesson() && std::ranges::any_of(GetBabyStatus(), canLearn);
}

const RunningLesson* Baby::GetCurrentLesson() const {
  return state().tbBabyLesson ? Peek(state().tbBabyLesson->tbCur) : nullptr;
}

// The writable twin of GetCurrentLesson, whose null test guards both dereferences. The pointer
// goes stale once tbCur is reset.
RunningLesson* Baby::lesson() { return GetCurrentLesson() ? &*state().tbBabyLesson->tbCur : nullptr; }

std::optional<LessonCostAndSkill> Baby::PricePop(ArtSkill skill, TimeStamp day) const {
  const LessonTeacher* teacher = GetLessonSetting(day, skill);
  if (!teacher || !core().Get<Me>().IsBabyGrowUp()) return std::nullopt;
  // The teacher's rank picks the row, and the favor level with that star picks the skill amount,
  // counted from 1. A star without a status counts as level 1. A missing row or amount gives
  // nothing, which keeps the lesson from starting.
  const LessonRankSetting* row = Find(settings_.lessonRanks, Text("rank", teacher->rank));
  const StarStatus* star = core().Get<Me>().GetStarStatus(teacher->id);
  const Number* exp = row ? Nth(row->favor, star ? star->nFavorLevel : 1) : nullptr;
  if (!exp) return std::nullopt;
  return LessonCostAndSkill{row->cost_money1, *exp};
}

// A lesson keeps the teacher of the day it began.
std::optional<LessonCostAndSkill> Baby::GetLessonPopCostAndSkill() const {
  const RunningLesson* running = GetCurrentLesson();
  return running ? PricePop(running->nType, state().tbBabyLesson->tbLastTime) : std::nullopt;
}

std::optional<LessonCostAndSkill> Baby::GetLessonTotalCostAndSkill(ArtSkill skill, TimeStamp time) const {
  const std::optional<LessonCostAndSkill> pop = PricePop(skill, time);
  if (!pop) return std::nullopt;
  // The total matches a whole lesson with the question answered rightly. If a bubble costs 10 and
  // teaches 5 and the task gives 30, that is 6 * 10 = 60 cash and 30 + 7 * 5 = 65 skill.
  const TaskReward* reward = core().Get<Task>().GetTaskRewardSetting(SKILL_TASK[skill]);
  const Number fromTask = reward ? reward->*TASK_SKILL[skill] : 0;
  // The teacher's question is worth one bubble more.
  return LessonCostAndSkill{pop->cash * BABY_LESSION_POP_COUNT, fromTask + pop->skill * (BABY_LESSION_POP_COUNT + 1)};
}

bool Baby::c2sStartLesson(TimeStamp now, ArtSkill skill) {
  if (!IsAtHome() || IsLessonTaskActive() || !CanStartLesson(skill)) return false;
  // Without a teacher no bubble could be tapped, and the lesson would never end.
  if (!PricePop(skill, now) || !core().Get<Task>().CanStartTask(now, SKILL_TASK[skill])) return false;
  const std::optional<Number> price = GetNextLessonPrice(now, false);
  // The last step that can refuse before state changes. The task was tested above, so no diamonds
  // are spent on a lesson whose task can't start.
  const std::optional<Spent> spent = price ? PayPrice(core(), {.diamonds = *price}, now) : std::nullopt;
  if (!spent) return false;

  // The right side is built first, so the count is still read from the old record. The lesson has
  // no bubbles yet; s2cStartLesson adds them.
  state().tbBabyLesson = {{GetLessonCount(now) + 1, now, RunningLesson{}}};
  lesson()->nType = skill;
  Record entry = SkillLogFields(skill);
  // The count now includes this lesson, so the third of the day gives 3 > 2 and is logged as
  // bought.
  if (GetLessonCount(now) > DAILY_LESSON_NUM) entry.Merge({{"money2", spent->money2}, {"money3", spent->money3}});
  core().RecordLog("start_lesson", std::move(entry));
  return core().Get<Task>().c2sStartTask(now, SKILL_TASK[skill]);
}

bool Baby::s2cStartLesson(const LessonSeed& answer) {
  RunningLesson* running = lesson();
  // An answer that comes when no lesson runs, or for another skill, is dropped.
  if (!running || running->nType != answer.type) return false;
  const std::vector<int> pops =
      core().MakeRand(answer.seed).Lot(BABY_LESSION_POP_COUNT, Keys(settings_.lessonPops[answer.type]));
  const auto middle = pops.begin() + BABY_LESSION_POP_COUNT / 2;
  // The first three bubbles drawn form group 1, the rest group 2.
  running->tbPop = {std::set(pops.begin(), middle), std::set(middle, pops.end())};
  return true;
}

bool Baby::c2sDoLesson(TimeStamp now, int popId) {
  RunningLesson* running = lesson();
  if (!running || !running->OpenPops().contains(popId)) return false;
  const std::optional<LessonCostAndSkill> pop = GetLessonPopCostAndSkill();
  // Money goes first: if it can't be paid, the bubble stays open and nothing is counted.
  if (!pop || !core().Get<Me>().CostMoney(pop->cash, 0, now)) return false;

  running->nCostMoney1 = running->nCostMoney1.value_or(0) + pop->cash;
  // nGroup counts from 1, the vector from 0.
  running->tbPop[running->nGroup - 1].erase(popId);
  ++running->nCount;
  core().Get<Me>().DropReward(SKILL_DROP[running->nType], pop->skill);
  if (!running->OpenPops().empty()) return true;

  // Clearing group 1 brings up the question, and c2sChatLesson then opens group 2. Clearing group
  // 2 ends the lesson.
  if (running->nGroup == 1) {
    running->bDialog = true;
  } else {
    // Must come before the reset, as running points into tbCur.
    core().Get<Me>().RecordMoney1Change("进行宝宝课程", *running->nCostMoney1, 0, {{"课程类型", running->nType}});
    state().tbBabyLesson->tbCur.reset();
  }
  return true;
}

bool Baby::c2sChatLesson(bool rightAnswer) {
  RunningLesson* running = lesson();
  if (!running || !running->bDialog) return false;
  const std::optional<LessonCostAndSkill> pop = GetLessonPopCostAndSkill();
  // A wrong answer costs just this reward; the lesson moves on to group 2 either way.
  if (rightAnswer && pop) core().Get<Me>().DropReward(SKILL_DROP[running->nType], pop->skill);
  running->bDialog = false;
  running->nGroup = 2;
  return true;
}

bool Baby::c2sQuickLesson(TimeStamp now, ArtSkill skill) {
  if (!IsAtHome() || IsLessonTaskActive() || !CanStartLesson(skill)) return false;
  const std::optional<Number> diamonds = GetNextLessonPrice(now, true);
  const std::optional<LessonCostAndSkill> whole = GetLessonTotalCostAndSkill(skill, now);
  const std::optional<Spent> spent = diamonds && whole ? PayPrice(core(), {whole->cash, *diamonds}, now) : std::nullopt;
  if (!spent) return false;

  // Counts towards the day like any lesson but leaves none running, so there are no bubbles,
  // question or task. The skill of all three is granted at once below.
  state().tbBabyLesson = {{GetLessonCount(now) + 1, now, std::nullopt}};
  AddSkill(skill, whole->skill);

  // Taken after AddSkill, so these are the new totals, whereas c2sStartLesson logs the totals
  // before anything is learned.
  Record entry = SkillLogFields(skill);
  entry.Merge({{"cost_money1", spent->money1},
               {"cost_money2", spent->money2},
               {"cost_money3", spent->money3},
               {"add_exp", whole->skill}});
  for (const BabyAttrib* pupil : core().Get<Me>().GetBabyBaseAttrib()) {
    if (pupil->bGrowup) entry.Set(LEVEL_LOG_KEY[pupil->nSex], pupil->nLevel);
  }
  core().RecordLog("quick_lesson", std::move(entry));
  return true;
}

Record Baby::SkillLogFields(ArtSkill taught) const {
  Record fields{{"type", taught}};
  for (const BabyAttrib* pupil : core().Get<Me>().GetBabyBaseAttrib()) {
    if (!pupil->bGrowup) continue;
    // Logs all four skills of each grown child, not just the one taught, under keys such as
    // "dance_female".
    for (const ArtSkill skill : ART_SKILLS) {
      fields.Set(Text(ART_SKILL_WORDS[skill], SKILL_LOG_SUFFIX[pupil->nSex]), pupil->tbSkill[skill].nExp);
    }
  }
  return fields;
}

}  // namespace perlan::core
