#include "support/rules/checks.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "core/player/player.h"

namespace perlan::test {

void ExpectSameSave(const Value& a, const Value& b, std::string_view what) {
  if (const std::optional<std::string> difference = FirstDifference(a, b))
    ADD_FAILURE() << what << " at " << *difference;
}

void ExpectSaveSettled(core::Core& core, const Value& save, TimeStamp now) {
  // A lesson left running is meant to be refunded by the load.
  if (!save["stage"]["cur_stage"].IsNull()) return;
  const std::optional<Value> stored = core.codecs.ParseJson(core.codecs.WriteJson(save));
  // Not ten characters long, which would make it a merged zone's account and the save's accounts those of its zone.
  ASSERT_TRUE(core.player.Load("a round trip", now, *stored));
  ExpectSameSave(save, *core.GetSaveData(now), "loading and saving changed the save");
  core.player.Unload();
}

void ExpectAllUnderstood(const standin::MemoryLog& log) {
  for (const auto& [kind, line] : log.faults) ADD_FAILURE() << standin::KindName(kind) << ": " << line;
}

}  // namespace perlan::test
