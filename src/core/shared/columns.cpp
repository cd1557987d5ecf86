/*
 * Shared descriptions of settings columns, with the checks and conversions that plain fields lack.
 */
#include "core/shared/columns.h"

namespace perlan::core {

void DescribeAmount(Fields& io, std::string_view name, Number& amount) {
  io.Optional(name, amount);
  io.Check(amount >= 0, name, "negative");
}

void DescribeSwitch(Fields& io, std::string_view name, bool& flag) {
  if (!io.reading()) return io.Sparse(name, flag);
  const Value& cell = io.Raw(name);
  const Number* number = cell.AsNumber();
  const std::string* text = cell.AsText();
  // A cell may hold its zero as a number or as text, so both forms are tested; a text such as "1"
  // sets the flag.
  flag = cell.IsSet() && !(number && *number == 0) && !(text && *text == "0");
}

void DescribePath(Fields& io, std::string_view name, std::string& path, std::string_view folder) {
  io.Required(name, path);
  if (io.reading()) path.insert(0, folder);
}

// The row must be a list; an empty one decodes as an unset value.
int FirstCell(const Value& cells, const Place& place) {
  const List& list = *cells.AsList();
  return Decode<int>(list.empty() ? Value() : list.front(), place.Element(1));
}

}  // namespace perlan::core
