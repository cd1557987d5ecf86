/*
 * Checks how a chat line is decoded from a raw value and how a refusal names its place. ReadLine
 * turns both outcomes into a Value, so one table can hold lines that are read and lines that are
 * refused.
 */
#include "core/player/chat_protocol.h"

#include <gmock/gmock.h>

#include "support/rules/samples.h"

namespace perlan::core {
namespace {

using test::Json;

// What a line reads as: the line written back, or the refusal with its place.
Value ReadLine(const Value& value, const Place& place) {
  try {
    return Encode(Decode<ChatLine>(value, place));
  } catch (const DecodeError& error) {
    // The refusal becomes a plain text, which can't be mistaken for a line, since a line is
    // written back as a record.
    return Value(error.what());
  }
}

TEST(ChatLine, ReadsItsTwoMembersAndRefusesAnyOtherShapeWithItsPlace) {
  const char* stamp = R"({"msec": 1000, "week": 2922})";
  // The text is read before the time, so a value lacking both, such as the empty list, is refused
  // for chat.msg.
  const std::pair<std::string, std::string> cases[] = {
      {Text(R"({"msg": "你好", "time": )", stamp, "}"), Text(R"({"msg": "你好", "time": )", stamp, "}")},
      {Text(R"({"msg": "", "time": )", stamp, "}"), Text(R"({"msg": "", "time": )", stamp, "}")},
      // Members it doesn't know are passed over.
      {Text(R"({"msg": "a", "seen": 1, "time": )", stamp, "}"), Text(R"({"msg": "a", "time": )", stamp, "}")},
      {Text(R"({"time": )", stamp, R"(, "tone": 1})"), R"("chat.msg: missing")"},
      {R"({"msg": "a", "tima": 1})", R"("chat.time: missing")"},
      {R"({"msg": "a"})", R"("chat.time: missing")"},
      {Text(R"({"msg": 7, "time": )", stamp, "}"), R"("chat.msg: not a text")"},
      {R"({"msg": "a", "time": 7})", R"("chat.time: not a record")"},
      {R"({"msg": "a", "time": {"msec": 1000}})", R"("chat.time.week: missing")"},
      {R"({"msg": "a", "time": {"msec": -1, "week": 2922}})", R"("chat.time.msec: out of range")"},
      {"[]", R"("chat.msg: missing")"},
      {R"("a")", R"("chat: not a record")"},
  };
  for (const auto& [line, read] : cases) EXPECT_EQ(ReadLine(Json(line), Place("chat")), Json(read)) << line;
}

TEST(ChatLine, ATextBeyondAnActionsBoundIsRefused) {
  const Value line = Record{{"msg", std::string(MAX_ACTION_TEXT + 1, 'a')}, {"time", Encode(TimeStamp{})}};
  // The bound belongs to the place: the same text, one character too long for an action, passes
  // unchanged under recv_chat.
  EXPECT_EQ(ReadLine(line, Place::InAction("send_chat")), Value("send_chat.msg: too long"));
  EXPECT_EQ(ReadLine(line, Place("recv_chat")), line);
}

}  // namespace
}  // namespace perlan::core
