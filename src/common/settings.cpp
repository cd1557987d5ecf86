#include "common/settings.h"

#include <algorithm>

namespace perlan {
namespace {

template <class T>
T Readable(std::optional<T> content, std::string_view path, std::string_view problem) {
  if (!content) Place::InSettings(path).Fail(problem);
  return std::move(*content);
}

std::vector<TableColumns::Column> NamedColumns(const host::CsvRow& header, std::string_view path) {
  std::vector<TableColumns::Column> columns;
  for (size_t i = 0; i < header.cells.size(); ++i) {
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
  std::vector<host::CsvRow> rows = ParseCsv(path);
  if (rows.empty()) return;
  const TableColumns columns(NamedColumns(rows.front(), path));
  for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
    visit(TableRow(columns, row->cells), Place::InSettings(path, row->line));
    // Freed while still in the cache: a big file's cells outgrow it, and a second pass to free them would miss.
    List().swap(row->cells);
  }
}

void SettingsReader::ForEachPlainRow(std::string_view path, const RowVisitor& visit) const {
  for (host::CsvRow& row : ParseCsv(path)) {
    while (!row.cells.empty() && row.cells.back().IsNull()) row.cells.pop_back();
    visit(std::move(row.cells), Place::InSettings(path, row.line));
  }
}

std::vector<host::CsvRow> SettingsReader::ParseCsv(std::string_view path) const {
  return Readable(codecs_.ParseCsv(Text(path)), path, "not CSV");
}

Value SettingsReader::ParseJson(std::string_view path) const {
  return Readable(codecs_.ParseJson(Text(path)), path, "not JSON");
}

Value SettingsReader::ParseIni(std::string_view path) const {
  return Readable(codecs_.ParseIni(Text(path)), path, "not INI");
}

}  // namespace perlan
