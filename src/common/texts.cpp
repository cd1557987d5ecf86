#include "common/texts.h"

#include <cstdint>

#include "common/filter.h"

namespace perlan {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

constexpr Range LAYOUT[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// The spaces, the fillers of Hangul and Braille, and the marks that only choose how the character before them looks.
constexpr Range INVISIBLE[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x034F, 0x034F}, {0x115F, 0x1160}, {0x1680, 0x1680},   {0x17B4, 0x17B5},
    {0x180B, 0x180D}, {0x180F, 0x180F}, {0x2000, 0x200A}, {0x202F, 0x202F}, {0x205F, 0x205F},   {0x2800, 0x2800},
    {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFFA0, 0xFFA0}, {0xE0100, 0xE01EF},
};

// The pictures that an emoji sequence is made of: the symbols and dingbats that phones draw as emoji, and the planes
// of pictures, skin tones and regional letters among them.
constexpr Range PICTURES[] = {
    {0x00A9, 0x00A9},   {0x00AE, 0x00AE}, {0x203C, 0x203C}, {0x2049, 0x2049}, {0x2122, 0x2122}, {0x2139, 0x2139},
    {0x2194, 0x2199},   {0x21A9, 0x21AA}, {0x231A, 0x231B}, {0x2328, 0x2328}, {0x2388, 0x2388}, {0x23CF, 0x23CF},
    {0x23E9, 0x23F3},   {0x23F8, 0x23FA}, {0x24C2, 0x24C2}, {0x25AA, 0x25AB}, {0x25B6, 0x25B6}, {0x25C0, 0x25C0},
    {0x25FB, 0x25FE},   {0x2600, 0x27BF}, {0x2934, 0x2935}, {0x2B05, 0x2B07}, {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50},
    {0x2B55, 0x2B55},   {0x3030, 0x3030}, {0x303D, 0x303D}, {0x3297, 0x3297}, {0x3299, 0x3299}, {0x1F000, 0x1FAFF},
    {0x1FC00, 0x1FFFD},
};

constexpr char32_t LINE_FEED = 0x0A;
// Joins the emoji on either side into one.
constexpr char32_t ZERO_WIDTH_JOINER = 0x200D;
constexpr char32_t EMOJI_PRESENTATION = 0xFE0F;
constexpr char32_t KEYCAP = 0x20E3;
// A black flag followed by tags and their end is the flag of a region.
constexpr char32_t BLACK_FLAG = 0x1F3F4;
constexpr char32_t FIRST_TAG = 0xE0020;
constexpr char32_t LAST_TAG = 0xE007E;
constexpr char32_t CANCEL_TAG = 0xE007F;

template <size_t N>
bool In(const Range (&ranges)[N], char32_t c) {
  for (const Range& range : ranges) {
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}

bool IsPicture(char32_t c) { return In(PICTURES, c); }
bool IsTag(char32_t c) { return c >= FIRST_TAG && c <= LAST_TAG; }

std::optional<char32_t> Peek(std::string_view text) { return text.empty() ? std::nullopt : Texts::TakeCharacter(text); }

}  // namespace

std::optional<char32_t> Texts::TakeCharacter(std::string_view& text) {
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

bool Texts::IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool Texts::IsLayout(char32_t c) { return In(LAYOUT, c); }

bool Texts::IsInvisible(char32_t c) { return In(INVISIBLE, c); }

bool Texts::IsShowable(std::string_view text, TextLines lines) {
  // Whether the characters so far end in an emoji that a joiner may go on from, and whether they end in a flag's tags
  // (and how: a tag sequence stands only once closed by its end).
  bool afterPicture = false;
  bool inTags = false;
  bool afterTag = false;
  while (!text.empty()) {
    const std::optional<char32_t> c = TakeCharacter(text);
    if (!c) return false;
    if (afterTag && !IsTag(*c) && *c != CANCEL_TAG) return false;
    if (*c == LINE_FEED && lines == TextLines::Several) {
      afterPicture = inTags = false;
      continue;
    }
    if (IsControl(*c)) return false;
    if (*c == ZERO_WIDTH_JOINER) {
      const std::optional<char32_t> next = Peek(text);
      if (!afterPicture || !next || !IsPicture(*next)) return false;
      afterPicture = false;
      continue;
    }
    if (IsTag(*c) || *c == CANCEL_TAG) {
      if (!inTags || (*c == CANCEL_TAG && !afterTag)) return false;
      afterTag = *c != CANCEL_TAG;
      inTags = afterTag;
      afterPicture = !afterTag;
      continue;
    }
    if (IsLayout(*c)) return false;
    afterPicture = IsPicture(*c) || (afterPicture && (*c == EMOJI_PRESENTATION || *c == KEYCAP));
    inTags = *c == BLACK_FLAG;
  }
  return !afterTag;
}

std::optional<std::string> Texts::Pass(const host::Codecs& codecs, const FilterDictionary& words, std::string_view text,
                                       TextLines lines) {
  if (!IsShowable(text, lines)) return std::nullopt;
  return Filter::MaskDictionary(codecs, words, text);
}

}  // namespace perlan
