// Starts film jobs with a seed, grades their ends and finishes them quickly; rates the ends of magazine shoots.
#include "common/math.h"
#include "core/estimate/estimate.h"
#include "core/estimate/protocol.h"
#include "core/job/job.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/star/star.h"
#include "standin/server/answers.h"

namespace perlan::standin {
namespace {

// What the company of an invited star earns, by its fame rank.
std::optional<JobInviteReward> InviteReward(const Core& core) {
  const JobRecord* job = core.Get<core::Me>().GetCurrentJob();
  // No current job, or one without an invited star, leaves the invite part of the answer empty.
  if (!job || !job->nStarId) return std::nullopt;
  // A star without a rank counts as rank 0. A rank without a setting row earns 0 fame and favor,
  // but the answer still names the star.
  const int rank = core.Get<core::Star>().GetStarNpc(*job->nStarId).rank.value_or(0);
  const JobInviteSetting* row = core.Get<core::Job>().GetInviteSetting(rank);
  return JobInviteReward{
      .nStarId = job->nStarId, .nRank = rank, .nFame = row ? row->fame : 0, .nFavor = row ? row->favor : 0};
}

// The taps that the rest of the progress would have taken.
QuickJobResult FinishQuickly(const Core& core, TimeStamp now) {
  const JobRecord& job = *core.Get<core::Me>().GetCurrentJob();
  const JobTap& tap = core.Get<core::Job>().GetJobSetting(job.nJobId)->stage.pop;
  const Number lying = core.Get<core::Me>().GetPlayerDropReward(PLAYER_DROP_JOBSTAR).amount;
  // Stars still lying about count as earned. With a maximum of 100, 40 earned and 15 lying, 45 are
  // missing; at 10 stars a tap that makes 5 taps.
  const Number missing = std::max<Number>(0, job.nMaxStar - job.nStar.value_or(0) - lying);
  // The check keeps a tap that gives no stars from dividing by zero.
  const int taps = tap.star > 0 ? CeilToInt(missing / tap.star) : 0;
  // Each child is checked on its own, and one that isn't grown up gains 0.
  const auto grown = [&](Sex child) { return core.Get<core::Me>().IsBabyGrowUp(child) ? taps * tap.baby_exp : 0; };
  // Costs and gains go by whole taps, but star is the exact missing amount, so rounding the taps
  // up doesn't carry the job past its maximum.
  return {.cost_energy = taps * tap.cost_energy,
          .time = now,
          .exp = taps * tap.exp,
          .baby_exp_boy = grown(PLAYER_MALE),
          .baby_exp_girl = grown(PLAYER_FEMALE),
          .star = missing,
          .reward_money1 = taps * tap.reward_money1};
}

}  // namespace

void AnswerJobs(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::BEGIN_JOB, [&server] {
    server.Send(message::BEGIN_JOB,
                {.seed = static_cast<Seed>(server.random.Random(1, 1000000)), .time = server.Now()});
  });
  server.On(action::END_JOB, [&server] {
    const std::optional<CompletionReward> reward = server.core.Get<core::Job>().GetJobReward();
    // Without a completion reward nothing is sent. InviteReward reads the star from the current
    // job, so that job must still be in place here.
    if (reward) server.Send(message::END_JOB, {.reward = *reward, .invite = InviteReward(server.core)});
  });
  server.On(action::QUICK_JOB,
            [&server] { server.Send(message::QUICK_JOB, FinishQuickly(server.core, server.Now())); });
  server.On(action::END_ESTIMATE, [&server] {
    if (const std::optional<EstimateReward> reward = server.core.Get<core::Estimate>().GetEstimateReward())
      server.Send(message::END_ESTIMATE, *reward);
  });
  server.On(action::QUICK_ESTIMATE, [&server] {
    // A quick end isn't graded: it takes the fixed reward for ESTIMATE_STAR_MAX.
    server.Send(message::QUICK_ESTIMATE, server.core.Get<core::Estimate>().GetFixReward(ESTIMATE_STAR_MAX));
  });
}

}  // namespace perlan::standin
