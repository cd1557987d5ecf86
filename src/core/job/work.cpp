/*
 * Plays a started job through its bubbles, invitations, chats and quick runs. A tap goes through
 * c2sDoJob to HitPop, which charges energy, drops the rewards and may turn a finished bubble into
 * a surprise. Once a group is cleared, the next one opens at once, or waits for a chat if a star
 * was invited or the job is a baby job. The steps share the held job record, whose seed and group
 * index say which bubbles come next. A quick run instead takes a busy flag at the request and
 * hands over its result in an async drop, which frees the flag.
 */
#include "core/achievement/constants.h"
#include "core/job/job.h"
#include "core/npc/npc.h"
#include "core/rules.h"
#include "core/star/star.h"

namespace perlan::core {
namespace {

constexpr const char* NOT_BOOKED = "还未预约工作";

}  // namespace

// Empty when no job is held or it has not started. RunningJob and FindQuickJobRefusal also read an
// empty result as a job whose time is over.
std::optional<Number> Job::GetLeftTime(TimeStamp now) const {
  const JobRecord* job = core().Get<Me>().GetCurrentJob();
  if (!job || !job->tbStartTime) return std::nullopt;
  return TimeLeftOf(ContentOf(*job).stage.timeout, *job->tbStartTime, now);
}

// Tests whether a time exists, not how large it is, so a result of 0 would still count as running.
// It relies on GetCurrentJob showing the same job that tbCurrentJob holds.
JobRecord* Job::RunningJob(TimeStamp now) { return GetLeftTime(now) ? &*state().tbCurrentJob : nullptr; }

bool Job::CanFinishJob() const {
  const JobRecord* job = core().Get<Me>().GetCurrentJob();
  if (!job || !job->tbStartTime) return false;
  // Star drops of the kind that HitPop makes count here along with nStar: 80 in nStar and 20
  // dropped reach a nMaxStar of 100.
  return *job->nStar + core().Get<Me>().GetPlayerDropReward(PLAYER_DROP_JOBSTAR).amount >= job->nMaxStar;
}

void Job::RefreshPop(JobRecord& job) const {
  const JobSetting& content = ContentOf(job);
  if (!content.HasFixedGroups()) {
    RandomBase rand = core().MakeRand(job.nRandSeed);
    job.tbPop = DrawPopGroup(rand, content.pop);
    // The advanced seed goes back into the record, or the next draw would repeat the same numbers.
    job.nRandSeed = rand.GetSeed();
  } else if (job.nGroup && *job.nGroup < Count(content.group)) {
    // The index moves on as the group opens: with 3 groups, 0 opens the first and leaves 1, and at
    // 3 none is left.
    job.tbPop = OpenPopGroup(content.group[(*job.nGroup)++], content.pop);
  } else {
    job.nGroup.reset();
    // An empty map is not the same as no map. It has no bubble to tap, and it makes both chats
    // refuse, so the fixed groups end here for good.
    job.tbPop = PopMap();
  }
}

// The first draw is made at a rate of 0 too.
std::optional<int> Job::RefreshSpecialPop(JobRecord& job) const {
  RandomBase rand = core().MakeRand(job.nRandSeed);
  const bool lucky = rand.Random() < GetJobList(job.nJobId)->surprise_rate;
  // The second number is drawn only after a lucky first one, so a miss moves the seed by one draw
  // and a hit by two.
  const std::optional<Number> share = lucky ? std::optional(rand.Random()) : std::nullopt;
  job.nRandSeed = rand.GetSeed();
  if (!share) return std::nullopt;
  for (int row = 1; const JobSurprise& surprise : ContentOf(job).surprise) {
    // The shares are cumulative, so the first one above the drawn number wins. With 0.3 and 1, a
    // draw of 0.1 gives row 1, while 0.3 is not below the first share and gives row 2. Rows count
    // from 1.
    if (surprise.channce > *share) return row;
    ++row;
  }
  return std::nullopt;
}

// Returns false when nothing was tapped: the job is not running, the bubble is unknown or the
// energy is short.
bool Job::c2sDoJob(TimeStamp now, int popId) {
  if (!state().tbCurrentJob) core().log.Warning(NOT_BOOKED);
  JobRecord* job = RunningJob(now);
  const PopState* bubble = job && job->tbPop ? Find(*job->tbPop, popId) : nullptr;
  if (!bubble) return false;

  // A surprise takes a single tap and costs no energy. It leaves the map even if its row is not
  // found, so it cannot block the group.
  if (bubble->nSurpriseIdx) {
    const JobSurprise* surprise = Nth(ContentOf(*job).surprise, *bubble->nSurpriseIdx);
    if (surprise) core().Get<Me>().DropReward(PLAYER_DROP_ITEM, surprise->item_id, surprise->item_count);
    job->tbPop->erase(popId);
  } else if (!HitPop(*job, popId, now)) {
    return false;
  }

  if (!job->tbPop->empty()) return true;
  // Without a map the chats become possible; they refuse as long as one is there, even an empty
  // one.
  job->tbPop.reset();
  const bool chatIsDue = job->nStarId || IsBabyJob(job->nJobId);
  if (!chatIsDue) RefreshPop(*job);
  return true;
}

bool Job::HitPop(JobRecord& job, int popId, TimeStamp now) {
  Me& me = core().Get<Me>();
  const JobSetting& content = ContentOf(job);
  const JobTap& tap = content.stage.pop;
  // Energy is charged before anything else changes, so a refused tap leaves the bubble and the
  // rewards as they were.
  if (!me.CostEnergy(tap.cost_energy, now)) return false;
  me.DropReward(PLAYER_DROP_EXP, tap.exp);
  if (me.IsBabyGrowUp(PLAYER_MALE)) me.DropReward(PLAYER_DROP_BABYEXP_BOY, tap.baby_exp);
  if (me.IsBabyGrowUp(PLAYER_FEMALE)) me.DropReward(PLAYER_DROP_BABYEXP_GIRL, tap.baby_exp);

  PopState& bubble = job.tbPop->at(popId);
  if (++bubble.nHitNum < bubble.nHitMax) return true;
  // The last tap pays for the whole bubble: with a star value of 2 and nHitMax 3 it drops 6. This
  // must come before the bubble is overwritten below, which loses nHitMax.
  me.DropReward(PLAYER_DROP_JOBSTAR, tap.star * bubble.nHitMax);
  AddJobRewardMoney1(tap.reward_money1 * bubble.nHitMax);
  if (const PopSetting* pop = Find(content.pop, popId)) me.AddAchieve(ACHIEVE_POP, pop->achievement, 1);

  if (const std::optional<int> surprise = RefreshSpecialPop(job)) {
    // The surprise takes over the same popId, so the group does not count as cleared until it is
    // tapped too.
    bubble = {.nSurpriseIdx = surprise};
  } else {
    job.tbPop->erase(popId);
  }
  return true;
}

// Drops the cash, and counts it for the log of the held job.
void Job::AddJobRewardMoney1(Number cash) {
  core().Get<Me>().DropReward(PLAYER_DROP_MONEY1, cash);
  if (std::optional<JobRecord>& job = state().tbCurrentJob) job->nRewardMoney1 += cash;
}

bool Job::c2sInviteJobStar(TimeStamp now, int starId) {
  JobRecord* job = RunningJob(now);
  const StarSetting* star = core().Get<Star>().GetStarSetting(starId);
  if (!job || job->nStarId || !star) return false;
  const std::optional<FigurePosition>& invitation = ContentOf(*job).invite_position;
  if (!invitation) return false;
  // A position that names no star differs from any starId, so it is open to each star that passes
  // the checks below. A named star skips them, but not the invitation limit that follows.
  if (invitation->starid != starId) {
    const StarStatus* status = core().Get<Me>().GetUnlockedStar(starId);
    if (!status || status->nFavorLevel < JOB_INVITE_FAVOR_LEVEL || star->special) return false;
  }
  const JobInviteCheck check = core().Get<Me>().CanJobInviteStar(starId, now);
  if (!check) return false;

  // Counted only after the last check, so a refused invitation uses up nothing. Setting nStarId
  // then bars a second star from this job.
  state().tbJobInvite[check.countingId].Add(now);
  job->nStarId = starId;
  return true;
}

// Valid only between two groups, when c2sDoJob has removed the map. After the last fixed group
// RefreshPop leaves an empty map, so that chat still pays, but only once.
bool Job::c2sChatJobStar(TimeStamp now) {
  JobRecord* job = RunningJob(now);
  if (!job || !job->nStarId || job->tbPop) return false;
  const JobInviteSetting& invite =
      Require(GetInviteSetting(core().Get<Star>().GetStarNpc(*job->nStarId).rank.value_or(0)),
              "/common/job/invite.csv: no row for a star's rank");
  RefreshPop(*job);
  AddJobRewardMoney1(invite.reward_money1);
  return true;
}

bool Job::c2sChatJobBaby(TimeStamp now) {
  JobRecord* job = RunningJob(now);
  if (!job || !IsBabyJob(job->nJobId) || job->tbPop) return false;
  RefreshPop(*job);
  // Pays the cash of one tap, not multiplied by a bubble's hits as in HitPop.
  AddJobRewardMoney1(ContentOf(*job).stage.pop.reward_money1);
  return true;
}

void QuickJobResult::Describe(Fields& io) {
  DescribeAmount(io, "cost_energy", cost_energy);
  io.Required("time", time);
  DescribeAmount(io, "exp", exp);
  DescribeAmount(io, "baby_exp_boy", baby_exp_boy);
  DescribeAmount(io, "baby_exp_girl", baby_exp_girl);
  DescribeAmount(io, "star", star);
  DescribeAmount(io, "reward_money1", reward_money1);
  io.Optional("item", item);
}

// The warning that says why not.
std::optional<std::string> Job::FindQuickJobRefusal(TimeStamp now) const {
  const JobRecord* job = core().Get<Me>().GetCurrentJob();
  if (!job) return NOT_BOOKED;
  if (state().bQuickJobBusy) return "QuickJob bQuickJobBusy";
  if (!job->tbStartTime) return "QuickJob not tbCurrentJob.tbStartTime";
  if (!GetLeftTime(now)) return "QuickJob 工作已经结束则不能进行工作";
  if (CanFinishJob()) return "QuickJob 工作已完成";
  const JobHistory* history = core().Get<Me>().GetJobHistory(job->nJobId);
  if (!history || history->nTotalStar < GRADE_PERFECT) return "QuickJob not hist or hist.nTotalStar < 5";
  if (core().Get<Me>().GetItemCount(QUICK_JOB_TICKET) < 1) return "QuickJob 没有快速券";
  const Number energy = core().Get<Me>().GetBaseAttrib().nEnergy;
  // Only the cost of one tap is asked for here. DoneQuickJob compares the energy with the full
  // cost once the result is known.
  if (energy < ContentOf(*job).stage.pop.cost_energy) return Text("QuickJob 体力太少", energy);
  return std::nullopt;
}

bool Job::c2sQuickJob(TimeStamp now) {
  const std::optional<std::string> refusal = FindQuickJobRefusal(now);
  if (refusal) core().log.Warning(*refusal);
  // The flag is taken only when there is no refusal, and it then blocks further quick runs until
  // DoneQuickJob releases it.
  return !refusal && state().bQuickJobBusy.Take();
}

std::optional<AsyncDropId> Job::s2cQuickJob(const QuickJobResult& result) {
  if (!state().bQuickJobBusy) return std::nullopt;
  // The result is copied into the callback, because it is applied only when the drop is carried
  // out.
  return core().Get<Me>().AddAsyncDrop(message::QUICK_JOB.name, [this, result] { return DoneQuickJob(result); });
}

bool Job::DoneQuickJob(const QuickJobResult& result) {
  Me& me = core().Get<Me>();
  // Released before the checks, so that a failed settlement does not block later quick runs.
  state().bQuickJobBusy.Release();
  // Energy is compared first, so a shortage returns before the ticket is removed.
  if (me.GetBaseAttrib().nEnergy < result.cost_energy || !me.RemoveItem(QUICK_JOB_TICKET, 1)) return false;
  me.CostEnergy(result.cost_energy, result.time);
  me.DropReward(PLAYER_DROP_EXP, result.exp);
  me.DropReward(PLAYER_DROP_BABYEXP_BOY, result.baby_exp_boy);
  me.DropReward(PLAYER_DROP_BABYEXP_GIRL, result.baby_exp_girl);
  me.DropReward(PLAYER_DROP_JOBSTAR, result.star);
  AddJobRewardMoney1(result.reward_money1);
  for (const QuickJobItem& item : result.item) me.DropReward(PLAYER_DROP_ITEM, item.id, item.num);
  return true;
}

}  // namespace perlan::core
