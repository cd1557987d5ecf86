// What must hold in every test. Each check reports a failure of the running test.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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

namespace perlan::test {

// The members of a settings row that a T leaves out when it reads the row and writes what it read: a column misnamed
// or not read shows by its name. Give each member a value that is not the default and that reading keeps as it is;
// `elsewhere` names the members that the row needs but that T keeps in another form, which are not looked for.
template <class T>
std::vector<std::string> ColumnsLost(const Value& row, std::initializer_list<std::string_view> elsewhere = {}) {
  const Value kept = Encode(Decode<T>(row, Place::InSettings("row")));
  std::vector<std::string> lost;
  for (const auto& [name, value] : *row.AsRecord()) {
    if (kept[name] != value && std::ranges::find(elsewhere, name) == elsewhere.end()) lost.emplace_back(name);
  }
  return lost;
}

}  // namespace perlan::test

namespace perlan::test {

// What stops a T from reading a settings row, whole; empty when nothing does.
template <class T>
std::string RowError(const Value& row) {
  try {
    Decode<T>(row, Place::InSettings("row"));
  } catch (const DecodeError& error) {
    return error.what();
  }
  return {};
}

}  // namespace perlan::test
