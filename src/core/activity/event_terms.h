// The terms of the event types: what their rules read from an event's record, with its numbered columns folded into
// lists. `event.Terms<FundTerms>()` gives those of a fund. Their field lists only read.
#pragma once

#include <array>
#include <variant>

#include "core/activity/constants.h"
#include "core/activity/duty.h"
#include "core/activity/event_goods.h"
#include "core/activity/event_types.h"
#include "core/activity/record.h"
#include "core/player/constants.h"
#include "core/return_back/settings.h"

namespace perlan::core {

inline constexpr std::array GOODS_KINDS{GoodsKind::Costume, GoodsKind::Item, GoodsKind::StarCostume,
                                        GoodsKind::BabyCostume};

// "costume", "star_costume" and so on, with which the numbered columns of a kind begin.
std::string_view GoodsColumn(GoodsKind kind);

// recharge_reward and recharge_reward_special
struct RechargeRewardTerms : RechargePrize {
  std::optional<int> pre_id;  // the event that has to be claimed first

  void Describe(Fields& io);
};

// A reward that opens once a measure reaches `require`.
struct ThresholdReward {
  Goods goods;
  int item_count = 1;
  Number require = 0;
  std::string desc;
};

// The param of a claim: one reward, as the reward list shows it.
struct RewardClaim {
  Goods goods;
  std::optional<int> nItemCount;

  void Describe(Fields& io);
};

// cumulative_cost, cumulative_lottery and duty
struct ThresholdTerms {
  std::vector<ThresholdReward> reward;  // the lowest threshold first
  bool only_money3 = false;
  int lottery_type = 0;
  std::vector<DutyGoal> duty;

  void Describe(Fields& io);
};

struct DailyCostTerms {
  std::vector<ThresholdReward> reward;
  bool only_money3 = false;

  void Describe(Fields& io);
};

struct CollectExchangeTerms {
  int event_item = 0;
  int estimate_extra = 0;
  int estimate_drop = 0;
  std::optional<int> stage_id;
  std::array<int, 3> stage_rank_drop{};
  std::vector<ThresholdReward> reward;  // `require` is paid in the event item

  void Describe(Fields& io);
};

// time_limited_buy, time_limited_exchange, daily_exchange, daily_buy, money3_buy, discount_buy, rare_costume_buy and
// random_buy. Each type fills in its own.
struct ShopTerms {
  struct DiscountChance {
    Number discount = 1;
    Number chance = 0;
  };

  std::vector<EventGoods> goods;
  int event_item = 0;  // what an exchange is paid with

  // discount_buy
  bool paidOnly = false;
  std::vector<DiscountChance> rules;

  // rare_costume_buy
  Number discount = 1;
  int need_homeid = 0;
  int need_level = 0;

  // random_buy
  Number money2 = 0;
  Number money3 = 0;
  int free_count = 0;
};

// A numbered column's name, "duty3_class", held in place for as long as it lives: an event's terms look at each of
// the numbered columns they may have, most of which are absent, and make no text for any.
class ColumnName {
 public:
  ColumnName(std::string_view start, int number, std::string_view ending = {});

  operator std::string_view() const { return {text_.data(), size_}; }

 private:
  std::array<char, 48> text_;
  size_t size_ = 0;
};

// A numbered slot, "costume3" of "costume", whose columns begin so.
class GoodsSlot {
 public:
  GoodsSlot(std::string_view column, int number) : column_(column), number_(number) {}

  int number() const { return number_; }
  // "costume3_id" for "_id".
  ColumnName Column(std::string_view ending = {}) const { return {column_, number_, ending}; }

 private:
  std::string_view column_;
  int number_;
};

// Calls `visit` with the goods of each of the kind's id columns up to `last`, and with its slot.
template <class Visit>
void ForEachGoodsSlot(Fields& io, GoodsKind kind, int last, Visit visit) {
  const std::string_view column = GoodsColumn(kind);
  for (int n = 1; n <= last; ++n) {
    const GoodsSlot slot(column, n);
    std::optional<int> id;
    io.Optional(slot.Column("_id"), id);
    if (id) visit(Goods{kind, *id}, slot);
  }
}

// double_accelerate
struct BoostTerms {
  int loop_type = ACTIVITY_LOOP_DAILY;
  int loop_mask = 0;  // bit 0 is Sunday
  std::optional<Number> hour_from;
  std::optional<Number> hour_len;
  std::map<AccelerationKind, Number> rates;

  bool IsAllDay() const { return !hour_from || !hour_len; }

  void Describe(Fields& io);
};

// share_event. Money and energy, or else a costume, or else an item.
struct ShareReward {
  Number money1 = 0;
  Number money2 = 0;
  Number energy = 0;
  std::optional<int> costume;
  std::optional<int> item_id;
  std::optional<int> item_count;

  void Describe(Fields& io);
};

struct LotteryDiscountTerms {
  int type = 0;
  Number discounts = 1;

  void Describe(Fields& io);
};

struct ChanceUpTerms {
  std::vector<int> costumes;
  std::map<int, int> min_guarantee;  // the costume that the draw of each number is sure to give

  void Describe(Fields& io);
};

struct FundReward {
  int index = 0;
  Number reward_money2 = 0;
  int cond_level = 0;

  // As the param of a claim.
  void Describe(Fields& io);
};

struct FundTerms {
  Number invest_money2 = 0;
  int need_vip = 0;
  std::vector<FundReward> reward;

  void Describe(Fields& io);
};

struct TimeLimitedRewardTerms {
  std::string action_type;
  int action_id = 0;
  std::optional<int> reward_costume;
  std::optional<int> reward_item_id;

  void Describe(Fields& io);
};

struct LoginEventReward {
  Goods goods;
  int item_count = 1;
  int order = 0;
};

struct LoginEventTerms {
  bool byDate = false;  // day k offers reward k, where otherwise each day offers the next one
  std::vector<LoginEventReward> reward;

  void Describe(Fields& io);
};

struct RechargeDoubleTerms {
  std::map<int, Number> double_list;  // by recharge goods

  void Describe(Fields& io);
};

// One free order falls between these two order numbers, counted from the end of the segment before.
struct FreeOrderSegment {
  int pstart = 0;
  int pend = 0;
  bool is_loop = false;
};

struct RechargeFreeTerms {
  std::map<int, std::vector<FreeOrderSegment>> rule;  // by recharge goods

  void Describe(Fields& io);
};

struct SingleRechargeTerms {
  struct Gift {
    int item_id = 0;
    int item_count = 0;
    int limit_times = 0;
  };

  std::map<int, Gift> reward_list;  // by recharge goods

  void Describe(Fields& io);
};

struct JigsawTerms {
  std::vector<JigsawRewardEntry> reward;

  void Describe(Fields& io);
};

// What an event's type reads from its record; nothing for the types that read nothing.
using EventTerms = std::variant<std::monostate, RechargeRewardTerms, RechargePrize, ThresholdTerms, DailyCostTerms,
                                CollectExchangeTerms, ShopTerms, BoostTerms, ShareReward, LotteryDiscountTerms,
                                ChanceUpTerms, FundTerms, TimeLimitedRewardTerms, LoginEventTerms, RechargeDoubleTerms,
                                RechargeFreeTerms, SingleRechargeTerms, JigsawTerms, ReturnSale>;

}  // namespace perlan::core
