#include "common/names.h"

#include <cstdint>
#include <optional>

namespace perlan {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// Characters that change how a text is laid out rather than showing anything: the format characters of Unicode, and
// the line and paragraph separators, which break a line as a line feed does.
constexpr Range LAYOUT[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// Characters that take room or none but show nothing: the spaces, the fillers of Hangul and Braille, and the marks
// that only choose how the character before them looks.
constexpr Range INVISIBLE[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x034F, 0x034F}, {0x115F, 0x1160}, {0x1680, 0x1680},   {0x17B4, 0x17B5},
    {0x180B, 0x180D}, {0x180F, 0x180F}, {0x2000, 0x200A}, {0x202F, 0x202F}, {0x205F, 0x205F},   {0x2800, 0x2800},
    {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFFA0, 0xFFA0}, {0xE0100, 0xE01EF},
};

template <size_t N>
bool In(const Range (&ranges)[N], char32_t c) {
  for (const Range& range : ranges) {
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}

// The controls of C0 and C1, and DEL between them.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The next character of a text, which it takes off; nothing where the text doesn't go on in UTF-8: a stray or missing
// continuation byte, an overlong form, a surrogate, or a code past U+10FFFF.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
  const auto byte = [&](size_t at) { return static_cast<uint8_t>(text[at]); };
  const uint8_t lead = byte(0);
  const size_t size = lead < 0x80                    ? 1
                      : lead >= 0xC2 && lead <= 0xDF ? 2
                      : lead >= 0xE0 && lead <= 0xEF ? 3
                      : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                     : 0;
  if (size == 0 || text.size() < size) return std::nullopt;
  char32_t c = size == 1 ? lead : lead & (0x7F >> size);
  for (size_t at = 1; at < size; ++at) {
    if ((byte(at) & 0xC0) != 0x80) return std::nullopt;
    c = c << 6 | (byte(at) & 0x3F);
  }
  constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < SMALLEST[size] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
  text.remove_prefix(size);
  return c;
}

}  // namespace

NameFault Names::Judge(std::string_view name) {
  bool shows = false;
  while (!name.empty()) {
    const std::optional<char32_t> c = TakeCharacter(name);
    if (!c || IsControl(*c) || In(LAYOUT, *c)) return NameFault::Unshowable;
    shows = shows || !In(INVISIBLE, *c);
  }
  return shows ? NameFault::None : NameFault::Blank;
}

}  // namespace perlan
