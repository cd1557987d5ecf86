#include "base/value.h"

#include <algorithm>
#include <exception>
#include <ostream>

#include "base/members.h"
#include "base/text.h"

namespace perlan {
namespace {

const Value& Null() {
  static const Value null;
  return null;
}

using members::CompareKeys;

template <class Members>
auto LowerBound(Members& members, std::string_view key) {
  return std::partition_point(members.begin(), members.end(),
                              [key](const auto& member) { return CompareKeys(member.first, key) < 0; });
}

void Print(const Value& value, std::string& out) {
  const char* separator = "";
  if (const List* list = value.AsList()) {
    out += '[';
    for (const Value& element : *list) Print(element, out += std::exchange(separator, ", "));
    out += ']';
  } else if (const Record* record = value.AsRecord()) {
    out += '{';
    for (const auto& [key, member] : *record) Print(member, out += Text(std::exchange(separator, ", "), key, ": "));
    out += '}';
  } else if (const std::string* text = value.AsText()) {
    out += Text("\"", Lex(*text, "\""), "\"");
  } else if (const Number* number = value.AsNumber()) {
    out += NumberText(*number);
  } else {
    out += value.IsNull() ? "null" : value.IsSet() ? "true" : "false";
  }
}

std::string DescribeDifference(const Value& a, const Value& b, const std::string& path) {
  if (a.AsRecord() && b.AsRecord()) {
    for (const Record* side : {a.AsRecord(), b.AsRecord()}) {
      for (const auto& [key, member] : *side) {
        if (a[key] != b[key]) return DescribeDifference(a[key], b[key], path.empty() ? key : Text(path, ".", key));
      }
    }
  }
  if (a.AsList() && b.AsList()) {
    const List& left = *a.AsList();
    const List& right = *b.AsList();
    const auto [inLeft, inRight] = std::mismatch(left.begin(), left.end(), right.begin(), right.end());
    return DescribeDifference(inLeft == left.end() ? Null() : *inLeft, inRight == right.end() ? Null() : *inRight,
                              Text(path, "[", inLeft - left.begin() + 1, "]"));
  }
  return Text(path, ": ", Content(a), " and ", Content(b));
}

}  // namespace

Record::Record() = default;
Record::Record(const Record&) = default;
Record::Record(Record&&) noexcept = default;
Record& Record::operator=(const Record&) = default;
Record& Record::operator=(Record&&) noexcept = default;
Record::~Record() = default;

Record::Record(std::initializer_list<Member> members) : Record(std::vector<Member>(members)) {}

Record::Record(std::vector<Member> members) : members_(std::move(members)) {
  const auto outOfOrder = [](const Member& a, const Member& b) { return CompareKeys(a.first, b.first) >= 0; };
  if (std::adjacent_find(members_.begin(), members_.end(), outOfOrder) != members_.end()) {
    std::stable_sort(members_.begin(), members_.end(),
                     [](const Member& a, const Member& b) { return a.first < b.first; });
    const auto sameKey = [](const Member& a, const Member& b) { return a.first == b.first; };
    members_.erase(members_.begin(), std::unique(members_.rbegin(), members_.rend(), sameKey).base());
  }
  std::erase_if(members_, [](const Member& member) { return member.second.IsNull(); });
}

Record Record::InKeyOrder(std::vector<Member> members) {
  // Where the tests run, unoptimised or under the sanitizers, the promise is checked; elsewhere it is taken.
#if !defined(__OPTIMIZE__) || defined(_GLIBCXX_ASSERTIONS)
  const auto outOfOrder = [](const Member& a, const Member& b) { return CompareKeys(a.first, b.first) >= 0; };
  if (std::adjacent_find(members.begin(), members.end(), outOfOrder) != members.end() ||
      std::any_of(members.begin(), members.end(), [](const Member& member) { return member.second.IsNull(); })) {
    std::terminate();
  }
#endif
  Record record;
  record.members_ = std::move(members);
  return record;
}

const Value& Record::operator[](std::string_view key) const {
  const Value* member = Find(key);
  return member ? *member : Null();
}

// Saves and messages are decoded by looking up every field by name: the search runs in line.
const Value* Record::Find(std::string_view key) const {
  const Member* member = members::Find(members_.data(), members_.size(), key);
  return member ? &member->second : nullptr;
}

Value* Record::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

void Record::Set(std::string_view key, Value value) {
  const auto place = LowerBound(members_, key);
  const bool present = place != members_.end() && place->first == key;
  if (value.IsNull()) {
    if (present) members_.erase(place);
  } else if (present) {
    place->second = std::move(value);
  } else {
    members_.emplace(place, key, std::move(value));
  }
}

// Both sides are in key order, so one pass merges them; where both have a key, the other's value holds.
void Record::Merge(Record other) {
  if (other.members_.empty()) return;
  std::vector<Member> merged;
  merged.reserve(members_.size() + other.members_.size());
  auto mine = members_.begin();
  for (Member& theirs : other.members_) {
    while (mine != members_.end() && CompareKeys(mine->first, theirs.first) < 0) merged.push_back(std::move(*mine++));
    if (mine != members_.end() && mine->first == theirs.first) ++mine;
    if (!theirs.second.IsNull()) merged.push_back(std::move(theirs));
  }
  merged.insert(merged.end(), std::make_move_iterator(mine), std::make_move_iterator(members_.end()));
  members_ = std::move(merged);
}

bool Record::operator==(const Record& other) const { return members_ == other.members_; }

Value::Value() = default;
Value::Value(std::nullopt_t) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(List list) : data_(std::move(list)) {}
Value::Value(Record record) : data_(std::move(record)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(Value&&) noexcept = default;

// A value nests as deep as its source wrote it, which outside data may make deeper than any stack. So for the first
// levels the members that are lists or records are emptied where they lie, a level deeper each, before their own
// list or record goes, whose members then let go of their texts in line; below those levels the nested parts are taken
// out and destroyed one by one, each with nothing nested left in it.
void Value::Release() noexcept {
  constexpr int LEVELS_ON_THE_STACK = 32;
  const auto empty = [](const auto& self, Value& value, int level) noexcept -> void {
    if (level == LEVELS_ON_THE_STACK) return value.TakeApart();
    // Each table is still of its kind after its members are emptied, which the compiler is told, so that the
    // destructor's step through the kinds of value is left out.
    if (List* list = value.AsList()) {
      for (Value& element : *list) {
        if (element.IsTable()) self(self, element, level + 1);
      }
      if (!std::holds_alternative<List>(value.data_)) __builtin_unreachable();
      value.data_.emplace<std::monostate>();
    } else {
      for (auto& [key, member] : value.AsRecord()->members_) {
        if (member.IsTable()) self(self, member, level + 1);
      }
      if (!std::holds_alternative<Record>(value.data_)) __builtin_unreachable();
      value.data_.emplace<std::monostate>();
    }
  };
  empty(empty, *this, 0);
}

// Out of line, so that the common case needs no room for it.
[[gnu::noinline]] void Value::TakeApart() noexcept {
  std::vector<Value> nested;
  TakeNested(nested);
  while (!nested.empty()) {
    Value part = std::move(nested.back());
    nested.pop_back();
    part.TakeNested(nested);
  }
  data_.emplace<std::monostate>();
}

bool Value::HoldsTables() const {
  const auto isTable = [](const Value& member) {
    return (member.AsList() && !member.AsList()->empty()) || (member.AsRecord() && !member.AsRecord()->empty());
  };
  if (const List* list = AsList()) return std::ranges::any_of(*list, isTable);
  if (const Record* record = AsRecord()) {
    return std::ranges::any_of(*record, [&](const Record::Member& member) { return isTable(member.second); });
  }
  return false;
}

void Value::TakeNested(std::vector<Value>& nested) {
  const auto take = [&nested](Value& member) {
    if (member.HoldsTables()) nested.push_back(std::move(member));
  };
  if (List* list = AsList()) {
    for (Value& element : *list) take(element);
  } else if (Record* record = AsRecord()) {
    for (auto& [key, member] : record->members_) take(member);
  }
}

// Through a copy, since `other` may be a part of this value.
Value& Value::operator=(const Value& other) { return *this = Value(other); }

bool Value::IsEmptyTable() const { return (AsList() && AsList()->empty()) || (AsRecord() && AsRecord()->empty()); }

const Value& Value::operator[](std::string_view key) const { return AsRecord() ? (*AsRecord())[key] : Null(); }

bool Value::operator==(const Value& other) const {
  return data_ == other.data_ || (IsEmptyTable() && other.IsEmptyTable());
}

std::string Content(const Value& value) {
  std::string out;
  Print(value, out);
  return out;
}

std::ostream& operator<<(std::ostream& out, const Value& value) { return out << Content(value); }
std::ostream& operator<<(std::ostream& out, const Record& record) { return out << Content(record); }

std::optional<std::string> FirstDifference(const Value& a, const Value& b) {
  if (a == b) return std::nullopt;
  return DescribeDifference(a, b, "");
}

}  // namespace perlan
