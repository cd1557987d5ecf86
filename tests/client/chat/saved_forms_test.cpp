#include <gmock/gmock.h>

#include "base/codec.h"
#include "base/text.h"
#include "client/chat/chat.h"
#include "support/rules/samples.h"

namespace perlan::client {
namespace {

using test::Json;

constexpr TimeStamp AT{.week = 2922, .msec = 266400000};

// What the field list writes, which reads the files back: the records made in one step must be the same.
template <class T>
Value FieldListForm(T record) {
  Fields io;
  record.Describe(io);
  return io.TakeWritten();
}

TEST(ChatSavedForms, ALineAndAConversationAreSavedAsTheFieldListWritesThem) {
  const struct {
    ChatLine line;
    const char* saved;
  } lines[] = {
      {{.msg = "你好", .time = AT}, R"({"msg": "你好", "time": {"msec": 266400000, "week": 2922}})"},
      {{.post = true, .msg = "你是**吗", .time = AT},
       R"({"msg": "你是**吗", "post": true, "time": {"msec": 266400000, "week": 2922}})"},
      {{.post = true, .time = {}}, R"({"msg": "", "post": true, "time": {"msec": 0, "week": 0}})"},
  };
  for (const auto& [line, saved] : lines) {
    EXPECT_EQ(Encode(line), Json(saved)) << saved;
    EXPECT_EQ(Encode(line), FieldListForm(line)) << saved;
    EXPECT_EQ(Decode<ChatLine>(Encode(line)).msg, line.msg) << saved;
  }

  const struct {
    ChatUserEntry entry;
    const char* saved;
  } entries[] = {
      {{.name = "陈安娜", .msg = "在吗", .time = AT, .unread = 3, .photo_frame = 7},
       R"({"msg": "在吗", "name": "陈安娜", "photo_frame": 7, "time": {"msec": 266400000, "week": 2922},
           "unread": 3})"},
      {{.name = "陈安娜", .msg = "在吗", .time = AT},
       R"({"msg": "在吗", "name": "陈安娜", "time": {"msec": 266400000, "week": 2922}, "unread": 0})"},
      {{.time = AT, .photo_frame = 0},
       R"({"msg": "", "name": "", "photo_frame": 0, "time": {"msec": 266400000, "week": 2922}, "unread": 0})"},
  };
  for (const auto& [entry, saved] : entries) {
    EXPECT_EQ(Encode(entry), Json(saved)) << saved;
    EXPECT_EQ(Encode(entry), FieldListForm(entry)) << saved;
  }
}

// The file form follows the entries whatever order the changes come in between two writes, a peer changed twice or
// deleted after a change included.
TEST(ChatSavedForms, TheConversationListsFileFormFollowsEveryChangeBetweenWrites) {
  const auto entry = [](std::string msg, int unread = 0) {
    return ChatUserEntry{.name = "某人", .msg = std::move(msg), .time = AT, .unread = unread};
  };
  const struct {
    const char* steps;
    std::vector<std::string> accounts;  // changed, or deleted when marked with a leading "-"
  } cases[] = {
      {"new peers in key order", {"200001", "200002", "200003"}},
      {"new peers against key order", {"200003", "200001", "200002"}},
      {"one peer twice, around others", {"200002", "200003", "200002", "200001"}},
      {"an old peer before a new one", {"100001", "200004"}},
      {"a change then a deletion", {"200002", "-200002", "200001"}},
      {"a deletion of the last change", {"100002", "200002", "-200002"}},
      {"a deletion then a change", {"-100001", "100001"}},
  };
  for (const auto& [steps, accounts] : cases) {
    ChatUserList list;
    list.Assign({{"100001", entry("旧的", 2)}, {"100002", entry("旧的")}});
    // Written once, so that from here on a write merges what changed.
    list.Saved();
    Record expected = *Encode(list.entries()).AsRecord();
    for (const std::string& account : accounts) {
      if (account.starts_with("-")) {
        list.Erase(account.substr(1));
        expected.Set(account.substr(1), Value());
        continue;
      }
      ChatUserEntry& changed = list.Change(account);
      changed = entry(Text("第", changed.unread + 1, "句"), changed.unread + 1);
      expected.Set(account, Encode(changed));
    }
    EXPECT_EQ(list.Saved(), Value(expected)) << steps;
    EXPECT_EQ(list.Saved(), Encode(list.entries())) << steps;
  }
}

// A list read anew, as at the next login, writes what it now holds and nothing of the list written before it.
TEST(ChatSavedForms, AListAssignedAnewWritesOnlyWhatItNowHolds) {
  const ChatUserEntry entry{.name = "某人", .msg = "在吗", .time = AT};
  ChatUserList list;
  list.Assign({{"100001", entry}, {"100002", entry}});
  list.Saved();
  list.Assign({{"200001", entry}});
  EXPECT_EQ(list.Saved(), Encode(list.entries()));
  EXPECT_EQ(list.Saved().AsRecord()->size(), 1u);
}

}  // namespace
}  // namespace perlan::client
