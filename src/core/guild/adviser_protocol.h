// The actions and messages of the star advisers, for whose favour academies compete.
#pragma once

#include "base/protocol.h"
#include "core/guild/views.h"

namespace perlan::core {

// The academy that holds an adviser.
struct AdviserBelongInfo {
  // No member is required, so a reader has to be ready for a holder without name, photo or time.
  std::optional<std::string> guild_name;
  std::optional<int> photo;
  Number favor = 0;
  std::optional<TimeStamp> time;

  void Describe(auto& io) {
    io.Optional("guild_name", guild_name);
    io.Optional("photo", photo);
    io.Optional("favor", favor);
    io.Optional("time", time);
  }
};

// Entries travel in a map keyed by AdviserType, which is why they don't name their adviser
// themselves.
struct AdviserFavorEntry {
  Number favor = 0;              // of the player's academy
  std::optional<Number> reward;  // the bonus rate that it enjoys
  // Stays empty when the answer names no holder.
  std::optional<AdviserBelongInfo> belong;

  void Describe(auto& io) {
    io.Optional("favor", favor);
    io.Optional("reward", reward);
    io.Optional("belong", belong);
  }
};

// One row type serves both the current ladder and that of the last settlement, and each fills its
// own one of the last two members. The keys in the message are spelled like the members here,
// prefixes included, so renaming a key changes the protocol.
struct AdviserLadderEntry {
  std::string sGuildId;
  std::string sName;
  // Falls back to 1, whereas AdviserBelongInfo leaves a missing photo empty.
  int nPhoto = 1;
  Number nFavor = 0;
  bool belong = false;           // in the current ladder
  std::optional<Number> reward;  // in that of the last settlement

  void Describe(auto& io) {
    io.Required("sGuildId", sGuildId);
    io.Optional("sName", sName);
    io.Optional("nPhoto", nPhoto);
    io.Optional("nFavor", nFavor);
    io.Flag("belong", belong);
    io.Optional("reward", reward);
  }
};

// One use of favour items, by the player's academy or against it.
struct AdviserDeed {
  // The same struct fills both lists of AdviserEventRecord, so which members carry a value depends
  // on the list; only the time is required.
  TimeStamp time;
  std::string account;
  std::string player_name;
  int item_id = 0;
  int item_count = 0;
  Number favor = 0;
  int event = 1;                        // which of the three sentences tells of a raise
  std::optional<std::string> guild_id;  // the academy that a member lowered
  std::string guild_name;               // that academy, or the attacker

  void Describe(auto& io) {
    io.Required("time", time);
    io.Sparse("account", account);
    io.Sparse("player_name", player_name);
    io.Optional("item_id", item_id);
    io.Optional("item_count", item_count);
    io.Optional("favor", favor);
    io.Optional("event", event);
    io.Optional("guild_id", guild_id);
    io.Sparse("guild_name", guild_name);
  }
};

// These travel in a map with plain int keys, so the adviser has to be read from `type`, which is
// therefore required.
struct AdviserEventRecord {
  AdviserType type = ADVISER_REWARD_ESTIMATE;
  std::vector<AdviserDeed> contribute;
  std::vector<AdviserDeed> attack;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Sparse("contribute", contribute);
    io.Sparse("attack", attack);
  }
};

struct AdviserHolder {
  // Holders come as a list without keys, so this alone tells which adviser is meant, and it must
  // be tested before use.
  std::optional<AdviserType> type;
  std::optional<TimeStamp> time;
  std::optional<std::string> guild_name;

  void Describe(auto& io) {
    io.Optional("type", type);
    io.Optional("time", time);
    io.Optional("guild_name", guild_name);
  }
};

// Nothing here limits the item or the count. Guild::c2sAddAdviserFavor refuses an item without a
// row in ADVISER_ITEM_ADD_FAVOR, and a count below 1 or above what the player holds.
struct AdviserRaise {
  AdviserType type = ADVISER_REWARD_ESTIMATE;
  int item_id = 0;
  int item_count = 0;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Required("item_id", item_id);
    io.Required("item_count", item_count);
  }
};

// Inheriting keeps the message flat: target_guild stands beside type, item_id and item_count, not
// around them.
struct AdviserLowering : AdviserRaise {
  std::string target_guild;

  void Describe(auto& io) {
    // This Describe hides the inherited one, so without the explicit call the three members of the
    // raise would be dropped.
    AdviserRaise::Describe(io);
    io.Required("target_guild", target_guild);
  }
};

// Answers both a raise and a lowering. The status starts as an error, so an answer that was never
// filled in can't count as a success and spend items.
struct AdviserFavorAnswer {
  GuildStatus status = GUILD_COMMON_ERROR;
  // The handlers in Guild pass this on to the log; it decides nothing there.
  std::optional<AdviserType> type;
  Number favor = 0;            // gained or lost
  // The handlers spend the items of their own pending order, not the ones named here.
  std::optional<int> item_id;  // these two of a raise,
  std::optional<int> item_count;
  std::optional<std::string> target_guild;  // and these two of a lowering
  std::optional<std::string> target_name;

  void Describe(auto& io) {
    io.Required("status", status);
    io.Optional("type", type);
    io.Optional("favor", favor);
    io.Optional("item_id", item_id);
    io.Optional("item_count", item_count);
    io.Optional("target_guild", target_guild);
    io.Optional("target_name", target_name);
  }
};

// Without a task it is a failure.
struct AdviserTaskAnswer {
  std::optional<int> task;
  std::optional<TimeStamp> time;

  void Describe(auto& io) {
    io.Optional("task", task);
    io.Optional("time", time);
    // A task must bring its time, because Guild::s2cStartAdviserTask reads the time unchecked once
    // it has a task. Task 5001 without a time is rejected here, while an answer with neither is a
    // valid failure.
    io.Check(time || !task, "time", "missing");
  }
};

namespace action {
// Each action has a message of the same name in the namespace below, which carries the server's
// answer; the qualifier tells the two apart.
inline constexpr Action<AdviserType> QUERY_ADVISER_LADDER{"query_adviser_ladder"};
inline constexpr Action<AdviserType> QUERY_ADVISER_LADDER_HIS{"query_adviser_ladder_his"};
inline constexpr Action<> QUERY_ADVISER_BELONG{"query_adviser_belong"};
inline constexpr Action<> QUERY_ADVISER_FAVOR{"query_adviser_favor"};
inline constexpr Action<> QUERY_ADVISER_EVENT{"query_adviser_event"};
inline constexpr Action<AdviserRaise> ADD_ADVISER_FAVOR{"add_adviser_favor"};
inline constexpr Action<AdviserLowering> SUB_ADVISER_FAVOR{"sub_adviser_favor"};
inline constexpr Action<AdviserType> START_ADVISER_TASK{"start_adviser_task"};
}  // namespace action

namespace message {
inline constexpr Message<GuildAnswer<std::vector<AdviserLadderEntry>>> QUERY_ADVISER_LADDER{"query_adviser_ladder"};
inline constexpr Message<GuildAnswer<std::vector<AdviserLadderEntry>>> QUERY_ADVISER_LADDER_HIS{
    "query_adviser_ladder_his"};
// Here the answer as a whole may be absent, unlike those of the other queries.
inline constexpr Message<std::optional<GuildAnswer<std::vector<AdviserHolder>>>> QUERY_ADVISER_BELONG{
    "query_adviser_belong"};
inline constexpr Message<GuildAnswer<std::map<AdviserType, AdviserFavorEntry>>> QUERY_ADVISER_FAVOR{
    "query_adviser_favor"};
inline constexpr Message<GuildAnswer<std::map<int, AdviserEventRecord>>> QUERY_ADVISER_EVENT{"query_adviser_event"};
inline constexpr Message<AdviserFavorAnswer> ADD_ADVISER_FAVOR{"add_adviser_favor"};
inline constexpr Message<AdviserFavorAnswer> SUB_ADVISER_FAVOR{"sub_adviser_favor"};
inline constexpr Message<AdviserTaskAnswer> START_ADVISER_TASK{"start_adviser_task"};
// Carries no data. Guild::RegisterAdvisers accepts it without giving it a handler.
inline constexpr Message<> GUILD_ATTACKED{"guild_attacked"};
}  // namespace message

}  // namespace perlan::core
