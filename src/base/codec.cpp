#include "base/codec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "base/members.h"
#include "base/table.h"
#include "base/text.h"
#include "base/time_stamp.h"

namespace perlan {
namespace {

bool IsBlank(const Value& value) {
  if (const Number* number = value.AsNumber()) return *number == 0;
  if (const std::string* text = value.AsText()) return text->empty();
  return !value.IsSet() || value.IsEmptyTable();
}

template <class Whole>
Whole ReadWhole(const Value& value, const Place& place) {
  const Number* number = value.AsNumber();
  // Within the range the cast is exact for a whole number and for no other; anything else is told below.
  if (number && *number >= std::numeric_limits<Whole>::min() && *number <= std::numeric_limits<Whole>::max() &&
      static_cast<Whole>(*number) == *number)
    return static_cast<Whole>(*number);
  // As IsWhole, in line.
  if (!number || !std::isfinite(*number) || std::floor(*number) != *number) place.Fail("not a whole number");
  if (*number < std::numeric_limits<Whole>::min() || *number > std::numeric_limits<Whole>::max()) {
    place.Fail("out of range");
  }
  return static_cast<Whole>(*number);
}

using codec::CheckText;

// A value taken as it is: its nesting has a limit everywhere, and in action data its texts and lists have bounds too.
// The recursion stops at the limit.
void CheckTaken(const Value& value, const Place& place, int depth) {
  if (const std::string* text = value.AsText()) return CheckText(*text, place);
  const List* list = value.AsList();
  const Record* record = value.AsRecord();
  if (!list && !record) return;
  if (depth == MAX_DEPTH) place.Fail("nested too deeply");
  if (list) {
    codec::CheckCount(list->size(), place);
    for (const Value& element : *list) CheckTaken(element, place, depth + 1);
  } else {
    codec::CheckCount(record->size(), place);
    for (const auto& [key, member] : *record) {
      CheckText(key, place);
      CheckTaken(member, place, depth + 1);
    }
  }
}

// Field lists read records of a few members by the thousand, and mostly find the name or learn that it is absent.
// Among a few members the keys' sizes alone tell most names apart, in fewer steps than halving the range, and the
// bytes of a key of the same size are compared in line; a larger record is searched by halves.
constexpr size_t FEW_MEMBERS = 16;

template <class Word>
[[gnu::always_inline]] inline Word Load(const char* bytes) {
  std::array<char, sizeof(Word)> word;
  std::copy_n(bytes, word.size(), word.begin());
  return std::bit_cast<Word>(word);
}

// Keys are short, so two of one size are compared a word at a time, in line: the first and the last eight bytes,
// which may overlap, or four for a shorter key. Only a key of more than 16 bytes compares its middle too.
[[gnu::always_inline]] inline bool SameKey(std::string_view key, std::string_view name) {
  const size_t size = name.size();
  if (key.size() != size) return false;
  const char* a = key.data();
  const char* b = name.data();
  if (size >= 8) {
    if (Load<uint64_t>(a) != Load<uint64_t>(b) || Load<uint64_t>(a + size - 8) != Load<uint64_t>(b + size - 8))
      return false;
    for (size_t at = 8; at + 8 < size; ++at) {
      if (a[at] != b[at]) return false;
    }
    return true;
  }
  if (size >= 4)
    return Load<uint32_t>(a) == Load<uint32_t>(b) && Load<uint32_t>(a + size - 4) == Load<uint32_t>(b + size - 4);
  for (size_t at = 0; at < size; ++at) {
    if (a[at] != b[at]) return false;
  }
  return true;
}

// Out of line, so that the way through a few members keeps to the registers that a call leaves free.
[[gnu::noinline]] const Record::Member* FindByHalves(const Record::Member* members, size_t size,
                                                     std::string_view name) {
  return members::Find(members, size, name);
}

[[gnu::always_inline]] inline const Record::Member* FindMember(const Record::Member* members, size_t size,
                                                               std::string_view name) {
  if (size > FEW_MEMBERS) return FindByHalves(members, size, name);
  for (const Record::Member* member = members; member != members + size; ++member) {
    if (SameKey(member->first, name)) return member;
  }
  return nullptr;
}

// A stamp in any form but the one it is written in: reads what it can, and names what is wrong.
[[gnu::noinline]] void ReadStampMembers(const Value& value, TimeStamp& field, const Place& place) {
  const Record& record = codec::RecordAt(value, place);
  const auto read = [&]<class T>(std::string_view name, T& member) {
    const Record::Member* found = members::Find(record.begin(), record.size(), name);
    if (!found) place.Member(name).Fail("missing");
    Codec<T>::Read(found->second, member, place.Member(name));
  };
  read("week", field.week);
  read("msec", field.msec);
  if (!(field.week > -TimeStamp::MAX_WEEK && field.week < TimeStamp::MAX_WEEK))
    place.Member("week").Fail("out of range");
  if (!(field.msec >= 0 && field.msec < TimeStamp::WEEK_MSEC)) place.Member("msec").Fail("out of range");
}

}  // namespace

Place Place::InAction(std::string_view name) {
  Place place(name);
  place.bounded_ = true;
  return place;
}

Place Place::InSettings(std::string_view file, int line) {
  Place place(file);
  place.position_ = line;
  place.inSettings_ = true;
  return place;
}

std::string Place::Path() const {
  if (!parent_) return position_ ? Text(name_, ":", position_) : std::string(name_);
  std::string path = parent_->Path();
  if (inSettings_ && !parent_->parent_) {
    path += ": ";
  } else if (!position_ && !path.empty()) {
    path += '.';
  }
  return position_ ? Text(path, "[", position_, "]") : Text(path, name_);
}

void Place::Fail(std::string_view problem) const {
  const std::string path = Path();
  throw DecodeError(Text(path, path.empty() ? "" : ": ", problem));
}

Fields::Fields(const Value& source, const Place& place)
    : source_(&source),
      record_(source.AsRecord() ? source.AsRecord() : &codec::RecordAt(source, place)),
      place_(&place) {}

Fields::Fields(const TableRow& row, const Place& place) : row_(&row), plan_(row.StartPlan()), place_(&place) {}

const Value& Fields::source() const { return row_ ? row_->record() : *source_; }

// Every field that is read comes through here, hundreds of thousands of times at the start, so it is in line.
[[gnu::always_inline]] inline const Value& Fields::Field(std::string_view name) const {
  if (row_) return row_->Find(plan_, &cursor_, name);
  const Record::Member* member = FindMember(record_->members_.data(), record_->members_.size(), name);
  return member ? member->second : TableRow::NO_CELL;
}

// A blank value of a sparse field is not written. A null value is not held, and leaves out what was written under
// its name before.
[[gnu::always_inline]] inline void Fields::Hold(Presence presence) {
  Written& member = held_[heldCount_];
  if (presence == Presence::Sparse ? IsBlank(member.value) : member.value.IsNull()) {
    if (presence != Presence::Sparse) {
      for (size_t n = 0; n < heldCount_; ++n) {
        if (held_[n].name == member.name) held_[n].value = Value();
      }
    }
    member.~Written();
    return;
  }
  ++heldCount_;
}

void Fields::Flag(std::string_view name, bool& field) {
  // A record's flag, mostly absent, is told in line; a row's, a numbered one and writing take a call of their own.
  static constexpr auto other = [](Fields & io, std::string_view name, bool& field) __attribute__((noinline)) {
    if (io.reading()) {
      field = (io.number_ ? io.NumberedField(name) : io.Field(name)).IsSet();
    } else if (field) {
      if (io.heldCount_ == HELD) io.Spill();
      if (io.spilled_) return io.Write(name, true);
      ::new (&io.held_[io.heldCount_]) Written(name, true);
      io.Hold(Presence::Required);
    }
  };
  if (record_ && !number_) {
    const Record::Member* member = FindMember(record_->members_.data(), record_->members_.size(), name);
    field = member && member->second.IsSet();
    return;
  }
  other(*this, name, field);
}

template <class T, class Parse>
void Fields::SplitCell(std::string_view name, std::vector<T>& field, char delimiter, Parse parse) {
  std::string cell = reading() ? "" : Join(field, {&delimiter, 1});
  if (reading() && Raw(name).AsNumber()) {
    cell = NumberText(*Raw(name).AsNumber());
  } else {
    Sparse(name, cell);
  }
  if (!reading()) return;
  field.clear();
  for (const std::string_view piece : perlan::Split(cell, delimiter)) {
    if (std::optional<T> element = parse(piece)) field.push_back(std::move(*element));
  }
}

void Fields::Split(std::string_view name, std::vector<int>& field, char delimiter) {
  SplitCell(name, field, delimiter, ToInt);
}

void Fields::Split(std::string_view name, std::vector<Number>& field, char delimiter) {
  SplitCell(name, field, delimiter, ToNumber);
}

void Fields::Split(std::string_view name, std::vector<std::string>& field, char delimiter) {
  SplitCell(name, field, delimiter,
            [](std::string_view piece) { return piece.empty() ? std::nullopt : std::optional<std::string>(piece); });
}

void Fields::Fail(std::string_view name, std::string_view problem) const {
  place_->Member(Numbering(name)).Fail(problem);
}

const Value& Fields::Raw(std::string_view name) const {
  // A row's cell that the plan has is told in line, with no call and no frame; all else takes the longer way.
  static constexpr auto other = [](const Fields& io, std::string_view name) __attribute__((noinline))->const Value& {
    if (io.number_) return io.NumberedField(name);
    if (io.row_) return io.row_->Find(io.plan_, &io.cursor_, name);
    if (!io.record_) return TableRow::NO_CELL;
    const Record::Member* member = FindMember(io.record_->members_.data(), io.record_->members_.size(), name);
    return member ? member->second : TableRow::NO_CELL;
  };
  if (row_ && !number_) {
    const TableRow::Planned planned = row_->PlannedCell(plan_, &cursor_, name);
    if (planned == TableRow::Planned::Full) return row_->PlannedBefore(plan_, cursor_);
    if (planned == TableRow::Planned::Empty) return TableRow::NO_CELL;
  }
  return other(*this, name);
}

// Out of line, so that the name made for the number is no cost to the common case.
[[gnu::noinline]] const Value& Fields::NumberedField(std::string_view name) const {
  static const Value nothing;
  return reading() ? Field(Numbering(name)) : nothing;
}

// Each name holds its last value, and one whose last value is null is left out. The held members are ordered by their
// names, the later of two with one name after the earlier, and move to a record of their number.
Value Fields::TakeWritten() {
  Value written;
  Record& record = written.data_.emplace<Record>();
  if (spilled_) {
    // In key order, each name once and none null.
    record.members_ = std::move(more_);
    more_.clear();
    spilled_ = false;
    return written;
  }
  if (heldCount_ == 0) return written;
  // Most field lists write their names in key order, each once, and none null: then they move as they are.
  const auto inOrder = [&] {
    if (held_[0].value.IsNull()) return false;
    for (size_t n = 1; n < heldCount_; ++n) {
      if (members::CompareKeys(held_[n - 1].name, held_[n].name) >= 0 || held_[n].value.IsNull()) return false;
    }
    return true;
  };
  if (inOrder()) {
    MoveHeldInOrder(record);
    return written;
  }
  std::array<uint8_t, HELD> order;
  order[0] = 0;
  for (size_t n = 1; n < heldCount_; ++n) {
    size_t at = n;
    for (; at > 0 && members::CompareKeys(held_[order[at - 1]].name, held_[n].name) > 0; --at)
      order[at] = order[at - 1];
    order[at] = static_cast<uint8_t>(n);
  }
  size_t kept = 0;
  for (size_t k = 0; k < heldCount_; ++k) {
    Written& member = held_[order[k]];
    if (k + 1 < heldCount_ && held_[order[k + 1]].name == member.name) {
      member.value = Value();
    } else if (!member.value.IsNull()) {
      ++kept;
    }
  }
  record.members_.reserve(kept);
  for (size_t k = 0; k < heldCount_; ++k) {
    Written& member = held_[order[k]];
    if (!member.value.IsNull()) record.members_.emplace_back(std::move(member.name), std::move(member.value));
  }
  // Each value is null or moved from, as in MoveHeldInOrder below.
  for (size_t n = 0; n < heldCount_; ++n) std::destroy_at(&held_[n].name);
  heldCount_ = 0;
  return written;
}

// Flattened, so that each member is added to the room made for it in line, not by a call. A value moved from holds
// nothing, but one that held a list or a record, as a stamp, would still take the call that lets go of a table: so
// only the name is destroyed, and the value, which the member's union leaves to us, ends with the move.
[[gnu::flatten]] void Fields::MoveHeldInOrder(Record& record) {
  record.members_.reserve(heldCount_);
  for (size_t n = 0; n < heldCount_; ++n) {
    record.members_.emplace_back(std::move(held_[n].name), std::move(held_[n].value));
    std::destroy_at(&held_[n].name);
  }
  heldCount_ = 0;
}

Value Fields::InOrder(std::vector<Record::Member> members) {
  Value made;
  made.data_.emplace<Record>().members_ = std::move(members);
  return made;
}

void Fields::Visit(std::string_view name, void* field, Presence presence, Reader read, Writer write) {
  // A table's row, read field by field by the thousand, takes the shortest way: a cell that the row's plan has found
  // is read in line, and most cells are empty. Each way is a call of its own, so that neither pays for what the other
  // sets up, and a row's other cells a call of their own again.
  static constexpr auto readCell =
      [](Fields & io, std::string_view name, void* field, Presence presence, Reader read) __attribute__((noinline)) {
    const Value& value = io.row_->Find(io.plan_, &io.cursor_, name);
    if (!value.IsNull()) return read(value, field, io.place_->Member(name));
    if (presence == Presence::Required) io.Fail(name, "missing");
  };
  static constexpr auto readRow =
      [](Fields & io, std::string_view name, void* field, Presence presence, Reader read) __attribute__((noinline)) {
    const TableRow& row = *io.row_;
    const TableRow::Planned planned = row.PlannedCell(io.plan_, &io.cursor_, name);
    if (planned == TableRow::Planned::Full) {
      return read(row.PlannedBefore(io.plan_, io.cursor_), field, io.place_->Member(name));
    }
    if (planned == TableRow::Planned::No) return readCell(io, name, field, presence, read);
    if (presence == Presence::Required) io.Fail(name, "missing");
  };
  // A record's member, as saves, messages and settings files in JSON are read, by the thousand too.
  static constexpr auto readMember =
      [](Fields & io, std::string_view name, void* field, Presence presence, Reader read) __attribute__((noinline)) {
    const Record& record = *io.record_;
    const Record::Member* member = FindMember(record.members_.data(), record.members_.size(), name);
    if (member) return read(member->second, field, io.place_->Member(name));
    if (presence == Presence::Required) io.Fail(name, "missing");
  };
  if (!number_) {
    if (row_) return readRow(*this, name, field, presence, read);
    if (record_) return readMember(*this, name, field, presence, read);
  }
  VisitOther(name, field, presence, read, write);
}

[[gnu::noinline]] void Fields::VisitOther(std::string_view name, void* field, Presence presence, Reader read,
                                          Writer write) {
  if (!reading()) {
    if (heldCount_ == HELD) Spill();
    if (spilled_) {
      Value value = write(field);
      if (presence != Presence::Sparse || !IsBlank(value)) Write(name, std::move(value));
      return;
    }
    ::new (&held_[heldCount_]) Written(name, write, field);
    return Hold(presence);
  }
  if (!number_) {
    const Value& value = Field(name);
    if (!value.IsNull()) return read(value, field, place_->Member(name));
    if (presence == Presence::Required) Fail(name, "missing");
    return;
  }
  // Only a numbered column needs its name made.
  const std::string column = Numbering(name);
  if (const Value& value = Field(column); !value.IsNull()) {
    read(value, field, place_->Member(column));
  } else if (presence == Presence::Required) {
    place_->Member(column).Fail("missing");
  }
}

void Fields::Spill() {
  spilled_ = true;
  more_.reserve(2 * HELD);
  for (size_t n = 0; n < heldCount_; ++n) Write(held_[n].name, std::move(held_[n].value));
  for (size_t n = 0; n < heldCount_; ++n) held_[n].~Written();
  heldCount_ = 0;
}

// Each member goes to its place in key order as it is written, so that the record needs no sort. As in a record made
// of a list, a name written again holds its later value, and null leaves the name out.
void Fields::Write(std::string_view name, Value value) {
  const auto place = std::partition_point(more_.begin(), more_.end(),
                                          [name](const Record::Member& member) { return member.first < name; });
  if (place != more_.end() && place->first == name) {
    if (value.IsNull()) {
      more_.erase(place);
    } else {
      place->second = std::move(value);
    }
  } else if (!value.IsNull()) {
    more_.emplace(place, name, std::move(value));
  }
}

std::string Fields::Numbering(std::string_view name) const {
  return number_ ? ReplaceFirst(name, "#", std::to_string(number_)) : std::string(name);
}

namespace codec {

const List& ListAt(const Value& value, const Place& place) {
  static const List empty;
  if (const List* list = value.AsList()) return *list;
  if (!value.IsEmptyTable()) place.Fail("not a list");
  return empty;
}

const Record& RecordAt(const Value& value, const Place& place) {
  static const Record empty;
  if (const Record* record = value.AsRecord()) return *record;
  if (!value.IsEmptyTable()) place.Fail(value.IsNull() ? "missing" : "not a record");
  return empty;
}

Record TakeRecord(Value& value, const Place& place) {
  CheckTaken(value, place, 0);
  RecordAt(value, place);
  Record* record = value.AsRecord();
  return record ? std::move(*record) : Record();
}

void CheckCount(size_t count, const Place& place) {
  if (place.bounded() && count > MAX_ACTION_ELEMENTS) place.Fail("too many elements");
}

int NumberKey(std::string_view key, const Place& place) {
  const std::optional<int> number = ToInt(key);
  if (!number) place.Fail("the key is not a whole number");
  return *number;
}

template <>
void Plain<bool>::Read(const Value& value, bool& field, const Place& place) {
  if (const bool* flag = value.AsBool()) {
    field = *flag;
  } else if (place.inSettings() && value.AsNumber()) {
    field = *value.AsNumber() != 0;
  } else {
    place.Fail("not true or false");
  }
}

template <>
void Plain<int>::Read(const Value& value, int& field, const Place& place) {
  field = ReadWhole<int>(value, place);
}

template <>
void Plain<Seed>::Read(const Value& value, Seed& field, const Place& place) {
  field = ReadWhole<Seed>(value, place);
}

template <>
void Plain<Number>::Read(const Value& value, Number& field, const Place& place) {
  const Number* number = value.AsNumber();
  if (!number || !std::isfinite(*number)) place.Fail("not a number");
  field = *number;
}

template <>
void Plain<std::string>::Read(const Value& value, std::string& field, const Place& place) {
  if (const std::string* text = value.AsText()) {
    CheckText(*text, place);
    field = *text;
  } else if (place.inSettings() && value.AsNumber()) {
    field = NumberText(*value.AsNumber());
  } else {
    place.Fail("not a text");
  }
}

template <>
void Plain<Record>::Read(const Value& value, Record& field, const Place& place) {
  CheckTaken(value, place, 0);
  field = RecordAt(value, place);
}

template <>
void Plain<Value>::Read(const Value& value, Value& field, const Place& place) {
  CheckTaken(value, place, 0);
  field = value;
}

}  // namespace codec

// A stamp as it is written, its two members numbers within range, is read in a few steps.
void Codec<TimeStamp>::Read(const Value& value, TimeStamp& field, const Place& place) {
  if (const Record* record = value.AsRecord()) {
    const Record::Member* members = record->begin();
    if (record->end() - members == 2 && SameKey(members[0].first, "msec") && SameKey(members[1].first, "week")) {
      const Number* msec = members[0].second.AsNumber();
      const Number* week = members[1].second.AsNumber();
      // Within the range the cast is exact for a whole week and for no other.
      if (msec && week && *week > -TimeStamp::MAX_WEEK && *week < TimeStamp::MAX_WEEK &&
          static_cast<int>(*week) == *week && *msec >= 0 && *msec < TimeStamp::WEEK_MSEC) {
        field.week = static_cast<int>(*week);
        field.msec = *msec;
        return;
      }
    }
  }
  ReadStampMembers(value, field, place);
}

// Flattened, so that the two members are added in line; their names are in key order.
[[gnu::flatten]] Value Codec<TimeStamp>::Write(const TimeStamp& field) {
  std::vector<Record::Member> members;
  members.reserve(2);
  members.emplace_back("msec", field.msec);
  members.emplace_back("week", field.week);
  return Fields::InOrder(std::move(members));
}

}  // namespace perlan
