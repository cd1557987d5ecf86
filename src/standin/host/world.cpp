#include "standin/host/world.h"

#include <algorithm>
#include <cmath>

#include "base/codec.h"
#include "base/error.h"
#include "base/text.h"
#include "common/time.h"

namespace perlan::standin {

TimeStamp World::Now() const { return Time::AddTime(start, {.msec = static_cast<Number>(scheduler.elapsed())}); }

namespace {

// Whether two values are written as the same text: as equal as values are, and of the same kind throughout, where
// values let an empty list stand for an empty record, and a number's sign as well.
bool SameText(const Value& a, const Value& b) {
  if (const Number* number = a.AsNumber()) {
    return b.AsNumber() && *number == *b.AsNumber() && std::signbit(*number) == std::signbit(*b.AsNumber());
  }
  if (const List* list = a.AsList()) {
    const List* other = b.AsList();
    return other && list->size() == other->size() && std::equal(list->begin(), list->end(), other->begin(), SameText);
  }
  if (const Record* record = a.AsRecord()) {
    const Record* other = b.AsRecord();
    return other && record->size() == other->size() &&
           std::equal(record->begin(), record->end(), other->begin(),
                      [](const Record::Member& x, const Record::Member& y) {
                        return x.first == y.first && SameText(x.second, y.second);
                      });
  }
  return !b.AsNumber() && !b.AsList() && !b.AsRecord() && a == b;
}

}  // namespace

Value World::ReadJson(std::string_view path) const {
  std::optional<std::string> text = disk.Read(path);
  if (!text) return {};
  const auto found = parsed_.find(path);
  if (found != parsed_.end() && found->second.text == *text) return found->second.value;
  std::optional<Value> value = services.codecs.ParseJson(*text);
  if (!value) Fail(Text(disk.Shown(path), ":", services.codecs.JsonFault(*text).value_or("not JSON")));
  parsed_.insert_or_assign(std::string(path), Parsed{std::move(*text), *value});
  return std::move(*value);
}

void World::WriteJson(std::string_view path, const Value& value) {
  // The same value again, over the file as it was left, would write the same text: a save that a batch of queries left
  // as it was costs a comparison, not a rewrite.
  const auto found = parsed_.find(path);
  if (found != parsed_.end() && SameText(found->second.value, value) && disk.Read(path) == found->second.text) return;
  std::string text = services.codecs.WriteJson(value);
  disk.Write(path, text);
  parsed_.insert_or_assign(std::string(path), Parsed{std::move(text), value});
}

std::optional<TimeStamp> World::KeptTime(const Disk& disk) {
  const std::optional<std::string> text = disk.Read(CLOCK_FILE);
  if (!text) return std::nullopt;
  const LibraryCodecs codecs;
  const std::optional<Value> value = codecs.ParseJson(*text);
  if (!value) Fail(Text(disk.Shown(CLOCK_FILE), ":", codecs.JsonFault(*text).value_or("not JSON")));
  return Decode<TimeStamp>(*value, Place(disk.Shown(CLOCK_FILE)));
}

void World::KeepTime() { WriteJson(CLOCK_FILE, Encode(Now())); }

}  // namespace perlan::standin
