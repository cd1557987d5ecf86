#include "base/number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/text.h"

namespace perlan {
namespace {

constexpr Number LOWEST_INT = std::numeric_limits<int>::min();
constexpr Number HIGHEST_INT = std::numeric_limits<int>::max();

int Saturate(Number whole) {
  return std::isnan(whole) ? 0 : static_cast<int>(std::clamp(whole, LOWEST_INT, HIGHEST_INT));
}

// Most numbers of the settings are whole and short: "100001". Of at most fifteen digits, with a minus sign or none,
// one is read digit by digit, exactly, as the general reader would read it; any other text is left to that reader.
std::optional<Number> ToWhole(std::string_view text) {
  const bool negative = text.starts_with('-');
  const std::string_view digits = text.substr(negative ? 1 : 0);
  if (digits.empty() || digits.size() > 15) return std::nullopt;
  int64_t whole = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    whole = whole * 10 + (digit - '0');
  }
  // -0 stays the negative zero that it reads as.
  return negative ? -static_cast<Number>(whole) : static_cast<Number>(whole);
}

constexpr Number WHOLE_DIGITS_END = 1e14;

bool HasWholeDigits(Number n) { return std::abs(n) < WHOLE_DIGITS_END && std::trunc(n) == n; }

}  // namespace

bool IsWhole(Number n) { return std::isfinite(n) && std::floor(n) == n; }

Number Round(Number n) { return std::floor(n + 0.5); }

Number Mod(Number n, Number divisor) { return n - std::floor(n / divisor) * divisor; }

int FloorToInt(Number n) { return Saturate(std::floor(n)); }

int CeilToInt(Number n) { return Saturate(std::ceil(n)); }

// A whole number of at most fourteen digits reads the same in both forms, and prices and counts mostly are one.
char* WriteNumberText(Number n, char* room) {
  char* const end = room + NUMBER_TEXT_ROOM;
  if (n == 0) {
    *room = '0';
    return room + 1;
  }
  if (HasWholeDigits(n)) return std::to_chars(room, end, static_cast<long long>(n)).ptr;
  return std::to_chars(room, end, n, std::chars_format::general, 14).ptr;
}

std::string NumberText(Number n) {
  std::array<char, NUMBER_TEXT_ROOM> digits;
  return {digits.data(), WriteNumberText(n, digits.data())};
}

size_t NumberTextBound(Number n) {
  if (!HasWholeDigits(n)) return NUMBER_TEXT_ROOM;
  size_t size = n < 0 ? 2 : 1;
  for (auto rest = static_cast<unsigned long long>(std::abs(n)); rest >= 10; rest /= 10) ++size;
  return size;
}

std::optional<Number> ToNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  if (std::optional<Number> whole = ToWhole(text)) return whole;
  Number n = 0;
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, n);
  if (read.ec != std::errc() || read.ptr != end || !std::isfinite(n)) return std::nullopt;
  return n;
}

std::optional<int> ToInt(std::string_view text) {
  const std::optional<Number> n = ToNumber(text);
  if (!n || !IsWhole(*n) || *n < LOWEST_INT || *n > HIGHEST_INT) return std::nullopt;
  return static_cast<int>(*n);
}

}  // namespace perlan
