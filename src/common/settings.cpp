/*
 * Reads settings files and turns them into rows or into JSON and INI values. Both row readers go
 * through ForEachCsvRow, which passes on one row at a time; ForEachRecord takes the first as the
 * header, while ForEachPlainRow treats them alike. Content that is absent or can't be parsed ends
 * in Fail at the file's place.
 */
#include "common/settings.h"

#include <algorithm>

namespace perlan {
namespace {

template <class T>
T Readable(std::optional<T> content, std::string_view path, std::string_view problem) {
  // The next line counts on Fail not returning.
  if (!content) Place::InSettings(path).Fail(problem);
  return std::move(*content);
}

std::vector<TableColumns::Column> NamedColumns(const host::CsvRow& header, std::string_view path) {
  std::vector<TableColumns::Column> columns;
  for (size_t i = 0; i < header.cells.size(); ++i) {
    // A column without a name is left out, but the others keep their index in the row: "id,,name"
    // gives columns 0 and 2.
    if (header.cells[i].IsNull()) continue;
    columns.push_back({Decode<std::string>(header.cells[i], Place::InSettings(path, header.line)), i});
  }
  return columns;
}

}  // namespace

bool SettingsReader::Exists(std::string_view path) const { return files_.HasSetting(path); }

std::string SettingsReader::Text(std::string_view path) const {
  return Readable(files_.GetSetting(path), path, "no such file");
}

void SettingsReader::ForEachRecord(std::string_view path, const RecordVisitor& visit) const {
  std::optional<TableColumns> columns;
  ForEachCsvRow(path, [&](host::CsvRow& row) {
    if (columns) {
      visit(TableRow(*columns, row.cells), Place::InSettings(path, row.line));
    } else {
      // The header row is used up here, so a file with nothing below it never calls `visit`.
      columns.emplace(NamedColumns(row, path));
    }
  });
}

void SettingsReader::ForEachPlainRow(std::string_view path, const RowVisitor& visit) const {
  ForEachCsvRow(path, [&](host::CsvRow& row) {
    while (!row.cells.empty() && row.cells.back().IsNull()) row.cells.pop_back();
    // A row of empty cells still arrives, as an empty list.
    visit(std::move(row.cells), Place::InSettings(path, row.line));
  });
}

void SettingsReader::ForEachCsvRow(std::string_view path, const std::function<void(host::CsvRow& row)>& visit) const {
  if (!codecs_.ForEachCsvRow(Text(path), visit)) Place::InSettings(path).Fail("not CSV");
}

Value SettingsReader::ParseJson(std::string_view path) const {
  return Readable(codecs_.ParseJson(Text(path)), path, "not JSON");
}

Value SettingsReader::ParseIni(std::string_view path) const {
  return Readable(codecs_.ParseIni(Text(path)), path, "not INI");
}

}  // namespace perlan
