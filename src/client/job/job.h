// Film jobs on the client: the studios and descriptions, the booking list, each step of a job posted to the rules,
// and the server's answers to the end and to the quick job.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/group.h"
#include "client/job/settings.h"
#include "core/job/protocol.h"
#include "core/job/settings.h"
#include "host/motion.h"

namespace perlan::client {

// The sheet on the agent's desk: the topic and the two lines that the director will ask for.
struct JobScriptTexts {
  std::string topic;
  std::string first;
  std::string second;
};

struct InviteChat {
  std::string msg;
  std::optional<std::string> voice;
};

class Job final : public Group {
 public:
  static constexpr int SLOT = 19;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  // Lookups. Null where there is none.
  const JobDesc* GetJobDesc(int jobId) const;
  const StudioSetting* GetStudioSetting(int studioId) const;
  // Of the studio scene.
  const StudioSetting* GetSceneSetting(std::string_view sceneName) const;
  const std::vector<int>* GetCostumeSetting(std::optional<int> setId) const;
  const JobNews* GetJobNews(int jobId, int grade) const;
  std::optional<std::string> RandomSurpriseDesc(int type);
  InviteChat GetInviteChat(int npcId);
  const BabyChatLine& GetBabyChat();
  // Empty for a job without a description.
  std::string GetJobName(int jobId) const;
  // The scene inside the studio of that job, when the studio is entered from that street.
  std::optional<std::string> GetJobStudioScene(int jobId, std::string_view street) const;
  // The studio scene where the job is shot.
  std::optional<std::string> GetJobScene(int jobId) const;
  // The scene whose door leads into that studio.
  std::optional<std::string> GetStudioEntry(std::string_view studio) const;
  // 0 without a limit; nothing when no job runs or its time is over.
  std::optional<Number> GetLeftTime() const;
  // The page of the official account, for news of coming scripts.
  const std::string& GetWeiboUrl() const { return weiboUrl_; }
  // The star of the job that ended last, for its news.
  std::optional<int> GetJobInvitStar() const { return lastStar_; }
  // The held job first, then those that a task opened, newest first, then those always open; children's first.
  std::vector<core::JobEntry> GetOrderList() const;

  // The steps. Each gives whether the rule accepted it.
  bool OrderJob(int jobId);
  // Draws the lines at the first reading. Nothing without a held job.
  std::optional<JobScriptTexts> ReadScript();
  // Reads the script and shows the sheet there.
  void ShowScript(host::Point position);
  // In the agent's office, first reminds of a job whose lines are unread. True when `leave` ran at once.
  bool CheckJob(std::function<void()> leave);
  bool CheckScript(int score);
  bool InviteStar(int starId);
  bool ChatWithStar();
  bool ChatWithBaby();
  bool BeginJob();
  bool DoJob(int popId);
  bool QuitJob();
  bool QuickJob();
  // Asks for the end and keeps the player waiting for it.
  bool EndJob();

 private:
  void OnEndJob(const core::JobEnd& end);
  void OnQuickJob(const core::QuickJobResult& result, std::optional<core::AsyncDropId> drop);

  std::vector<StudioSetting> studios_;
  std::map<int, JobDesc> descs_;
  std::map<std::string, const StudioSetting*, std::less<>> byScene_;
  std::map<int, std::vector<int>> costumes_;
  std::map<int, std::vector<std::string>> surprises_;
  std::vector<InviteChatLine> inviteChats_;
  std::vector<BabyChatLine> babyChats_;

  std::string weiboUrl_;

  std::set<int> voiced_;  // the stars whose voiced line was heard since the login
  std::optional<int> lastStar_;
};

}  // namespace perlan::client
