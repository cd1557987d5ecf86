// Untyped data as it crosses the boundary: the wire, saves, logs and the settings readers.
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/number.h"

namespace perlan {

class Value;
using List = std::vector<Value>;

// Named values in key order. A member is never null: null and absent are the same.
class Record {
 public:
  using Member = std::pair<std::string, Value>;

  Record();
  Record(std::initializer_list<Member> members);
  // Of two members with one key the later holds.
  explicit Record(std::vector<Member> members);
  // Members already in key order, each once and none null, as a record writer that makes them in order knows: they are
  // taken as they are. Builds without optimisation and the checked builds stop at members that break that promise.
  static Record InKeyOrder(std::vector<Member> members);
  Record(const Record&);
  Record(Record&&) noexcept;
  Record& operator=(const Record&);
  Record& operator=(Record&&) noexcept;
  ~Record();

  // Null when absent.
  const Value& operator[](std::string_view key) const;
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  // Setting null removes the member.
  void Set(std::string_view key, Value value);
  void Merge(Record other);

  bool empty() const;
  size_t size() const;
  const Member* begin() const;
  const Member* end() const;

  bool operator==(const Record& other) const;

 private:
  friend class Fields;
  friend class Value;

  std::vector<Member> members_;
};

class Value {
 public:
  Value();
  Value(std::nullopt_t);
  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T> Value(T scalar)
      : data_(std::in_place_type<Scalar<T>>, static_cast<Scalar<T>>(scalar)) {}
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(List list);
  Value(Record record);
  template <class T>
  Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  // Takes apart any depth of nesting without recursing without bound. Most values hold no list or record, and are let
  // go of in line.
  ~Value() {
    if (IsTable()) Release();
    // Which the compiler is told, so that only a text is left to let go of here.
    if (IsTable()) __builtin_unreachable();
  }

  bool IsNull() const { return data_.index() == 0; }
  // Present and not false: 0 and the empty text count as set.
  bool IsSet() const { return AsBool() ? *AsBool() : !IsNull(); }
  // An empty list or an empty record, which read as each other.
  bool IsEmptyTable() const;

  // Each gives null when the value is of another kind.
  const bool* AsBool() const { return std::get_if<bool>(&data_); }
  const Number* AsNumber() const { return std::get_if<Number>(&data_); }
  const std::string* AsText() const { return std::get_if<std::string>(&data_); }
  const List* AsList() const { return std::get_if<List>(&data_); }
  const Record* AsRecord() const { return std::get_if<Record>(&data_); }
  List* AsList() { return std::get_if<List>(&data_); }
  Record* AsRecord() { return std::get_if<Record>(&data_); }

  // The member of a record; null for a missing member and for any other kind of value.
  const Value& operator[](std::string_view key) const;

  bool operator==(const Value& other) const;

 private:
  friend class Fields;

  // A flag stays one; every other number is a Number.
  template <class T>
  using Scalar = std::conditional_t<std::is_same_v<T, bool>, bool, Number>;

  bool IsTable() const { return std::holds_alternative<List>(data_) || std::holds_alternative<Record>(data_); }
  // Lets go of a list's or a record's members, leaving the value null.
  void Release() noexcept;
  // Takes the nested parts out and destroys them one by one, each with nothing nested left in it.
  void TakeApart() noexcept;
  // Whether a member is a list or a record that is not empty.
  bool HoldsTables() const;
  // Moves out the members that hold lists or records of their own.
  void TakeNested(std::vector<Value>& nested);

  std::variant<std::monostate, bool, Number, std::string, List, Record> data_;
};

// Read by the thousand where saves and messages are decoded, so in line.
inline bool Record::empty() const { return members_.empty(); }
inline size_t Record::size() const { return members_.size(); }
inline const Record::Member* Record::begin() const { return members_.data(); }
inline const Record::Member* Record::end() const { return members_.data() + members_.size(); }

// The printable form, for warnings and error messages.
std::string Content(const Value& value);
std::ostream& operator<<(std::ostream& out, const Value& value);
std::ostream& operator<<(std::ostream& out, const Record& record);

// The first place at which two values differ, with both sides: `base.money1: 10 and 12`.
std::optional<std::string> FirstDifference(const Value& a, const Value& b);

}  // namespace perlan
