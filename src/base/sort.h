// Sorting by a whole-number key in linear time, for the many thousand rows of a settings file that a comparison sort
// would take several times as long over, guessing wrong at half of its comparisons.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace perlan {

// Sorts by `key` of each element, an int, keeping the elements with one key in the order they had. The key is taken a
// byte at a time from the lowest, each byte a pass that moves every element once, and a byte that all the keys share
// is no pass at all: ids below 16 million take three.
template <class T, class Key = std::identity>
void StableSortByKey(std::vector<T>& elements, Key key = {}) {
  constexpr int BYTES = 4;
  constexpr size_t VALUES = 256;
  // Negative keys first: flipping the sign bit orders the keys as unsigned numbers.
  const auto digit = [&](const T& element, int byte) {
    const auto bits = static_cast<uint32_t>(static_cast<int>(std::invoke(key, element))) ^ 0x8000'0000U;
    return (bits >> (8 * byte)) & 0xffU;
  };
  if (elements.size() < 2) return;
  std::array<std::array<size_t, VALUES>, BYTES> counts{};
  for (const T& element : elements) {
    for (int byte = 0; byte < BYTES; ++byte) ++counts[byte][digit(element, byte)];
  }
  std::vector<T> moved(elements.size());
  for (int byte = 0; byte < BYTES; ++byte) {
    std::array<size_t, VALUES>& count = counts[byte];
    if (count[digit(elements.front(), byte)] == elements.size()) continue;
    size_t start = 0;
    for (size_t& place : count) start += std::exchange(place, start);
    for (T& element : elements) moved[count[digit(element, byte)]++] = std::move(element);
    elements.swap(moved);
  }
}

}  // namespace perlan
