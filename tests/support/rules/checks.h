// What must hold in every test. Each check reports a failure of the running test.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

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

namespace perlan::test {

// The names in the header row of a settings file.
std::vector<std::string> SettingsColumns(const SettingsReader& files, std::string_view path);

// Each row of a settings file, read and written back, writes only members that are columns of the file, and every
// column that holds a value in some row is written back by some row: a field read under a misspelt name shows by
// either name. `apart` names the columns exempt both ways: read otherwise than as a member, or absent from the file.
template <class Row>
void ExpectColumnsRead(const SettingsReader& files, std::string_view path, const std::vector<std::string_view>& apart) {
  const auto has = [](const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
  };
  const std::vector<std::string> columns = SettingsColumns(files, path);
  std::vector<std::string> filled;
  std::vector<std::string> written;
  files.ForEachRecord(path, [&](const TableRow& cells, const Place& place) {
    for (const std::string& column : columns) {
      if (!cells[column].IsNull() && !has(filled, column)) filled.push_back(column);
    }
    const Value row = Encode(Decode<Row>(cells, place));
    for (const auto& [name, value] : *row.AsRecord()) {
      if (!has(written, name)) written.push_back(name);
    }
  });
  for (const std::string& name : written) {
    if (!has(columns, name) && !has(apart, name)) ADD_FAILURE() << path << ": " << name << " is no column of the file";
  }
  for (const std::string& column : filled) {
    if (!has(written, column) && !has(apart, column))
      ADD_FAILURE() << path << ": the column " << column << " is never read";
  }
}

}  // namespace perlan::test
