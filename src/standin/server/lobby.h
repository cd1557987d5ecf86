// What the game server's sessions of one run share: which role is online on which link, what waits for a role that is
// away, every player's social record beside the saves, and the other players who live only on the server.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/lists.h"
#include "base/value.h"
#include "core/player/chat_protocol.h"
#include "core/player/profile_protocol.h"
#include "core/red_envelope/envelope.h"
#include "standin/host/scheduler.h"
#include "standin/host/world.h"

namespace perlan::standin {

class GameServer;
class Population;

// What a player writes on her public profile. Its fields stand among those of the record that holds it.
struct ProfileWords {
  std::string address;
  std::string signature;
  std::optional<core::Birthday> birthday;

  void Describe(auto& io) {
    io.Optional("address", address);
    io.Optional("signature", signature);
    io.Optional("birthday", birthday);
  }
};

// What the server keeps of a player beyond the save: the friends, the mailbox, the album and the public profile.
struct SocialRecord : ProfileWords {
  TextSet friends;
  TextSet asked;  // players who were sent a friend request and haven't answered
  std::vector<core::MailRecord> mail;
  std::set<int> answered;  // positions from 1 in the mail, gone at the next refresh, so that later replies still match
  std::vector<core::AlbumPhoto> album;
  // By mail type, the praises and respects received whose reward is still to take: each pays once.
  std::map<int, int> greetings;
  // By gift id, the free boxes received on the day of `gifts_day`: as many a day as her VIP level lets her open.
  std::optional<TimeStamp> gifts_day;
  std::map<int, int> gifts_received;

  void Describe(auto& io) {
    io.Optional("friends", friends);
    io.Optional("asked", asked);
    io.Optional("mail", mail);
    io.Optional("answered", answered);
    io.Optional("album", album);
    io.Optional("greetings", greetings);
    io.Optional("gifts_day", gifts_day);
    io.Optional("gifts_received", gifts_received);
    ProfileWords::Describe(io);
  }
};

// How a player looks to others, read off the stored save.
struct PlayerFace {
  std::string account;
  std::string name;
  core::Sex sex = core::PLAYER_FEMALE;
  int level = 1;
  int vip = 0;
  Number fame = 0;
  std::vector<int> wearing;
  std::optional<int> photo_frame;
  std::optional<int> chat_pop;
  std::optional<core::GeoLocation> location;
  // The player's privacy switches: her location is hers alone, and friend requests don't reach her.
  bool hides_location = false;
  bool refuses_friends = false;

  // Where others may see her: nowhere while she hides it.
  std::optional<core::GeoLocation> SharedLocation() const { return hides_location ? std::nullopt : location; }
};

class Lobby {
 public:
  // `store` is the world whose disk holds the server's tables, and whose clock the other players keep.
  explicit Lobby(World& store);
  ~Lobby();
  Lobby(const Lobby&) = delete;
  Lobby& operator=(const Lobby&) = delete;

  // At login and at logout of a session's role.
  void Enter(GameServer& session);
  void Leave(GameServer& session);
  GameServer* Online(std::string_view account) const;
  // In the order they logged in.
  const std::vector<GameServer*>& Sessions() const { return sessions_; }

  // Runs the message's rule on that role's side and sends it now, or at the role's next login.
  void SendTo(std::string_view account, std::string_view name, const Value& data);
  // Every role online, but `except`.
  void SendToAll(std::string_view name, const Value& data, std::string_view except = {});
  // What waited for the role, taken once.
  std::vector<ProtocolMessage> TakeWaiting(std::string_view account);

  // Whether anyone has that role, online or not.
  bool Exists(std::string_view account) const;
  SocialRecord ReadSocial(std::string_view account) const;
  void WriteSocial(std::string_view account, const SocialRecord& record);
  void ChangeSocial(std::string_view account, const std::function<void(SocialRecord&)>& change);
  // From the session's own record while the role is online, else from its stored save.
  std::optional<PlayerFace> Face(std::string_view account) const;
  // Whether the role has the other on her black list.
  bool Blocks(std::string_view account, std::string_view other) const;

  // Mail arrives in the server's mailbox, and an online role hears that there is some.
  void Mail(std::string_view account, core::MailRecord mail);
  // Both sides become friends, and hear it when online.
  void MakeFriends(std::string_view a, std::string_view b);
  // Nothing, unless the two are friends.
  void EndFriendship(std::string_view a, std::string_view b);

  // Every account with a save: the sample players, the other players and those registered.
  std::vector<std::string> Accounts() const;

  // Public chat: a line, a horn, a present or an envelope goes to everyone online and into the recent lines.
  void Broadcast(const core::ChannelFeedItem& item);
  // The newest last.
  std::vector<core::ChannelFeedItem> RecentLines() const;
  // Every envelope handed out, in the order they were.
  std::vector<core::RedEnvelopeRecord> Envelopes() const;
  void WriteEnvelopes(const std::vector<core::RedEnvelopeRecord>& envelopes);
  // Keeps one under the next number, sent now.
  core::RedEnvelopeRecord Keep(core::RedEnvelopeRecord envelope);
  // Hands one out in public chat, under the next number.
  core::RedEnvelopeRecord HandOut(core::RedEnvelopeRecord envelope);

  World& store;
  Scheduler clock;  // the other players' own lane
  std::unique_ptr<Population> population;

 private:
  // How many private lines of each sender wait for a role away, as counted when her file was of that length.
  struct WaitingLines {
    std::size_t length = 0;
    TextMap<std::size_t> senders;
  };

  std::vector<GameServer*> sessions_;
  std::map<std::string, WaitingLines, std::less<>> waitingLines_;
};

}  // namespace perlan::standin
