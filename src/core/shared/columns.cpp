#include "core/shared/columns.h"

namespace perlan::core {

void DescribePath(Fields& io, std::string_view name, std::string& path, std::string_view folder) {
  io.Required(name, path);
  if (io.reading()) path.insert(0, folder);
}

int FirstCell(const Value& cells, const Place& place) {
  const List& list = *cells.AsList();
  return Decode<int>(list.empty() ? Value() : list.front(), place.Element(1));
}

}  // namespace perlan::core
