// How a film job, a date or a party ends: its time limit, its grade, its reward and what is remembered of it.
#pragma once

#include <optional>
#include <vector>

#include "base/codec.h"
#include "base/time_stamp.h"

namespace perlan::core {

// The grade that counts as a duty done, and that opens the quick job and the quick date.
inline constexpr int GRADE_PERFECT = 5;

struct FavorGain {
  int id = 0;  // the star
  Number num = 0;

  void Describe(Fields& io);
};

struct CompletionReward {
  int nStar = 0;  // the grade
  std::optional<Number> nMoney1;
  std::optional<Number> nExp;
  std::optional<Number> nFame;
  std::optional<Number> nFavor;      // before the speed-up
  std::optional<FavorGain> tbFavor;  // after it
  std::optional<Number> nBoyExp;
  std::optional<Number> nGirlExp;

  // Paid when the news is dismissed.
  std::optional<Number> nNewsExp;
  std::optional<Number> nNewsFame;
  std::optional<Number> nNewsFansBoy;
  std::optional<Number> nNewsFansGirl;

  // Added by the server.
  std::optional<Number> nRecruitReward;  // a share of the experience
  std::optional<Number> nAdviserReward;  // a share of a job's cash or of a date's favour
  std::optional<Number> nInviteExp;
  std::optional<Number> nInviteFame;

  Number RecruitExp() const;
  Number WithAdviserReward(Number amount) const;

  void Describe(Fields& io);
};

struct GradeHistory {
  int nBestStar = 0;
  int nLastStar = 0;
  int nTotalStar = 0;
  int nTotalFinish = 0;
  std::optional<TimeStamp> tbLastTime;

  void AddFinish(int grade, TimeStamp time);
  void Describe(Fields& io);
};

// The number of the last row whose `req_star` is reached; 0 when there is none.
template <class Row>
int GradeOf(const std::vector<Row>& grades, Number progress) {
  int grade = static_cast<int>(grades.size());
  while (grade > 0 && grades[grade - 1].req_star > progress) --grade;
  return grade;
}

// The seconds left: 0 without a limit, nothing when the time is over.
std::optional<Number> TimeLeftOf(Number timeout, TimeStamp start, TimeStamp now);

}  // namespace perlan::core
