// The runtime's entry operations that one feature each calls: the game makes each of these ways in for that feature
// alone, and no other client code can make one.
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

// The login's way to the game server outside the queue, and to start and end the queue. The game makes one for the
// login; it takes the game's writer, which no client file holds, so that only the one that made the game, which drives
// every call of the host, can make another.
class LinkEntry {
 public:
  LinkEntry(Game& game, CoreWriter /*key*/) : game_(&game) {}
  // Spelled out, so that no cast of a pointer's bits makes one.
  LinkEntry(const LinkEntry& other) : game_(other.game_) {}
  LinkEntry& operator=(const LinkEntry&) = delete;

  // Once the player is logged in and the server clock runs: the minute starts, and what is queued stays for the next
  // batch.
  void StartSync() const;
  // At the logout: the last batch goes, and no minute runs until the next login.
  void EndSync() const;
  // One of the login's messages ("login", "register", "change_captcha", "answer_captcha", "logout"), at once and
  // outside the queue: another name is an error, and the batch goes from the queue alone. False when the link refused
  // it.
  bool PostToServer(std::string_view name, Value data = {}) const;

 private:
  Game* game_;
};

// The data update's way to start the client once it is done. The game makes one for the update, as it does the login's.
class StartupEntry {
 public:
  StartupEntry(Game& game, CoreWriter /*key*/) : game_(&game) {}
  StartupEntry(const StartupEntry& other) : game_(other.game_) {}
  StartupEntry& operator=(const StartupEntry&) = delete;

  // Opens the title screen and starts the rule core and every group, once.
  void Startup() const;

 private:
  Game* game_;
};

}  // namespace perlan::client
