// A "sync" batch as the game server receives it: JSON text, decoded and replayed on a rich sample player as
// examples/replay_batch.cpp does. Whatever the batch holds, a rule accepts or refuses; a refusal changes nothing,
// and the player logs out with a save that loads again unchanged.
#include "base/text.h"
#include "core/me/me.h"
#include "harness.h"
#include "json_mutator.h"

namespace perlan::fuzz {
namespace {

// The save at a time stamp, taken again only when the time or the record has moved: saving is most of the work.
class Snapshot {
 public:
  explicit Snapshot(core::Core& core) : core_(core) {}

  const Value& At(TimeStamp now) {
    if (!save_ || now != now_) save_ = core_.GetSaveData(now_ = now);
    return *save_;
  }
  void Changed() { save_.reset(); }

 private:
  core::Core& core_;
  std::optional<Value> save_;
  TimeStamp now_;
};

void Replay(core::Core& core, const SyncRecord& action, Snapshot& before) {
  before.At(action.timestamp);
  if (core.Sync2Server(action.timestamp, action.name, action.data)) return before.Changed();
  if (const auto difference = FirstDifference(before.At(action.timestamp), *core.GetSaveData(action.timestamp))) {
    Fault(Text("the refused action ", action.name, " changed the save at ", *difference));
  }
}

void Run(SampleCore& sample, std::string_view input) {
  core::Core& core = sample.core;
  const std::optional<Value> batch = core.codecs.ParseJson(input);
  if (!batch) return;
  const auto actions = TryDecode<std::vector<SyncRecord>>(*batch, Place("batch"));
  if (!actions || actions->empty()) return;

  sample.LogInPlayer(actions->front().timestamp);
  std::optional<Value> saved;
  try {
    Snapshot before(core);
    for (const SyncRecord& action : *actions) Replay(core, action, before);
    saved = core.Logout(actions->back().timestamp);
  } catch (const Error& error) {
    Fault(Text("replaying the batch threw: ", error.what()));
  }
  if (!saved) Fault("a rule logged the player out");
  ExpectSettled(sample, *saved, actions->back().timestamp);
}

}  // namespace
}  // namespace perlan::fuzz

namespace perlan::fuzz {
namespace {

// The mutations may rename an action to any other.
SampleCore& Start() {
  static SampleCore sample;
  std::vector<std::string> names;
  for (const ProtocolMessage& row : sample.core.Get<core::Sync>().ListActions()) names.push_back(row.name);
  AddMutationWords(std::move(names));
  return sample;
}

}  // namespace
}  // namespace perlan::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static perlan::fuzz::SampleCore& sample = perlan::fuzz::Start();
  sample.ForgetLogs();
  perlan::fuzz::Run(sample, perlan::fuzz::Bytes(data, size));
  return 0;
}
