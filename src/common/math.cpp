/*
 * Draws random numbers, works on the bits of Numbers and cuts texts into pieces. Each draw passes
 * seed_ to the generator and brings the result into the range asked for; split cuts by Pattern,
 * and SplitIds builds on it.
 */
#include "common/math.h"

#include <algorithm>
#include <cmath>

#include "common/pattern.h"

namespace perlan {

Number RandomBase::Random() { return generator_->Rand(seed_) / 4294967295.0; }

int RandomBase::Random(int n) {
  Ensure(n >= 1, "a draw needs something to draw from");
  return Random(1, n);
}

int RandomBase::Random(int a, int b) {
  const std::int64_t low = std::min(a, b);
  const std::int64_t high = std::max(a, b);
  // The 64-bit bounds keep high - low + 1 from overflowing, even between the least int and the
  // greatest.
  return static_cast<int>(generator_->Rand(seed_) % (high - low + 1) + low);
}

namespace Math {
namespace {

std::uint32_t LowBits(Number n) {
  return std::isfinite(n) ? static_cast<std::uint32_t>(Mod(std::floor(n), 4294967296.0)) : 0;
}

}  // namespace

std::uint32_t bit_and(Number x, Number y) { return LowBits(x) & LowBits(y); }
std::uint32_t bit_or(Number x, Number y) { return LowBits(x) | LowBits(y); }
std::uint32_t bit_xor(Number x, Number y) { return LowBits(x) ^ LowBits(y); }

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  if (delimiter.empty()) {
    for (const char byte : text) pieces.emplace_back(1, byte);
    return pieces;
  }
  while (const std::optional<Pattern::Match> match = Pattern::Find(text, delimiter)) {
    // An empty match at the very end, as "x*" gives, leaves no byte to skip: cutting there would
    // run past the text.
    if (match->begin == text.size()) break;
    pieces.emplace_back(text.substr(0, match->begin));
    // With "::" as the delimiter, "a::b" gives "a" and ":b".
    text.remove_prefix(match->begin + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<int> SplitIds(std::string_view text, std::string_view delimiter) {
  std::vector<int> ids;
  for (const std::string& piece : split(text, delimiter)) {
    if (const std::optional<int> id = ToInt(piece)) ids.push_back(*id);
  }
  return ids;
}

}  // namespace Math
}  // namespace perlan
