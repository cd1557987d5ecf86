#include "core/player/chat_protocol.h"

namespace perlan::core {
namespace {

// A member's name against one known here: a look at its size, then at its few bytes.
bool Named(const std::string& key, std::string_view name) { return key == name; }

}  // namespace

ChatLine ChatLine::FromValue(const Value& value, const Place& place) {
  ChatLine line;
  const Record* record = value.AsRecord();
  // A record's members are in key order, so a line as it is written has "msg" first and "time" second.
  if (record && record->size() == 2 && Named(record->begin()[0].first, "msg") &&
      Named(record->begin()[1].first, "time")) {
    Codec<std::string>::Read(record->begin()[0].second, line.msg, place.Member("msg"));
    Codec<TimeStamp>::Read(record->begin()[1].second, line.time, place.Member("time"));
    return line;
  }
  Fields io(value, place);
  line.Describe(io);
  return line;
}

}  // namespace perlan::core
