/*
 * Turns texts and numbers into strings, and cuts, escapes and searches text byte by byte. The
 * header's Text and Format pack their arguments as pieces for JoinPieces, which appends them in a
 * row, or FormatPieces, which walks a pattern and renders its conversions through FormatPiece.
 * Trimming and splitting return views into the caller's text, which must outlive them; escaping,
 * replacing and changing case return new strings. No state is kept between calls.
 */
#include "base/text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "base/error.h"

namespace perlan {
namespace {

constexpr auto NOT_FOUND = std::string_view::npos;

std::string FixedText(Number n, int decimals) {
  std::array<char, 400> digits{};
  // Adding 0.0 turns a negative zero into a plain one: -0.4 under %d is truncated to -0.0 and has
  // to print as 0, not -0.
  const auto written = std::to_chars(digits.begin(), digits.end(), n + 0.0, std::chars_format::fixed, decimals);
  return {digits.data(), written.ptr};
}

// `options` is what stands between the percent sign and the letter.
std::string FormatPiece(std::string_view options, char letter, const TextPiece& piece) {
  const size_t dot = options.find('.');
  std::string text;
  if (letter == 's') piece.AppendTo(text);
  if (letter == 'd') text = FixedText(std::trunc(piece.number()), 0);
  if (letter == 'f')
    text = FixedText(piece.number(), dot == NOT_FOUND ? 6 : ToInt(options.substr(dot + 1)).value_or(0));

  // The width is what stands before the dot, 8 in "8.3"; without a dot substr(0, npos) takes all
  // the options.
  const auto width = static_cast<size_t>(ToInt(options.substr(0, dot)).value_or(0));
  if (text.size() >= width) return text;
  if (!options.starts_with('0')) return text.insert(0, width - text.size(), ' ');
  // Zeros go behind a minus sign: -42 under %05d is two characters short and becomes -0042.
  return text.insert(text.starts_with('-') ? 1 : 0, width - text.size(), '0');
}

std::string ShiftLetters(std::string_view text, char first, char last, int by) {
  std::string shifted(text);
  for (char& c : shifted) {
    // The bytes of multi-byte UTF-8 characters lie outside both letter ranges and pass unchanged.
    if (c >= first && c <= last) c = static_cast<char>(c + by);
  }
  return shifted;
}

}  // namespace

void TextPiece::AppendTo(std::string& out) const {
  if (isNumber_) {
    std::array<char, NUMBER_TEXT_ROOM> digits;
    out.append(digits.data(), WriteNumberText(number_, digits.data()));
  } else {
    out += text_;
  }
}

Number TextPiece::number() const {
  Ensure(isNumber_, "Format: a text where the pattern wants a number");
  return number_;
}

// The text is sized once from its pieces, so that it grows no more as they are appended.
std::string JoinPieces(std::initializer_list<TextPiece> pieces) {
  size_t size = 0;
  for (const TextPiece& piece : pieces) size += piece.SizeBound();
  std::string joined;
  joined.reserve(size);
  for (const TextPiece& piece : pieces) piece.AppendTo(joined);
  return joined;
}

std::string FormatPieces(std::string_view pattern, std::initializer_list<TextPiece> pieces) {
  std::string out;
  const TextPiece* next = pieces.begin();
  for (size_t mark = pattern.find('%'); mark != NOT_FOUND; mark = pattern.find('%')) {
    out += pattern.substr(0, mark);
    const size_t letter = pattern.find_first_not_of("0123456789.", mark + 1);
    // The test for NOT_FOUND comes first, since substr from there would throw; it catches a
    // pattern that ends before its letter.
    Ensure(letter != NOT_FOUND && HasText("sdf%", pattern.substr(letter, 1)), "Format: unknown conversion");
    if (pattern[letter] == '%') {
      out += '%';
    } else {
      Ensure(next != pieces.end(), "Format: too few arguments");
      out += FormatPiece(pattern.substr(mark + 1, letter - mark - 1), pattern[letter], *next++);
    }
    // Searching goes on behind the letter and never in `out`, so a percent sign inside an inserted
    // text is not read as a conversion.
    pattern.remove_prefix(letter + 1);
  }
  // Pieces beyond those the pattern asks for are ignored.
  return out += pattern;
}

// Every number of a settings file is trimmed, hundreds of thousands at the start, and mostly has no blank at either
// end: a look at its first and last byte, in line, where a search for each byte among the blanks is a call.
std::string_view Trim(std::string_view text) {
  // The space, and the controls from tab to carriage return: tab, line feed, vertical tab, form feed, return.
  const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  size_t first = 0;
  size_t end = text.size();
  while (first < end && blank(text[first])) ++first;
  // Past this test text[first] is not blank, which is what stops the backward loop without a check
  // of its bounds.
  if (first == end) return text.substr(0, 0);
  while (blank(text[end - 1])) --end;
  return text.substr(first, end - first);
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t end = text.find_first_of("\r\n"); end != NOT_FOUND; end = text.find_first_of("\r\n")) {
    lines.push_back(text.substr(0, end));
    // A return and line feed together are one break; taken singly they would add an empty line
    // between two lines.
    text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
  }
  lines.push_back(text);
  return lines;
}

std::vector<std::string_view> Split(std::string_view text, char delimiter) {
  std::vector<std::string_view> pieces;
  for (size_t end = text.find(delimiter); end != NOT_FOUND; end = text.find(delimiter)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // Runs for an empty text too, so there is at least one piece; "a,,b" gives "a", "" and "b".
  pieces.push_back(text);
  return pieces;
}

std::string Lex(std::string_view text, std::string_view quotes) {
  // The two tables are matched by position: line feed is at 3 here, and LETTERS has n at 3. The
  // length is spelled out because the last control is a zero byte, where a plain literal would be
  // cut.
  constexpr std::string_view CONTROLS("\a\b\f\n\r\t\v\0", 8);
  constexpr std::string_view LETTERS = "abfnrtv0";
  Ensure(quotes == "\"" || quotes == "'" || quotes == "\"'", "quote参数必须是引号！");
  std::string escaped;
  for (const char c : text) {
    const size_t control = CONTROLS.find(c);
    if (control != NOT_FOUND || c == '\\' || quotes.find(c) != NOT_FOUND) escaped += '\\';
    escaped += control == NOT_FOUND ? c : LETTERS[control];
  }
  return escaped;
}

std::string ReplaceAll(std::string_view text, std::string_view marker, std::string_view replacement) {
  // An empty marker is found at 0 and removes nothing, so the loop below would never end.
  if (marker.empty()) return std::string(text);
  std::string out;
  for (size_t at = text.find(marker); at != NOT_FOUND; at = text.find(marker)) {
    out.append(text.substr(0, at)).append(replacement);
    // The search resumes behind the marker in the source, so a replacement that contains the
    // marker is not replaced again.
    text.remove_prefix(at + marker.size());
  }
  return out += text;
}

std::string ReplaceFirst(std::string_view text, std::string_view marker, std::string_view replacement) {
  std::string out(text);
  // Here an empty marker matches at 0, which puts the replacement in front of the text.
  if (const size_t at = text.find(marker); at != NOT_FOUND) out.replace(at, marker.size(), replacement);
  return out;
}

bool HasText(std::string_view text, std::string_view part) { return text.find(part) != NOT_FOUND; }

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'Z', 'a' - 'A'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'z', 'A' - 'a'); }

}  // namespace perlan
