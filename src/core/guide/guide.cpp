/*
 * Moves the guide's step counter forward at the player's request. For a female player the step
 * being left must pass its guard, a test on her record, and leaving two of the steps also pays
 * something out. The counter is read and written through Me, while loading and saving exchange the
 * whole GuideState with the player. The respect action stands apart from the counter and is held
 * to one payout by a task property.
 */
#include "core/guide/guide.h"

#include <limits>

#include "core/achievement/constants.h"
#include "core/estimate/record.h"
#include "core/home/home.h"
#include "core/job/record.h"
#include "core/relation/constants.h"
#include "core/rules.h"
#include "core/stage/record.h"
#include "core/task/record.h"

namespace perlan::core {
namespace {

// These two are compared with the step being left, before the stride is added.
constexpr int STEP_MOVE_IN = 0;
constexpr int STEP_TURN_OFF_TV = 5;
constexpr int LESSON_STAGE = 3;

constexpr int AUTO_GET_HOME = 1;
// The style that stands at each position.
constexpr std::pair<int, int> AUTO_GET_FURNITURE[] = {{1, 1}, {3, 5}, {5, 9}, {7, 13}};

// OfTask has already turned down a missing record, so here its existence is enough.
bool IsTaken(const TaskRecord&) { return true; }
bool IsActive(const TaskRecord& task) { return task.bActive; }
bool IsDone(const TaskRecord& task) { return task.IsDone(); }
// A task that was never taken doesn't count as finished, because OfTask fails without a record.
bool IsFinished(const TaskRecord& task) { return !task.bActive; }
// front() needs a sub-task to be there, so a done task is ruled out first.
bool IsAtSecondSubTask(const TaskRecord& task) { return !task.IsDone() && task.tbSubTask.front().id == 2; }
bool HasTwoLeft(const TaskRecord& task) { return task.tbSubTask.size() == 2; }
// An empty list passes too, so a player who is already further than the step asks isn't held up.
bool HasAtMostOneLeft(const TaskRecord& task) { return task.tbSubTask.size() <= 1; }

// Task and test are template arguments, so each instance is a plain function that fits
// Guard::passes and can stand in a constexpr table.
template <int TASK_ID, bool (*TEST)(const TaskRecord&)>
bool OfTask(const Me& me) {
  const TaskRecord* task = me.GetTaskInfo(TASK_ID);
  return task && TEST(*task);
}

bool IsInParty(const Me& me) { return me.GetCurrentParty() != nullptr; }
bool IsNotInParty(const Me& me) { return !IsInParty(me); }
bool HasJob(const Me& me) { return me.GetCurrentJob() != nullptr; }
// HasJob comes first because the job pointer may be null; the same order protects the two tests on
// the shoot and the started job.
bool HasReadScript(const Me& me) { return HasJob(me) && me.GetCurrentJob()->tbScript; }
bool HasStartedJob(const Me& me) { return HasJob(me) && me.GetCurrentJob()->tbStartTime; }
bool HasShoot(const Me& me) { return me.GetCurrentEstimate() != nullptr; }
bool HasGradedShoot(const Me& me) { return HasShoot(me) && me.GetCurrentEstimate()->nStar >= 1; }

bool HasTakenLesson(const Me& me) {
  const StageHistory* lesson = me.GetStageHistory(LESSON_STAGE);
  return lesson && lesson->nDifficulty == 1 && lesson->nTotalFinish >= 1;
}

struct Guard {
  int step;
  bool (*passes)(const Me&);
};

// What must hold before a step can be left. At 8 task 100002 must be done; 2 to 7 have no row and
// are left freely. HasReadScript can serve 29, 41 and 49 alike, since it looks at whichever job is
// current.
constexpr Guard FEMALE_GUARDS[] = {
    {0, OfTask<100001, IsFinished>},
    {1, OfTask<100002, IsActive>},
    {8, OfTask<100002, IsDone>},
    {9, OfTask<100002, IsFinished>},
    {10, OfTask<100003, IsActive>},
    {14, OfTask<100003, IsDone>},
    {16, IsNotInParty},
    {17, OfTask<100004, IsActive>},
    {19, OfTask<100004, IsAtSecondSubTask>},
    {20, OfTask<100004, IsDone>},
    {21, OfTask<100005, IsActive>},
    {23, OfTask<100005, IsDone>},
    {24, OfTask<1, IsActive>},
    {27, OfTask<1, HasTwoLeft>},
    {28, HasJob},
    {29, HasReadScript},
    {31, HasStartedJob},
    {32, OfTask<1, IsDone>},
    {33, OfTask<100057, IsTaken>},
    {35, HasShoot},
    {39, HasGradedShoot},
    {40, OfTask<2, IsTaken>},
    {41, HasReadScript},
    {42, HasStartedJob},
    {44, OfTask<2, IsDone>},
    {45, OfTask<3, IsTaken>},
    {46, HasTakenLesson},
    {47, OfTask<3, IsDone>},
    {48, OfTask<5, IsTaken>},
    {49, HasReadScript},
    {50, OfTask<5, IsDone>},
    {51, OfTask<7, IsTaken>},
    {52, OfTask<7, HasAtMostOneLeft>},
    {53, IsInParty},
    {54, OfTask<7, IsDone>},
};

}  // namespace

void Guide::Register(Sync& sync) {
  sync.Add(action::GUIDE_NEXT, this, &Guide::c2sGuideNext);
  sync.Add(action::GUIDE_RESPECT, this, &Guide::c2sRespect);
}

// A null save gives a default GuideState, so a player without this key starts at step 0.
void Guide::OnLoad(const Saved& saved) { *player().guide = saved.ReadOrEmpty<GuideState>(); }

// At step 0 the key is left out, which loses nothing: OnLoad turns its absence back into step 0.
Value Guide::OnSave(std::optional<TimeStamp>) const {
  return core().Get<Me>().GetGuideInfo() == 0 ? Value() : Encode(*player().guide);
}

// The null test on `guard` must stay ahead of the call, as many steps have no row.
bool Guide::PassesGuard(int step) const {
  const Guard* guard = FindBy(FEMALE_GUARDS, &Guard::step, step);
  return core().Get<Me>().GetPlayerSex() != PLAYER_FEMALE || !guard || guard->passes(core().Get<Me>());
}

// The guards of the steps that are jumped over don't run.
bool Guide::c2sGuideNext(std::optional<int> steps) {
  const int step = core().Get<Me>().GetGuideInfo();
  const int stride = steps.value_or(1);
  // The sum is tested by subtraction so that it can't overflow: at one below the maximum, a stride
  // of 2 is refused before anything is added. A stride may carry the counter past GUIDE_FINISHED,
  // which still counts as finished.
  if (stride < 1 || stride > GUIDE_FINISHED || step > std::numeric_limits<int>::max() - stride) return false;
  if (!PassesGuard(step)) return false;

  // Only the step being left pays: a stride of 2 from step 4 lands on 6 without the reward of step
  // 5.
  if (core().Get<Me>().GetPlayerSex() == PLAYER_FEMALE) {
    if (step == STEP_MOVE_IN) GrantFirstHome();
    if (step == STEP_TURN_OFF_TV) core().Get<Me>().DropReward(PLAYER_DROP_MONEY2, GUIDE_TRUN_OFF_TV_REWARD);
  }
  core().Get<Me>().SetGuideInfo(step + stride);
  core().RecordLog("guide_next", {{"now_guide", step + stride}});
  return true;
}

void Guide::GrantFirstHome() {
  HomeInfo home{.nHomeId = AUTO_GET_HOME};
  // The furniture has to be in place before the home is stored and its decoration counted below.
  for (const auto& [pos, style] : AUTO_GET_FURNITURE) home.ShowStyle(pos, style);
  core().Get<Me>().SetHomeInfo(AUTO_GET_HOME, home);
  core().Get<Me>().SetHomeInfo(GARDEN_HOME_ID, {.nHomeId = GARDEN_HOME_ID});
  core().Get<Me>().AddDecorate(AUTO_GET_HOME, core().Get<Home>().CountDecorate(home));
  core().Get<Me>().AddAchieve(ACHIEVE_HOME, AUTO_GET_HOME, 1);
}

// The property is both the record of the payout and the bar to a second one, so it has to be set
// whenever the energy is given.
bool Guide::c2sRespect(TimeStamp now) {
  if (core().Get<Me>().JudgeTaskProperty(RESPECT_TASK_PROPERTY)) return false;
  core().Get<Me>().SetTaskProperty(RESPECT_TASK_PROPERTY, now);
  core().Get<Me>().DropReward(PLAYER_DROP_ENERGY, ENCOUNTER_RESPECT_REWARD_ENERGY);
  return true;
}

}  // namespace perlan::core
