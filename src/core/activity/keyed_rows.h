// Maps that the save holds as lists of rows, each row with its keys among its fields.
#pragma once

#include <span>

#include "base/codec.h"

namespace perlan::core {
namespace keyed_rows {

using Columns = std::span<const std::string_view>;

template <class T>
concept IsMap = requires {
  typename T::mapped_type;
};

template <class T>
void Read(const Value& row, const Place& place, Columns columns, T& target) {
  if constexpr (IsMap<T>) {
    const auto key = Decode<typename T::key_type>(row[columns[0]], place.Member(columns[0]));
    Read(row, place, columns.subspan(1), target[key]);
  } else {
    target = columns.empty() ? Decode<T>(row, place) : Decode<T>(row[columns[0]], place.Member(columns[0]));
  }
}

template <class T>
void Write(const T& source, Columns columns, Record row, List& rows) {
  if constexpr (IsMap<T>) {
    for (const auto& [key, member] : source) {
      row.Set(columns[0], key);
      Write(member, columns.subspan(1), row, rows);
    }
  } else {
    row.Merge(columns.empty() ? Decode<Record>(Encode(source)) : Record{{std::string(columns[0]), Encode(source)}});
    rows.push_back(std::move(row));
  }
}

}  // namespace keyed_rows

enum class WhenEmpty { LeaveOut, Write };

// One line of a field list. The columns name the key of each level of the map. One more names the field that holds
// the value; without it the value is a struct, whose own fields stand beside the keys. Reading adds to the map.
template <class Map>
void KeyedRows(Fields& io, std::string_view name, Map& map, std::initializer_list<std::string_view> columns,
               WhenEmpty whenEmpty = WhenEmpty::LeaveOut) {
  if (!io.reading()) {
    List rows;
    keyed_rows::Write(map, columns, {}, rows);
    if (!rows.empty() || whenEmpty == WhenEmpty::Write) io.Required(name, rows);
    return;
  }
  if (!io.Has(name)) return;
  const Place place = io.place().Member(name);
  size_t position = 0;
  for (const Value& row : codec::ListAt(io.Raw(name), place))
    keyed_rows::Read(row, place.Element(++position), columns, map);
}

}  // namespace perlan::core
