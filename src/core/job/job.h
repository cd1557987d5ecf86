// The rules of film jobs: booking, the script and its quiz, the bubbles with their surprises, the invited star, and
// the end, which the server decides.
#pragma once

#include "core/group.h"
#include "core/job/protocol.h"
#include "core/job/record.h"
#include "core/job/settings.h"

namespace perlan::core {

class Job final : public Rules<Job> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 9;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  // HOOKS

  const std::map<int, JobEntry>& GetJobList() const { return settings_.entries; }
  const JobEntry* GetJobList(int jobId) const;
  const JobSetting* GetJobSetting(int jobId) const;
  const JobInviteSetting* GetInviteSetting(int rank) const;
  // The attributes that the player's next booking of a film job needs.
  const JobCondition* GetNextCondition(int jobId) const;
  // The progress that finishes the job.
  Number CalcMaxStar(int jobId) const;

  // 0 without a limit; nothing when no job has started or its time is over.
  std::optional<Number> GetLeftTime(TimeStamp now) const;
  // Counts the progress that still lies on the ground too.
  bool CanFinishJob() const;
  // Of the started job, at the progress picked up.
  std::optional<CompletionReward> GetJobReward() const;

 private:
  bool c2sOrderJob(TimeStamp now, int jobId);
  bool c2sReadJobScript(const JobScriptPair& lines);
  bool c2sCheckJobScript(int score);
  bool c2sBeginJob();
  bool s2cBeginJob(const JobStart& start);
  bool c2sDoJob(TimeStamp now, int popId);
  bool c2sInviteJobStar(TimeStamp now, int starId);
  bool c2sChatJobStar(TimeStamp now);
  bool c2sChatJobBaby(TimeStamp now);
  bool c2sEndJob(TimeStamp now);
  bool s2cEndJob(const JobEnd& end);
  bool c2sQuitJob();
  bool c2sQuickJob(TimeStamp now);
  std::optional<AsyncDropId> s2cQuickJob(const QuickJobResult& result);

  void LoadCurrentJob(JobRecord job);
  bool KeepsHistory(int jobId) const;
  bool MeetsCondition(int jobId) const;
  void RefreshPop(JobRecord& job) const;
  // The row of the surprise list, if any, that a finished bubble leaves.
  std::optional<int> RefreshSpecialPop(JobRecord& job) const;
  bool HitPop(JobRecord& job, int popId, TimeStamp now);
  void AddJobRewardMoney1(Number cash);
  std::optional<std::string> FindQuickJobRefusal(TimeStamp now) const;
  bool DoneQuickJob(const QuickJobResult& result);
  Number CountFans(const JobEntry& job, Sex child, int grade) const;
  void DropInviteReward(const JobRecord& job, const JobInviteReward& invite, TimeStamp endTime);
  void AddJobNews(const JobHistory& history, const CompletionReward& reward);

  // The job, while it has started and has time left.
  JobRecord* RunningJob(TimeStamp now);
  const JobSetting& ContentOf(const JobRecord& job) const;
  bool IsBabyJob(int jobId) const;

  const JobSettings& settings() const { return settings_; }
  JobState& state();
  const JobState& state() const;

  JobSettings settings_;
};

}  // namespace perlan::core
