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
  const std::optional<std::string> text = disk.Read(path);
  if (!text) return {};
  const std::optional<Value> value = services.codecs.ParseJson(*text);
  return Require(Peek(value), Text(path, " is damaged: it is not JSON"));
}

void World::WriteJson(std::string_view path, const Value& value) { disk.Write(path, services.codecs.WriteJson(value)); }

void World::KeepTime() { WriteJson(CLOCK_FILE, Encode(Now())); }

}  // namespace perlan::standin
