#include "core/relation/protocol.h"

#include <gmock/gmock.h>

#include "support/rules/samples.h"

namespace perlan::core {
namespace {

using test::Json;

// What a push of the friend set reads as: the record written back, or the refusal with its place.
Value ReadSync(const Value& value) {
  try {
    return Encode(Decode<FriendSyncRecord>(value, Place("sync_friend")));
  } catch (const DecodeError& error) {
    return Value(error.what());
  }
}

TEST(FriendSyncRecord, ReadsItsListsAndRefusesAnyOtherShapeWithItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"add": ["073001"]})", R"({"add": ["073001"]})"},
      {R"({"add": ["073002", "073001"]})", R"({"add": ["073002", "073001"]})"},
      {R"({"del": ["073001"]})", R"({"del": ["073001"]})"},
      {R"({"add": ["073001"], "del": ["073002"]})", R"({"add": ["073001"], "del": ["073002"]})"},
      // Members it doesn't know are passed over, and empty lists are left out.
      {R"({"add": ["073001"], "from": 1})", R"({"add": ["073001"]})"},
      {R"({"add": []})", "{}"},
      {R"({"add": {}})", "{}"},
      {"{}", "{}"},
      {"[]", "{}"},
      {R"({"add": "073001"})", R"("sync_friend.add: not a list")"},
      {R"({"add": ["073001", 7]})", R"("sync_friend.add[2]: not a text")"},
      {R"({"add": ["073001"], "del": 7})", R"("sync_friend.del: not a list")"},
      {R"({"add": 7, "del": 7})", R"("sync_friend.add: not a list")"},
      {R"("073001")", R"("sync_friend: not a record")"},
  };
  for (const auto& [push, read] : cases) EXPECT_EQ(ReadSync(Json(push)), Json(read)) << push;
}

}  // namespace
}  // namespace perlan::core
