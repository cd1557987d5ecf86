// The rules of the fortune-card lottery. A request pays and waits; the server rolls the cards, and its answer becomes
// an async drop that hands them over.
#pragma once

#include <span>

#include "core/group.h"
#include "core/lottery/protocol.h"
#include "core/lottery/record.h"
#include "core/lottery/settings.h"

namespace perlan::core {

struct LotteryPrice {
  Number cash = 0;
  Number diamonds = 0;
};

class Lottery final : public Rules<Lottery> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 32;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::map<int, LotterySetting>& GetLotterySetting() const { return settings_.types; }
  const LotterySetting* GetLotterySetting(int type) const;
  std::span<const int> GetRareCostumeList(int type) const;
  std::span<const int> GetRareItemList(int type) const;
  bool IsRareCostume(int type, int costumeId) const;
  bool IsRareItem(int type, int itemId) const;
  const ExistExchange* GetExistCostumeExchange(int costumeId) const;
  const ExistExchange* GetExistUniqueItemExchange(int itemId) const;

  const LotteryStatus* GetLotteryStatus(int type) const;
  // Whether the next single draw of the type is free by the clock: the day's free one, or that after the wait.
  bool IsFreeByTime(int type, TimeStamp now) const;
  // After a running event's discount, or else the player's VIP discount.
  LotteryPrice GetLotteryPrice(const LotterySetting& setting, TimeStamp now) const;
  // A price at a discount, which counts in whole hundredths: 100 at 0.55 is 55 and rounds up to 56 at 0.555.
  static Number PriceAt(Number cost, Number discount);

 private:
  bool c2sLottery(TimeStamp now, const LotteryOrder& order);
  bool c2sLottery10Times(TimeStamp now, const LotteryOrder& order);
  std::optional<AsyncDropId> s2cLottery(const LotteryReward& card);
  std::optional<AsyncDropId> s2cLottery10Times(const std::vector<LotteryReward>& cards);

  bool CanDraw(const LotteryOrder& order, bool tenCards) const;
  bool Pay(LotterySession& draw, const LotterySetting& setting, int tickets);
  void Open(const LotterySession& draw, const LotterySetting& setting);
  bool DoneLottery(const LotteryReward& card);
  bool DoneLottery10Times(const std::vector<LotteryReward>& cards);
  void TakeCard(const LotterySession& draw, int baseType, const LotteryReward& card);

  LotteryState& state();
  const LotteryState& state() const;

  LotterySettings settings_;
};

}  // namespace perlan::core
