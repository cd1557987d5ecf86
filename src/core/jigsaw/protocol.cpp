/*
 * Converts the jigsaw types to and from protocol values; an event record keeps the whole value in
 * fields, so what the rules don't read survives the round trip.
 */
#include "core/jigsaw/protocol.h"

namespace perlan::core {

JigsawEventRecord JigsawEventRecord::FromValue(const Value& value, const Place& place) {
  return {Decode<int>(value["id"], place.Member("id")), Decode<Record>(value, place)};
}

Value JigsawEventRecord::ToValue() const {
  Record record = fields;
  // Written from the member, whatever fields holds for it.
  record.Set("id", id);
  return record;
}

void PuzzleOrder::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("pos", pos);
  io.Required("cost_id", cost_id);
}

void JigsawAnswer::Describe(Fields& io) {
  io.Optional("activityId", activityId);
  io.Optional("rewardId", rewardId);
}

}  // namespace perlan::core
