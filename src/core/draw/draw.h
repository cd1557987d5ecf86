// The draws whose result the server rolls: the wheel, the recharge draw, the lucky cat, and the discount roll and the
// random boxes of the event shops. A request is booked and waits; the server's answer hands the prizes over.
#pragma once

#include <span>

#include "core/activity/record.h"
#include "core/activity/settings.h"
#include "core/draw/protocol.h"
#include "core/group.h"

namespace perlan::core {

struct FreeBuys {
  bool isFree = false;
  int left = 0;  // negative once paid buys follow the free ones
};

struct CostLuckyCount {
  int left = 0;
  Number rechargeToNext = -1;

  bool operator==(const CostLuckyCount&) const = default;
};

class Draw final : public Rules<Draw> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 25;

  void Register(Sync& sync) override;
  void Init() override;

  // draw.cpp: the settings.
  const CircleDrawSetting* GetCircleDrawSetting(int id) const;
  const std::map<int, CircleDrawSetting>& GetCircleDrawSettings() const { return settings_.circleDraws; }
  const std::map<int, CostLuckySetting>& GetCostLuckySettings() const { return settings_.costLuckies; }
  const CostLuckySetting* GetCostLuckySetting(int id) const;
  std::span<const Record> GetLuckyCatChanceSetting(int id) const;

  // draws.cpp
  CostLuckyCount GetCostLukcyCount(int eventId, TimeStamp now) const;
  bool InLuckyCatTime(TimeStamp now) const;
  bool LuckyCatNeedReset(std::optional<TimeStamp> lastReset) const;
  // Its roll table is GetLuckyCatChanceSetting(chance_id).
  const LuckyCatStep& GetLuckyCatSetting(int drawNumber) const;
  // Hands over a prize that the server rolled, and answers with its fields for the log.
  Record GrantPrize(const DrawPrize& prize);

  // lucky_buys.cpp
  // Until its answer comes, the price of a discount buy is not known on this side.
  bool AwaitsDiscount() const;
  // The init_id of the goods that the box held, once it is bought.
  std::optional<int> GetRandomBuy(int eventId, int index) const;
  FreeBuys IsRandomBuyFree(int eventId) const;

 private:
  PendingDraw BookDraw(int drawId, int count, const Spent& spent = {}) const;
  void LogDraw(std::string_view event, const PendingDraw& draw, Record fields) const;

  bool c2sCircleDraw(TimeStamp now, const CircleDrawOrder& order);
  bool s2cCircleDraw(const CircleDrawAnswer& answer);
  bool c2sCostLucky(TimeStamp now, const CostLuckyOrder& order);
  AsyncDropId s2cCostLucky(const CostLuckyAnswer& answer);
  void DoneCostLucky(const PendingDraw& draw, const CostLuckyAnswer& answer);
  bool c2sGetCostLuckyAcc(const CostLuckyAccOrder& order);
  bool c2sLuckyCat(TimeStamp now);
  AsyncDropId s2cLuckyCat(const LuckyCatAnswer& answer);
  void DoneLuckyCat(const PendingDraw& draw, const LuckyCatAnswer& answer);

  bool c2sGetDiscountBuy(TimeStamp now, const DiscountRoll& roll);
  bool s2cGetDiscountBuy(const DiscountRoll& roll);
  bool c2sRandomBuy(TimeStamp now, const RandomBuyOrder& order);
  AsyncDropId s2cRandomBuy(const RandomBuyAnswer& answer);
  void DoneRandomBuy(const PendingDraw& buy, const RandomBuyAnswer& answer);

  ActivityState& state();
  const ActivityState& state() const;

  DrawSettings settings_;
};

}  // namespace perlan::core
