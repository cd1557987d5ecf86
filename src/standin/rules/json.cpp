#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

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
  explicit Output(size_t capacity) { text_.resize(capacity); }

  // Room for that many bytes at the end; Wrote counts those written into it.
  char* Room(size_t bytes) {
    if (text_.size() - size_ < bytes) Grow(bytes);
    return text_.data() + size_;
  }
  void Wrote(const char* end) { size_ = static_cast<size_t>(end - text_.data()); }

  void Put(char c) {
    char* at = Room(1);
    *at++ = c;
    Wrote(at);
  }
  void Put(std::string_view bytes) {
    char* at = Room(bytes.size());
    Wrote(std::copy(bytes.begin(), bytes.end(), at));
  }
  std::string Take() && {
    text_.resize(size_);
    return std::move(text_);
  }

 private:
  [[gnu::noinline]] void Grow(size_t more) { text_.resize(std::max(2 * text_.size(), size_ + more)); }

  std::string text_;
  size_t size_ = 0;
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
      std::memcpy(to, byte, 3);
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
  out.Put(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace));
  if (after) out.Put(after);
}

// The text in quotes, and the byte that follows it, if any, in one piece of room.
void WriteText(Output& out, const std::string& text, char after = 0) {
  char* at = out.Room(text.size() + 3);
  *at++ = '"';
  at = CopyAsItStands(text, at);
  if (!at) return WriteEscaped(out, text, after);
  *at++ = '"';
  if (after) *at++ = after;
  out.Wrote(at);
}

// A whole number that a double holds exactly is written without a fraction, straight into the text; every other number
// as the library writes it. NaN fails the first comparison.
void WriteNumber(Output& out, Number number) {
  if (std::abs(number) <= LARGEST_EXACT_WHOLE) {
    const auto whole = static_cast<std::int64_t>(number);
    if (static_cast<Number>(whole) == number) {
      constexpr size_t MOST_DIGITS = 20;  // of a sign and 16 digits, with room to spare
      char* at = out.Room(MOST_DIGITS);
      out.Wrote(std::to_chars(at, at + MOST_DIGITS, whole).ptr);
      return;
    }
  }
  out.Put(Json(number).dump());
}

// The library's own text, written straight from the value: whole numbers without a fraction, and every other number,
// escape and replacement of a broken byte as the library writes it. A record holds its members in the order of their
// names, each name once, which is the library's order too.
void Write(Output& out, const Value& value) {
  if (const Number* number = value.AsNumber()) {
    WriteNumber(out, *number);
  } else if (const std::string* text = value.AsText()) {
    WriteText(out, *text);
  } else if (const bool* flag = value.AsBool()) {
    out.Put(*flag ? std::string_view("true") : std::string_view("false"));
  } else if (const List* list = value.AsList()) {
    out.Put('[');
    for (const Value& element : *list) {
      if (&element != list->data()) out.Put(',');
      Write(out, element);
    }
    out.Put(']');
  } else if (const Record* record = value.AsRecord()) {
    out.Put('{');
    const Record::Member* const first = record->begin();
    const Record::Member* const end = record->end();
    for (const Record::Member* member = first; member != end; ++member) {
      if (member != first) out.Put(',');
      WriteText(out, member->first, ':');
      Write(out, member->second);
    }
    out.Put('}');
  } else {
    out.Put(std::string_view("null"));
  }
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
