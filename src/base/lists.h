// Small questions about lists and maps. "Not there" is a null pointer or an empty optional.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace perlan {

// Keyed by text, and searchable with a string_view.
template <class T>
using TextMap = std::map<std::string, T, std::less<>>;
using TextSet = std::set<std::string, std::less<>>;

template <class Range>
constexpr int Count(const Range& range) {
  return static_cast<int>(std::size(range));
}

template <class Range, class T>
constexpr bool Contains(const Range& range, const T& value) {
  return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// The value under a key of a map.
template <class Map, class Key>
auto* Find(Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

template <class Map, class Key>
typename Map::mapped_type FindOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
  const auto* found = Find(map, key);
  return found ? *found : fallback;
}

// Values by key in two sorted arrays, made once from a map, for lookups by the thousand: in a large map every level of
// the tree is another cache line, where a binary search over the keys alone stays within a few.
template <class Key, class T>
class SortedIndex {
 public:
  SortedIndex() = default;
  // Holds what `take` makes of each of the map's values.
  template <class Map, class Take>
  SortedIndex(const Map& map, Take take) {
    keys_.reserve(map.size());
    values_.reserve(map.size());
    for (const auto& [key, value] : map) {
      keys_.push_back(key);
      values_.push_back(std::invoke(take, value));
    }
  }
  // From pairs in any order, such as the order in which rows were read, so that a map's nodes need not be walked again:
  // of pairs with one key the last holds.
  explicit SortedIndex(std::vector<std::pair<Key, T>> pairs) {
    const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(pairs.begin(), pairs.end(), byKey)) std::stable_sort(pairs.begin(), pairs.end(), byKey);
    keys_.reserve(pairs.size());
    values_.reserve(pairs.size());
    for (size_t n = 0; n < pairs.size(); ++n) {
      if (n + 1 < pairs.size() && !(pairs[n].first < pairs[n + 1].first)) continue;
      keys_.push_back(std::move(pairs[n].first));
      values_.push_back(std::move(pairs[n].second));
    }
  }

  const T* Find(const Key& key) const {
    const auto found = std::lower_bound(keys_.begin(), keys_.end(), key);
    return found != keys_.end() && *found == key ? &values_[found - keys_.begin()] : nullptr;
  }

 private:
  std::vector<Key> keys_;
  std::vector<T> values_;
};

// The address of a value, for an index of a map's rows: a move of the map keeps them where they are.
inline constexpr auto AddressOf = [](const auto& value) { return &value; };

// The first element that passes.
template <class Range, class Test>
auto* FindIf(Range& range, Test test) {
  const auto found = std::find_if(std::begin(range), std::end(range), test);
  return found == std::end(range) ? nullptr : &*found;
}

// The first record with that value in a member: FindBy(rows, &Row::id, 7).
template <class Range, class Member, class T>
auto* FindBy(Range& range, Member member, const T& value) {
  return FindIf(range, [&](const auto& element) { return element.*member == value; });
}

// The element at a position that counts from 1, as positions in settings, saves and messages do.
template <class Range>
constexpr auto* Nth(Range& range, int position) {
  return position >= 1 && position <= Count(range) ? &range[position - 1] : nullptr;
}

// The position, from 1, of the first element that equals the value.
template <class Range, class T>
std::optional<int> PositionOf(const Range& range, const T& value) {
  const auto found = std::find(std::begin(range), std::end(range), value);
  if (found == std::end(range)) return std::nullopt;
  return static_cast<int>(std::distance(std::begin(range), found)) + 1;
}

template <class T, class Range>
void Append(std::vector<T>& list, const Range& more) {
  list.insert(list.end(), std::begin(more), std::end(more));
}

template <class Map>
std::vector<typename Map::key_type> Keys(const Map& map) {
  std::vector<typename Map::key_type> keys;
  keys.reserve(map.size());
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

// A view of what an optional holds.
template <class T>
const T* Peek(const std::optional<T>& value) {
  return value ? &*value : nullptr;
}

// A visitor made of lambdas, for std::visit.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace perlan
