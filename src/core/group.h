// What all rule groups and all facets of Me have in common.
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "base/codec.h"
#include "base/time_stamp.h"
#include "core/constants.h"

namespace perlan::core {

class Core;
class Sync;
struct PlayerInfo;

class View;
class Group;
template <class Self, class Base>
class Rules;

// The core as an operation of the rule core may use it: `core()` is the writable Core in an operation that may change
// the record, and from a const one only the view, each group const, so that a const operation that writes is refused
// where it stands. The reference inside is out of every other class's reach, and a const operation can't copy it out.
class CoreAccess {
 public:
  explicit CoreAccess(Core& core) : core_(core) {}
  CoreAccess(const CoreAccess&) = delete;
  CoreAccess& operator=(const CoreAccess&) = delete;

  Core& operator()() { return core_; }
  const View& operator()() const;

 private:
  Core& core_;
};

// Something that belongs to one Core and works on its current player.
class CorePart {
 public:
  explicit CorePart(Core& owner) : core(owner) {}
  CorePart(const CorePart&) = delete;
  CorePart& operator=(const CorePart&) = delete;

 protected:
  ~CorePart() = default;

  // Without a current player this is a programming error.
  PlayerInfo& player();
  const PlayerInfo& player() const;

 private:
  // The core goes to the rule core's own classes, each through its own base Rules<Self>, which names it: a class that
  // derives from this one elsewhere, as client code might to reach the core through a group that it holds const,
  // finds it private.
  template <class Self, class Base>
  friend class Rules;

  CoreAccess core;
};

// What the save holds under one feature's key.
struct Saved {
  const Value& value;
  Place place;

  // Nothing when the key is absent.
  template <class T>
  std::optional<T> Read() const {
    return Decode<std::optional<T>>(value, place);
  }

  template <class T>
  T ReadOrEmpty() const {
    return value.IsNull() ? T{} : Decode<T>(value, place);
  }
};

// Whether a saved record's member has that key, told in line. The rows that a login reads by the thousand take their
// few members in one walk of the record and compare each key with the short names they know.
template <size_t N>
bool IsKey(const std::string& key, const char (&name)[N]) {
  return key.size() == N - 1 && std::equal(name, name + N - 1, key.data());
}

class Group : public CorePart {
 public:
  using CorePart::CorePart;
  virtual ~Group() = default;

  // Adds the group's rows to the sync tables.
  virtual void Register(Sync& /*sync*/) {}
  // Loads the group's settings.
  virtual void Init() {}
  // Fills the group's part of the player being logged in, who is current already.
  virtual void OnLoad(const Saved& /*saved*/) {}
  // The group's part of the save; null leaves its key out. Without a time nothing is pruned for its age.
  virtual Value OnSave(std::optional<TimeStamp> /*now*/) const { return {}; }
};

// The base of one class of the rule core, which names itself as `Self` (`class Garden final : public Rules<Garden>`):
// that class reaches the core as `core()`, and none derived from it or from its base does.
template <class Self, class Base = Group>
class Rules : public Base {
 public:
  using Base::Base;

 private:
  friend Self;
  using CorePart::core;
};

}  // namespace perlan::core
