// A message from the game server as the client receives it: JSON text with a name and data, decoded and run by the
// message's rule on a rich sample player. A message that does not decode is reported and dropped; none throws, and the
// player logs out with a save that loads again unchanged.
#include "base/text.h"
#include "core/activity/activity.h"
#include "core/me/me.h"
#include "harness.h"
#include "json_mutator.h"

namespace perlan::fuzz {
namespace {

struct Session {
  SampleCore sample;
  // The actions that real play sent, by name: most messages answer one.
  const Value actions = sample.ReadJson("tests/data/traffic.json")["actions"];
  const Value events = sample.ReadJson("data/server/events.json");

  // The mutations may rename a message to any other.
  Session() {
    std::vector<std::string> names{"sync_event"};
    for (const ProtocolMessage& row : sample.core.Get<core::Sync>().ListMessages()) names.push_back(row.name);
    AddMutationWords(std::move(names));
  }
};

// The events of this login, which the client hands to the rule core as they come, type by type. Afterwards each
// type that the message named gets the sample's events back, so that every input starts from the same ones.
void SyncEvents(Session& session, const Value& data, bool restore) {
  const Record* lists = data.AsRecord();
  if (!lists) return;
  for (const auto& [type, list] : *lists) {
    session.sample.core.Get<core::Activity>().UpdateEvent(type, restore ? session.events[type] : list);
  }
}

void Run(Session& session, std::string_view input) {
  core::Core& core = session.sample.core;
  const std::optional<Value> wire = core.codecs.ParseJson(input);
  if (!wire) return;
  const auto message = TryDecode<ProtocolMessage>(*wire);
  if (!message) return;

  std::optional<Value> saved;
  try {
    const bool events = message->name == "sync_event";
    // They arrive before the login.
    if (events) SyncEvents(session, message->data, false);
    session.sample.LogInPlayer();
    // So that the answer is awaited.
    if (const Value& question = session.actions[message->name]; !question.IsNull()) {
      core.Sync2Server(START_TIME, message->name, question);
    }
    if (!events) core.Sync2Client(message->name, message->data);
    core.Get<core::Me>().PickAllAsyncDrop();
    saved = core.Logout(START_TIME);
    ExpectSettled(session.sample, *saved, START_TIME);
    if (events) SyncEvents(session, message->data, true);
  } catch (const Error& error) {
    Fault(Text("the message ", message->name, " threw: ", error.what()));
  }
}

}  // namespace
}  // namespace perlan::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static perlan::fuzz::Session session;
  session.sample.ForgetLogs();
  perlan::fuzz::Run(session, perlan::fuzz::Bytes(data, size));
  return 0;
}
