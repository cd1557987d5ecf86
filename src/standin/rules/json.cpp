#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/text.h"
#include "standin/rules/services.h"

namespace perlan::standin {
namespace {

using Json = nlohmann::json;

// Deeper texts are refused, since everything that walks a Value recurses.
constexpr size_t MAX_DEPTH = 100;
constexpr Number LARGEST_EXACT_WHOLE = 9007199254740992.0;

// Builds the Value straight from the parser's events.
class ValueBuilder final : public Json::json_sax_t {
 public:
  Value result;
  size_t faultAt = 0;  // one past the byte where the text stops being JSON
  std::string fault;

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(number_integer_t number) override { return Add(number); }
  bool number_unsigned(number_unsigned_t number) override { return Add(number); }
  bool number_float(number_float_t number, const string_t&) override { return Add(number); }
  bool string(string_t& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(); }
  bool start_array(size_t) override { return Open(); }
  bool end_object() override { return Close(Record(std::move(open_.back().members))); }
  bool end_array() override { return Close(std::move(open_.back().elements)); }
  bool parse_error(size_t byte, const std::string&, const Json::exception& error) override {
    faultAt = byte;
    fault = error.what();
    return false;
  }

  bool key(string_t& name) override {
    open_.back().members.emplace_back(std::move(name), Value());
    return true;
  }

 private:
  struct Container {
    std::vector<Record::Member> members;
    List elements;
  };

  bool Open() {
    open_.emplace_back();
    return open_.size() <= MAX_DEPTH;
  }

  bool Close(Value container) {
    open_.pop_back();
    return Add(std::move(container));
  }

  bool Add(Value value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (open_.back().members.empty()) {
      open_.back().elements.push_back(std::move(value));
    } else {
      open_.back().members.back().second = std::move(value);
    }
    return true;
  }

  std::vector<Container> open_;
};

Json ToJson(const Value& value) {
  if (const Number* number = value.AsNumber()) {
    const bool whole = IsWhole(*number) && std::abs(*number) <= LARGEST_EXACT_WHOLE;
    return whole ? Json(static_cast<std::int64_t>(*number)) : Json(*number);
  }
  if (const std::string* text = value.AsText()) return *text;
  if (const bool* flag = value.AsBool()) return *flag;
  Json json;
  if (const List* list = value.AsList()) {
    json = Json::array();
    for (const Value& element : *list) json.push_back(ToJson(element));
  } else if (const Record* record = value.AsRecord()) {
    json = Json::object();
    for (const auto& [key, member] : *record) json[key] = ToJson(member);
  }
  return json;
}

// The UTF-8 sequence that starts the text: its length, or 0 if it is not well formed.
size_t Utf8Length(std::string_view text) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  const auto follows = [&](size_t at, unsigned char least, unsigned char most) {
    return at < text.size() && byte(at) >= least && byte(at) <= most;
  };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return follows(1, 0x80, 0xBF) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned char least = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char most = lead == 0xED ? 0x9F : 0xBF;
    return follows(1, least, most) && follows(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned char least = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char most = lead == 0xF4 ? 0x8F : 0xBF;
    return follows(1, least, most) && follows(2, 0x80, 0xBF) && follows(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

// The text being written, grown by doubling. Each piece asks once for the room it needs and is written into it: a save
// of thousands of members is written a few bytes at a time, and a check for each byte would cost more than the byte.
class Output {
 public:
  explicit Output(size_t capacity) : text_(capacity, '\0'), at_(text_.data()), end_(at_ + capacity) {}

  // Room for that many bytes at the end; Wrote says where those written into it end.
  char* Room(size_t bytes) {
    if (static_cast<size_t>(end_ - at_) < bytes) Grow(bytes);
    return at_;
  }
  void Wrote(char* end) { at_ = end; }

  void Put(char c) { *Room(1) = c, ++at_; }
  void Put(std::string_view bytes) { at_ = std::copy(bytes.begin(), bytes.end(), Room(bytes.size())); }
  std::string Take() && {
    text_.resize(static_cast<size_t>(at_ - text_.data()));
    return std::move(text_);
  }

 private:
  [[gnu::noinline]] void Grow(size_t more) {
    const auto size = static_cast<size_t>(at_ - text_.data());
    text_.resize(std::max(2 * text_.size(), size + more));
    at_ = text_.data() + size;
    end_ = text_.data() + text_.size();
  }

  std::string text_;
  char* at_;
  char* end_;
};

// What the writer makes of a byte of a text on its own: plain ASCII that JSON writes as it stands, the first of three
// bytes of UTF-8 that are well formed whenever the two that follow continue it, which is most of Chinese, or any
// other, which a closer look decides on.
enum class ByteKind : unsigned char { Plain, LeadOfThree, Other };

constexpr std::array<ByteKind, 256> BYTE_KINDS = [] {
  std::array<ByteKind, 256> kinds{};
  for (int c = 0; c < 256; ++c) {
    const bool plain = c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
    // Leads 0xE0 and 0xED limit their second byte.
    const bool leadOfThree = c >= 0xE1 && c <= 0xEF && c != 0xED;
    kinds[c] = plain ? ByteKind::Plain : leadOfThree ? ByteKind::LeadOfThree : ByteKind::Other;
  }
  return kinds;
}();

// Whether each of the eight bytes is plain, all looked at together: none has its high bit set, and, with that, none
// is under 0x20, which sets the high bit once 0x20 is taken from each byte, nor a quote or a backslash, which the same
// does to 1 taken from each byte of the exclusive or with it. A borrow from one byte to the next follows only a byte
// that is not plain.
constexpr bool AllPlain(std::uint64_t bytes) {
  constexpr std::uint64_t ONES = 0x0101010101010101;
  constexpr std::uint64_t HIGHS = 0x8080808080808080;
  return ((bytes | (bytes - 0x20 * ONES) | ((bytes ^ '"' * ONES) - ONES) | ((bytes ^ '\\' * ONES) - ONES)) & HIGHS) ==
         0;
}

template <class Word>
Word Load(const char* from) {
  Word word;
  std::memcpy(&word, from, sizeof word);
  return word;
}

template <class Word>
void Store(char* to, Word word) {
  std::memcpy(to, &word, sizeof word);
}

constexpr size_t LONGEST_SHORT_TEXT = 16;

// Copies a text of up to 16 bytes that are all plain, which is most names of members and many a short value, and
// gives the end of the copy; null for any other text. Its bytes are looked at and copied as two words that overlap
// where the text is shorter than both, and a text of up to three bytes as its first, middle and last byte, with plain
// spaces for the rest of the word.
[[gnu::always_inline]] inline char* CopyShortPlain(std::string_view text, char* to) {
  const char* const from = text.data();
  const size_t size = text.size();
  if (size >= 8) {
    const auto first = Load<std::uint64_t>(from);
    const auto last = Load<std::uint64_t>(from + size - 8);
    if (!AllPlain(first) || !AllPlain(last)) return nullptr;
    Store(to, first);
    Store(to + size - 8, last);
  } else if (size >= 4) {
    const auto first = Load<std::uint32_t>(from);
    const auto last = Load<std::uint32_t>(from + size - 4);
    if (!AllPlain(first | std::uint64_t{last} << 32)) return nullptr;
    Store(to, first);
    Store(to + size - 4, last);
  } else if (size > 0) {
    const auto byte = [&](size_t at) { return std::uint64_t{static_cast<unsigned char>(from[at])}; };
    constexpr std::uint64_t SPACES = 0x2020202020000000;
    if (!AllPlain(byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16 | SPACES)) return nullptr;
    to[0] = from[0];
    to[size / 2] = from[size / 2];
    to[size - 1] = from[size - 1];
  }
  return to + size;
}

// Copies a text that is well-formed UTF-8 without a byte that JSON escapes, which JSON writes as it stands, and gives
// the end of the copy; null for any other text. The bytes are copied as they are looked at, since most texts are a
// name or a line of a few words, for which a call to copy them costs more than the copy.
char* CopyAsItStands(std::string_view text, char* to) {
  const auto* const start = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = start + text.size();
  for (const auto* byte = start; byte != end;) {
    const ByteKind kind = BYTE_KINDS[*byte];
    if (kind == ByteKind::Plain) {
      *to++ = static_cast<char>(*byte++);
      continue;
    }
    if (kind == ByteKind::LeadOfThree && end - byte >= 3) {
      // Both bytes that follow continue it, each 0b10xxxxxx, looked at together.
      std::uint16_t next;
      std::memcpy(&next, byte + 1, sizeof next);
      if ((next & 0xC0C0) != 0x8080) return nullptr;
      *to = static_cast<char>(*byte);
      std::memcpy(to + 1, &next, sizeof next);
      to += 3;
      byte += 3;
      continue;
    }
    const size_t length = *byte < 0x80 ? 0 : Utf8Length(text.substr(static_cast<size_t>(byte - start)));
    if (length == 0) return nullptr;
    std::memcpy(to, byte, length);
    to += length;
    byte += length;
  }
  return to;
}

// A text that needs escapes, or holds a broken byte, as the library writes it.
[[gnu::noinline]] void WriteEscaped(Output& out, const std::string& text, char after) {
  out.Put(LibraryCodecs().WriteJson(text));
  if (after) out.Put(after);
}

// The rest of a text that is not short and plain, from its opening quote on: as it stands when it can be, or else with
// escapes and replaced bytes as the library writes it.
[[gnu::noinline]] void WriteOtherText(Output& out, const std::string& text, char* quote, char after) {
  char* at = CopyAsItStands(text, quote + 1);
  if (!at) {
    out.Wrote(quote);
    return WriteEscaped(out, text, after);
  }
  *at++ = '"';
  if (after) *at++ = after;
  out.Wrote(at);
}

// The text in quotes, with the byte before it and the one after it, if any, in one piece of room: in line for a name
// or a short value.
[[gnu::always_inline]] inline void WriteText(Output& out, const std::string& text, char before = 0, char after = 0) {
  char* at = out.Room(std::max(text.size(), LONGEST_SHORT_TEXT) + 4);
  if (before) *at++ = before;
  char* const quote = at;
  *at++ = '"';
  char* const end = text.size() <= LONGEST_SHORT_TEXT ? CopyShortPlain(text, at) : nullptr;
  if (!end) return WriteOtherText(out, text, quote, after);
  at = end;
  *at++ = '"';
  if (after) *at++ = after;
  out.Wrote(at);
}

// The hundred pairs of digits, "00" to "99", so that a number is written two digits at a time.
constexpr std::array<char, 200> DIGIT_PAIRS = [] {
  std::array<char, 200> pairs{};
  for (int n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

constexpr std::array<std::uint64_t, 20> POWERS_OF_TEN = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& each : powers) each = std::exchange(power, power * 10);
  return powers;
}();

// How many digits a whole number has, at least one: those of the power of two below it less one (1233 / 4096 is just
// above log10 2), and one more where it reaches the next power of ten. Zero is counted as one.
int Digits(std::uint64_t whole) {
  const std::uint64_t counted = whole | 1;
  const int belowPowerOfTwo = std::bit_width(counted) * 1233 >> 12;
  return belowPowerOfTwo + (counted >= POWERS_OF_TEN[belowPowerOfTwo]);
}

// Writes the digits backwards from their end, two at a time. Most numbers of a save fit in 32 bits, whose division is
// the cheaper.
template <class Whole>
void WriteDigits(char* end, Whole whole) {
  for (; whole >= 100; whole /= 100) std::memcpy(end -= 2, &DIGIT_PAIRS[whole % 100 * 2], 2);
  if (whole >= 10) {
    std::memcpy(end - 2, &DIGIT_PAIRS[whole * 2], 2);
  } else {
    end[-1] = static_cast<char>('0' + whole);
  }
}

// Gives the end of the digits.
char* WriteWhole(char* to, std::uint64_t whole) {
  char* const end = to + Digits(whole);
  if (whole <= UINT32_MAX) {
    WriteDigits(end, static_cast<std::uint32_t>(whole));
  } else {
    WriteDigits(end, whole);
  }
  return end;
}

// A whole number that a double holds exactly is written without a fraction, straight into the text; every other number
// as the library writes it. NaN fails the first comparison.
[[gnu::always_inline]] inline void WriteNumber(Output& out, Number number) {
  if (std::abs(number) <= LARGEST_EXACT_WHOLE) {
    const auto whole = static_cast<std::int64_t>(number);
    if (static_cast<Number>(whole) == number) {
      constexpr size_t MOST_BYTES = 17;  // of a sign and 16 digits
      char* at = out.Room(MOST_BYTES);
      if (whole < 0) *at++ = '-';
      out.Wrote(WriteWhole(at, static_cast<std::uint64_t>(whole < 0 ? -whole : whole)));
      return;
    }
  }
  out.Put(LibraryCodecs().WriteJson(number));
}

[[gnu::noinline]] void WriteList(Output& out, const List& list);
[[gnu::noinline]] void WriteRecord(Output& out, const Record& record);

// The library's own text, written straight from the value: whole numbers without a fraction, and every other number,
// escape and replacement of a broken byte as the library writes it. Most of a save's values are numbers and texts,
// written here in line without a call of their own.
[[gnu::always_inline]] inline void Write(Output& out, const Value& value) {
  if (const Number* number = value.AsNumber()) {
    WriteNumber(out, *number);
  } else if (const std::string* text = value.AsText()) {
    WriteText(out, *text);
  } else if (const bool* flag = value.AsBool()) {
    out.Put(*flag ? std::string_view("true") : std::string_view("false"));
  } else if (const List* list = value.AsList()) {
    WriteList(out, *list);
  } else if (const Record* record = value.AsRecord()) {
    WriteRecord(out, *record);
  } else {
    out.Put(std::string_view("null"));
  }
}

void WriteList(Output& out, const List& list) {
  out.Put('[');
  for (const Value& element : list) {
    if (&element != list.data()) out.Put(',');
    Write(out, element);
  }
  out.Put(']');
}

// A record holds its members in the order of their names, each name once, which is the library's order too. Each name
// is written with the brace or the comma before it.
void WriteRecord(Output& out, const Record& record) {
  if (record.empty()) return out.Put(std::string_view("{}"));
  char before = '{';
  for (const auto& [name, member] : record) {
    WriteText(out, name, std::exchange(before, ','), ':');
    Write(out, member);
  }
  out.Put('}');
}

}  // namespace

std::optional<Value> LibraryCodecs::ParseJson(std::string_view text) const {
  ValueBuilder builder;
  if (!Json::sax_parse(text, &builder)) return std::nullopt;
  return std::move(builder.result);
}

std::optional<std::string> LibraryCodecs::JsonFault(std::string_view text) const {
  ValueBuilder builder;
  if (Json::sax_parse(text, &builder)) return std::nullopt;
  if (builder.fault.empty()) return Text("nested deeper than ", MAX_DEPTH);
  const std::string_view before = text.substr(0, std::min(builder.faultAt, text.size()) - (builder.faultAt > 0));
  const size_t lineStart = before.rfind('\n') + 1;
  // The parser's own words come after its "[json.exception...] parse error at line 1, column 2: ".
  std::string_view reason = builder.fault;
  if (const size_t colon = reason.find(": "); colon != std::string_view::npos) reason.remove_prefix(colon + 2);
  return Text(std::count(before.begin(), before.end(), '\n') + 1, ":", before.size() - lineStart + 1, ": not JSON (",
              reason, ")");
}

std::string LibraryCodecs::WriteJson(const Value& value) const {
  return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string PhoneCodecs::WriteJson(const Value& value) const {
  // Most saves are small: a setting, a list, a history of a few lines, which is some hundred bytes a line.
  Output out(1024);
  Write(out, value);
  return std::move(out).Take();
}

}  // namespace perlan::standin
