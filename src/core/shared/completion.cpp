/*
 * Reads and writes what a finished job leaves behind, works out two shares of its reward, and
 * tells how much of a time limit remains. Each Describe handles one record through Fields, where a
 * gain may be missing but not negative. The grade is bounded on the way in, and AddFinish then
 * folds it into the running history without checking it again.
 */
#include "core/shared/completion.h"

#include <algorithm>
#include <cmath>

#include "common/time.h"

namespace perlan::core {
namespace {

// Far above any list of grades, and low enough for the sum of a lifetime's grades to fit an int.
constexpr int GRADE_LIMIT = 100;

// The check follows the read because reading fills `amount`. A missing gain passes as 0 and stays
// missing, which later code can tell from a stored 0.
void DescribeGain(Fields& io, std::string_view name, std::optional<Number>& amount) {
  io.Optional(name, amount);
  io.Check(amount.value_or(0) >= 0, name, "negative");
}

}  // namespace

void FavorGain::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("num", num);
}

// Rounds down, and a missing factor counts as 0: 105 experience at a share of 0.25 gives 26.
Number CompletionReward::RecruitExp() const { return std::floor(nExp.value_or(0) * nRecruitReward.value_or(0)); }

// Rounds up, unlike RecruitExp: 101 at a share of 0.25 is 126.25 and gives 127. Without a share
// the amount comes back as it was, unrounded.
Number CompletionReward::WithAdviserReward(Number amount) const {
  return nAdviserReward ? std::ceil(amount * (1 + *nAdviserReward)) : amount;
}

void CompletionReward::Describe(Fields& io) {
  io.Required("nStar", nStar);
  io.Check(nStar >= 0 && nStar <= GRADE_LIMIT, "nStar", "out of range");
  io.Optional("tbFavor", tbFavor);
  DescribeGain(io, "nMoney1", nMoney1);
  DescribeGain(io, "nExp", nExp);
  DescribeGain(io, "nFame", nFame);
  DescribeGain(io, "nFavor", nFavor);
  DescribeGain(io, "nBoyExp", nBoyExp);
  DescribeGain(io, "nGirlExp", nGirlExp);
  DescribeGain(io, "nNewsExp", nNewsExp);
  DescribeGain(io, "nNewsFame", nNewsFame);
  DescribeGain(io, "nNewsFansBoy", nNewsFansBoy);
  DescribeGain(io, "nNewsFansGirl", nNewsFansGirl);
  DescribeGain(io, "nRecruitReward", nRecruitReward);
  DescribeGain(io, "nAdviserReward", nAdviserReward);
  DescribeGain(io, "nInviteExp", nInviteExp);
  DescribeGain(io, "nInviteFame", nInviteFame);
}

// After a 5, a finish with 3 leaves best 5, last 3, total 8 and two finishes.
void GradeHistory::AddFinish(int grade, TimeStamp time) {
  nLastStar = grade;
  nBestStar = std::max(nBestStar, grade);
  nTotalStar += grade;
  ++nTotalFinish;
  tbLastTime = time;
}

void GradeHistory::Describe(Fields& io) {
  io.Optional("best_star", nBestStar);
  io.Optional("last_star", nLastStar);
  io.Optional("total_star", nTotalStar);
  io.Optional("total_finish", nTotalFinish);
  io.Optional("last_time", tbLastTime);
}

// Callers must tell 0 from nothing. With a limit of 60, 45 elapsed seconds leave 15, and exactly
// 60 already give nothing, so a running limit never yields 0.
std::optional<Number> TimeLeftOf(Number timeout, TimeStamp start, TimeStamp now) {
  if (timeout == 0) return 0;
  const Number elapsed = Time::CalcTimeStampDiff(now, start);
  if (elapsed >= timeout) return std::nullopt;
  return timeout - elapsed;
}

}  // namespace perlan::core
