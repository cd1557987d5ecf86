// The game's one kind of real number, and the rounding and text forms that client and server must share.
#pragma once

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

// The finite decimal number that the whole text spells, blanks around it allowed.
std::optional<Number> ToNumber(std::string_view text);
std::optional<int> ToInt(std::string_view text);

}  // namespace perlan
