// The rules of the events that the server announces, of VIP, of the small daily rewards, and the history of recharges
// and spending that events reward. Each heading below is one source file; the event types are in events/.
#pragma once

#include <span>

#include "core/activity/protocol.h"
#include "core/group.h"
#include "core/player/constants.h"

namespace perlan::core {

struct LoginEventReward;

// Today's free horns or whispers.
struct FreeUses {
  int used = 0;
  int allowed = 0;

  bool operator==(const FreeUses&) const = default;
};

// The same for everyone; the boutique event that arrived last sets it.
struct BoutiqueActivitySetting {
  TimeStamp tbStartTime;
  TimeStamp tbEndTime;
  Number nRefreshTime = 0;  // seconds from one refill to the next; 0 or less for none
  std::optional<Number> nRefreshMoney2;
};

struct BoutiqueInfo : BoutiqueRecord, BoutiqueActivitySetting {};

struct RechargeDouble {
  Number times = 0;
  std::optional<int> active_id;  // the event, when it has a bonus for the goods
};

struct SingleRechargeReward {
  int item_id = 0;
  int item_count = 0;
  int limit_times = 0;  // 0 for no limit
  int active_id = 0;
};

struct RechargeFreeInfo {
  const RechargeFreeRecord* record = nullptr;  // null before the player's first order
  const EventSetting* event = nullptr;

  bool IsNextFree() const { return record && record->nBuyCount + 1 == record->nNextFreeCount; }
};

struct FreeOrder {
  int active_id = 0;
  int number = 0;
};

struct FreeBuys {
  bool isFree = false;
  int left = 0;  // negative once paid buys follow the free ones
};

struct CostLuckyCount {
  int left = 0;
  Number rechargeToNext = -1;

  bool operator==(const CostLuckyCount&) const = default;
};

struct OpenLottery {
  std::optional<TimeStamp> end;
};

class Activity final : public Group {
 public:
  using Group::Group;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  // activity.cpp: the settings.
  const std::map<int, LoginRewardSetting>& GetLoginRewardSetting() const { return settings_.loginRewards; }
  const LoginRewardSetting* GetLoginRewardSetting(int day) const;
  const std::map<int, VipLevelSetting>& GetVipLevelSetting() const { return settings_.vipLevels; }
  const VipLevelSetting* GetVipLevelSetting(int level) const;
  const std::map<int, VipPackSetting>& GetVipPackSetting() const { return settings_.vipPacks; }
  const VipPackSetting* GetVipPackSetting(int level) const;
  const std::map<int, VipWelfareSetting>& GetVipWelfareSetting() const { return settings_.vipWelfares; }
  const VipWelfareSetting* GetVipWelfareSetting(int id) const;
  const std::map<int, DailyActiveSetting>& GetDailyActiveSetting() const { return settings_.dailyActives; }
  const DailyActiveSetting* GetDailyActiveSetting(int id) const;
  const DailyActiveSetting* GetDailyActiveSetting(std::string_view dailyType) const;
  const std::map<int, DailyActiveReward>& GetDailyActiveReward() const { return settings_.dailyActiveRewards; }
  const DailyActiveReward* GetDailyActiveReward(int id) const;
  const std::vector<ChatPopSetting>& GetChatPopSetting() const { return settings_.chatPops; }
  const ChatPopSetting* GetChatPopSetting(int id) const;
  const std::vector<SceneEffectSetting>& GetSceneEffectSetting() const { return settings_.sceneEffects; }
  const SceneEffectSetting* GetSceneEffectSetting(int id) const;
  const std::vector<BoutiqueItemSetting>& GetBoutiqueItemSetting() const { return settings_.boutiqueItems; }
  const BoutiqueItemSetting* GetBoutiqueItemSetting(int itemId) const;
  const std::vector<FestivalActivitySetting>& GetFestivalActivitySetting() const { return settings_.festivals; }
  const FestivalActivitySetting* GetFestivalActivitySetting(TimeStamp now) const;
  const std::map<int, JigsawSetting>& GetJigsawSetting() const { return settings_.jigsaws; }
  const JigsawSetting* GetJigsawSetting(int id) const;
  const CircleDrawSetting* GetCircleDrawSetting(int id) const;
  const CostLuckySetting* GetCostLuckySetting(int id) const;
  const std::map<int, SeriesRechargeSetting>* GetSeriesRechargeSetting(int id) const;
  const SeriesRechargeSetting* GetSeriesRechargeSetting(int id, int day) const;
  std::span<const Record> GetLuckyCatChanceSetting(int id) const;

  // event_model.cpp. See EventRegistry; a store reviewer has only six of the types.
  bool UpdateEvent(std::string_view name, const Value& records) { return events_.UpdateEvent(name, records); }
  const std::vector<EventTypeRow>& GetEventOrder() const { return events_.GetEventOrder(); }
  std::optional<int> GetEventType(std::string_view name) const { return events_.GetEventType(name); }
  const EventSet& GetEventSetting(int type) const { return events_.GetEventSetting(type); }
  const EventSet& GetEventSetting(std::string_view name) const { return events_.GetEventSetting(name); }
  const EventSetting* GetEventSetting(int type, int id) const { return events_.GetEventSetting(type, id); }
  const EventSetting* GetEventSetting(std::string_view name, int id) const { return events_.GetEventSetting(name, id); }
  EventStatus CheckEventStatus(int type, int id, TimeStamp now) const;
  bool CheckAuditorShow(std::string_view name) const;
  // Whether the day lies in the event's window; and whether that day or the next does.
  bool CheckEventIsActive(const EventSetting& event, TimeStamp now) const;
  bool CheckEventRecentIsActive(const EventSetting& event, TimeStamp now) const;
  // Nothing for an open end.
  std::optional<TimeStamp> FormatDateTime(const EventDate& date) const;
  std::optional<TimeStamp> FormatDateTime(std::string_view text) const;

  // vip.cpp
  int CalcVipLevel(Number recharge) const;
  const VipLevelSetting& GetOwnVipSetting() const;
  bool CheckShowVipdesc(int level, std::string_view right) const;
  // The tickets that may be claimed now.
  int CheckVipRightsTicket(std::string_view right, TimeStamp now) const;
  FreeUses GetDailyHorn(TimeStamp now) const;
  bool UseDailyHorn(TimeStamp now);
  void BackDailyHorn(TimeStamp sent);
  FreeUses GetDailyWhisper(TimeStamp now) const;
  bool UseDailyWhisper(TimeStamp now);
  void BackDailyWhisper(TimeStamp sent);

  // daily_rewards.cpp
  const LoginRewardSetting* CalcLoginReward(TimeStamp now) const;
  const SigninMonth* GetDailySigninSettingTable(TimeStamp now) const;
  // Empty for a month without rows.
  std::vector<DailySigninSetting> GetDailySigninSettingList(TimeStamp now) const;
  // With the player's VIP doubling.
  std::optional<DailySigninSetting> CalcSigninReward(TimeStamp now, int day) const;
  // Whether that day of now's month is signed; without a day, today.
  bool IsSignedIn(TimeStamp now, std::optional<int> day = {}) const;
  bool CanRead(TimeStamp now) const;
  std::optional<std::string> GetBook() const;
  void GrantRewards(std::span<const RewardEntry> rewards, TimeStamp now);

  // money_history.cpp. Periods are whole days, both ends included.
  // `doubleEvent` is the event whose double bonus the bill used, which leaves the first-recharge bonus unused.
  void UpdateRechargeStatus(int goodsId, int amount, TimeStamp now, std::optional<int> doubleEvent = {});
  bool CheckFirstRecharge(int goodsId, TimeStamp now) const;
  bool CheckRechargeLimit(int goodsId, TimeStamp now) const;
  Number CountRechargeRecord(TimeStamp from, TimeStamp to) const;
  // What was recharged within the event's window.
  Number CountRechargeRecord(const EventSetting& event) const;
  // Every rule that takes diamonds reports them here, once. A refund reports them negated, with the payment's time.
  void UpdateSpendingRecord(const Spent& spent, TimeStamp now);
  Number CountSpendingRecord(TimeStamp from, TimeStamp to, bool onlyMoney3 = false) const;

  // recharge_bonuses.cpp. These heed only an event's dates, so a reviewer gets the bonuses too.
  RechargeDouble GetRechargeDouble(TimeStamp now, int goodsId) const;
  void SetRechargeDouble(int eventId, int goodsId, TimeStamp now);
  std::optional<SingleRechargeReward> GetSingleRechargeReward(TimeStamp now, int goodsId) const;
  void SetSingleRechargeReward(int eventId, int goodsId);
  std::optional<RechargeFreeInfo> GetRechargeFreeInfo(int goodsId, TimeStamp now) const;
  void SetRechargeFreeInfo(int eventId, int goodsId, bool countOrder, std::optional<int> nextFree);
  // For the server, which draws the number of the next free order.
  std::optional<FreeOrder> GetNextRechargeFree(int goodsId, TimeStamp now, int added = 0) const;
  Number GetSpecailRechargeCount(int eventId) const;
  void SetSpecailRechargeGetTime(int eventId, TimeStamp now);
  bool CheckRechargeSpecialShow(int eventId, std::optional<int> preId, TimeStamp now) const;

  // event_effects.cpp: what running events do to other features.
  int CalcEventExtraTaskNum(TimeStamp now) const;
  // Counts by item.
  std::map<int, int> GetTaskEventItemDrop(TimeStamp now) const;
  std::map<int, int> GetStageEventItemDrop(int stageId, int rank, TimeStamp now) const;
  // Starts the speed-up of a running boost event. Rules call it before they read the rate.
  void UpdateAcceleration(AccelerationKind kind, TimeStamp now);
  std::optional<Number> GetLotteryDiscount(TimeStamp now, int lotteryType) const;
  // The draw table that replaces the diamond lottery's; null for none.
  Value GetLotteryChanceUp(TimeStamp now) const;
  std::optional<int> GetLotteryMinGuarantee(TimeStamp now) const;
  void UpdateLotteryRecord(TimeStamp now);
  bool CheckLotteryLadderEventStatus(TimeStamp now, int lotteryType) const;
  std::optional<OpenLottery> CheckLotteryTypeIsActive(TimeStamp now, int lotteryType) const;
  // A star's windows add up over every update; flowers are taken until a week before a window's end.
  void AddEventStar(int starId, const EventSetting& event);
  bool CanSendFlowerToEventStar(TimeStamp now, int starId) const;
  bool IsShowEventStar(TimeStamp now, int starId) const;

  // event_progress.cpp: what the player has bought and claimed in events.
  bool CheckShareEventStatue(const EventSetting& event) const;
  int GetItemDailyBuyCount(int itemId, TimeStamp now) const;
  void UpdateDailyBuyItem(int itemId, int count, TimeStamp now);
  int GetMoney3BuyCount(int eventId, int itemId) const;
  void SetMoney3BuyCount(int eventId, int itemId, int count);
  bool GetInvestStatus(int eventId) const;
  void SetInvestStatus(int eventId, TimeStamp now);
  bool GetFundRewardStatus(int eventId, int index) const;
  bool SetFundRewardStatus(int eventId, int index);
  // The reward that can be claimed now.
  const LoginEventReward* QueryLoginEventReward(const EventSetting& event, TimeStamp now) const;
  bool GetLoginEventRewardStatus(int eventId, int order) const;
  void SetLoginEventRewardStatus(int eventId, int order, TimeStamp now);
  // Price factors; 1 is no discount.
  Number GetBuyDiscount(int eventId) const;
  Number GetRareBuyDiscount(int eventId) const;

  // boutique.cpp
  void SetBoutiqueActivitySetting(const BoutiqueActivitySetting& setting) { boutique_ = setting; }
  const BoutiqueActivitySetting* GetBoutiqueActivitySetting() const { return Peek(boutique_); }
  // Whether the list has to be filled anew.
  bool CheckBoutiqueRefresh(const BoutiqueInfo& boutique, TimeStamp now) const;

  // scene_effects.cpp
  // Those that have not expired.
  SceneEffects GetSceneEffect(TimeStamp now) const;
  void DropExpiredSceneEffects(TimeStamp now);
  std::optional<int> GetWearSceneEffect(std::string_view scene, TimeStamp now) const;

  // lucky_buys.cpp
  // The init_id of the goods that the box held, once it is bought.
  std::optional<int> GetRandomBuy(int eventId, int index) const;
  FreeBuys IsRandomBuyFree(int eventId) const;

  // draws.cpp
  CostLuckyCount GetCostLukcyCount(int eventId, TimeStamp now) const;
  bool InLuckyCatTime(TimeStamp now) const;
  bool LuckyCatNeedReset(std::optional<TimeStamp> lastReset) const;
  // Its roll table is GetLuckyCatChanceSetting(chance_id).
  const LuckyCatStep& GetLuckyCatSetting(int drawNumber) const;

  // extras.cpp
  std::optional<TimeStamp> GetBindTime() const;

 private:
  void InitTypeProcTable();
  bool c2sEventAction(TimeStamp now, const EventRequest& request);
  std::vector<const EventSetting*> WorkingEvents(std::string_view name, TimeStamp now) const;

  bool c2sRewardVipPack(TimeStamp now, std::optional<int> wanted);
  bool c2sGetVipRightTicket(TimeStamp now, const std::string& right);
  bool c2sGetVipWelfare(TimeStamp now, int id);

  std::optional<LoginRewardSetting> c2sRewardLogin(TimeStamp now);
  std::optional<DailySigninSetting> c2sRewardSignin(TimeStamp now);
  std::optional<DailySigninSetting> c2sRewardReplenish(TimeStamp now, int day);
  std::optional<DailySigninSetting> RewardSignin(TimeStamp now, int day, bool replenish);
  bool c2sReadBook(TimeStamp now);
  bool c2sGetDailyActiveReward(TimeStamp now, int id);
  bool c2sGetStarterReward();

  void ExtendRechargeDailyReturn(int goodsId, int days, TimeStamp now);
  void UpdateDailyRecharge(Number diamonds, TimeStamp now);
  void UpdateFirstRecharge(int goodsId, TimeStamp now);
  void UpdateRechargeLimit(int goodsId, int amount, TimeStamp now);
  void UpdateSpecailRecharge(Number diamonds, TimeStamp now);
  std::optional<TimeStamp> DueFirstRechargeReset(TimeStamp now) const;
  void ResetFirstRecharge(TimeStamp now);

  bool IsEventStar(TimeStamp now, int starId, int daysBeforeEnd) const;

  bool c2sGetBoutiqueItem(TimeStamp now) const;
  bool c2sRefreshBoutiqueItem(TimeStamp now);
  bool s2cGetBoutiqueItem(const std::optional<BoutiqueRecord>& boutique);

  bool c2sBuySceneEffect(TimeStamp now, const SceneEffectOrder& order);
  bool c2sWearSceneEffect(TimeStamp now, int id);
  bool s2cBuySceneEffect(const SceneEffectAnswer& answer);
  bool s2cRecvSceneEffect(const SceneEffectGift& gift);
  bool AddSceneEffect(int id, TimeStamp now);
  bool WearSceneEffect(int id, TimeStamp now);

  PendingDraw BookDraw(int drawId, int count, const Spent& spent = {}) const;
  void LogDraw(std::string_view event, const PendingDraw& draw, Record fields) const;
  Record GrantPrize(const DrawPrize& prize);

  bool c2sGetDiscountBuy(TimeStamp now, const DiscountRoll& roll);
  bool s2cGetDiscountBuy(const DiscountRoll& roll);
  bool c2sRandomBuy(TimeStamp now, const RandomBuyOrder& order);
  AsyncDropId s2cRandomBuy(const RandomBuyAnswer& answer);
  void DoneRandomBuy(const PendingDraw& buy, const RandomBuyAnswer& answer);

  bool c2sJigsawTableChange(TimeStamp now, const JigsawEventRecord& jigsaw);
  bool c2sJigsawUpdatePuzzle(const PuzzleOrder& order);
  bool c2sJigsaw(const JigsawEventRecord& jigsaw);
  bool s2cJigsaw(const JigsawAnswer& answer);

  bool c2sCircleDraw(TimeStamp now, const CircleDrawOrder& order);
  bool s2cCircleDraw(const CircleDrawAnswer& answer);
  bool c2sCostLucky(TimeStamp now, const CostLuckyOrder& order);
  AsyncDropId s2cCostLucky(const CostLuckyAnswer& answer);
  void DoneCostLucky(const PendingDraw& draw, const CostLuckyAnswer& answer);
  bool c2sGetCostLuckyAcc(const CostLuckyAccOrder& order);
  bool c2sLuckyCat(TimeStamp now);
  AsyncDropId s2cLuckyCat(const LuckyCatAnswer& answer);
  void DoneLuckyCat(const PendingDraw& draw, const LuckyCatAnswer& answer);

  bool c2sBuyChatPop(int id);
  bool c2sUseChatPop(int id);
  bool c2sDoFestivalPop(TimeStamp now);
  bool c2sPresentCode(const std::string& code);
  bool s2cPresentCode();
  bool c2sLotteryQueryLadder(TimeStamp now);
  bool s2cLotteryQueryLadder();
  bool c2sSetBindTime(TimeStamp now);
  bool c2sReport(TimeStamp now, const ChatReport& report);

  ActivityState& state();
  const ActivityState& state() const;

  ActivitySettings settings_;
  EventRegistry events_{core};
  std::optional<BoutiqueActivitySetting> boutique_;
  std::map<int, std::vector<std::pair<EventDate, EventDate>>> GardenStarSetting;
};

}  // namespace perlan::core
