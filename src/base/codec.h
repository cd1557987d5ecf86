// The field-list codec: a struct names its fields once, in `Describe`, and that list both reads and writes it.
//
//   struct PlantOrder {
//     int tub = 0;
//     std::optional<int> fertilizer;
//
//     void Describe(auto& io) {
//       io.Required("tub", tub);
//       io.Optional("fertilizer", fertilizer);
//     }
//   };
//
// A field may be a bool, int, Seed, Number, string, Value, Record, enum, another such struct, or an optional, vector,
// array, set, map or variant of those. An enum with a free function `bool IsValid(Enum)` is checked by it. A type whose
// outside form is not a field list has `static T FromValue(const Value&, const Place&)` and `Value ToValue() const`.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/error.h"
#include "base/value.h"

namespace perlan {

class DecodeError : public Error {
 public:
  using Error::Error;
};

// Where a value sits in what is being read. The chain lives on the stack and becomes text only for an error.
class Place {
 public:
  Place() = default;
  explicit Place(std::string_view name) : name_(name) {}

  // Settings are typed by their looks, so there a text field also takes a number, and a flag takes 0 or 1.
  static Place InSettings(std::string_view file, int line = 0);
  // An action's data comes from a client that may lie, so there every text and list has a bound.
  static Place InAction(std::string_view name);

  Place Member(std::string_view name) const {
    Place place(name);
    place.parent_ = this;
    place.inSettings_ = inSettings_;
    place.bounded_ = bounded_;
    return place;
  }
  Place Element(size_t position) const {
    Place place = Member({});
    place.position_ = position;
    return place;
  }
  bool inSettings() const { return inSettings_; }
  bool bounded() const { return bounded_; }

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  std::string Path() const;

  const Place* parent_ = nullptr;
  std::string_view name_;
  size_t position_ = 0;
  bool inSettings_ = false;
  bool bounded_ = false;
};

// What an honest client never comes near in an action's data, and what no rule's work on it makes slow: the bytes of a
// text and the elements of a list, set or map.
inline constexpr size_t MAX_ACTION_TEXT = 4096;
inline constexpr size_t MAX_ACTION_ELEMENTS = 10'000;
// How deep lists and records may nest in what is read, anywhere: far beyond any save or settings file, and far within
// what walking a value, which recurses, can take.
inline constexpr int MAX_DEPTH = 100;

template <class T>
struct Codec;

class TableRow;
struct TimeStamp;

namespace codec {

// Whether a T surely fails to read from a value of that kind, known without reading it. A codec that can tell has a
// `Refuses` of its own; for any other nothing is sure until it reads.
template <class T>
bool Refuses(const Value& value, const Place& place) {
  if constexpr (requires { Codec<T>::Refuses(value, place); }) {
    return Codec<T>::Refuses(value, place);
  } else {
    return false;
  }
}

// What a field list and the lists take: a record, or a list, or an empty one of either.
inline bool NoRecord(const Value& value) { return !value.AsRecord() && !value.IsEmptyTable(); }
inline bool NoList(const Value& value) { return !value.AsList() && !value.IsEmptyTable(); }

}  // namespace codec

template <class T>
T Decode(const Value& value, const Place& place = {}) {
  T result{};
  Codec<T>::Read(value, result, place);
  return result;
}

template <class T>
std::optional<T> TryDecode(const Value& value, const Place& place = {}) {
  try {
    return Decode<T>(value, place);
  } catch (const DecodeError&) {
    return std::nullopt;
  }
}

template <class T>
Value Encode(const T& value) {
  return Codec<T>::Write(value);
}

// The `io` of a field list.
class Fields {
 public:
  Fields() {}
  Fields(const Value& source, const Place& place);
  // Reads a table's row through the table's header.
  Fields(const TableRow& row, const Place& place);
  Fields(const Fields&) = delete;
  Fields& operator=(const Fields&) = delete;
  ~Fields() {
    for (size_t n = 0; n < heldCount_; ++n) held_[n].~Written();
  }

  template <class T>
  void Required(std::string_view name, T& field) {
    Visit(name, &field, Presence::Required, &ReadField<T>, &WriteField<T>);
  }

  // When absent the field keeps its default. An empty std::optional is left out.
  template <class T>
  void Optional(std::string_view name, T& field) {
    Visit(name, &field, Presence::Optional, &ReadField<T>, &WriteField<T>);
  }

  // Like Optional, and also left out while false, 0 or empty.
  template <class T>
  void Sparse(std::string_view name, T& field) {
    Visit(name, &field, Presence::Sparse, &ReadField<T>, &WriteField<T>);
  }

  // True by mere presence: any value but false sets it. Written only when set.
  void Flag(std::string_view name, bool& field);

  // A settings cell that lists several values, "101/102/103". Pieces that are no number, or empty, are dropped.
  void Split(std::string_view name, std::vector<int>& field, char delimiter = '/');
  void Split(std::string_view name, std::vector<Number>& field, char delimiter = '/');
  void Split(std::string_view name, std::vector<std::string>& field, char delimiter = '/');

  // Reads numbered columns into a list, with '#' in a name standing for 1, 2, 3 and so on: one element for each
  // `key` column that is present, up to the first gap or, when `last` is given, up to that number. A plain element is
  // the key column itself; a struct reads its own field list, whose names hold the '#' too.
  template <class T>
  void Numbered(std::string_view key, std::vector<T>& list, int last = 0) {
    for (number_ = 1; reading() && (last ? number_ <= last : Has(key)); ++number_) {
      if (!Has(key)) continue;
      if constexpr (requires(T element) { element.Describe(*this); }) {
        list.emplace_back().Describe(*this);
      } else {
        Required(key, list.emplace_back());
      }
    }
    number_ = 0;
  }

  // While reading, stops with the field's place unless the condition holds.
  void Check(bool condition, std::string_view name, std::string_view problem) const {
    if (reading() && !condition) Fail(name, problem);
  }

  bool reading() const { return source_ != nullptr || row_ != nullptr; }
  // While reading: a field as it came, for old and loose forms; all that came; the place being read; and inside
  // Numbered the current number.
  const Value& Raw(std::string_view name) const;
  bool Has(std::string_view name) const { return !Raw(name).IsNull(); }
  const Value& source() const;
  const Place& place() const { return *place_; }
  int number() const { return number_; }

  Value TakeWritten();

 private:
  enum class Presence { Required, Optional, Sparse };
  using Reader = void (*)(const Value&, void*, const Place&);
  using Writer = Value (*)(const void*);

  template <class T>
  static void ReadField(const Value& value, void* field, const Place& place) {
    Codec<T>::Read(value, *static_cast<T*>(field), place);
  }
  template <class T>
  static Value WriteField(const void* field) {
    return Codec<T>::Write(*static_cast<const T*>(field));
  }

  // Stamps are written by the thousand, their two members known to be in key order and neither null.
  friend struct Codec<TimeStamp>;

  // A record of members in key order, each once and none null, made as they are, without the check of their order
  // that a record made of a list pays.
  static Value InOrder(std::vector<Record::Member> members);
  // Moves the held members, in key order, each once and none null, to the record's one allocation.
  void MoveHeldInOrder(Record& record);

  // A member as it was written. Its value is made where it stays until the record is taken.
  struct Written {
    Written(std::string_view name, Writer write, const void* field) : name(name), value(write(field)) {}
    Written(std::string_view name, Value&& value) : name(name), value(std::move(value)) {}
    Written(const Written&) = delete;
    ~Written() { value.~Value(); }

    std::string name;
    union {
      Value value;
    };
  };
  // Most field lists write a few members, which are held here in the order written and go to the record's one
  // allocation, of their number, when it is taken. A list that writes more moves them to `more_`, in key order.
  static constexpr size_t HELD = 8;

  void Visit(std::string_view name, void* field, Presence presence, Reader read, Writer write);
  // The same for a record, a numbered column or writing: the row's cell, the common case, keeps its step short.
  void VisitOther(std::string_view name, void* field, Presence presence, Reader read, Writer write);
  // Keeps the member just made in the next place held, unless it is no write.
  void Hold(Presence presence);
  // Once more are written than are held: each member goes to its place in `more_`.
  void Spill();
  void Write(std::string_view name, Value value);
  // While reading: the field as it came, null when absent.
  const Value& Field(std::string_view name) const;
  // The same inside Numbered, whose names are made for the number.
  const Value& NumberedField(std::string_view name) const;
  std::string Numbering(std::string_view name) const;
  [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;
  template <class T, class Parse>
  void SplitCell(std::string_view name, std::vector<T>& field, char delimiter, Parse parse);

  const Value* source_ = nullptr;
  const Record* record_ = nullptr;  // the source's members
  const TableRow* row_ = nullptr;
  size_t plan_ = 0;            // of the row's lookups
  mutable size_t cursor_ = 0;  // in that plan
  const Place* place_ = nullptr;
  int number_ = 0;
  bool spilled_ = false;
  size_t heldCount_ = 0;
  union {
    Written held_[HELD];
  };
  std::vector<Record::Member> more_;  // in key order
};

namespace codec {

const List& ListAt(const Value& value, const Place& place);
const Record& RecordAt(const Value& value, const Place& place);
// As reading a record, from a value that is no longer wanted: the record is taken instead of copied.
Record TakeRecord(Value& value, const Place& place);
int NumberKey(std::string_view key, const Place& place);
// Fails for more elements than a bounded place takes.
void CheckCount(size_t count, const Place& place);
// Fails for a longer text than a bounded place takes.
inline void CheckText(std::string_view text, const Place& place) {
  if (place.bounded() && text.size() > MAX_ACTION_TEXT) place.Fail("too long");
}

template <class T>
struct Plain {
  static void Read(const Value& value, T& field, const Place& place);
  static Value Write(const T& field) { return field; }
  // As Read below takes each kind.
  static bool Refuses(const Value& value, const Place& place) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, Seed> || std::is_same_v<T, Number>) {
      return !value.AsNumber();
    } else if constexpr (std::is_same_v<T, bool>) {
      return !value.AsBool() && !(place.inSettings() && value.AsNumber());
    } else if constexpr (std::is_same_v<T, std::string>) {
      return !value.AsText() && !(place.inSettings() && value.AsNumber());
    } else if constexpr (std::is_same_v<T, Record>) {
      return NoRecord(value);
    } else {
      return false;
    }
  }
};
template <>
void Plain<bool>::Read(const Value& value, bool& field, const Place& place);
template <>
void Plain<int>::Read(const Value& value, int& field, const Place& place);
template <>
void Plain<Seed>::Read(const Value& value, Seed& field, const Place& place);
template <>
void Plain<Number>::Read(const Value& value, Number& field, const Place& place);
template <>
void Plain<std::string>::Read(const Value& value, std::string& field, const Place& place);
template <>
void Plain<Record>::Read(const Value& value, Record& field, const Place& place);
template <>
void Plain<Value>::Read(const Value& value, Value& field, const Place& place);

template <class Range>
Value WriteList(const Range& range) {
  List list;
  list.reserve(range.size());
  for (const auto& element : range) list.push_back(Codec<typename Range::value_type>::Write(element));
  return list;
}

template <class Collection>
struct Listed {
  static void Read(const Value& value, Collection& field, const Place& place) {
    field.clear();
    const List& list = ListAt(value, place);
    CheckCount(list.size(), place);
    if constexpr (requires { field.reserve(list.size()); }) field.reserve(list.size());
    using T = typename Collection::value_type;
    for (size_t position = 1; const Value& element : list) {
      // A list reads each element where it stays; a set makes it first, to find its place.
      if constexpr (requires { Codec<T>::Read(element, field.emplace_back(), place); }) {
        Codec<T>::Read(element, field.emplace_back(), place.Element(position++));
      } else {
        field.insert(field.end(), Decode<T>(element, place.Element(position++)));
      }
    }
  }
  static Value Write(const Collection& field) { return WriteList(field); }
  static bool Refuses(const Value& value, const Place&) { return NoList(value); }
};

}  // namespace codec

template <class T>
struct Codec {
  static void Read(const Value& value, T& field, const Place& place) {
    if constexpr (std::is_enum_v<T>) {
      field = static_cast<T>(Decode<int>(value, place));
      if constexpr (requires { IsValid(field); }) {
        if (!IsValid(field)) place.Fail("not one of the known values");
      }
    } else if constexpr (requires { T::FromValue(value, place); }) {
      field = T::FromValue(value, place);
    } else {
      Fields io(value, place);
      field.Describe(io);
    }
  }

  // An enum reads as a whole number, and a field list from a record.
  static bool Refuses(const Value& value, const Place& place) {
    if constexpr (std::is_enum_v<T>) {
      return codec::Refuses<int>(value, place);
    } else if constexpr (requires { T::FromValue(value, place); }) {
      return false;
    } else {
      return codec::NoRecord(value);
    }
  }

  static Value Write(const T& field) {
    if constexpr (std::is_enum_v<T>) {
      return field;
    } else if constexpr (requires { field.ToValue(); }) {
      return field.ToValue();
    } else {
      // One list serves both directions, so it can't be const; writing only looks.
      Fields io;
      const_cast<T&>(field).Describe(io);
      return io.TakeWritten();
    }
  }
};

// clang-format off
template <> struct Codec<bool> : codec::Plain<bool> {};
template <> struct Codec<int> : codec::Plain<int> {};
template <> struct Codec<Seed> : codec::Plain<Seed> {};
template <> struct Codec<Number> : codec::Plain<Number> {};
template <> struct Codec<std::string> : codec::Plain<std::string> {};
template <> struct Codec<Record> : codec::Plain<Record> {};
template <> struct Codec<Value> : codec::Plain<Value> {};
template <class T> struct Codec<std::vector<T>> : codec::Listed<std::vector<T>> {};
template <class T, class Less> struct Codec<std::set<T, Less>> : codec::Listed<std::set<T, Less>> {};
// clang-format on

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Value& value, std::optional<T>& field, const Place& place) {
    field.reset();
    if (!value.IsNull()) field = Decode<T>(value, place);
  }
  static Value Write(const std::optional<T>& field) { return field ? Encode(*field) : Value(); }
  static bool Refuses(const Value& value, const Place& place) {
    return !value.IsNull() && codec::Refuses<T>(value, place);
  }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
  static void Read(const Value& value, std::array<T, N>& field, const Place& place) {
    const List& list = codec::ListAt(value, place);
    if (list.size() < N) place.Fail("too few elements");
    for (size_t i = 0; i < N; ++i) Codec<T>::Read(list[i], field[i], place.Element(i + 1));
  }
  static Value Write(const std::array<T, N>& field) { return codec::WriteList(field); }
};

// A map keyed by numbers also reads from a list, whose positions are the keys.
template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
  static constexpr bool BY_TEXT = std::is_same_v<Key, std::string>;

  static void Read(const Value& value, std::map<Key, T, Less>& field, const Place& place) {
    field.clear();
    if constexpr (!BY_TEXT) {
      if (const List* list = value.AsList()) {
        codec::CheckCount(list->size(), place);
        for (size_t position = 1; position <= list->size(); ++position) {
          const Value& element = (*list)[position - 1];
          const Place at = place.Element(position);
          if (!element.IsNull()) Codec<T>::Read(element, field[Decode<Key>(position, at)], at);
        }
        return;
      }
    }
    const Record& record = codec::RecordAt(value, place);
    codec::CheckCount(record.size(), place);
    for (const auto& [key, member] : record) {
      const Place at = place.Member(key);
      if constexpr (BY_TEXT) {
        codec::CheckText(key, at);
        // The record's key order is the map's, mostly, so each key goes last; a key that doesn't is put in its place.
        Codec<T>::Read(member, field.try_emplace(field.end(), key)->second, at);
      } else {
        Codec<T>::Read(member, field[Decode<Key>(codec::NumberKey(key, at), at)], at);
      }
    }
  }

  static Value Write(const std::map<Key, T, Less>& field) {
    std::vector<Record::Member> members;
    members.reserve(field.size());
    for (const auto& [key, member] : field) {
      if constexpr (BY_TEXT) {
        members.emplace_back(key, Encode(member));
      } else {
        members.emplace_back(std::to_string(static_cast<int>(key)), Encode(member));
      }
    }
    return Record(std::move(members));
  }
};

// The first alternative that reads wins; when none does, the error is the last one's. An alternative that surely
// refuses the value's kind, as a number refuses a text, is passed over without trying it.
template <class... Alternatives>
struct Codec<std::variant<Alternatives...>> {
  using Variant = std::variant<Alternatives...>;

  template <size_t INDEX = 0>
  static void Read(const Value& value, Variant& field, const Place& place) {
    using T = std::variant_alternative_t<INDEX, Variant>;
    if constexpr (INDEX + 1 == sizeof...(Alternatives)) {
      field.template emplace<INDEX>(Decode<T>(value, place));
    } else if (codec::Refuses<T>(value, place)) {
      Read<INDEX + 1>(value, field, place);
    } else if (std::optional<T> read = TryDecode<T>(value, place)) {
      field.template emplace<INDEX>(std::move(*read));
    } else {
      Read<INDEX + 1>(value, field, place);
    }
  }

  static Value Write(const Variant& field) {
    return std::visit([](const auto& held) { return Encode(held); }, field);
  }
};

}  // namespace perlan
