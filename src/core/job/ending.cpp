/*
 * Works out what a started job is worth and pays it once the server has settled the end. c2sEndJob
 * notes the time in tbEndJobTime and leaves the job in place; s2cEndJob takes both out of the
 * state, books the finish in the history, drops the rewards, and then tells achievements, tasks,
 * news and the log. What it pays comes from the server's CompletionReward. GetJobReward builds the
 * same type from the player's own progress and changes nothing.
 */
#include "core/achievement/constants.h"
#include "core/activity/activity.h"
#include "core/activity/duty.h"
#include "core/baby/baby.h"
#include "core/job/job.h"
#include "core/news/record.h"
#include "core/rules.h"
#include "core/shared/star_company.h"
#include "core/star/star.h"
#include "core/task/task.h"

namespace perlan::core {

std::optional<CompletionReward> Job::GetJobReward() const {
  const JobRecord* job = core().Get<Me>().GetCurrentJob();
  if (!job || !job->tbStartTime) return std::nullopt;
  const JobStage& stage = ContentOf(*job).stage;
  // A job with one flat reward counts as top grade whatever the progress. Reading nStar relies on
  // a started job having it, which s2cBeginJob and JobRecord::Describe both see to.
  const int grade = stage.reward ? JOB_STAR_MAX : GradeOf(stage.star_reward, *job->nStar);
  const JobPay* row = Nth(stage.star_reward, grade);
  const JobPay pay = stage.reward.value_or(row ? *row : JobPay());

  CompletionReward reward{.nStar = grade, .nMoney1 = pay.reward_money1};
  if (!IsBabyJob(job->nJobId)) {
    reward.nExp = pay.exp;
    reward.nNewsExp = pay.news_exp;
    return reward;
  }
  const auto payChild = [&](Sex child, std::optional<Number>& exp, std::optional<Number>& fans) {
    // Leaves the fields unset for a child that isn't grown up. Fans are counted only where no flat
    // reward replaces the grades.
    if (!core().Get<Me>().IsBabyGrowUp(child)) return;
    exp = pay.baby_exp;
    if (!stage.reward) fans = CountFans(*GetJobList(job->nJobId), child, grade);
  };
  payChild(PLAYER_MALE, reward.nBoyExp, reward.nNewsFansBoy);
  payChild(PLAYER_FEMALE, reward.nGirlExp, reward.nNewsFansGirl);
  return reward;
}

Number Job::CountFans(const JobEntry& job, Sex child, int grade) const {
  const auto skill = static_cast<ArtSkill>(job.bonus_type.value_or(0));
  if (!IsValid(skill)) return 0;
  // Looks for the exact skill level; a level or grade without a row gives 0 fans.
  const auto* byGrade =
      Find(settings().fans, core().Get<Baby>().GetBabyStatus(child)->tbBaseAttrib.tbSkill[skill].nLevel);
  const Number* fans = byGrade ? Nth(*byGrade, grade) : nullptr;
  return fans ? *fans : 0;
}

// At any progress and any time: the grade shows how far the player got.
bool Job::c2sEndJob(TimeStamp now) {
  const JobRecord* job = core().Get<Me>().GetCurrentJob();
  if (!job || !job->tbStartTime || state().tbEndJobTime) return false;
  state().tbEndJobTime = now;
  return true;
}

bool Job::s2cEndJob(const JobEnd& end) {
  // Taken out even if the check below fails, so a later answer needs a new request.
  const std::optional<TimeStamp> endTime = std::exchange(state().tbEndJobTime, std::nullopt);
  if (!endTime || !state().tbCurrentJob) return false;
  const JobRecord job = *std::exchange(state().tbCurrentJob, std::nullopt);
  const CompletionReward& reward = end.reward;
  const int grade = reward.nStar;

  JobHistory& history = state().tbJobHistory[job.nJobId];
  history.nJobId = job.nJobId;
  history.nStarId = job.nStarId;
  // Comes before the achievement, the news and the log, which report totals that include this
  // finish.
  history.AddFinish(grade, *endTime);

  Me& me = core().Get<Me>();
  const Number cash = reward.WithAdviserReward(reward.nMoney1.value_or(0));
  me.DropReward(PLAYER_DROP_MONEY1, cash);
  me.DropReward(PLAYER_DROP_EXP, reward.nExp.value_or(0) + reward.RecruitExp());
  me.DropReward(PLAYER_DROP_EXP, reward.nInviteExp.value_or(0));
  me.DropReward(PLAYER_DROP_FAME, reward.nInviteFame.value_or(0));
  me.DropReward(PLAYER_DROP_BABYEXP_BOY, reward.nBoyExp.value_or(0));
  me.DropReward(PLAYER_DROP_BABYEXP_GIRL, reward.nGirlExp.value_or(0));
  if (job.nStarId) DropInviteReward(job, end.invite.value_or(JobInviteReward{}), *endTime);

  if (grade >= GRADE_PERFECT) me.RecordDuty(endTime, DUTY_CLASS_FINISH_JOB, 1);
  // A job ended at grade 0 still enters the history but doesn't count as daily activity.
  if (grade >= 1) me.AddDailyActive(*endTime, DAILY_TYPE_JOB, 1);
  me.AddAchieve(ACHIEVE_JOB, job.nJobId, history.nTotalStar);
  core().Get<Task>().RefreshJobTask(job.nJobId);
  AddJobNews(history, reward);
  // The logged cash adds up both sources: 300 already dropped during the job and 500 at its end
  // are logged as 800.
  core().RecordLog("finish_job", {{"job", job.nJobId},
                                  {"star", grade},
                                  {"count", history.nTotalFinish},
                                  {"starid", job.nStarId},
                                  {"money1", job.nRewardMoney1 + cash}});
  return true;
}

// Favour comes only from a star whom the player has invited in person.
void Job::DropInviteReward(const JobRecord& job, const JobInviteReward& invite, TimeStamp endTime) {
  // The caller has made sure that nStarId is set. Without an invited star StarCompany gets no
  // star, though fame and favour are passed on all the same.
  const bool invited = core().Get<Star>().IsDatable(*job.nStarId) && !ContentOf(job).BroughtStar();
  StarCompany(core(), invited ? job.nStarId : std::nullopt, endTime)
      .DropReward({.fame = invite.nFame.value_or(0), .favor = invite.nFavor.value_or(0)});
}

void Job::AddJobNews(const JobHistory& history, const CompletionReward& reward) {
  NewsRecord news{.nType = NEWS_JOB, .nJobId = history.nJobId, .nStar = reward.nStar, .nStarTotal = history.nTotalStar};
  if (!IsBabyJob(history.nJobId)) {
    news.nExp = reward.nNewsExp;
    news.nRecruitExp = reward.RecruitExp();
    core().Get<Me>().AddNews(news);
    return;
  }
  for (Sex child : {PLAYER_MALE, PLAYER_FEMALE}) {
    news.nBabySex = child;
    news.nFans = child == PLAYER_MALE ? reward.nNewsFansBoy : reward.nNewsFansGirl;
    // A child without a fan count is left out, as an empty optional is not above 0. With fans for
    // both, two records are added from the one news object.
    if (news.nFans > 0) core().Get<Me>().AddNews(news);
  }
}

}  // namespace perlan::core
