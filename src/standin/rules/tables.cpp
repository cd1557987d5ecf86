#include <csv.h>
#include <ini.h>

#include <memory>

#include "base/text.h"
#include "standin/rules/services.h"

namespace perlan::standin {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

Value TypedCell(std::string_view cell) {
  if (cell.empty()) return {};
  if (cell == "true" || cell == "TRUE") return true;
  if (cell == "false" || cell == "FALSE") return false;
  if (const std::optional<Number> number = ToNumber(cell)) return *number;
  return cell;
}

struct CsvReading {
  std::vector<host::CsvRow> rows;
  host::CsvRow row{.line = 1};
  int line = 1;
  // The cells of rows handed over, emptied, whose room the rows after take; none while the rows are kept.
  std::vector<List> spare;

  static void OnCell(void* bytes, size_t size, void* self) {
    auto& reading = *static_cast<CsvReading*>(self);
    const std::string_view cell(static_cast<const char*>(bytes), size);
    reading.line += static_cast<int>(std::count(cell.begin(), cell.end(), '\n'));
    reading.row.cells.push_back(TypedCell(cell));
  }

  static void OnRowEnd(int terminator, void* self) {
    auto& reading = *static_cast<CsvReading*>(self);
    if (terminator == '\n') ++reading.line;
    host::CsvRow row = std::exchange(reading.row, {.line = reading.line});
    if (!reading.spare.empty()) {
      reading.row.cells = std::move(reading.spare.back());
      reading.spare.pop_back();
    }
    if (FindIf(row.cells, [](const Value& cell) { return !cell.IsNull(); })) reading.rows.push_back(std::move(row));
  }
};

int OnIniKey(void* sections, const char* section, const char* key, const char* value) {
  (*static_cast<TextMap<Record>*>(sections))[section].Set(key, TypedCell(value));
  return 1;
}

}  // namespace

std::optional<std::vector<host::CsvRow>> LibraryCodecs::ParseCsv(std::string_view text) const {
  if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
  csv_parser parser{};
  csv_init(&parser, CSV_REPALL_NL | CSV_STRICT_FINI);
  CsvReading reading;
  const bool read =
      csv_parse(&parser, text.data(), text.size(), CsvReading::OnCell, CsvReading::OnRowEnd, &reading) == text.size() &&
      csv_fini(&parser, CsvReading::OnCell, CsvReading::OnRowEnd, &reading) == 0;
  csv_free(&parser);
  if (!read) return std::nullopt;
  return std::move(reading.rows);
}

// The parser takes the text a piece at a time, and the rows that a piece completed are handed over before the next
// piece is read: so the cells are read while they are still in the cache, and their memory serves the next rows.
bool LibraryCodecs::ForEachCsvRow(std::string_view text, const std::function<void(host::CsvRow& row)>& visit) const {
  constexpr size_t PIECE = 16 << 10;
  if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
  csv_parser parser{};
  csv_init(&parser, CSV_REPALL_NL | CSV_STRICT_FINI);
  // Also when a visit throws.
  const std::unique_ptr<csv_parser, void (*)(csv_parser*)> freed(&parser, csv_free);
  CsvReading reading;
  // Only while pieces follow do the rows' cells keep their room for others: a text of one piece has no rows after.
  const auto handOver = [&](bool more) {
    if (more) reading.spare.reserve(reading.spare.size() + reading.rows.size());
    for (host::CsvRow& row : reading.rows) {
      visit(row);
      if (!more) continue;
      row.cells.clear();
      reading.spare.push_back(std::move(row.cells));
    }
    reading.rows.clear();
  };
  for (size_t at = 0; at < text.size(); at += PIECE) {
    const size_t size = std::min(PIECE, text.size() - at);
    if (csv_parse(&parser, text.data() + at, size, CsvReading::OnCell, CsvReading::OnRowEnd, &reading) != size) {
      return false;
    }
    handOver(at + size < text.size());
  }
  if (csv_fini(&parser, CsvReading::OnCell, CsvReading::OnRowEnd, &reading) != 0) return false;
  handOver(false);
  return true;
}

std::optional<Record> LibraryCodecs::ParseIni(std::string_view text) const {
  TextMap<Record> sections;
  if (ini_parse_string(std::string(text).c_str(), OnIniKey, &sections) != 0) return std::nullopt;
  return Record(std::vector<Record::Member>(sections.begin(), sections.end()));
}

}  // namespace perlan::standin
