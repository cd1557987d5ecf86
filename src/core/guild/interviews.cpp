/*
 * Runs star interviews from booking to prize, and pays the daily reward for them.
 * c2sBeginInterview checks the limits, takes the price of an extra interview and books it;
 * s2cBeginInterview then draws its talks. c2sDoInterview moves through them answer by answer and
 * holds the last answer in tbDoInterview until s2cFinishInterview applies it, clears the booking
 * and pays. The handlers share the player's InterviewInfo, whose tbCur is the interview under way
 * and blocks another booking while it is set.
 */
#include "core/activity/activity.h"
#include "core/guild/guild.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"
#include "core/task/task.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

// Unlike a story's talk, an interview never goes on in the branch that an answer ends. It goes on one list further
// out, and only when the branch that was left had as many steps; otherwise it returns to the top list.
TalkPosition AfterInterviewAnswer(const InterviewTalk& talk, TalkPosition position, int answer) {
  // The answer is counted from 0 here, and the position must name an existing step, as the result
  // is used unchecked. An answer with steps of its own, or one given in the top list, follows the
  // ordinary rule of a talk.
  if (!FindTalkStep(talk.talkstep, position)->answer[answer].talkstep.empty() || position.path.empty()) {
    return AfterAnswer(talk.talkstep, std::move(position), answer);
  }
  while (true) {
    // The steps must be counted before the path is shortened, since afterwards the innermost list
    // is the outer one. If a branch opened at step 1, the position moves to step 2 outside it: a
    // branch of three steps lets the talk go on there if that step exists, while one of two steps
    // sends it further out.
    const int stepsLeftBehind = Count(*InnermostSteps(talk.talkstep, position));
    position.step = position.path.back().step + 1;
    position.path.pop_back();
    // The top list's position is returned untested and may lie past the last step, which callers
    // find out with IsTalkOver.
    if (position.path.empty()) return position;
    if (position.step < stepsLeftBehind && FindTalkStep(talk.talkstep, position)) return position;
  }
}

void DropRewards(Me& me, const InterviewAnswer& answer) {
  if (answer.rewarditem) me.DropReward(PLAYER_DROP_ITEM, answer.rewarditem->id, answer.rewarditem->count);
  me.DropReward(PLAYER_DROP_EXP, answer.exp);
  me.DropReward(PLAYER_DROP_MONEY1, answer.rewardmoney1);
  me.DropReward(PLAYER_DROP_MONEY2, answer.rewardmoney2);
  me.DropReward(PLAYER_DROP_ENERGY, answer.rewardenergy);
  me.DropReward(PLAYER_DROP_FAME, answer.rewardfame);
}

// The daily reward is for a day after the joining, once.
bool IsRewardDay(const std::optional<GuildMembership>& membership, TimeStamp now) {
  return membership && IsNewDay(membership->tbJoinTime, now, Resets::OnOtherDay) &&
         IsNewDay(membership->tbRewardTime, now, Resets::OnOtherDay);
}

}  // namespace

// nDailyNum is not reset when the day changes; it merely stops counting. After three interviews
// yesterday this gives 0 today, and the next booking writes 1.
int InterviewInfo::CountOn(TimeStamp now) const {
  return IsNewDay(tbLastTime, now, Resets::OnOtherDay) ? 0 : nDailyNum;
}

void Guild::RegisterInterviews(Sync& sync) {
  sync.Add(action::BEGIN_INTERVIEW, this, &Guild::c2sBeginInterview);
  sync.Add(action::DO_INTERVIEW, this, &Guild::c2sDoInterview);
  sync.Add(action::INTERVIEW_REWARD, this, &Guild::c2sGetInterviewReward);
  sync.Add(action::CANCEL_INTERVIEW_CD, this, &Guild::c2sCancelInterviewCD);

  // A booking whose talks were never drawn could not be held, and would block every later one.
  sync.Add(message::BEGIN_INTERVIEW, this, &Guild::s2cBeginInterview, [this] {
    if (GetCurInterview() && !GetCurInterview()->tbStartTime) state().tbInterview->tbCur.reset();
  });
  // Dropping the held answer leaves the interview at the same question, so that she can answer it
  // again.
  sync.Add(message::FINISH_INTERVIEW, this, &Guild::s2cFinishInterview, [this] { state().tbDoInterview.reset(); });
  sync.Add(message::INTERVIEW_REWARD, this, &Guild::s2cGetInterviewReward,
           [this] { state().bGetInterviewRewardBusy.Release(); });
}

const InterviewTalk* Guild::GetInterviewTalkSetting(int talkId) const { return Find(settings_.talks, talkId); }

// Numbers outside the list take the nearest price: with three prices, the fifth extra interview
// costs as much as the third. The list must hold at least one price, or the clamp has no valid
// range.
Number Guild::GetBuyExtraInterviewSetting(int number) const {
  const std::vector<Number>& prices = settings_.extraInterviewPrices;
  return prices[std::clamp(number, 1, Count(prices)) - 1];
}

// Returns the last tier reached, which is the highest as long as the tiers stand in rising order.
// With tiers at 1, 3 and 5, say, a count of 4 gives the one at 3, and a count of 0 gives null.
const InterviewRewardTier* Guild::GetInterviewReward(int count) {
  const InterviewRewardTier* reached = nullptr;
  for (const InterviewRewardTier& tier : INTERVIEW_REWARD) {
    if (tier.point <= count) reached = &tier;
  }
  return reached;
}

const InterviewInfo* Guild::GetInterviewInfo() const { return Peek(state().tbInterview); }

// The pointer leads into the player's state and must not be used after tbCur is reset or
// tbInterview replaced.
const InterviewRecord* Guild::GetCurInterview() const {
  return state().tbInterview ? Peek(state().tbInterview->tbCur) : nullptr;
}

int Guild::GetInterviewCount(TimeStamp now) const {
  return state().tbInterview ? state().tbInterview->CountOn(now) : 0;
}

int Guild::GetInterviewLimit() const {
  return DAILY_INTERVIEW_NUM + core().Get<Vip>().GetOwnVipSetting().max_extra_interview;
}

// The wait runs from the booking, not from the end of the interview. A new day or a wait bought
// off ends it at once; otherwise, 100 seconds after the booking, INTERVIEW_CD_TIME less 100
// remain.
Number Guild::GetInterviewWait(TimeStamp now) const {
  const InterviewInfo* info = GetInterviewInfo();
  if (!info || info->bIgnoreCD || IsNewDay(info->tbLastTime, now, Resets::OnOtherDay)) return 0;
  return std::max<Number>(0, INTERVIEW_CD_TIME - Time::CalcTimeStampDiff(now, *info->tbLastTime));
}

// Null before the talks are drawn, when nIndex lies outside the list, or when the settings lack
// the talk.
const InterviewTalk* Guild::CurrentTalk(const InterviewRecord& interview) const {
  const int* talkId = interview.tbTalkList ? Nth(*interview.tbTalkList, interview.nIndex) : nullptr;
  return talkId ? GetInterviewTalkSetting(*talkId) : nullptr;
}

const InterviewStep* Guild::GetInterviewStep(const InterviewRecord& interview) const {
  const InterviewTalk* talk = CurrentTalk(interview);
  return talk && interview.dialog ? FindTalkStep(talk->talkstep, *interview.dialog) : nullptr;
}

int Guild::InterviewDialogNum(const InterviewRecord& interview, int answer) const {
  const InterviewStep* step = GetInterviewStep(interview);
  if (!step || !Nth(step->answer, answer)) return 0;
  const InterviewTalk& talk = *CurrentTalk(interview);
  // This only tries the answer out: the position is passed by value, so the interview does not
  // move. Answers count from 1 here and from 0 in AfterInterviewAnswer.
  return IsTalkOver(talk.talkstep, AfterInterviewAnswer(talk, *interview.dialog, answer - 1)) ? 1 : 0;
}

// Whether she is still a member is for the server to know, which hears of an expulsion before her phone does: an
// interview under way goes on to its end, and one that her phone begins or frees from its wait is paid on both sides.
bool Guild::c2sBeginInterview(TimeStamp now, int theme) {
  if (!FindBy(settings_.themes, &InterviewTheme::id, theme) || GetCurInterview()) return false;
  const int held = GetInterviewCount(now);
  if (GetInterviewWait(now) > 0 || held >= GetInterviewLimit()) return false;

  std::optional<Spent> spent;
  if (held >= DAILY_INTERVIEW_NUM) {
    // Extra interviews are numbered from 1: when exactly the free ones have been held, this asks
    // for price 1, and after one more for price 2. Payment comes before the booking, so a refused
    // payment leaves the state unchanged.
    spent = PayPrice(core(), {.diamonds = GetBuyExtraInterviewSetting(held + 1 - DAILY_INTERVIEW_NUM)}, now);
    if (!spent) return false;
  }
  // The whole record is replaced, which also puts bIgnoreCD back to its default: a wait bought off
  // does not carry over to the one after this booking.
  state().tbInterview = {.nDailyNum = held + 1, .tbLastTime = now, .tbCur = InterviewRecord{.nTheme = theme}};
  core().RecordLog("begin_interview", CostFields(spent));
  return true;
}

bool Guild::s2cBeginInterview(const InterviewStart& start) {
  // A start without a booking is refused, and so is a second one, which would draw new talks in
  // the middle of an interview.
  if (!GetCurInterview() || GetCurInterview()->tbStartTime) return false;
  InterviewRecord& interview = *state().tbInterview->tbCur;
  interview.tbTalkList =
      core().MakeRand(start.seed).Lot(MAX_TALK_IN_INTERVIEW, FindOr(settings_.talksByTheme, interview.nTheme));
  interview.dialog.emplace();
  interview.tbStartTime = start.time;
  return true;
}

// The answer that ends the interview waits for the server, which adds its prize.
bool Guild::c2sDoInterview(TimeStamp now, const InterviewChoice& choice) {
  const InterviewRecord* interview = GetCurInterview();
  const InterviewStep* step = interview ? GetInterviewStep(*interview) : nullptr;
  if (state().tbDoInterview || !step || !Nth(step->answer, choice.selected)) return false;
  // At talk 2, an answer that ends the talk must come with 3 and any other with 2. The test
  // precedes every change, so a choice made from another position has no effect.
  if (choice.next_index != interview->nIndex + InterviewDialogNum(*interview, choice.selected)) return false;

  // Ending the last talk gives MAX_TALK_IN_INTERVIEW + 1. The time is kept with the answer because
  // the bonus is later reckoned for that moment.
  if (choice.next_index > MAX_TALK_IN_INTERVIEW) {
    state().tbDoInterview = {choice.selected, now};
  } else {
    DoInterview(choice.selected);
  }
  return true;
}

// Expects an answer that c2sDoInterview has accepted, and dereferences the interview, talk and
// step without tests. A held answer stays valid until the finish, because meanwhile no other
// answer or booking is accepted.
void Guild::DoInterview(int selected) {
  InterviewRecord& interview = *state().tbInterview->tbCur;
  const int talkId = *Nth(*interview.tbTalkList, interview.nIndex);
  const InterviewTalk& talk = *CurrentTalk(interview);
  // The talk's id and the answer are fetched before the position moves, as both are looked up by
  // it; the rewards and the log below still concern the answer just given.
  const InterviewAnswer& answer = GetInterviewStep(interview)->answer[selected - 1];

  interview.dialog = AfterInterviewAnswer(talk, *interview.dialog, selected - 1);
  if (IsTalkOver(talk.talkstep, *interview.dialog)) {
    ++interview.nIndex;
    interview.dialog.emplace();
  }

  DropRewards(core().Get<Me>(), answer);
  // Answers that bring just experience, energy or fame are not logged.
  if (answer.rewardmoney1 <= 0 && answer.rewardmoney2 <= 0 && !answer.rewarditem) return;
  Record entry{{"interview", talkId}, {"money1", answer.rewardmoney1}, {"money2", answer.rewardmoney2}};
  if (answer.rewarditem) entry.Merge({{"item_id", answer.rewarditem->id}, {"item_count", answer.rewarditem->count}});
  core().RecordLog("do_interview", std::move(entry));
}

bool Guild::s2cFinishInterview(const InterviewFinish& finish) {
  if (!GetCurInterview() || !state().tbDoInterview) return false;
  // Taking the held answer out of the state makes a repeated finish message fail the test above,
  // so nothing is paid twice. The booking is cleared after DoInterview, which still reads it.
  const PendingInterviewAnswer last = *std::exchange(state().tbDoInterview, std::nullopt);
  DoInterview(last.selected);
  state().tbInterview->tbCur.reset();

  core().Get<Activity>().UpdateAcceleration(PLAYER_ACCELERATION_REWARD_GUILD_MONEY, last.time);
  // The bonus is a fraction on top of the base: 0.5 pays one and a half times
  // INTERVIEW_REWARD_GUILDMONEY. It is reckoned for the time of the last answer, not for the
  // arrival of this message.
  const Number bonus =
      core().Get<Me>().CheckAcceleration(PLAYER_ACCELERATION_REWARD_GUILD_MONEY, std::nullopt, last.time);
  AddGuildMoney(INTERVIEW_REWARD_GUILDMONEY * (1 + bonus));
  core().Get<Task>().UpdateInterviewTaskCount();

  const InterviewPrize prize = finish.reward_item.value_or(InterviewPrize{});
  if (prize.id && prize.count) core().Get<Me>().AddItem(*prize.id, *prize.count);
  core().RecordLog("finish_interview", {{"guild_money", INTERVIEW_REWARD_GUILDMONEY},
                                        {"cur_guild_money", GetGuildMoney()},
                                        {"item_id", prize.id},
                                        {"item_count", prize.count}});
  return true;
}

bool Guild::CanGetInterviewReward(TimeStamp now) const { return IsMember() && IsRewardDay(state().tbGuildInfo, now); }

// Whether she is still a member is the server's answer to give.
bool Guild::c2sGetInterviewReward(TimeStamp now) {
  return IsRewardDay(state().tbGuildInfo, now) && state().bGetInterviewRewardBusy.Take();
}

bool Guild::s2cGetInterviewReward(const GuildAnswer<InterviewRewardAnswer>& answer) {
  if (!state().bGetInterviewRewardBusy) return false;
  const auto* granted = std::get_if<InterviewRewardAnswer>(&answer);
  // What is paid depends on the reward being there, not on the status. Any other answer just
  // releases the flag and leaves tbRewardTime alone, so she can ask again the same day.
  if (granted && granted->reward) {
    const InterviewDailyReward& reward = *granted->reward;
    membership().tbRewardTime = granted->time;
    if (reward.guildmoney > 0) AddGuildMoney(reward.guildmoney);
    if (reward.energy > 0) core().Get<Me>().AddEnergy(reward.energy, true, granted->time);
    if (reward.item_id) core().Get<Me>().AddItem(*reward.item_id, reward.item_count);
  }
  return state().bGetInterviewRewardBusy.Release();
}

bool Guild::c2sCancelInterviewCD(TimeStamp now) {
  const InterviewInfo* info = GetInterviewInfo();
  // There is nothing to buy before the first booking, during an interview, or when the wait is
  // already bought off.
  if (!info || info->tbCur || info->bIgnoreCD) return false;
  if (!IsNewDay(info->tbLastTime, now, Resets::OnOtherDay) && GetInterviewWait(now) <= 0) return false;
  // Below the top VIP level a player who has no interview left can still gain one by recharging.
  if (core().Get<Me>().GetBaseAttrib().nVipLevel >= PLAYER_VIP_MAX && info->CountOn(now) >= GetInterviewLimit())
    return false;

  const std::optional<Spent> spent = PayPrice(core(), {.diamonds = CANCEL_INTERVIEW_CD_MONEY2}, now);
  if (!spent) return false;
  state().tbInterview->bIgnoreCD = true;
  core().RecordLog("cancel_interview_cd", CostFields(spent));
  return true;
}

}  // namespace perlan::core
