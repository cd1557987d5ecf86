// The rule core as client code holds it: every group by its type, each const. Only rules write the record, so
// client code reads through const operations and changes the record by an action, a message or a named entry
// operation of the runtime.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/core.h"

namespace perlan::core {

class View {
 public:
  // The core gives its slots, which its own operations reach alone.
  View(const Core& core, const Core::Slots& slots)
      : settings(core.settings),
        codecs(core.codecs),
        calendar(core.calendar),
        random(core.random),
        log(core.log),
        CURRENT_PLATFORM(core.CURRENT_PLATFORM),
        core_(core) {
    for (int slot = 0; slot < Core::SLOTS; ++slot) slots_[slot] = slots[slot];
  }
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
    static_assert(
        requires { sizeof(G); }, "a rule group is reached where its class is seen: include the group's header");
    static_assert(Held<G>, "the core holds no such group: a rule group has its line in groups.inc and its SLOT");
    return *static_cast<const G*>(slots_[G::SLOT]);
  }

 private:
  const Core& core_;
  // The core's slots, each group const: a group is one load from the view too.
  std::array<const void*, Core::SLOTS> slots_{};
};

inline const View& CoreAccess::operator()() const { return core_; }

}  // namespace perlan::core
