/*
 * Plays a date from its first tap to its settlement. Taps clear a round of bubbles, an event
 * follows, and the answer to it brings the next round; a quick date buys many taps at once
 * instead. The draws of rounds and events continue from a seed kept in the date, so they go on in
 * the same sequence after a load. The end takes two steps: c2sEndDate notes the time, and
 * s2cEndDate removes the date and pays what the message grants.
 */
#include <cmath>

#include "core/activity/activity.h"
#include "core/activity/duty.h"
#include "core/date/date.h"
#include "core/news/record.h"
#include "core/rules.h"
#include "core/task/task.h"

namespace perlan::core {
namespace {

// The rounds before the star's first event. They are counted on, so after that one follows every round.
constexpr int POP_GROUP_PER_EVENT = 1;

// The total stays empty until something has been paid, so a free date is told apart from a cost of
// 0.
void AddCost(DateRecord& date, Number cash) {
  if (cash > 0) date.nCostMoney1 = date.nCostMoney1.value_or(0) + cash;
}

}  // namespace

std::optional<Number> Date::GetLeftTime(TimeStamp now) const {
  const DateRecord* date = core().Get<Me>().GetCurrentDate();
  if (!date || !date->tbStartTime) return std::nullopt;
  return TimeLeftOf(StageOf(*date).timeout, *date->tbStartTime, now);
}

// The test asks whether there is a value, not whether it is above 0, so a stage without a limit,
// which gives 0, still counts as running.
DateRecord* Date::RunningDate(TimeStamp now) { return GetLeftTime(now) ? &*state().tbCurrentDate : nullptr; }

Number Date::GetProgress(const DateRecord& date) const {
  // Progress lying on the ground is counted, so it isn't bought a second time by a quick date.
  return date.nStar + core().Get<Me>().GetPlayerDropReward(PLAYER_DROP_DATESTAR).amount;
}

bool Date::CanFinishDate() const {
  const DateRecord* date = core().Get<Me>().GetCurrentDate();
  // With a full progress of 100, 90 picked up and 10 on the ground are enough here, though
  // GetDateReward would still grade the 90.
  return date && date->tbStartTime && GetProgress(*date) >= date->nMaxStar;
}

void Date::RefreshPop(DateRecord& date) const {
  RandomBase rand = core().MakeRand(date.nRandSeed);
  date.tbPop = DrawPopGroup(rand, GetSpotSetting(date.nSpotId)->pop);
  // The advanced seed is stored back. Without this, the next draw would start from the same seed
  // again.
  date.nRandSeed = rand.GetSeed();
}

void Date::DrawEvent(DateRecord& date) const {
  RandomBase rand = core().MakeRand(date.nRandSeed);
  // The bubbles go as the event comes, so that only one of the two waits for the player.
  date.tbPop.reset();
  date.nEvent = Math::Pick(rand, GetDateSetting(date.nStarId)->event).id;
  date.nRandSeed = rand.GetSeed();
}

bool Date::c2sDoDate(TimeStamp now, int popId) {
  if (!state().tbCurrentDate) core().log.Warning("还未开始约会");
  DateRecord* date = RunningDate(now);
  const PopSetting* pop = date ? Find(GetSpotSetting(date->nSpotId)->pop, popId) : nullptr;
  // While an event waits there are no bubbles, so taps are refused until it is answered.
  if (!pop || !date->tbPop) return false;
  const std::optional<Number> cash =
      StarCompany(core(), date->nStarId, now).Tap(*date->tbPop, *pop, StageOf(*date).pop, PLAYER_DROP_DATESTAR);
  // Nothing means that the tap was refused. A free tap returns 0, which is a success.
  if (!cash) return false;

  AddCost(*date, *cash);
  if (!date->tbPop->empty()) return true;
  // The count is raised before it is compared and isn't reset. With a constant of 3, rounds 1 and
  // 2 would lead to new bubbles, and round 3 and every later one to an event.
  if (++date->nGroup < POP_GROUP_PER_EVENT) {
    RefreshPop(*date);
  } else {
    DrawEvent(*date);
  }
  return true;
}

bool Date::c2sChatDate(TimeStamp now, bool right) {
  DateRecord* date = RunningDate(now);
  if (!date || !date->nEvent) return false;
  const DateStage& stage = StageOf(*date);
  // A wrong answer has a reward of its own and moves the date on just as a right one does.
  StarCompany(core(), date->nStarId, now).DropReward(right ? stage.event_right : stage.event_wrong);
  // The event is cleared before new bubbles are drawn, or the date would hold both.
  date->nEvent.reset();
  RefreshPop(*date);
  return true;
}

// As many taps as energy and cash allow, up to the full progress, and a right answer for each round among them.
QuickDateResult Date::PlanQuickDate(const DateRecord& date, TimeStamp now) const {
  const BaseAttrib& base = core().Get<Me>().GetBaseAttrib();
  const DateStage& stage = StageOf(date);
  const CompanyTap& tap = stage.pop;
  const Number having = GetProgress(date);
  const Number left = date.nMaxStar - having;

  // With 23 energy at 5 a tap and 2 stars a tap, 4 taps give 8 stars. If 35 cash at 10 a tap pays
  // only 3, the next line lowers this to 6. The missing progress caps both.
  Number stars = std::min(std::floor(base.nEnergy / tap.cost_energy) * tap.star, left);
  if (tap.cost_money1 > 0) stars = std::min(stars, std::floor(base.nMoney1 / tap.cost_money1) * tap.star);
  // Rounding up covers a remainder smaller than a tap: 5 missing at 2 a tap take 3 taps and give
  // 6. These taps are still affordable, since 2 would have given only 4 and not reached the cap.
  const Number hits = std::ceil(stars / tap.star);
  const Number bought = tap.star * hits;
  // The part of a round already played counts only when the purchase fills the date. If a round
  // were 10, a progress of 13 and 7 bought would give 3 + 7 and so one chat; a purchase of 6 that
  // falls short gives none.
  const Number begun = bought < left ? 0 : Mod(having, POP_GROUP_TOTAL_HITS);
  const Number chats = std::floor((bought + begun) / POP_GROUP_TOTAL_HITS);
  // The factor raises favor only; experience and fame stay as the settings have them.
  const Number factor = FavorFactor(core(), now);
  return {.cost_energy = tap.cost_energy * hits,
          .cost_money1 = tap.cost_money1 * hits,
          .time = now,
          .exp = tap.exp * hits,
          .fame = tap.fame * hits,
          .star = bought,
          .favor = tap.favor * factor * hits,
          .chat_reward_fame = stage.event_right.fame * chats,
          .chat_reward_exp = stage.event_right.exp * chats,
          .chat_reward_favor = stage.event_right.favor * factor * chats};
}

bool Date::c2sQuickDate(TimeStamp now) {
  Me& me = core().Get<Me>();
  DateRecord* date = RunningDate(now);
  // A tap that gives 0 stars must be refused here, because PlanQuickDate divides by that number. A
  // waiting event has to be answered first.
  if (!date || !date->tbPop || CanFinishDate() || StageOf(*date).pop.star == 0) return false;
  const DateHistory* history = me.GetDateHistory(date->nStarId);
  if (!history || history->nBestStar < GRADE_PERFECT || me.GetItemCount(QUICK_DATE_TICKET) < 1) return false;
  const QuickDateResult quick = PlanQuickDate(*date, now);
  // No stars means that energy or cash doesn't pay for even one tap.
  if (quick.star <= 0 || me.GetBaseAttrib().nEnergy < quick.cost_energy) return false;
  // The last step that can refuse; the ticket and the energy are taken only after it.
  if (!me.CostMoney(quick.cost_money1, 0, now)) return false;

  me.RemoveItem(QUICK_DATE_TICKET, 1);
  me.CostEnergy(quick.cost_energy, now);
  AddCost(*date, quick.cost_money1);
  me.DropReward(PLAYER_DROP_EXP, quick.exp);
  // The stars are dropped, not added to nStar, yet GetProgress counts them at once. The bubbles,
  // the seed and the round count stay as they were.
  me.DropReward(PLAYER_DROP_DATESTAR, quick.star);
  me.DropReward(PLAYER_DROP_FAME, quick.fame);
  me.DropReward(PLAYER_DROP_FAVOR, date->nStarId, quick.favor);
  me.DropReward(PLAYER_DROP_FAME, quick.chat_reward_fame);
  me.DropReward(PLAYER_DROP_EXP, quick.chat_reward_exp);
  me.DropReward(PLAYER_DROP_FAVOR, date->nStarId, quick.chat_reward_favor);
  date->QuickDateReward = quick;
  return true;
}

std::optional<CompletionReward> Date::GetDateReward(TimeStamp now) const {
  const DateRecord* date = core().Get<Me>().GetCurrentDate();
  if (!date || !date->tbStartTime) return std::nullopt;
  const std::vector<DateGrade>& grades = StageOf(*date).star_reward;
  // Only nStar is graded, so progress left on the ground doesn't raise the grade.
  const int grade = GradeOf(grades, date->nStar);
  const DateGrade* row = Nth(grades, grade);
  if (!row) return CompletionReward{.nExp = 0, .nFame = 0, .nNewsFame = 0};
  // nFavor keeps the plain value while tbFavor holds the raised one: a favor of 20 at a factor of
  // 1.5 gives 20 and 30. s2cEndDate pays from tbFavor.
  return CompletionReward{.nStar = grade,
                          .nExp = row->exp,
                          .nFame = row->fame,
                          .nFavor = row->favor,
                          .tbFavor = FavorGain{date->nStarId, row->favor * FavorFactor(core(), now)},
                          .nNewsFame = row->news_fame};
}

bool Date::c2sEndDate(TimeStamp now) {
  const DateRecord* date = core().Get<Me>().GetCurrentDate();
  // The time left isn't asked, so a date whose time has run out can still be ended. A second end
  // is refused while the first waits for its answer.
  if (!date || !date->tbStartTime || state().tbEndDateTime) return false;
  core().Get<Activity>().UpdateAcceleration(PLAYER_ACCELERATION_REWARD_FAVOR, now);
  state().tbEndDateTime = now;
  return true;
}

bool Date::s2cEndDate(const CompletionReward& reward) {
  // Taking the mark out makes a repeated message fail here, before it could pay twice.
  const std::optional<TimeStamp> endTime = std::exchange(state().tbEndDateTime, std::nullopt);
  if (!endTime || !state().tbCurrentDate) return false;
  // The date is moved out of the state first, and everything below works on this copy.
  const DateRecord date = *std::exchange(state().tbCurrentDate, std::nullopt);
  const int grade = reward.nStar;

  DateHistory& history = state().tbDateHistory[date.nStarId];
  // The map creates an entry on the first date with a star, and its id would otherwise stay 0.
  history.nStarId = date.nStarId;
  history.AddFinish(grade, *endTime);

  Me& me = core().Get<Me>();
  me.DropReward(PLAYER_DROP_EXP, reward.nExp.value_or(0) + reward.RecruitExp());
  me.DropReward(PLAYER_DROP_FAME, reward.nFame.value_or(0));
  if (const auto& favor = reward.tbFavor)
    me.DropReward(PLAYER_DROP_FAVOR, favor->id, reward.WithAdviserReward(favor->num));

  core().Get<Task>().RefreshDateTask(date.nStarId);
  // The duty needs a perfect grade and the daily activity at least grade 1. The news and the log
  // are written for a failed date too.
  if (grade >= GRADE_PERFECT) me.RecordDuty(endTime, DUTY_CLASS_FINISH_DATE, 1);
  if (grade >= 1) me.AddDailyActive(*endTime, DAILY_TYPE_DATE, 1);
  me.AddNews({.nType = NEWS_DATE,
              .nStarId = date.nStarId,
              .nSpotId = date.nSpotId,
              .nStar = grade,
              .nFame = reward.nNewsFame});
  core().RecordLog("finish_date", {{"star", grade},
                                   {"starid", date.nStarId},
                                   {"spot", date.nSpotId},
                                   {"favor_lv", date.nFavorLevel},
                                   {"money1", date.nCostMoney1}});
  return true;
}

}  // namespace perlan::core
