// The actions and messages of friends and encounters.
#pragma once

#include <variant>

#include "base/protocol.h"
#include "core/relation/constants.h"
#include "core/relation/record.h"

namespace perlan::core {

struct Greeting {
  std::string account;
  GreetType type = ENCOUNTER_GREET_PRAISE;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("type", type);
  }
};

struct EncounterRow {
  std::string account;
  std::string name;
  Sex sex = PLAYER_FEMALE;
  Number fame = 0;
  std::vector<int> wearing;
  std::optional<int> pet;
  std::optional<EncounterStar> follow_star;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("name", name);
    io.Required("sex", sex);
    io.Required("fame", fame);
    io.Required("wearing", wearing);
    io.Optional("pet", pet);
    io.Optional("follow_star", follow_star);
  }
};

// A status in place of the rows says that the server has none yet.
using EncounterAnswer = std::variant<int, std::vector<EncounterRow>>;

// One player of the friend, follow or black list.
struct RelatedPlayer {
  std::string account;  // only in the follow list: the other two are keyed by it
  std::string name;
  Sex sex = PLAYER_FEMALE;
  int level = 0;
  int vip = 0;
  Number fame = 0;
  std::optional<Number> distance;  // in metres
  std::optional<TimeStamp> active_time;
  std::optional<std::string> portrait;
  std::vector<int> wearing;
  std::optional<int> photo_frame;

  void Describe(auto& io) {
    io.Sparse("account", account);
    io.Optional("name", name);
    io.Optional("sex", sex);
    io.Optional("level", level);
    io.Optional("vip", vip);
    io.Optional("fame", fame);
    io.Optional("distance", distance);
    io.Optional("active_time", active_time);
    io.Optional("portrait", portrait);
    io.Optional("wearing", wearing);
    io.Optional("photo_frame", photo_frame);
  }
};

using FriendListRecord = TextMap<RelatedPlayer>;
using BlackListRecord = TextMap<RelatedPlayer>;
using FollowListRecord = std::vector<RelatedPlayer>;

struct FriendSyncRecord {
  std::vector<std::string> add;
  std::vector<std::string> del;

  void Describe(auto& io) {
    io.Sparse("add", add);
    io.Sparse("del", del);
  }
  // One comes for each friendship made while the player was away, hundreds at a login, each a record of its one
  // list of additions: such a record reads that list straight, any other through its field list.
  static FriendSyncRecord FromValue(const Value& value, const Place& place) {
    FriendSyncRecord sync;
    const Record* record = value.AsRecord();
    if (record && record->size() == 1 && record->begin()->first == std::string_view("add")) {
      Codec<std::vector<std::string>>::Read(record->begin()->second, sync.add, place.Member("add"));
      return sync;
    }
    Fields io(value, place);
    sync.Describe(io);
    return sync;
  }
};

namespace action {
inline constexpr Action<> FRIEND_LIST{"friend_list"};
inline constexpr Action<std::string> ADD_FRIEND{"add_friend"};
inline constexpr Action<std::string> DEL_FRIEND{"del_friend"};
inline constexpr Action<> BLACK_LIST{"black_list"};
inline constexpr Action<std::string> ADD_BLACK{"add_black"};
inline constexpr Action<std::string> DEL_BLACK{"del_black"};
// With a filter that only the server reads.
inline constexpr Action<std::optional<Record>> FOLLOW_LIST{"follow_list"};
inline constexpr Action<std::string> FOLLOW{"follow"};
inline constexpr Action<std::string> UNFOLLOW{"unfollow"};
inline constexpr Action<> ENCOUNTER_LIST{"encounter_list"};
inline constexpr Action<Greeting> SEND_GREET{"send_greet"};
inline constexpr Action<GreetType> RECV_GREET_REWARD{"recv_greet_reward"};
inline constexpr Action<> RESPECT_PERLAN{"respect_perlan"};
inline constexpr Action<std::string> NIXA_INVITE{"nixa_invite"};
}  // namespace action

namespace message {
inline constexpr Message<FriendSyncRecord> SYNC_FRIEND{"sync_friend"};
inline constexpr Message<FriendListRecord> FRIEND_LIST{"friend_list"};
inline constexpr Message<BlackListRecord> BLACK_LIST{"black_list"};
inline constexpr Message<FollowListRecord> FOLLOW_LIST{"follow_list"};
inline constexpr Message<EncounterAnswer> ENCOUNTER_LIST{"encounter_list"};
}  // namespace message

}  // namespace perlan::core
