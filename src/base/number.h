// The game's one kind of real number, and the rounding and text forms that client and server must share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace perlan {

using Number = double;

// The whole state of a seeded generator.
using Seed = std::uint32_t;

bool IsWhole(Number n);

// The nearest whole number, halves upwards: 2.5 gives 3 and -2.5 gives -2.
Number Round(Number n);

// The remainder with the sign of the divisor.
Number Mod(Number n, Number divisor);

// Both stop at the limits of `int`.
int FloorToInt(Number n);
int CeilToInt(Number n);

// At most 14 significant digits and no ".0".
std::string NumberText(Number n);

// Room for any NumberText: a sign, fourteen digits, a point and an exponent of three digits with its sign, and more.
inline constexpr size_t NUMBER_TEXT_ROOM = 24;
// Writes NumberText(n) into room of NUMBER_TEXT_ROOM bytes, and gives the end of what it wrote.
char* WriteNumberText(Number n, char* room);
// The size of NumberText(n) for a whole number of at most fourteen digits, and NUMBER_TEXT_ROOM for any other.
size_t NumberTextBound(Number n);

// The finite decimal number that the whole text spells, blanks around it allowed.
std::optional<Number> ToNumber(std::string_view text);
std::optional<int> ToInt(std::string_view text);

}  // namespace perlan
