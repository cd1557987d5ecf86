#include "base/codec.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/table.h"
#include "base/text.h"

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
  if (!number || !IsWhole(*number)) place.Fail("not a whole number");
  if (*number < std::numeric_limits<Whole>::min() || *number > std::numeric_limits<Whole>::max()) {
    place.Fail("out of range");
  }
  return static_cast<Whole>(*number);
}

void CheckText(std::string_view text, const Place& place) {
  if (place.bounded() && text.size() > MAX_ACTION_TEXT) place.Fail("too long");
}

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

Place Place::Member(std::string_view name) const {
  Place place(name);
  place.parent_ = this;
  place.inSettings_ = inSettings_;
  place.bounded_ = bounded_;
  return place;
}

Place Place::Element(size_t position) const {
  Place place = Member({});
  place.position_ = position;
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

Fields::Fields(const Value& source, const Place& place) : source_(&source), place_(&place) {
  codec::RecordAt(source, place);
}

Fields::Fields(const TableRow& row, const Place& place) : row_(&row), plan_(row.StartPlan()), place_(&place) {}

const Value& Fields::source() const { return row_ ? row_->record() : *source_; }

const Value& Fields::Field(std::string_view name) const {
  return row_ ? row_->Find(plan_, &cursor_, name) : (*source_)[name];
}

void Fields::Flag(std::string_view name, bool& field) {
  if (reading()) {
    field = Raw(name).IsSet();
  } else if (field) {
    Write(name, true);
  }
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

void Fields::Check(bool condition, std::string_view name, std::string_view problem) const {
  if (reading() && !condition) place_->Member(Numbering(name)).Fail(problem);
}

const Value& Fields::Raw(std::string_view name) const {
  static const Value nothing;
  if (!reading()) return nothing;
  return number_ ? Field(Numbering(name)) : Field(name);
}

Value Fields::TakeWritten() { return Record(std::move(written_)); }

void Fields::Visit(std::string_view name, void* field, Presence presence, Reader read, Writer write) {
  if (!reading()) {
    Value value = write(field);
    if (presence != Presence::Sparse || !IsBlank(value)) Write(name, std::move(value));
    return;
  }
  std::string numbered;
  if (number_) name = numbered = Numbering(name);
  if (const Value& value = Field(name); !value.IsNull()) {
    read(value, field, place_->Member(name));
  } else if (presence == Presence::Required) {
    place_->Member(name).Fail("missing");
  }
}

// Each member goes to its place in key order as it is written, so that the record needs no sort. As in a record made
// of a list, a name written again holds its later value, and null leaves the name out.
void Fields::Write(std::string_view name, Value value) {
  const auto place = std::partition_point(written_.begin(), written_.end(),
                                          [name](const Record::Member& member) { return member.first < name; });
  if (place != written_.end() && place->first == name) {
    if (value.IsNull()) {
      written_.erase(place);
    } else {
      place->second = std::move(value);
    }
  } else if (!value.IsNull()) {
    const auto at = place - written_.begin();
    // Most field lists write a few members: one allocation holds them.
    if (written_.empty()) written_.reserve(4);
    written_.emplace(written_.begin() + at, name, std::move(value));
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
}  // namespace perlan
