// The actions and messages of the draws that the server rolls.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/protocol.h"
#include "core/constants.h"

namespace perlan::core {

struct DiscountRoll {
  int id = 0;
  std::optional<Number> discount;  // only in the answer

  void Describe(Fields& io);
};

struct RandomBuyOrder {
  int id = 0;
  int index = 0;  // the box, from 1

  void Describe(Fields& io);
};

// What a duplicate costume turned into.
struct ExistItem {
  int item = 0;
  int count = 0;

  void Describe(Fields& io);
};

// One thing that the server rolled.
struct DrawPrize {
  std::optional<int> costume_id;
  std::optional<int> item_id;
  std::optional<int> item_count;
  std::optional<ExistItem> exist_item;
  std::optional<int> init_id;  // of a random buy
  bool extra = false;          // not on the board

  void Describe(Fields& io);
};

struct RandomBuyAnswer {
  MsgStatus status = MSG_STATUS_ERROR;
  int id = 0;
  int index = 0;
  DrawPrize info;
  TimeStamp time;

  void Describe(Fields& io);
};

struct CircleDrawOrder {
  int draw_id = 0;
  bool mult_count = false;

  void Describe(Fields& io);
};

struct CircleDrawAnswer {
  std::optional<int> draw_id;
  std::optional<std::vector<DrawPrize>> reward;
  int draw_count = 0;

  void Describe(Fields& io);
};

struct CostLuckyOrder {
  int draw_id = 0;
  int event_id = 0;
  int count = 0;

  void Describe(Fields& io);
};

// The server's counters after a recharge draw.
struct CostLuckyCounters {
  int nUseCount = 0;
  int nUseFreeCount = 0;
  int nTodayUseFreeCount = 0;
  TimeStamp tbLastUseFreeTime;
  std::vector<Record> list;  // the prizes won, each with its `pos`

  void Describe(Fields& io);
};

struct CostLuckyAnswer {
  std::optional<int> draw_id;
  std::optional<CostLuckyCounters> draw;
  std::optional<std::vector<DrawPrize>> reward;

  void Describe(Fields& io);
};

struct CostLuckyAccOrder {
  int draw_id = 0;
  int index = 0;

  void Describe(Fields& io);
};

// An empty record on the wire.
struct LuckyCatOrder {
  static LuckyCatOrder FromValue(const Value&, const Place&) { return {}; }
  Value ToValue() const { return Record(); }
};

struct LuckyCatAnswer {
  std::optional<Number> reward_money2;
  TimeStamp time;

  void Describe(Fields& io);
};

namespace action {
inline constexpr Action<DiscountRoll> GET_DISCOUNT_BUY{"get_discount_buy"};
inline constexpr Action<RandomBuyOrder> RANDOM_BUY{"random_buy"};
inline constexpr Action<CircleDrawOrder> CIRCLE_DRAW{"circle_draw"};
inline constexpr Action<CostLuckyOrder> COST_LUCKY{"cost_lucky"};
inline constexpr Action<CostLuckyAccOrder> GET_COST_LUCKY_ACC{"get_cost_lucky_acc"};
inline constexpr Action<LuckyCatOrder> LUCKY_CAT{"lucky_cat"};
}  // namespace action

namespace message {
inline constexpr Message<DiscountRoll> GET_DISCOUNT_BUY{"get_discount_buy"};
inline constexpr Message<RandomBuyAnswer, AsyncDropId> RANDOM_BUY{"random_buy"};
inline constexpr Message<CircleDrawAnswer> CIRCLE_DRAW{"circle_draw"};
inline constexpr Message<CostLuckyAnswer, AsyncDropId> COST_LUCKY{"cost_lucky"};
inline constexpr Message<LuckyCatAnswer, AsyncDropId> LUCKY_CAT{"lucky_cat"};
}  // namespace message

}  // namespace perlan::core
