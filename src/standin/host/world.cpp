#include "standin/host/world.h"

#include "base/codec.h"
#include "base/error.h"
#include "base/text.h"
#include "common/time.h"

namespace perlan::standin {

TimeStamp World::Now() const { return Time::AddTime(start, {.msec = static_cast<Number>(scheduler.elapsed())}); }

void World::Report(std::function<void(host::Entries&)> call, Number delay, Pace pace) {
  scheduler.After(delay, pace, [this, call = std::move(call)] {
    if (client) call(*client);
  });
}

Value World::ReadJson(std::string_view path) const {
  std::optional<std::string> text = disk.Read(path);
  if (!text) return {};
  const auto found = parsed_.find(path);
  if (found != parsed_.end() && found->second.text == *text) return found->second.value;
  std::optional<Value> value = services.codecs.ParseJson(*text);
  if (!value) Fail(Text(path, ":", services.codecs.JsonFault(*text).value_or("not JSON")));
  parsed_.insert_or_assign(std::string(path), Parsed{std::move(*text), *value});
  return std::move(*value);
}

void World::WriteJson(std::string_view path, const Value& value) {
  std::string text = services.codecs.WriteJson(value);
  disk.Write(path, text);
  parsed_.insert_or_assign(std::string(path), Parsed{std::move(text), value});
}

std::optional<TimeStamp> World::KeptTime(const Disk& disk) {
  const std::optional<std::string> text = disk.Read(CLOCK_FILE);
  if (!text) return std::nullopt;
  const LibraryCodecs codecs;
  const std::optional<Value> value = codecs.ParseJson(*text);
  if (!value) Fail(Text(CLOCK_FILE, ":", codecs.JsonFault(*text).value_or("not JSON")));
  return Decode<TimeStamp>(*value, Place(CLOCK_FILE));
}

void World::KeepTime() { WriteJson(CLOCK_FILE, Encode(Now())); }

}  // namespace perlan::standin
