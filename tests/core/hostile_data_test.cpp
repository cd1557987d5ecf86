// Every row of both sync tables, fed what a broken or lying peer might send.
#include "core/activity/activity.h"
#include "core/player/player.h"
#include "support/rules/checks.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

constexpr int SHARDS = 8;

const List& HostileValues() {
  static const List values{{}, true,   "",         "x",           -1,    0,      0.01,          1,
                           2,  987654, 2147483647, -2147483648.0, 1e300, List{}, List{-1, 1e9}, Record{{"x", 1}}};
  return values;
}

// The value with one of its parts, or all of it, replaced by something hostile. Null stands for a missing field.
List Corruptions(const Value& sound) {
  List corrupt = HostileValues();
  if (const Record* record = sound.AsRecord()) {
    for (const auto& [key, member] : *record) {
      for (Value& replacement : Corruptions(member))
        corrupt.emplace_back(sound).AsRecord()->Set(key, std::move(replacement));
    }
  } else if (const List* list = sound.AsList(); list && !list->empty()) {
    for (Value& replacement : Corruptions(list->back()))
      corrupt.emplace_back(sound).AsList()->back() = std::move(replacement);
    corrupt.emplace_back(sound).AsList()->push_back(list->back());
  }
  return corrupt;
}

class HostileDataTest : public RulesTest, public testing::WithParamInterface<int> {
 protected:
  HostileDataTest() {
    Start();
    AllowUnreadableData();
    const Value events = SampleJson("server/events.json");
    for (const auto& [type, list] : *events.AsRecord()) server.Get<Activity>().UpdateEvent(type, list);
  }

  std::vector<ProtocolMessage> Shard(const std::vector<ProtocolMessage>& rows) const {
    std::vector<ProtocolMessage> mine;
    for (size_t i = GetParam(); i < rows.size(); i += SHARDS) mine.push_back(rows[i]);
    return mine;
  }

  // Data from real play gets further into a rule than a row's blank does.
  List DataFor(std::string_view table, const ProtocolMessage& row) const {
    const Value& recorded = traffic_[table][row.name];
    List data = Corruptions(recorded.IsNull() ? row.data : recorded);
    data.insert(data.begin(), recorded);
    return data;
  }

  void LoginAfresh() {
    if (server.Get<Me>().GetPlayer()) server.Get<Player>().Unload();
    ASSERT_TRUE(server.Login(ACCOUNT, now, save_));
  }

  // Whatever was accepted, the player must still be able to log out and in again.
  void ExpectPlayerSurvives() {
    const Value save = server.Logout(now).value();
    EXPECT_TRUE(server.Login(ACCOUNT, now, Json(services.codecs.WriteJson(save))));
    LoginAfresh();
  }

  const Value traffic_ = TestJson("traffic.json");
  const Value save_ = FullSave();
};

TEST_P(HostileDataTest, AnActionIsRefusedWithoutAChangeOrDoesNoHarm) {
  LoginAfresh();
  const Value before = *server.GetSaveData(now);
  for (const ProtocolMessage& row : Shard(server.Get<Sync>().ListActions())) {
    for (const Value& data : DataFor("actions", row)) {
      SCOPED_TRACE(Text(row.name, " ", Content(data)));
      serverLog.faults.clear();
      EXPECT_NO_THROW({
        if (server.Sync2Server(now, row.name, data)) {
          ExpectPlayerSurvives();
        } else if (serverLog.CountFaults(host::WarningKind::UnreadableAction) == 0) {
          test::ExpectSameSave(before, *server.GetSaveData(now), "a refusal changed the save");
        }
      });
      if (!server.Get<Me>().GetPlayer()) LoginAfresh();
    }
  }
}

TEST_P(HostileDataTest, AMessageIsDroppedOrDoesNoHarm) {
  LoginAfresh();
  for (const ProtocolMessage& row : Shard(server.Get<Sync>().ListMessages())) {
    for (const Value& data : DataFor("messages", row)) {
      SCOPED_TRACE(Text(row.name, " ", Content(data)));
      EXPECT_NO_THROW({
        server.Sync2Server(now, row.name, traffic_["actions"][row.name]);  // so that an answer is awaited
        server.Sync2Client(row.name, data);
        server.Get<Me>().PickAllAsyncDrop();
      });
    }
    SCOPED_TRACE(row.name);
    EXPECT_NO_THROW(ExpectPlayerSurvives());
    if (!server.Get<Me>().GetPlayer()) LoginAfresh();
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileDataTest, testing::Range(0, SHARDS));

using FullSaveTest = RulesTest;

TEST_F(FullSaveTest, EveryKeySurvivesLoadingAndSaving) {
  Start();
  const Value full = FullSave();
  ASSERT_TRUE(core.Get<Player>().Load(ACCOUNT, now, full));
  const Value saved = Save();
  core.Get<Player>().Unload();
  test::ExpectSaveSettled(core, saved, now);

  int features = 0;
  const Value basics = RichSave();
  for (const auto& [key, part] : *full.AsRecord()) {
    if (key != "costume" && !basics[key].IsNull()) continue;
    ++features;
    // Intimacy with NPCs is only read, from old saves.
    test::ExpectSameSave(key == "npc" ? Value() : part, saved[key], key);
  }
  EXPECT_EQ(features, 34);
}

// Daily records, invitations and a back reward that have run out by the logout are left out of its save.
TEST_F(FullSaveTest, ASaveMadeDaysAfterTheLoginSettles) {
  Start();
  ASSERT_TRUE(core.Login(ACCOUNT, now, FullSave()));
  now = Time::AddTime(now, {.days = 30});
  const Value saved = core.Logout(now).value();
  test::ExpectSaveSettled(core, saved, now);
}

}  // namespace
}  // namespace perlan::core
