// Random draws and a few small algorithms shared with the game server.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/lists.h"
#include "base/number.h"
#include "host/random.h"

namespace perlan {

// A random sequence. Made from the same seed, it gives the same draws on client and server; each call is one draw.
class RandomBase {
 public:
  RandomBase(const host::Random& generator, Seed seed) : generator_(&generator), seed_(seed) {}

  // The seed that continues this sequence.
  Seed GetSeed() const { return seed_; }

  // From 0 to 1, both included.
  Number Random();
  // From 1 to n.
  int Random(int n);
  // Between the two bounds, both included, in whichever order they come.
  int Random(int a, int b);

  // Up to n distinct elements; see Math::LotList.
  template <class Range>
  auto Lot(int n, const Range& elements);

 private:
  const host::Random* generator_;
  Seed seed_;
};

namespace Math {

inline RandomBase MakeRand(const host::Random& generator, Seed seed) { return {generator, seed}; }

// Picks up to n distinct elements with equal chance, in one pass. The first n cost no draw.
template <class Range>
std::vector<typename Range::value_type> LotList(RandomBase& rand, int n, const Range& elements) {
  std::vector<typename Range::value_type> picks;
  Number seen = 0;
  for (const auto& element : elements) {
    if (++seen <= n) {
      picks.push_back(element);
    } else if (n > 0 && rand.Random() <= n / seen) {
      picks[rand.Random(n) - 1] = element;
    }
  }
  return picks;
}

// One row, by the weight in one of its members: RandomFromList(rand, rows, &Row::chance).
template <class Range, class Weight>
const auto& RandomFromList(RandomBase& rand, const Range& rows, Weight weight) {
  Number total = 0;
  for (const auto& row : rows) total += std::invoke(weight, row);
  Number left = rand.Random(FloorToInt(total));
  for (const auto& row : rows) {
    if (left <= std::invoke(weight, row)) return row;
    left -= std::invoke(weight, row);
  }
  Fail("no row has any weight");
}

// One element of a list that is not empty, all with equal chance.
template <class Range>
const auto& Pick(RandomBase& rand, const Range& elements) {
  return elements[rand.Random(Count(elements)) - 1];
}

template <class Range>
void Shuffle(RandomBase& rand, Range& elements) {
  const int count = Count(elements);
  for (int i = 1; i <= count; ++i) std::swap(elements[i - 1], elements[rand.Random(i, count) - 1]);
}

struct SearchResult {
  int position = 0;  // from 1; when not found, where the value would have to go
  bool found = false;

  bool operator==(const SearchResult&) const = default;
};

// Searches the positions low to high. compare(x, y) is positive when x belongs before y, and 0 when they are equal.
template <class Range, class T, class Compare>
SearchResult BinarySearch(const Range& list, int low, int high, const T& value, Compare compare) {
  if (low > high) return {low, false};
  while (low < high) {
    const int middle = low + (high - low) / 2;
    const auto order = compare(value, list[middle - 1]);
    if (order == 0) return {middle, true};
    if (order > 0) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  const auto order = compare(value, list[low - 1]);
  return {order < 0 ? low + 1 : low, order == 0};
}

// The same in a descending list.
template <class Range, class T>
SearchResult BinarySearch(const Range& list, int low, int high, const T& value) {
  return BinarySearch(list, low, high, value, [](const auto& x, const auto& y) { return (x > y) - (x < y); });
}

// On the low 32 bits of the numbers rounded down.
std::uint32_t bit_and(Number x, Number y);
std::uint32_t bit_or(Number x, Number y);
std::uint32_t bit_xor(Number x, Number y);

// Cuts at each match of a byte pattern, skipping one byte of the match. An empty delimiter gives the single bytes.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);
// The pieces that spell whole numbers.
std::vector<int> SplitIds(std::string_view text, std::string_view delimiter = "/");

}  // namespace Math

template <class Range>
auto RandomBase::Lot(int n, const Range& elements) {
  return Math::LotList(*this, n, elements);
}

}  // namespace perlan
