// Building and cutting UTF-8 text, byte by byte.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/number.h"

namespace perlan {

// One argument of Text or Format: a text or a number.
class TextPiece {
 public:
  TextPiece(std::string_view text) : text_(text) {}
  TextPiece(const std::string& text) : text_(text) {}
  TextPiece(const char* text) : text_(text) {}
  template <class T>
  requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) &&
      (!std::is_same_v<T, bool> && !std::is_same_v<T, char>)TextPiece(T number)
      : number_(static_cast<Number>(number)),
  isNumber_(true) {}

  void AppendTo(std::string& out) const;
  // At least the size that AppendTo adds, and for a text or a whole number of up to fourteen digits just that.
  size_t SizeBound() const { return isNumber_ ? NumberTextBound(number_) : text_.size(); }
  Number number() const;

 private:
  std::string_view text_;
  Number number_ = 0;
  bool isNumber_ = false;
};

// A pattern for Format. It must be a constant, so that data can never become one.
struct FormatPattern {
  consteval FormatPattern(const char* pattern) : text(pattern) {}
  consteval FormatPattern(std::string_view pattern) : text(pattern) {}
  std::string_view text;
};

std::string JoinPieces(std::initializer_list<TextPiece> pieces);
std::string FormatPieces(std::string_view pattern, std::initializer_list<TextPiece> pieces);

// The pieces one after another: Text("Btn", 3) is "Btn3".
template <class... Pieces>
std::string Text(const Pieces&... pieces) {
  return JoinPieces({TextPiece(pieces)...});
}

// Fills %s, %d (fraction cut off), %02d, %.1f and %%.
template <class... Pieces>
std::string Format(FormatPattern pattern, const Pieces&... pieces) {
  return FormatPieces(pattern.text, {TextPiece(pieces)...});
}

template <class Range>
std::string Join(const Range& pieces, std::string_view delimiter) {
  std::string joined;
  std::string_view before;
  for (const auto& piece : pieces) {
    joined += before;
    TextPiece(piece).AppendTo(joined);
    before = delimiter;
  }
  return joined;
}

// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);

// The lines of a text with any kind of line break. What follows the last break is a line, even when empty.
std::vector<std::string_view> Lines(std::string_view text);

// The pieces between the delimiters, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char delimiter);

// Escapes backslashes, control characters and the given quote marks.
std::string Lex(std::string_view text, std::string_view quotes = "\"'");

// Marker and replacement are both taken literally.
std::string ReplaceAll(std::string_view text, std::string_view marker, std::string_view replacement);
std::string ReplaceFirst(std::string_view text, std::string_view marker, std::string_view replacement);

bool HasText(std::string_view text, std::string_view part);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace perlan
