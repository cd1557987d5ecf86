// A player's save as the game server hands it to the rule core: JSON text. A broken save is refused with an error
// that leaves nobody logged in; one that loads plays on, logs out, and its new save loads again unchanged.
#include "base/text.h"
#include "core/me/me.h"
#include "harness.h"

namespace perlan::fuzz {
namespace {

void Run(SampleCore& sample, std::string_view input) {
  core::Core& core = sample.core;
  const std::optional<Value> save = core.codecs.ParseJson(input);
  if (!save) return;
  try {
    if (!core.Login(std::string(ACCOUNT), START_TIME, *save)) return;
  } catch (const Error&) {
    if (core.Get<core::Me>().GetPlayer()) Fault("a refused save left its player logged in");
    return;
  }
  std::optional<Value> saved;
  try {
    core.GetSaveData(START_TIME);
    saved = core.Logout(START_TIME);
  } catch (const Error& error) {
    Fault(Text("a save that loaded could not be saved: ", error.what()));
  }
  if (!saved || core.Get<core::Me>().GetPlayer()) Fault("the logout kept the player");
  ExpectSettled(sample, *saved, START_TIME);
}

}  // namespace
}  // namespace perlan::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static perlan::fuzz::SampleCore sample;
  sample.ForgetLogs();
  perlan::fuzz::Run(sample, perlan::fuzz::Bytes(data, size));
  return 0;
}
