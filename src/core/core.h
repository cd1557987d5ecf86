// The rule core: every rule of the game, the same on the client and on the game server.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/protocol.h"
#include "common/math.h"
#include "common/settings.h"
#include "core/sync.h"
#include "host/rule_host.h"

namespace perlan::core {

class View;

// Whether the core holds a group of that type: one that src/core/groups.inc lists, and whose class gives its slot, a
// number of its own below Core::SLOTS (`static constexpr int SLOT = 17;`), which core.cpp checks.
template <class G>
concept Held = requires {
  typename std::integral_constant<int, G::SLOT>;
};

class Core {
 public:
  explicit Core(const host::RuleHost& host);
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;
  ~Core();

  // Loads every group's settings, once. Broken settings throw an Error that names file, row and column.
  void Init();

  // Makes the player current. False while another is current, or when the account is logged in already or the save is
  // no record. A broken save throws an Error that names the field, and leaves nobody logged in.
  bool Login(const std::string& account, TimeStamp now, const Value& save, const Value& backReward = {});
  // The current player's final save.
  std::optional<Value> Logout(TimeStamp now);
  std::optional<Value> GetSaveData(std::optional<TimeStamp> now = {}) const;
  // For a side that holds several players. An account that is not logged in gives false, and nobody is current then.
  bool SetCurrentPlayer(std::optional<std::string_view> account);

  // Run the rule of an action, or of a server message, for the current player. A server passes its own clock, which
  // bounds the action's time stamp; see Sync.
  Verdict Sync2Server(TimeStamp now, std::string_view name, const Value& data, TimeStamp clock);
  Verdict Sync2Server(TimeStamp now, std::string_view name, const Value& data);
  // Runs in the place of each action's rule here, given the rule to run and answering for it: an audit looks at the
  // record around the rule. None by default.
  using ActionWatch = std::function<Verdict(TimeStamp now, std::string_view name, const Value& data,
                                            const std::function<Verdict()>& rule)>;
  ActionWatch watch;
  // The delivery may point into `data`, as a login reply's save does: it lasts no longer than the data.
  Delivery Sync2Client(std::string_view name, const Value& data);

  // Writes an operation log entry with the current player's account, sex, level, rank and vip beside its own fields.
  void RecordLog(std::string_view event, Record fields) const;
  // Such an entry as the player stands now, for a rule that writes it later.
  Record MakeLog(Record fields) const;

  RandomBase MakeRand(Seed seed) const { return Math::MakeRand(random, seed); }

  // Every group, each const: what a rule that only reads takes, so that client code can run it too. A const core still
  // leads to writable groups, so client code holds only the view.
  operator const View&() const { return *view_; }

  // A rule group by its type (`core.Get<Garden>()`).
  template <class G>
  G& Get() {
    static_assert(
        requires { sizeof(G); }, "a rule group is reached where its class is seen: include the group's header");
    static_assert(Held<G>, "the core holds no such group: a rule group has its line in groups.inc and its SLOT");
    return *static_cast<G*>(slots_[G::SLOT]);
  }
  template <class G>
  const G& Get() const {
    static_assert(
        requires { sizeof(G); }, "a rule group is reached where its class is seen: include the group's header");
    static_assert(Held<G>, "the core holds no such group: a rule group has its line in groups.inc and its SLOT");
    return *static_cast<const G*>(slots_[G::SLOT]);
  }

  const SettingsReader settings;
  const host::Codecs& codecs;
  const host::Calendar& calendar;
  host::Random& random;
  host::Log& log;
  const std::string CURRENT_PLATFORM;

  // Room for the groups' slots: core.cpp checks that every listed group's slot lies below it.
  static constexpr int SLOTS = 64;
  using Slots = std::array<void*, SLOTS>;

 private:
  struct Groups;
  const std::unique_ptr<Groups> groups_;
  // Each group at its slot, held here so that a group is one load from the core, as a member would be.
  const Slots slots_;
  const std::unique_ptr<const View> view_;
};

}  // namespace perlan::core

// A const operation of a rule group reads the core as client code does, so every user of the core has the view.
#include "core/view.h"  // IWYU pragma: export
