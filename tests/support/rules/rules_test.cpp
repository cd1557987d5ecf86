/*
 * Plays a client's core and a server's core side by side so that each rules test also checks that
 * the two agree. Both read the same settings, codecs and calendar, while the server has its own
 * random source and log. Actions go to the client first and reach the server only once accepted;
 * messages go to the server first. Whatever crosses between them is written as JSON and parsed
 * again.
 */
#include "support/rules/rules_test.h"

#include "core/player/protocol.h"
#include "standin/rules/sample_data.h"
#include "support/rules/checks.h"

namespace perlan::core {

RulesTest::RulesTest()
    : services(standin::SampleDataFolder()),
      core(services.Host()),
      server({files, services.codecs, services.calendar, serverRandom, serverLog}) {}

void RulesTest::TearDown() {
  // Logout comes before the log checks, so that they also cover what it logs. It is skipped when
  // either side has no player, as after a test that logged out itself.
  if (core.Get<Me>().GetPlayer() && server.Get<Me>().GetPlayer()) Logout();
  test::ExpectKnownLogEvents(services.log);
  test::ExpectKnownLogEvents(serverLog);
  if (allowUnreadable_) return;
  test::ExpectAllUnderstood(services.log);
  test::ExpectAllUnderstood(serverLog);
}

void RulesTest::Start() {
  // The flag is set before Init runs, so a later Login or Relogin doesn't initialise the cores
  // again.
  if (!std::exchange(started_, true)) OnBoth([](Core& side) { side.Init(); });
}

std::string RulesTest::StartError() {
  try {
    // A temporary core takes the start, so neither side is touched and started_ stays as it was.
    Core(services.Host()).Init();
    return "";
  } catch (const Error& error) {
    return error.what();
  }
}

void RulesTest::Login(const Value& save, const Value& backReward) {
  Start();
  OnBoth([&](Core& side) { Ensure(side.Login(ACCOUNT, now, OverTheLink(save), backReward), "login refused"); });
}

Value RulesTest::Logout() {
  const Value clientSave = core.Logout(now).value();
  Value serverSave = server.Logout(now).value();
  test::ExpectSameSave(clientSave, serverSave, "client and server differ");
  test::ExpectSaveSettled(server, serverSave, now);
  return serverSave;
}

void RulesTest::Relogin(const Time::Span& away) {
  const Value save = Logout();
  Wait(away);
  Login(save);
}

Verdict RulesTest::ActRaw(std::string_view name, const Value& data) {
  // Both saves are taken at the same `now`, so a difference comes from the refused action and not
  // from time passing.
  const Value before = Save();
  Verdict verdict = core.Sync2Server(now, name, data);
  if (!verdict) {
    test::ExpectSameSave(before, Save(), Text("the refused ", name, " changed the save"));
  } else if (!server.Sync2Server(now, name, OverTheLink(data))) {
    ADD_FAILURE() << "the server refused " << name << ", which the client accepted";
  }
  return verdict;
}

Delivery RulesTest::ReceiveRaw(std::string_view name, const Value& data) {
  // The server handles the message too, or its save would differ from the client's at logout; its
  // own result is dropped.
  server.Sync2Client(name, data);
  return core.Sync2Client(name, OverTheLink(data));
}

bool RulesTest::Pick(std::optional<AsyncDropId> drop) { return drop && Act(action::PICK_ASYNC_DROP, {.id = *drop}); }

bool RulesTest::Pick(std::optional<AsyncDropId> drop, std::string_view name) {
  const size_t warnings = services.log.warnings.size();
  const bool picked = drop && Act(action::PICK_ASYNC_DROP, {.id = *drop, .name = std::string(name)});
  EXPECT_EQ(services.log.warnings.size(), warnings)
      << "the drop picked as " << name << ": " << services.log.warnings.back();
  return picked;
}

bool RulesTest::PickAllRewards() { return Act(action::PICK_ALL_REWARDS); }

void RulesTest::OnBoth(const std::function<void(Core&)>& change) {
  change(core);
  change(server);
}

std::vector<Record> RulesTest::Logged(std::string_view event) const {
  std::vector<Record> records;
  for (const auto& entry : services.log.entries) {
    if (entry.event == event) records.push_back(entry.record);
  }
  return records;
}

Value RulesTest::LoggedFields(std::string_view event, int index) const {
  const std::vector<Record> records = Logged(event);
  // A negative index counts from the end: with 3 records, -1 gives 2, while -4 gives -1 and so
  // null.
  const int at = index < 0 ? Count(records) + index : index;
  if (at < 0 || at >= Count(records)) return {};
  Record fields;
  for (const auto& [key, value] : records[at]) {
    if (key != "account" && key != "level" && key != "rank" && key != "sex" && key != "vip") fields.Set(key, value);
  }
  return fields;
}

Value RulesTest::OverTheLink(const Value& value) const { return Json(services.codecs.WriteJson(value)); }

}  // namespace perlan::core
