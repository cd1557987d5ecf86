// The whole client: one rule core and every client group. A host builds one, and calls the entry operations of
// `client`.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "client/group.h"
#include "common/math.h"
#include "host/client_host.h"

namespace perlan::client {

class Achievement;
class Activity;
class Avatar;
class Baby;
class Bee;
class Bestie;
class CasualGame;
class Channel;
class Chat;
class Client;
class Date;
class Dress;
class Dye;
class Estimate;
class Garden;
class Gift;
class Guide;
class Guild;
class Home;
class IbShop;
class Item;
class Job;
class Ladder;
class Lbs;
class Login;
class Lottery;
class MainScreen;
class Msg;
class News;
class Npc;
class Party;
class Pet;
class Player;
class Pray;
class Present;
class Protocol;
class PushTask;
class Recruit;
class RedEnvelope;
class Relation;
class Return;
class Scene;
class Sdk;
class Share;
class Shop;
class Stage;
class Star;
class Task;
class TaskGuide;
class Timer;
class Ui;
class Update;
class Voice;
class Wedding;

class Game;

// The way to a game's writable rules. Only the game makes one: for its runtime, which runs the start, actions,
// messages, the login and the logout, and for the one that makes the game, which may watch every action or set a record
// up. The game trusts no other name, so no class that a client file defines can reach them.
class CoreWriter {
 public:
  core::Core& MutableCore() const;

 private:
  friend class Game;
  explicit CoreWriter(Game& game) : game_(&game) {}

  Game* game_;
};

class Game {
 public:
  struct Made;
  // A game, and the writer of its rules for the caller.
  static Made Make(const host::ClientHost& services);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  // The server clock.
  TimeStamp Now() const;

  // Runs one call from the host. What it throws is reported to the host and goes no further.
  void Guard(std::string_view entry, const std::function<void()>& call);

  std::vector<Group*> AllGroups() const;
  std::vector<Group*> StartOrder() const;
  std::vector<Group*> EnterOrder() const;
  std::vector<Group*> LeaveOrder() const;
  // What the data update needs, which starts at the client's Init, before the rest.
  std::array<Group*, 2> BootOrder() const;
  // Once a frame: a fixed list, so that an idle frame allocates nothing.
  std::array<Group*, 5> RefreshOrder() const;
  std::array<Group*, 1> PauseOrder() const;
  std::array<Group*, 2> ResumeOrder() const;

  const host::ClientHost host;
  // For draws that the server doesn't have to repeat.
  RandomBase random;

 private:
  explicit Game(const host::ClientHost& services);

  struct Rules;
  const std::unique_ptr<Rules> rules_;
  friend class CoreWriter;
  // Every way to write the record counts as a change of it.
  core::Core& MutableCore() {
    ++recordRevision_;
    return mutableCore_;
  }
  core::Core& mutableCore_;
  int recordRevision_ = 0;

 public:
  // What every group reads the rules through.
  const core::View& core;
  // Moves on whenever the record may have changed: an action, a server message, a login or logout, the start. What
  // is worked out from the record and the settings alone holds for as long as this stays.
  int GetRecordRevision() const { return recordRevision_; }

 private:
  struct Groups;
  const std::unique_ptr<Groups> groups_;

 public:
  Client& client;
  Timer& timer;
  Voice& voice;
  Ui& ui;
  Update& update;
  Protocol& protocol;
  Player& player;
  Avatar& avatar;
  TaskGuide& task_guide;
  Scene& scene;
  Npc& npc;
  Lbs& lbs;
  Chat& chat;
  Msg& msg;
  Task& task;
  Home& home;
  Relation& relation;
  Job& job;
  Party& party;
  IbShop& ibshop;
  Guide& guide;
  Gift& gift;
  Pet& pet;
  News& news;
  Date& date;
  Achievement& achievement;
  Wedding& wedding;
  Estimate& estimate;
  Activity& activity;
  Stage& stage;
  Share& share;
  Login& login;
  CasualGame& casual_game;
  Item& item;
  Pray& pray;
  Baby& baby;
  Guild& guild;
  Star& star;
  Channel& channel;
  Garden& garden;
  Recruit& recruit;
  Bee& bee;
  Sdk& sdk;
  Dress& dress;
  Bestie& bestie;
  Return& return_back;
  Ladder& ladder;
  PushTask& push_task;
  MainScreen& main_screen;
  Shop& shop;
  Lottery& lottery;
  RedEnvelope& red_envelope;
  Present& present;
  Dye& dye;
};

struct Game::Made {
  std::unique_ptr<Game> game;
  CoreWriter writer;
};

inline core::Core& CoreWriter::MutableCore() const { return game_->MutableCore(); }

}  // namespace perlan::client
