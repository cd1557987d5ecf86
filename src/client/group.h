// What all client groups have in common.
#pragma once

namespace perlan::core {
class Core;
class View;
}  // namespace perlan::core

namespace perlan::client {

class Game;

// Something that belongs to one Game.
class GamePart {
 public:
  explicit GamePart(Game& owner);
  GamePart(const GamePart&) = delete;
  GamePart& operator=(const GamePart&) = delete;

 protected:
  ~GamePart() = default;

  Game& game;
  // Read-only: the record changes through an action, a message or a named entry operation.
  const core::View& core;
};

class Group : public GamePart {
 public:
  using GamePart::GamePart;
  virtual ~Group() = default;

  // Adds the group's server messages, windows and scripts. It runs first of all, when no settings are loaded yet.
  virtual void Register() {}
  // Once, after the data update and the rule core's Init.
  virtual void Init() {}
  virtual void OnEnterGame() {}
  virtual void OnLeaveGame() {}

  // The host's calls that reach the groups, each in the order that Game gives for it.
  // At the client's start, before the rules load their settings and the title screen opens.
  virtual void OnStartup() {}
  // Once a frame.
  virtual void Refresh() {}
  // The application goes to the background, or comes back.
  virtual void OnPause() {}
  virtual void OnResume() {}
};

}  // namespace perlan::client
