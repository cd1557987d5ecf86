// The runtime's entry operations on the rules that one feature each calls: the game makes each of these ways in for
// that feature alone, and no other client code can make one.
#pragma once

#include <string>
#include <string_view>

#include "base/time_stamp.h"
#include "base/value.h"
#include "client/game.h"

namespace perlan::client {

// The login's way to make the player of a login's reply current in the rules, and to let her go. The game makes one,
// for the login alone.
class PlayerEntry {
 public:
  // Copied as the writer is, so that no cast of bits makes one either.
  PlayerEntry(const PlayerEntry&) = default;
  PlayerEntry& operator=(const PlayerEntry&) = delete;

  // False when the save is unusable, and then nobody is logged in.
  bool LoginPlayer(const std::string& account, TimeStamp loginTime, const Value& save, const Value& backReward) const;
  void LogoutPlayer() const;

 private:
  friend class Game;
  PlayerEntry(Game& game, CoreWriter rules) : game_(&game), rules_(rules) {}

  Game* game_;
  CoreWriter rules_;
};

// The returning player's group's way to replace the events of a type in the rules, as it feeds them at each entry.
// The game makes one, for that group alone.
class ReturnEventEntry {
 public:
  ReturnEventEntry(const ReturnEventEntry&) = default;
  ReturnEventEntry& operator=(const ReturnEventEntry&) = delete;

  void UpdateReturnEvent(std::string_view name, const Value& records) const;

 private:
  friend class Game;
  explicit ReturnEventEntry(CoreWriter rules) : rules_(rules) {}

  CoreWriter rules_;
};

}  // namespace perlan::client
