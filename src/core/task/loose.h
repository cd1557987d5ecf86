// Task files are written by hand, and say the same thing in several ways.
#pragma once

#include <vector>

#include "base/codec.h"
#include "core/task/sub_task.h"

namespace perlan::core {

// A list that may be written as its only element.
template <class T>
void ReadOneOrMany(const Fields& io, std::string_view name, std::vector<T>& list) {
  const Value& value = io.Raw(name);
  if (value.IsNull()) return;
  const Place place = io.place().Member(name);
  list = value.AsList() || value.IsEmptyTable() ? Decode<std::vector<T>>(value, place)
                                                : std::vector{Decode<T>(value, place)};
}

// "setproperty" and "clearproperty", or the same names with a suffix.
inline PropertyChange ReadPropertyChange(const Fields& io, std::string_view set = "setproperty",
                                         std::string_view clear = "clearproperty") {
  PropertyChange change;
  ReadOneOrMany(io, set, change.set);
  ReadOneOrMany(io, clear, change.clear);
  return change;
}

// Anything but absent, false and 0.
inline bool IsSwitchedOn(const Value& value) { return value.IsSet() && value != 0; }

}  // namespace perlan::core
