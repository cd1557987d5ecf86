// The current player's marks and counters of events, VIP and the daily rewards, for the rules of those groups.
#pragma once

#include <span>

#include "core/group.h"

namespace perlan::core {

struct ActivityInfo;
struct BoutiqueInfo;
struct BoutiqueRecord;
struct ChatPops;
struct CircleDrawRecord;
struct CostLuckyRecord;
struct JigsawRecord;
struct JigsawRewardEntry;

// Where the player stands in a consecutive-recharge event.
struct SeriesRechargeDay {
  int day = 0;
  bool taken = false;  // today's reward, or the whole series
  bool canTake = false;

  bool operator==(const SeriesRechargeDay&) const = default;
};

struct LuckyCatCount {
  int left = 0;
  int used = 0;
  bool moreWithVip = false;

  bool operator==(const LuckyCatCount&) const = default;
};

class MeActivities : public Rules<MeActivities, CorePart> {
 public:
  using Rules::Rules;

  const ActivityInfo& GetActivityInfo() const;

  int GetNowVipLevel() const;
  bool IsGetVipWelfare(TimeStamp now, int id) const;
  void SetVipWelfareReward(TimeStamp now, int id);
  bool IsGetStarterReward() const;
  void SetStarterReward();

  const ChatPops& GetChatPop() const;
  bool GetChatPop(int id) const;
  int GetCurChatPop() const;
  bool AddChatPop(int id, bool keepCurrent = false);
  bool UseChatPop(int id);

  int GetReportCount(TimeStamp now) const;
  void AddReportCount(TimeStamp now);

  // Whether the daily-spending reward counts as taken today.
  bool CheckDailyCostItem(int itemId, TimeStamp now) const;
  void SignDailyCostItem(int itemId, TimeStamp now);
  // The key is the item, or for an energy offer its amount.
  int CheckDailyExchangeItem(int key, TimeStamp now) const;
  void SignDailyExchangeItem(int key, int count, TimeStamp now);

  // Nothing until a boutique event has arrived.
  std::optional<BoutiqueInfo> GetBoutiqueInfo() const;
  void UpdateBoutique(const std::optional<BoutiqueRecord>& boutique);
  bool BuyBoutiqueItem(int itemId, TimeStamp now);

  // Null or empty until the board is set up.
  const JigsawRecord* GetJigsawInfo(int eventId) const;
  std::span<const bool> GetPuzzle(int eventId) const;
  std::span<const JigsawRewardEntry> GetPuzzleReward(int eventId) const;

  const CircleDrawRecord* GetCircleDrawInfo(int drawId) const;
  int GetFreeCircleDrawCount(TimeStamp now, int drawId) const;

  // All zero before the first draw.
  const CostLuckyRecord& GetCostLuckyInfo(int drawId) const;
  int GetCostLuckyFreeCount(int drawId, TimeStamp now) const;
  int GetCostLuckyUseCount(int drawId) const;

  SeriesRechargeDay GetSeriesRechargeDay(int eventId, TimeStamp now) const;
  void SetSeriesRechargeReward(int eventId, int day, TimeStamp now);

  LuckyCatCount GetLuckyCatLeftCount() const;
  void UseLuckyCatCount(int count, TimeStamp now);
};

}  // namespace perlan::core
