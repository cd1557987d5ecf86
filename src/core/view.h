// The rule core as client code holds it: every group by its type, each const. Only rules write the record, so
// client code reads through const operations and changes the record by an action, a message or a named entry
// operation of the runtime.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/core.h"

namespace perlan::core {

class View {
 public:
  explicit View(const Core& core)
      : settings(core.settings),
        codecs(core.codecs),
        calendar(core.calendar),
        random(core.random),
        log(core.log),
        CURRENT_PLATFORM(core.CURRENT_PLATFORM),
        core_(core) {}
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  std::optional<Value> GetSaveData(std::optional<TimeStamp> now = {}) const { return core_.GetSaveData(now); }
  void RecordLog(std::string_view event, Record fields) const { core_.RecordLog(event, std::move(fields)); }
  Record MakeLog(Record fields) const { return core_.MakeLog(std::move(fields)); }
  RandomBase MakeRand(Seed seed) const { return core_.MakeRand(seed); }

  const SettingsReader& settings;
  const host::Codecs& codecs;
  const host::Calendar& calendar;
  host::Random& random;
  host::Log& log;
  const std::string& CURRENT_PLATFORM;

  // A rule group by its type (`core.Get<Garden>()`), const.
  template <class G>
  const G& Get() const {
    return core_.Get<G>();
  }

 private:
  const Core& core_;
};

inline const View& CoreAccess::operator()() const { return core_; }

}  // namespace perlan::core
