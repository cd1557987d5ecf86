// The other players: a small seeded crowd who live only on the game server. They have saves, profiles and albums, some
// are friends of the sample roles, and they answer as players would: they take or turn down a friend request, thank
// for a gift, chat back. Once lively, they also greet, chat, send gifts, presents and mail, blow the horn and hand out
// envelopes now and then, to whoever is online. One seed repeats all of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"
#include "common/math.h"
#include "host/channel.h"
#include "standin/host/scheduler.h"
#include "standin/rules/services.h"
#include "standin/server/lobby.h"

namespace perlan::standin {

// One of them, as data/server/population.json has it: how the others see them, with no chat bubble of their own, what
// their profile says, and their ways.
struct Member : PlayerFace, ProfileWords {
  int photos = 0;
  std::vector<std::string> friends_of;      // sample roles, by their save's name
  std::optional<std::string> bestie_of;     // a sample role whose bestie this one is
  Number accepts = 1;                       // the chance to take a friend request
  std::optional<std::string> channel_user;  // a friend of the channel's user in the social app
  // What it did for sample roles while they were away, found at their first login: by role, the names of doings.
  TextMap<std::vector<std::string>> did_for;
  Value baby;  // the children, as a save holds them

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("name", name);
    io.Required("sex", sex);
    io.Optional("level", level);
    io.Optional("vip", vip);
    io.Optional("fame", fame);
    io.Optional("wearing", wearing);
    io.Optional("photo_frame", photo_frame);
    ProfileWords::Describe(io);
    io.Optional("photos", photos);
    io.Optional("friends_of", friends_of);
    io.Optional("bestie_of", bestie_of);
    io.Optional("accepts", accepts);
    io.Optional("location", location);
    io.Optional("channel_user", channel_user);
    io.Optional("did_for", did_for);
    io.Optional("baby", baby);
  }
};

struct PopulationData {
  Seed seed = 1;
  Number pace = 90;  // seconds between two doings of a lively crowd, on average
  std::vector<Member> members;
  std::vector<std::string> lines;  // what they say in chat
  std::vector<std::string> horns;
  std::vector<std::string> wishes;   // what they write on envelopes
  std::vector<std::string> notices;  // the operator's, scrolled through the marquee

  void Describe(auto& io) {
    io.Optional("seed", seed);
    io.Optional("pace", pace);
    io.Required("members", members);
    io.Optional("lines", lines);
    io.Optional("horns", horns);
    io.Optional("wishes", wishes);
    io.Optional("notices", notices);
  }
};

// What a lively member may do on its turn. A notice is the operator's, sent while the member's turn lasts.
enum class Doing { Greet, Chat, Gift, Present, Mail, Horn, Envelope, Notice };
// By the names that data/server/population.json gives them: "greet", "chat", "gift", ...; nothing for another name.
std::optional<Doing> DoingNamed(std::string_view name);

class Population {
 public:
  static constexpr std::string_view DATA = "/server/population.json";
  // Their replies take this long, as a player's would.
  static constexpr Number THINKING = 3;

  explicit Population(Lobby& lobby);

  // Gives every member a save, a profile and an album unless the store has them, with `server` to register them.
  void Settle(GameServer& server);
  // A sample role's members become its friends and its bestie, and what they did for it waits for its login.
  void Befriend(std::string_view sampleRole, std::string_view account);

  bool IsMember(std::string_view account) const;
  const PlayerFace* Find(std::string_view account) const;
  const std::vector<PlayerFace>& faces() const { return faces_; }
  // Those who are also the player's friends in the social app, with their role in the first zone.
  std::vector<host::ChannelFriend> ChannelFriends() const;
  // An album photo's address, with "?" where the size goes.
  static std::string PhotoUrl(std::string_view account, int photo);

  // A message sent to a member: the mailbox's news, a private line.
  void Hear(std::string_view account, std::string_view name, const Value& data);

  // From now on they act by themselves, each turn after a seeded wait.
  void Liven(bool lively = true);
  bool lively() const { return lively_; }
  // One turn now: that member does that to that player. False when it can't (no such member, nobody to do it to, a
  // friend request to one who is her friend already).
  bool Act(std::string_view member, Doing doing, std::string_view player);

  // The server that the members' doings run on: the first session's, which has their settings.
  GameServer* server = nullptr;

 private:
  void ReadMail(const std::string& member);
  void ChatBack(const std::string& member, const std::string& player);
  void NextTurn();
  void Turn();
  std::string Pick(const std::vector<std::string>& texts, std::string_view fallback);

  Lobby& lobby_;
  PopulationData data_;
  std::vector<PlayerFace> faces_;
  SeededRandom seeds_{1};
  RandomBase random_{seeds_, 1};
  bool lively_ = false;
  EventId turn_ = 0;
  // When the doing being done happened, for the doings of a sample role's past; else now.
  std::optional<TimeStamp> when_;
};

}  // namespace perlan::standin
