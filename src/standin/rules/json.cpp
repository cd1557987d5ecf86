#include <cmath>
#include <nlohmann/json.hpp>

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
  bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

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

}  // namespace

std::optional<Value> LibraryCodecs::ParseJson(std::string_view text) const {
  ValueBuilder builder;
  if (!Json::sax_parse(text, &builder)) return std::nullopt;
  return std::move(builder.result);
}

std::string LibraryCodecs::WriteJson(const Value& value) const {
  return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace perlan::standin
