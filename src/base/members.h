// How the members of a record are ordered and found, for the record itself and for the field lists that read and
// write records by the thousand.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace perlan::members {

// Below, equal to or above 0 as the keys' bytes are ordered, like std::string's compare. Keys are short and mostly
// differ in their first byte, which is compared first, in line.
[[gnu::always_inline]] inline int CompareKeys(std::string_view a, std::string_view b) {
  if (!a.empty() && !b.empty() && a[0] != b[0])
    return static_cast<unsigned char>(a[0]) - static_cast<unsigned char>(b[0]);
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i]);
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The member with the key among members in key order, or null.
template <class Member>
[[gnu::always_inline]] inline Member* Find(Member* members, size_t size, std::string_view key) {
  size_t low = 0;
  size_t high = size;
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    const int order = CompareKeys(members[middle].first, key);
    if (order == 0) return &members[middle];
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return nullptr;
}

}  // namespace perlan::members
