/*
 * Runs the player's side of recruitment: asking for the relations, claiming rewards, applying to a
 * senior and removing a junior. The first three hold a busy flag from the request until the
 * answer, while a removal keeps a pending record with its time and payment, since a refusal must
 * refund it. Claimed rewards and the time of the last removal are saved; the flags and the pending
 * removal are not. The time of the last removal decides whether the next one costs anything.
 */
#include "core/recruit/recruit.h"

#include "core/money_history/money_history.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

struct SavedReward {
  int id = 0;
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("time", time);
  }
};

struct SavedRecruit {
  std::vector<SavedReward> reward;
  std::optional<TimeStamp> last_remove_recruit_time;

  void Describe(auto& io) {
    io.Optional("reward", reward);
    io.Optional("last_remove_recruit_time", last_remove_recruit_time);
  }
};

}  // namespace

void Recruit::Register(Sync& sync) {
  sync.Add(action::QUERY_RECRUIT, this, &Recruit::c2sQueryRecruit);
  sync.Add(action::RECRUIT_REWARD, this, &Recruit::c2sRecruitReward);
  sync.Add(action::RECRUITED, this, &Recruit::c2sRecruited);
  sync.Add(action::REMOVE_RECRUIT, this, &Recruit::c2sRemoveRecruit);
  sync.Add(message::QUERY_RECRUIT, this, &Recruit::s2cQueryRecruit, [this] { s2cQueryRecruit(); });
  sync.Add(message::RECRUIT_REWARD, this, &Recruit::s2cRecruitReward, [this] { state().bRecruitReward.Release(); });
  sync.Add(message::RECRUITED, this, &Recruit::s2cRecruited, [this] { s2cRecruited(); });
  sync.Add(message::REMOVE_RECRUIT, this, &Recruit::s2cRemoveRecruit, [this] { state().tbRemoveRecruitRcd.reset(); });
  // The deal has no handler here, so it is only accepted and changes nothing in this class.
  sync.Accept(message::RECRUIT_DEAL);
}

void Recruit::Init() {
  levels_ = core().settings.Rows<RecruitLevelSetting>("/common/recruit/recruit_level.csv");
  rewards_ = core().settings.Rows<RecruitRewardSetting>("/common/recruit/recruit_reward.csv");
}

void Recruit::OnLoad(const Saved& saved) {
  const auto save = saved.ReadOrEmpty<SavedRecruit>();
  // Rows are stored by id, so if a reward was saved twice the later row's time stands.
  for (const SavedReward& row : save.reward) state().tbRecuitInfo.tbReward[row.id] = row.time;
  state().tbLastRemoveRecruitTime = save.last_remove_recruit_time;
}

Value Recruit::OnSave(std::optional<TimeStamp>) const {
  SavedRecruit save{.last_remove_recruit_time = player().recruit->tbLastRemoveRecruitTime};
  for (const auto& [id, time] : core().Get<Me>().GetRecruitInfo().tbReward) save.reward.push_back({id, time});
  return Encode(save);
}

int Recruit::GetRecruitLevelSetting(int level) const {
  int juniors = 0;
  for (const RecruitLevelSetting& row : levels_) {
    // Takes the highest count among the rows reached, so the table need not be sorted. With rows
    // of level 10 for 1 junior and level 20 for 3, level 15 gives 1, and level 5 gives 0.
    if (row.level <= level) juniors = std::max(juniors, row.recruit_count);
  }
  return juniors;
}

const RecruitRewardSetting* Recruit::GetRecruitRewardSetting(int rewardId) const {
  return FindBy(rewards_, &RecruitRewardSetting::id, rewardId);
}

TimeStamp Recruit::GetLastRemoveRecruitTime() const {
  return player().recruit->tbLastRemoveRecruitTime.value_or(Time::GetInitTime());
}

Number Recruit::GetRemoveRecruitWait(TimeStamp now) const {
  // What is left of the interval, never below 0: if it were 10, then 4 passed would leave 6, and
  // 12 passed would leave 0 instead of -2. Without an earlier removal the time runs from
  // GetInitTime.
  return std::max(RECRUIT_REMOVE_MIN_INTERVAL - Time::CalcTimeStampDiff(now, GetLastRemoveRecruitTime()), 0.0);
}

bool Recruit::c2sQueryRecruit() { return state().bQueryRecruit.Take(); }

bool Recruit::s2cQueryRecruit() { return state().bQueryRecruit.Release(); }

bool Recruit::c2sRecruitReward(const RecruitRewardClaim& claim) {
  // The flag is taken last, because a claim refused after taking it would leave the flag busy with
  // no answer to come.
  return IsUnclaimed(claim.id) && state().bRecruitReward.Take();
}

std::optional<AsyncDropId> Recruit::s2cRecruitReward(const RecruitRewardAnswer& answer) {
  // An answer that no claim is waiting for queues no drop.
  if (!state().bRecruitReward) return std::nullopt;
  return core().Get<Me>().AddAsyncDrop("recruit_reward", [this, answer] {
    // Released inside the drop and not when the answer arrives, so the claim counts as busy until
    // its reward is handled.
    state().bRecruitReward.Release();
    // The id comes from the answer, so it is checked again: this keeps a reward from being granted
    // twice and makes sure that the setting exists before it is dereferenced.
    if (answer.status && IsUnclaimed(answer.id)) TakeReward(*GetRecruitRewardSetting(answer.id), answer.time);
    return true;
  });
}

bool Recruit::IsUnclaimed(int rewardId) const {
  // An id that is not in the table gives false as well, so callers need no check of their own.
  return GetRecruitRewardSetting(rewardId) && !core().Get<Me>().GetRecruitInfo().tbReward.contains(rewardId);
}

void Recruit::TakeReward(const RecruitRewardSetting& reward, TimeStamp now) {
  // This entry is what IsUnclaimed looks for, so from here on the reward counts as claimed.
  state().tbRecuitInfo.tbReward[reward.id] = now;
  core().Get<Me>().AddMoney1(reward.reward_money1);
  core().Get<Me>().AddMoney2(reward.reward_money2);
  core().Get<Me>().AddEnergy(reward.reward_energy, true, now);
  if (reward.reward_item_id) core().Get<Me>().AddItem(*reward.reward_item_id, reward.reward_item_count);
  core().RecordLog("recruit_reward", {{"id", reward.id},
                                      {"money1", reward.reward_money1},
                                      {"money2", reward.reward_money2},
                                      {"energy", reward.reward_energy},
                                      {"item_id", reward.reward_item_id},
                                      {"item_count", reward.reward_item_count}});
}

bool Recruit::c2sRecruited() {
  // The level is tested first, so a player above the limit is turned away without touching the
  // flag.
  return core().Get<Me>().GetBaseAttrib().nLevel <= RECRUITED_MAX_LEVEL && state().bRecruited.Take();
}

bool Recruit::s2cRecruited() { return state().bRecruited.Release(); }

bool Recruit::c2sRemoveRecruit(TimeStamp now, const RecruitTarget& junior) {
  if (state().tbRemoveRecruitRcd) return false;
  PendingRemoval removal{.time = now, .logEntry = core().MakeLog({{"dst_account", junior.account}})};
  // Removing is free once the interval has passed; before that it costs diamonds. A player who
  // cannot pay is refused before anything is left pending.
  if (GetRemoveRecruitWait(now) > 0) {
    const std::optional<Spent> spent = core().Get<Me>().CostMoney(0, RECRUIT_REMOVE_COST_MONEY2, now);
    if (!spent) return false;
    removal.spent = *spent;
    removal.logEntry.Merge({{"money2", spent->money2}, {"money3", spent->money3}});
  }
  state().tbRemoveRecruitRcd = std::move(removal);
  return true;
}

bool Recruit::s2cRemoveRecruit(const RecruitRemoval& answer) {
  // Emptying the slot first allows the next removal and keeps a second answer from refunding
  // again.
  const std::optional<PendingRemoval> removal = std::exchange(state().tbRemoveRecruitRcd, std::nullopt);
  if (!removal) return false;
  if (!answer.success) {
    core().Get<Me>().Refund(removal->spent);
    return true;
  }
  // The interval runs from the request, not from the answer. A refused removal returns above and
  // so leaves the previous time in force.
  state().tbLastRemoveRecruitTime = removal->time;
  // A free removal has spent nothing, so it leaves no entry in the spending record, but it is
  // still logged below.
  if (removal->spent.Diamonds() > 0) core().Get<MoneyHistory>().UpdateSpendingRecord(removal->spent, removal->time);
  core().log.RecordLog("recruit_remove", removal->logEntry);
  return true;
}

RecruitState& Recruit::state() { return *player().recruit; }

}  // namespace perlan::core
