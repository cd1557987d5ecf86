// The player's record of events, VIP, the daily rewards, spending and draws: one record, which the groups of these
// rules share and which is saved under one key. A day number is Time::GetLogicDay's.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "base/codec.h"
#include "base/lists.h"
#include "core/activity/constants.h"
#include "core/activity/duty.h"
#include "core/shared/busy_flag.h"
#include "core/shared/daily_count.h"
#include "core/shared/spent.h"

namespace perlan::core {

struct LoginRewardRecord {
  int nDay = 0;  // the last one claimed
  TimeStamp tbTime;

  void Describe(Fields& io);
};

struct SigninRecord {
  TimeStamp tbTime;
  std::set<int> tbDayRecord;  // the signed days of that time's month

  void Describe(Fields& io);
};

struct VipRightTicketRecord {
  std::optional<TimeStamp> tbTime;
  int nVipLevel = 0;

  void Describe(Fields& io);
};

struct VipWelfareRecord {
  std::optional<TimeStamp> tbTime;
  std::set<int> tbList;

  void Describe(Fields& io);
};

// A count with the time it last grew.
struct TimedCount {
  int nCount = 0;
  TimeStamp tbTime;

  void Describe(Fields& io);
};

// Of one goods of the diamond shop, on the day of tbTime.
struct IbGoodsCount {
  int nNum = 0;
  TimeStamp tbTime;

  void Describe(Fields& io);
};

struct MonthCard {
  int nLifetime = 0;  // days from the start
  TimeStamp tbStartTime;
  std::optional<TimeStamp> tbReturnTime;  // of the last daily claim

  bool RunsOn(TimeStamp now) const { return Time::CompareDay(now, tbStartTime) < nLifetime; }
  bool ReturnedOn(TimeStamp now) const { return !IsNewDay(tbReturnTime, now, Resets::OnOtherDay); }

  void Describe(Fields& io);
};

struct RechargeRecord {
  std::map<int, MonthCard> tbDailyReturn;  // by recharge goods
  std::set<int> tbFirstRechargeId;         // the goods whose first-recharge bonus is used
  std::optional<TimeStamp> tbResetTime;    // the reset date last applied to them
};

// Either may be negative after refunds.
struct SpendingRecord {
  Number money2 = 0;
  Number money3 = 0;

  void Describe(Fields& io);
};

struct SpecialRecharge {
  std::optional<Number> count;
  std::optional<TimeStamp> time;  // of the claim

  void Describe(Fields& io);
};

struct RechargeFreeRecord {
  int nBuyCount = 0;
  int nNextFreeCount = 0;  // the number of the order that is free; 0 for none

  void Describe(Fields& io);
};

// How far the player is in a series of daily rewards.
struct SeriesProgress {
  std::optional<TimeStamp> tbGetRewardTime;
  int nGetRewardDay = 0;

  void Describe(Fields& io);
};

// Counts by item on the day of tbTime.
struct DailyBuyRecord {
  std::optional<TimeStamp> tbTime;
  std::map<int, int> tbList;

  void Describe(Fields& io);
};

struct DailyCostRecord {
  std::vector<int> tbItemList;
  std::optional<TimeStamp> tbTime;

  void Describe(Fields& io);
};

struct DailyExchangeRecord {
  std::map<int, int> tbItemList;  // by item, or for an energy offer by its amount
  std::optional<TimeStamp> tbTime;

  void Describe(Fields& io);
};

struct BoutiqueOffer {
  std::optional<int> nItemId;
  bool bSoldOut = false;

  void Describe(Fields& io);
};

// Its field list is the server's answer; the save has other names.
struct BoutiqueRecord {
  std::optional<TimeStamp> tbLastTime;  // of the last fill
  std::vector<BoutiqueOffer> tbList;

  void Describe(Fields& io);
};

struct BackRewardItem {
  int item_id = 0;
  int item_count = 0;

  void Describe(Fields& io);
};

struct BackReward {
  int nDay = 0;  // days away
  std::vector<BackRewardItem> tbReward;
  std::optional<TimeStamp> tbTime;  // of the claim
  TimeStamp tbEndTime;

  void Describe(Fields& io);
};

struct FundRecord {
  bool bInvest = false;
  std::optional<TimeStamp> tbTime;
  std::set<int> tbReward;

  void Describe(Fields& io);
};

struct SceneEffects {
  TextMap<int> tbWear;              // by scene
  std::map<int, TimeStamp> tbList;  // each effect's end

  void Describe(Fields& io);
};

struct ChatPops {
  int nWear = CHAT_POP_DEFAULT;
  std::set<int> tbList{CHAT_POP_DEFAULT};

  void Describe(Fields& io);
};

struct DutyRecord {
  DutyClass nClass{};
  Number nCount = 0;
  std::optional<int> nType;
  TimeStamp tbTime;  // of the earliest deed

  void Describe(Fields& io);
};

struct DailyActiveRecord {
  std::optional<TimeStamp> tbTime;
  std::map<int, int> tbList;  // by settings row
  std::set<int> tbReward;

  void Describe(Fields& io);
};

struct JigsawRewardEntry {
  bool reward = false;  // taken
  std::optional<int> costume_id;
  std::optional<int> item_id;
  std::optional<int> item_count;

  void Describe(Fields& io);
};

struct JigsawRecord {
  std::optional<TimeStamp> tbLastSingleTime;
  std::array<bool, JIGSAW_PLACES> tbNowPuzzleTable{};
  std::vector<JigsawRewardEntry> tbNowRewardTable;

  void Describe(Fields& io);
};

struct CircleDrawRecord {
  std::optional<TimeStamp> tbLastSingleTime;
  int nBuyCount = 0;
  int nRelativeCount = 0;  // the server's own count
  int nTodayCount = 0;

  void Describe(Fields& io);
};

struct LoginEventRecord {
  std::set<int> list;  // the orders taken
  std::optional<TimeStamp> reward_time;

  void Describe(Fields& io);
};

struct CostLuckyRecord {
  int nUseCount = 0;
  int nUseFreeCount = 0;
  int nTodayUseFreeCount = 0;
  TimeStamp tbLastUseFreeTime;
  std::map<int, Record> tbGetRewardList;  // by pos, as the server reported them
  std::set<int> tbGetAccList;

  void Describe(Fields& io);
};

struct LuckyCatRecord {
  std::optional<TimeStamp> tbResetTime;
  int nUseCount = 0;

  void Describe(Fields& io);
};

// By event and then by goods, item or box.
template <class T>
using PerEvent = std::map<int, std::map<int, T>>;

template <class T>
const T* FindWithin(const PerEvent<T>& events, int eventId, int key) {
  const auto* inner = Find(events, eventId);
  return inner ? Find(*inner, key) : nullptr;
}

// Stops at the limit of `int`, which a count without a limit or a price could be driven to.
inline void AddCount(int& count, int more) { count = FloorToInt(static_cast<Number>(count) + more); }

struct ActivityInfo {
  bool bStarterReward = false;
  std::optional<TimeStamp> tbBindTime;
  std::optional<LoginRewardRecord> tbLoginReward;
  std::optional<SigninRecord> tbSigninReward;
  std::optional<TimeStamp> tbBook;
  std::optional<TimeStamp> tbShareEvent;  // of the last claim
  std::optional<BackReward> tbBackReward;

  std::set<int> tbVipPack;
  TextMap<VipRightTicketRecord> tbVipRightTicketRecord;
  VipWelfareRecord tbVipWelfare;
  std::map<int, IbGoodsCount> tbBuyIbGoods;  // one for every goods

  RechargeRecord tbRecharge;
  std::map<int, Number> tbRechargeDaily;  // by day number
  std::map<int, TimedCount> tbRechargeLimit;
  std::map<int, SpendingRecord> tbSpending;  // by day number
  std::map<int, SpecialRecharge> tbRechargeSpecial;
  PerEvent<TimeStamp> tbRechargeDouble;
  PerEvent<RechargeFreeRecord> tbRechargeFree;
  PerEvent<int> tbSingleRechargeReward;
  std::map<int, SeriesProgress> tbSeriesRecharge;

  DailyBuyRecord tbBuyDailyItem;
  PerEvent<int> tbMoney3BuyItem;
  std::optional<DailyCostRecord> tbDailyCost;
  std::optional<DailyExchangeRecord> tbDailyExchange;
  std::optional<BoutiqueRecord> tbBoutique;
  std::map<int, Number> tbDiscountBuy;
  PerEvent<int> tbRandomBuy;  // the init_id found in each box
  std::map<int, FundRecord> tbFund;
  std::map<int, LoginEventRecord> tbLoginEvent;

  DailyCount<Resets::OnOtherDay> tbFestivalPop;
  DailyCount<Resets::OnLaterDay> tbChannelHorn;
  DailyCount<Resets::OnLaterDay> tbGardenWhisper;
  DailyCount<Resets::OnOtherDay> tbReport;
  SceneEffects tbSceneEffect;
  ChatPops tbChatPop;

  std::optional<TimedCount> tbLotteryChanceUp;
  std::map<int, std::map<int, TimedCount>> tbLotteryCountRecord;  // by lottery type and day number
  std::map<int, std::vector<DutyRecord>> tbDuty;                  // by day number
  DailyActiveRecord tbDailyActive;

  std::map<int, JigsawRecord> tbJigsaw;
  std::map<int, CircleDrawRecord> tbCircleDraw;
  std::map<int, CostLuckyRecord> tbCostLucky;
  LuckyCatRecord tbLuckyCat;
};

// A draw that is booked and waits for the server's roll.
struct PendingDraw {
  int drawId = 0;
  int count = 0;
  Spent spent;
  std::optional<int> costItem;
  Record standing;  // the common fields of its log entries, as they were at the request
};

// What is added here lasts only until logout.
struct ActivityState : ActivityInfo {
  BusyFlag bPresentExchangeBusy;
  BusyFlag bLotteryQueryLadderBusy;
  std::optional<TimeStamp> tbLotteryQueryLadderTime;
  std::optional<TimeStamp> tbGetDiscountBuyTime;
  std::optional<PendingDraw> tbRandomBuyRcd;
  std::optional<PendingDraw> tbCircleDrawRcd;
  std::optional<PendingDraw> tbCostLuckyRcd;
  std::optional<PendingDraw> tbLuckyCatRcd;
  int nBoutiqueFillsAwaited = 0;  // boutique lists asked for, fetched or paid, that have not come yet
};

}  // namespace perlan::core
