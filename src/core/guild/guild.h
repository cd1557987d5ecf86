// The rules of the academy: who may ask what of the server, the shop paid in academy money, star interviews, and the
// items spent on the star advisers.
#pragma once

#include <span>

#include "core/group.h"
#include "core/guild/protocol.h"
#include "core/guild/record.h"
#include "core/guild/settings.h"
#include "core/shared/level_progress.h"

namespace perlan::core {

class Guild final : public Rules<Guild> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 35;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  // What fills each level, from level 1 on.
  std::span<const Number> GetGuildMaxExp() const { return settings_.levelExp; }
  std::optional<Number> GetGuildMaxExp(int level) const;
  // Without experience it is level 0, which holds nobody.
  LevelProgress GetLevelByExp(std::optional<Number> exp) const;
  int GetMemberMaxByExp(std::optional<Number> exp) const;

  bool IsMember() const;
  // A member with that post or a higher one.
  bool HasPost(GuildPost post) const;
  // What the player's post allows her to change, as her own record has it.
  bool MayChangeGuildInfo(const GuildInfoChange& change) const;
  // Whether the wait that follows leaving an academy is over.
  bool CanRejoin(TimeStamp now) const;
  bool IsValidGuildName(std::string_view name) const;
  static bool InGuildSelfareTime(TimeStamp time);

  Number GetGuildMoney() const;
  bool AddGuildMoney(Number amount);
  bool CostGuildMoney(Number amount);

  // The shop's pages: by goods type, children's costumes among the others; and by the item that pays for the goods.
  std::span<const GuildGoods> GetExchangeItemSetting(ItemType goodsType) const;
  std::span<const GuildGoods> GetCostItemExchangeSetting(int costItemId) const;
  const std::map<int, std::vector<GuildGoods>>& GetCostItemExchangeSetting() const { return settings_.goodsByCostItem; }
  int GetGuildExchangeItemTime(int goodsId, TimeStamp now) const;

  const std::vector<InterviewTheme>& GetThemeSetting() const { return settings_.themes; }
  const std::map<int, InterviewTalk>& GetInterviewTalkSetting() const { return settings_.talks; }
  const InterviewTalk* GetInterviewTalkSetting(int talkId) const;
  // In diamonds, of the day's extra interview with that number.
  Number GetBuyExtraInterviewSetting(int number) const;
  // For a day on which the academy held so many interviews.
  static const InterviewRewardTier* GetInterviewReward(int count);

  const InterviewInfo* GetInterviewInfo() const;
  const InterviewRecord* GetCurInterview() const;
  int GetInterviewCount(TimeStamp now) const;
  // The free interviews of a day and the extra ones that the VIP level allows.
  int GetInterviewLimit() const;
  // The seconds until the next interview can be booked.
  Number GetInterviewWait(TimeStamp now) const;
  // The step that waits for an answer; null until the talks are drawn.
  const InterviewStep* GetInterviewStep(const InterviewRecord& interview) const;
  // 1 when the answer with that number, from 1, ends the current talk, else 0.
  int InterviewDialogNum(const InterviewRecord& interview, int answer) const;
  // A member may take it once a day, from the day after joining.
  bool CanGetInterviewReward(TimeStamp now) const;

  // Nor can favour items be used on the day of joining.
  bool IsJoinDayLimited(TimeStamp now) const;
  // Why no favour ticket can be used on an adviser: its task has yet to be taken, or to be finished.
  enum class AdviserTaskState { None, Waiting, Running };
  AdviserTaskState GetAdviserTaskState(AdviserType type) const;

 private:
  void RegisterMembership(Sync& sync);
  bool s2cRefreshGuildInfo(const std::optional<GuildMembershipPush>& push);
  bool c2sCreateGuild(TimeStamp now, const GuildFounding& founding);
  bool s2cCreateGuild(GuildStatus status);
  bool c2sRequestJoinGuild(TimeStamp now) const;
  bool c2sApproveJoinGuild();
  bool s2cApproveJoinGuild();
  bool c2sQuitGuild(TimeStamp now);
  bool s2cQuitGuild(GuildStatus status);
  bool c2sKickOutGuild();
  bool s2cKickOutGuild(const GuildKickAnswer& answer);
  bool c2sChangeGuildName(TimeStamp now, const std::string& name);
  bool s2cChangeGuildName(const GuildAnswer<GuildRenaming>& answer);
  bool c2sUpdateViewAnnouncementTime(TimeStamp now);
  bool MayJoin(int level) const;

  void RegisterQueries(Sync& sync);
  bool c2sQueryLadder(TimeStamp now);
  bool s2cQueryLadder();
  bool c2sSearchGuild(TimeStamp now);
  bool s2cSearchGuild();
  bool c2sRandomRecommend(TimeStamp now);
  bool s2cRandomRecommend();
  bool s2cQueryMyGuild(const GuildAnswer<GuildRecord>& answer);
  bool c2sSendGuildMsg(TimeStamp now, const std::string& text);
  bool s2cSendGuildMsg();

  bool c2sExchangeItem(TimeStamp now, const ExchangeOrder& order);
  bool CanExchange(const GuildGoods& goods, int count, TimeStamp now) const;
  void UpdateGuildExchangeItemTime(int goodsId, int count, TimeStamp now);

  void RegisterInterviews(Sync& sync);
  bool c2sBeginInterview(TimeStamp now, int theme);
  bool s2cBeginInterview(const InterviewStart& start);
  bool c2sDoInterview(TimeStamp now, const InterviewChoice& choice);
  bool s2cFinishInterview(const InterviewFinish& finish);
  bool c2sGetInterviewReward(TimeStamp now);
  bool s2cGetInterviewReward(const GuildAnswer<InterviewRewardAnswer>& answer);
  bool c2sCancelInterviewCD(TimeStamp now);
  const InterviewTalk* CurrentTalk(const InterviewRecord& interview) const;
  void DoInterview(int selected);

  void RegisterAdvisers(Sync& sync);
  bool c2sQueryAdviserFavorLadder(TimeStamp now, AdviserType type);
  bool s2cQueryAdviserFavorLadder();
  bool c2sQueryAdviserFavorLadderHis(TimeStamp now, AdviserType type);
  bool s2cQueryAdviserFavorLadderHis();
  bool c2sQueryAdviserBelong();
  bool s2cQueryAdviserBelong();
  bool c2sQueryAdviserFavor();
  bool s2cQueryAdviserFavor();
  bool c2sQueryAdviserEvent();
  bool s2cQueryAdviserEvent();
  bool c2sAddAdviserFavor(TimeStamp now, const AdviserRaise& order);
  bool s2cAddAdviserFavor(const AdviserFavorAnswer& answer);
  bool c2sSubAdviserFavor(TimeStamp now, const AdviserLowering& order);
  bool s2cSubAdviserFavor(const AdviserFavorAnswer& answer);
  bool c2sStartAdviserTask(TimeStamp now, AdviserType type);
  bool s2cStartAdviserTask(const AdviserTaskAnswer& answer);
  bool CanUseAdviserItem(TimeStamp now, ItemStack items) const;
  bool UseAdviserItem(ItemStack items, std::optional<AdviserType> type, const std::optional<std::string>& guildId);

  // A request that is refused until its answer has come and `interval` seconds have passed since the last one.
  static bool TakePaced(BusyFlag& busy, std::optional<TimeStamp>& last, Number interval, TimeStamp now);
  // "cost_money2" and "cost_money3" of a log entry; none for what was free.
  static Record CostFields(const std::optional<Spent>& spent);
  // Absent while the player belongs to no academy.
  std::optional<std::string> OwnGuildId() const;
  // Made when there is none yet.
  GuildMembership& membership();
  GuildState& state();
  const GuildState& state() const;

  GuildSettings settings_;
};

}  // namespace perlan::core
