// The actions and messages of the lesson mini-games.
#pragma once

#include "base/protocol.h"
#include "core/shared/item_stack.h"
#include "core/stage/settings.h"

namespace perlan::core {

struct StageReport {
  bool quick = false;  // passed for diamonds
  Number score = 0;
  int tip = 0;  // hints used

  void Describe(auto& io) {
    io.Flag("quick", quick);
    io.Required("score", score);
    io.Required("tip", tip);
  }
};

struct QuickStageOrder {
  int stage = 0;
  int type = 0;  // one of QUICK_FINISH_BY_

  void Describe(auto& io) {
    io.Required("stage", stage);
    io.Required("type", type);
  }
};

struct StageDrop {
  std::optional<int> id;  // the item
  std::optional<int> count;
  std::optional<TimeStamp> time;

  void Describe(auto& io) {
    io.Optional("id", id);
    io.Optional("count", count);
    io.Optional("time", time);
  }
};

struct QuickStageAnswer {
  std::optional<ItemStack> random_drop;
  std::optional<TimeStamp> time;
  // Only to be shown: the rule works both out for itself.
  std::vector<ItemStack> event_item;
  std::optional<StageRankSetting> attr_add;

  void Describe(auto& io) {
    io.Optional("random_drop", random_drop);
    io.Optional("time", time);
    io.Optional("event_item", event_item);
    io.Optional("attr_add", attr_add);
  }
};

namespace action {
inline constexpr Action<int> ENTER_STAGE{"enter_stage"};
inline constexpr Action<StageReport> LEAVE_STAGE{"leave_stage"};
inline constexpr Action<int> QUIT_STAGE{"quit_stage"};  // the hints used
inline constexpr Action<QuickStageOrder> QUICK_STAGE{"quick_stage"};
}  // namespace action

namespace message {
inline constexpr Message<std::optional<StageDrop>> LEAVE_STAGE{"leave_stage"};
inline constexpr Message<QuickStageAnswer> QUICK_STAGE{"quick_stage"};
}  // namespace message

}  // namespace perlan::core
