// The academy on the client: the requests of membership, posts, search, chat, star interviews and star advisers, the
// boxes of their answers, the caches that the academy screens read, the join-request and attack-view files, and the
// tips of the menu.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/time_stamp.h"
#include "client/channel/channel.h"
#include "client/group.h"
#include "core/guild/constants.h"
#include "core/guild/protocol.h"
#include "core/guild/record.h"
#include "core/guild/settings.h"
#include "core/guild/views.h"
#include "core/item/constants.h"

namespace perlan::client {

inline constexpr int GUILD_NAME_MAX_CHARS = 6;
inline constexpr int GUILD_NOTICE_MAX_CHARS = 28;
inline constexpr int GUILD_ANNOUNCEMENT_MAX_CHARS = 308;

// Where an adviser belongs this week, as an adviser news or the server told.
struct AdviserBelong {
  std::string name;
  TimeStamp time;
};

class Guild final : public Group {
 public:
  static constexpr int SLOT = 38;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  // Membership. Each is true when the request went out.
  bool CreateGuild(const std::string& name, int photo, const std::optional<std::string>& notice);
  bool RequestJoinGuild(const std::string& guildId);
  bool ApproveJoinGuild(const std::string& account, bool accept);
  bool QuitGuild();
  bool KickOutGuild(const std::string& account);
  bool SetPost(const std::string& account, core::GuildPost post);
  // Shows its own box; there is no answer to wait for.
  bool ChangeGuildInfo(const core::GuildInfoChange& change);
  bool ChangeGuildName(const std::string& name);
  bool SearchGuild(const std::string& guildId);

  // The caches: the records themselves, which screens may change; null while empty.
  bool QueryLadder();
  std::vector<core::GuildEntry>* GetLadderInfo() { return Held(ladder_); }
  const core::GuildAnswer<core::GuildSearchResult>* getSearchGuildInfo() const { return Peek(search_); }
  bool QueryRandomRecommend();
  std::vector<core::GuildEntry>* GetRandomRecommendList() { return Held(recommend_); }
  // Asks for the player's academy record; false when the player has none or a query waits.
  bool QueryMyGuild(bool noWait = false);
  // The academy record last answered; null while there is none.
  const core::GuildRecord* GetGuildInfo() const { return Peek(record_); }
  core::GuildRecord* GetGuildInfo() { return Held(record_); }
  // Moves on whenever the academy's record is answered, pushed or dropped.
  int GetGuildInfoRevision() const { return recordRevision_; }
  // A query for the academy record waits for its answer.
  bool IsQueryingMyGuild() const { return recordAsked_; }
  bool QueryMemberDetail();
  std::vector<core::GuildMember>* GetMemberDetail() { return Held(members_); }
  bool QueryMemberRequest();
  std::vector<core::GuildApplicant>* GetMemberRequest() { return Held(requests_); }

  // The academy chat, as public chat has it: the list newest first, null until it is answered.
  bool QueryGuildChatList();
  const std::vector<ChannelMessage>* GetGuildMsgList();
  bool SendGuildMsg(const std::string& msg);
  // The newest academy message since the last call, handed out once.
  std::optional<ChannelMessage> GetGuildNewMsg();
  bool IsGuildMsgUnread() const { return unread_; }

  // The academy shop: true when the rule took the order, which then shows what it gave.
  bool ExchangeItem(core::ItemType goodsType, int goodsId, int count);

  bool CheckRequestJoinBusy() const;
  // Whether the academy was attacked since the player last looked at the records.
  bool CheckAttackedIsNew(std::optional<TimeStamp> lastAttacked = {});
  void SaveViewAttackedTime();
  // The welfare envelope can be sent now.
  bool CheckWelfare() const;
  // An academy reward can be taken; it asks for the academy record now and then.
  bool CheckGuildTips();
  bool IsEnableGetReward(std::optional<int> yesterdayCount, const core::GuildMembership& membership) const;

  // Star interviews.
  bool StartInterview(int theme);
  bool SelectDialog(int selected, int nextIndex);
  bool GetInterviewReward();
  bool CancelInterviewCd();
  const core::InterviewTalk* GetTalkSetting(int talkId);
  const core::InterviewStep* GetTalkStep(int talkId, const core::TalkPosition& dialog);
  // The offered theme without an id, the booked one with it.
  std::optional<core::InterviewTheme> GetCurThemeInfo(std::optional<int> themeId = {});

  // Star advisers.
  bool QueryAdviserLadder(core::AdviserType type);
  bool QueryAdviserLadderHis(core::AdviserType type);
  bool QueryAdviserFavor();
  bool QueryAdviserEvent();
  bool QueryAdviserBelong();
  bool AddAdviserFavor(const core::AdviserRaise& raise);
  bool SubAdviserFavor(const core::AdviserLowering& lowering);
  bool StartAdviserTask(core::AdviserType type);
  const std::vector<core::AdviserLadderEntry>* GetAdviserLadder(core::AdviserType type) const;
  const std::vector<core::AdviserLadderEntry>* GetAdviserLadderHis(core::AdviserType type) const;
  std::map<core::AdviserType, core::AdviserFavorEntry>* GetAdviserFavor() { return Held(favor_); }
  const std::map<int, core::AdviserEventRecord>* GetAdviserEvent() const { return Peek(events_); }
  // The academy that holds that adviser in this logic week.
  std::optional<std::string> GetAdviserBelong(core::AdviserType type) const;
  // An adviser news told which academy holds that adviser since then.
  void UpdateAdviserBelong(core::AdviserType type, std::optional<TimeStamp> time, const std::string& academy);
  // The star's name, from its NPC.
  std::string AdviserName(core::AdviserType type) const;

 private:
  template <class T>
  static T* Held(std::optional<T>& cache) {
    return cache ? &*cache : nullptr;
  }
  void Reset();
  void Notice(const std::string& title, const std::string& text) const;

  void OnQueryLadder(const core::GuildAnswer<std::vector<core::GuildEntry>>& answer);
  void OnCreateGuild(core::GuildStatus status, Outcome<bool> applied);
  void OnRequestJoinGuild(const core::GuildJoinAnswer& answer);
  void OnApproveJoinGuild(const core::GuildApprovalAnswer& answer);
  void OnQuitGuild(core::GuildStatus status);
  void OnKickOutGuild(const core::GuildKickAnswer& answer);
  void OnSetPost(const core::GuildPostAnswer& answer);
  void OnChangeGuildName(const core::GuildAnswer<core::GuildRenaming>& answer, Outcome<bool> applied);
  void OnQueryMyGuild(const core::GuildAnswer<core::GuildRecord>& answer);
  void OnQueryGuildChatList(const core::GuildAnswer<std::vector<core::GuildChatLine>>& answer);
  void OnSyncGuildMsg(const core::GuildChatLine& line);
  void OnNotifyGuildInfo(const core::GuildRecordPatch& patch);
  void OnQueryMemberDetail(const core::GuildAnswer<std::vector<core::GuildMember>>& answer);
  void OnQueryMemberRequest(const core::GuildAnswer<std::vector<core::GuildApplicant>>& answer);
  void OnSearchGuild(const core::GuildAnswer<core::GuildSearchResult>& answer);
  void OnQueryRandomRecommend(const core::GuildAnswer<std::vector<core::GuildEntry>>& answer);
  void OnAttacked();
  ChannelMessage FromLine(const core::GuildChatLine& line) const;
  bool IsBlocked(const core::GuildChatLine& line) const;
  void MarkRequested(const std::string& guildId);
  void LoadFiles();

  void OnFinishInterview(const core::InterviewFinish& finish, Outcome<bool> applied);
  void OnGetInterviewReward(const core::GuildAnswer<core::InterviewRewardAnswer>& answer, Outcome<bool> applied);
  void OnQueryAdviserLadder(const core::GuildAnswer<std::vector<core::AdviserLadderEntry>>& answer);
  void OnQueryAdviserLadderHis(const core::GuildAnswer<std::vector<core::AdviserLadderEntry>>& answer);
  void OnQueryAdviserFavor(const core::GuildAnswer<std::map<core::AdviserType, core::AdviserFavorEntry>>& answer);
  void OnQueryAdviserEvent(const core::GuildAnswer<std::map<int, core::AdviserEventRecord>>& answer);
  void OnQueryAdviserBelong(const std::optional<core::GuildAnswer<std::vector<core::AdviserHolder>>>& answer);
  void OnAddAdviserFavor(const core::AdviserFavorAnswer& answer, Outcome<bool> applied);
  void OnSubAdviserFavor(const core::AdviserFavorAnswer& answer);
  void OnStartAdviserTask(const core::AdviserTaskAnswer& answer, Outcome<bool> applied);
  bool JoinedToday(std::string_view title, std::string_view text) const;

  std::optional<std::vector<core::GuildEntry>> ladder_;
  bool ladderBusy_ = false;
  std::optional<core::GuildAnswer<core::GuildSearchResult>> search_;
  std::optional<std::vector<core::GuildEntry>> recommend_;
  std::optional<core::GuildRecord> record_;
  int recordRevision_ = 0;
  std::optional<std::vector<core::GuildMember>> members_;
  std::optional<std::vector<core::GuildApplicant>> requests_;
  std::optional<std::vector<ChannelMessage>> chat_;
  std::optional<ChannelMessage> newest_;
  bool unread_ = false;
  std::optional<Number> queryTime_;      // process clock of the last academy record query
  bool recordAsked_ = false;             // that query waits for its answer
  bool recordRefused_ = false;           // and the last answer was a number
  std::optional<bool> deniedInAcademy_;  // the rule refused the last query: whether she was in an academy then
  std::vector<TimeStamp> joinHistory_;
  std::optional<TimeStamp> viewAttackTime_;
  bool attacked_ = false;

  std::map<int, core::InterviewTalk> talks_;
  std::optional<core::InterviewTheme> offered_;
  bool rewardBusy_ = false;
  std::map<core::AdviserType, std::vector<core::AdviserLadderEntry>> adviserLadder_;
  std::optional<core::AdviserType> ladderType_;
  std::map<core::AdviserType, std::vector<core::AdviserLadderEntry>> adviserLadderHis_;
  std::optional<core::AdviserType> ladderHisType_;
  std::optional<std::map<core::AdviserType, core::AdviserFavorEntry>> favor_;
  std::optional<std::map<int, core::AdviserEventRecord>> events_;
  std::map<core::AdviserType, AdviserBelong> belong_;
  bool raiseSent_ = false;  // a raise of the player's own waits for its answer
};

}  // namespace perlan::client
