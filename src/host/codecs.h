// Readers and writers of the text formats that the game uses.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"

namespace perlan::host {

struct CsvRow {
  int line = 0;  // where the row starts in the file, from 1
  List cells;    // a number, true or false where the cell spells one, null where it is empty, else text
};

// The readers give nothing for a text that is not of their format. Their texts come from outside, so a reader must
// take any text, however long or deeply nested, without exhausting the stack. It may give values nested deeper than
// MAX_DEPTH (base/codec.h): the core refuses them wherever it reads one, and destroys any value without recursing.
// Copying, comparing, printing and writing a value do recurse, though, so a host that does any of that with what it
// read should have its reader refuse deeper nesting. The writers are given values at most MAX_DEPTH deep.
class Codecs {
 public:
  virtual ~Codecs() = default;

  // Every row that is not blank, the header row included.
  virtual std::optional<std::vector<CsvRow>> ParseCsv(std::string_view text) const = 0;
  // The same rows, each handed to `visit` as it is read, which may take its cells: a table of many thousand rows is
  // then never held whole, and each row is read while it is still in the cache. False for a text that is not CSV,
  // which a reader may find only after it handed over the rows before the fault.
  virtual bool ForEachCsvRow(std::string_view text, const std::function<void(CsvRow& row)>& visit) const {
    std::optional<std::vector<CsvRow>> rows = ParseCsv(text);
    if (!rows) return false;
    for (CsvRow& row : *rows) visit(row);
    return true;
  }

  virtual std::optional<Value> ParseJson(std::string_view text) const = 0;
  // Whole numbers are written without a fraction, and every number reads back with the same bits.
  virtual std::string WriteJson(const Value& value) const = 0;

  // A record of sections, each a record of its keys. Values are typed like CSV cells.
  virtual std::optional<Record> ParseIni(std::string_view text) const = 0;

  virtual std::string Base64Encode(std::string_view bytes) const = 0;
  virtual std::optional<std::string> Base64Decode(std::string_view text) const = 0;

  // Percent-escapes every byte but letters, digits and "-._~".
  virtual std::string UrlEncode(std::string_view text) const = 0;

  // The length of a UTF-8 text in characters.
  virtual int CharNum(std::string_view text) const = 0;
  // Up to `count` characters, after skipping `first` of them.
  virtual std::string SubString(std::string_view text, int first, int count) const = 0;
};

}  // namespace perlan::host
