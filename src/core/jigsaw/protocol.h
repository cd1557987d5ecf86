// The actions and messages of the jigsaw events.
#pragma once

#include <optional>

#include "base/protocol.h"

namespace perlan::core {

// A jigsaw event's whole record. The rules read only its id.
struct JigsawEventRecord {
  int id = 0;
  Record fields;

  static JigsawEventRecord FromValue(const Value& value, const Place& place);
  Value ToValue() const;
};

struct PuzzleOrder {
  int id = 0;
  int pos = 0;
  int cost_id = 0;

  void Describe(Fields& io);
};

struct JigsawAnswer {
  std::optional<int> activityId;
  std::optional<int> rewardId;  // a position in the player's reward table

  void Describe(Fields& io);
};

namespace action {
inline constexpr Action<JigsawEventRecord> JIGSAW_TABLE_CHANGE{"jigsaw_table_change"};
inline constexpr Action<PuzzleOrder> JIGSAW_UPDATE_PUZZLE{"jigsaw_update_puzzle"};
inline constexpr Action<JigsawEventRecord> JIGSAW{"jigsaw"};
}  // namespace action

namespace message {
inline constexpr Message<JigsawAnswer> JIGSAW{"jigsaw"};
}  // namespace message

}  // namespace perlan::core
