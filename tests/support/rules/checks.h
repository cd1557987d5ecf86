// What must hold in every test. Each check reports a failure of the running test.
#pragma once

#include <string_view>

#include "core/core.h"
#include "standin/rules/services.h"

namespace perlan::test {

// Names the first field at which the two differ.
void ExpectSameSave(const Value& a, const Value& b, std::string_view what);

// Loading and saving again, without a login's catching up, gives the same. Nobody may be current in `core`.
void ExpectSaveSettled(core::Core& core, const Value& save, TimeStamp now);

// No action or message was unknown or unreadable: the log holds no fault of any kind.
void ExpectAllUnderstood(const standin::MemoryLog& log);

// The operation log's events are those that its readers know, by the names they know them by.
bool IsLogEvent(std::string_view event);
void ExpectKnownLogEvents(const standin::MemoryLog& log);

}  // namespace perlan::test
