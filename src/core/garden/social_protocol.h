// The actions and messages of visits, the garden log, the ranks and the message boards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/lists.h"
#include "base/protocol.h"
#include "core/constants.h"
#include "core/garden/constants.h"
#include "core/shared/item_stack.h"

namespace perlan::core {

// Another player, as the garden's lists show them. Each list fills what it needs.
struct Gardener {
  std::string account;
  std::string name;
  Sex sex = PLAYER_FEMALE;
  int level = 0;
  int vip = 0;
  Number fame = 0;
  // Empty means that the list didn't supply it, which a plain 0 couldn't tell apart from a real
  // value.
  std::optional<int> photo_frame;
  std::optional<std::string> portrait;
  std::vector<int> wearing;

  // Not virtual: a derived struct's Describe hides this one and has to call it, or the fields
  // above are left out of its record. As a template over `io` it must stay in the header.
  void Describe(auto& io) {
    io.Sparse("account", account);
    io.Optional("name", name);
    io.Optional("sex", sex);
    io.Sparse("level", level);
    io.Sparse("vip", vip);
    io.Optional("fame", fame);
    io.Optional("photo_frame", photo_frame);
    io.Optional("portrait", portrait);
    io.Sparse("wearing", wearing);
  }
};

// A plant as the server describes it.
struct VisitedPlant {
  int tub = 0;
  // Optional, so that a tub without a seed differs from one whose seed id is 0.
  std::optional<int> garden_seed;
  std::optional<TimeStamp> time;  // of the planting
  int water = 0;
  Number acc = 0;

  void Describe(auto& io) {
    io.Optional("tub", tub);
    io.Optional("garden_seed", garden_seed);
    io.Optional("time", time);
    io.Optional("water", water);
    io.Optional("acc", acc);
  }
};

struct GardenVisitRecord {
  struct Surprise {
    // Wraps a single id because the record nests it: a surprise in tub 2 reads as tub 2 and flower
    // with item_id 5, not as a bare id.
    struct Flower {
      int item_id = 0;

      void Describe(auto& io) { io.Required("item_id", item_id); }
    };

    int tub = 0;
    Flower flower;

    void Describe(auto& io) {
      io.Required("tub", tub);
      io.Required("flower", flower);
    }
  };

  struct Furniture {
    // May be empty, so test it before taking the first.
    std::vector<int> style;  // the first is shown

    void Describe(auto& io) { io.Optional("style", style); }
  };

  struct WeddingPhoto {
    std::optional<int> star_id;
    std::vector<int> player_costume;
    std::vector<int> star_costume;

    void Describe(auto& io) {
      io.Optional("star_id", star_id);
      io.Optional("player_costume", player_costume);
      io.Optional("star_costume", star_costume);
    }
  };

  std::string account;
  std::string name;
  // A record that leaves out the rank counts as rank 1, not 0. In the same way, missing tubs fall
  // back to the free ones.
  int rank = 1;
  Number exp = 0;
  int tubs = GARDEN_FREE_TUBS;
  std::vector<int> wearing;
  std::vector<VisitedPlant> plant;
  std::vector<Surprise> surprise;
  bool is_friend = false;  // only friends pick surprise flowers
  std::vector<Furniture> furniture;
  // Two separate absences: without a photo the whole struct is missing, while a photo may be there
  // with no star_id.
  std::optional<WeddingPhoto> wedding_provence;

  void Describe(auto& io) {
    io.Optional("account", account);
    io.Optional("name", name);
    io.Optional("rank", rank);
    io.Optional("exp", exp);
    io.Optional("tubs", tubs);
    io.Optional("wearing", wearing);
    io.Optional("plant", plant);
    io.Optional("surprise", surprise);
    // The field is named "friend", which C++ reserves as a keyword, hence the different member
    // name.
    io.Flag("friend", is_friend);
    io.Optional("furniture", furniture);
    io.Optional("wedding_provence", wedding_provence);
  }
};

struct GardenCareEntry : Gardener {
  struct Plot {
    std::optional<std::string> account;  // absent for a player whose garden isn't open
    std::optional<Number> exp;
    std::vector<VisitedPlant> plant;

    void Describe(auto& io) {
      io.Optional("account", account);
      io.Optional("exp", exp);
      io.Sparse("plant", plant);
    }
  };

  // Not optional itself. If the field is missing, the plot keeps its defaults, and its empty
  // account reads the same as a garden that isn't open.
  Plot garden;

  void Describe(auto& io) {
    // Visits the player's own fields at the same level as `garden`, so the entry is one flat
    // record with the plot nested inside.
    Gardener::Describe(io);
    io.Optional("garden", garden);
  }
};

struct GardenCareList {
  std::optional<GardenCareListType> type;
  // A missing list can be told from an empty one, which says that there is nobody to show.
  std::optional<TextMap<GardenCareEntry>> list;  // by account

  void Describe(auto& io) {
    io.Optional("type", type);
    io.Optional("list", list);
  }
};

struct GardenLogEntry {
  std::string account;
  std::string name;
  std::optional<int> garden_seed;  // of the watered flower
  TimeStamp time;

  void Describe(auto& io) {
    io.Optional("account", account);
    io.Optional("name", name);
    io.Optional("garden_seed", garden_seed);
    io.Optional("time", time);
  }
};

struct GardenLog {
  // Garden::c2sGetGardenLog lets through GARDEN_LOG_WATER and GARDEN_LOG_LIKE. The answer has to
  // repeat the type, since Garden::s2cGetGardenLog uses it to find the pending request to clear.
  std::string type;
  std::optional<std::vector<GardenLogEntry>> list;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Optional("list", list);
  }
};

struct GardenRankQuery {
  GardenRankType type = GARDEN_RANK_SWEAT;
  // Garden::c2sGetGardenRank paces by `type` alone, so the current and the previous period of one
  // rank share the waiting time and can't be pending together.
  bool last_day = false;  // the previous period

  void Describe(auto& io) {
    io.Required("type", type);
    io.Flag("last_day", last_day);
  }
};

struct GardenRankEntry : Gardener {
  Number sweat = 0;               // the ranked value
  std::optional<TimeStamp> time;  // among equal values the earlier ranks higher

  void Describe(auto& io) {
    Gardener::Describe(io);
    io.Optional("sweat", sweat);
    io.Optional("time", time);
  }
};

// The short answer about a rank, without its list. GardenRank extends it, so both answers carry
// the type, time and place in the same fields.
struct GardenRankCheck {
  GardenRankType type = GARDEN_RANK_SWEAT;
  std::optional<TimeStamp> time;
  std::optional<int> reward_rank;  // the player's place of the day before, when it earned a reward

  void Describe(auto& io) {
    io.Required("type", type);
    io.Optional("time", time);
    io.Optional("reward_rank", reward_rank);
  }
};

struct GardenRank : GardenRankCheck {
  std::optional<std::vector<GardenRankEntry>> list;
  std::optional<Number> my_sweat;
  // Handed out by Garden::s2cGetGardenRank when present. Without it that method still stores the
  // time and frees the request.
  std::optional<ItemStack> reward_item;

  void Describe(auto& io) {
    GardenRankCheck::Describe(io);
    io.Optional("list", list);
    io.Optional("my_sweat", my_sweat);
    io.Optional("reward_item", reward_item);
  }
};

// Sends the account as a named field, unlike VISIT_GARDEN, whose payload is the bare account
// string.
struct GardenBoardOwner {
  std::string account;

  void Describe(auto& io) { io.Required("account", account); }
};

struct GardenChatMessage {
  // GardenChatRemoval names a single message by its id.
  int id = 0;
  std::string account;
  std::string msg;
  bool whisper = false;  // seen only by its author and the board's owner
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("account", account);
    io.Optional("msg", msg);
    io.Flag("whisper", whisper);
    io.Optional("time", time);
  }
};

struct GardenChatSender : Gardener {
  std::optional<int> chat_pop;

  void Describe(auto& io) {
    Gardener::Describe(io);
    io.Optional("chat_pop", chat_pop);
  }
};

struct GardenChatBoard {
  std::string account;
  std::string host_name;
  std::vector<GardenChatMessage> chat;
  // Messages carry just the author's account; look up name and portrait here by that key. An
  // author of five messages needs one entry.
  TextMap<GardenChatSender> info;  // by author
  // Garden::s2cQueryGardenChat keeps it as the time of the last view when the board is the
  // player's own.
  std::optional<TimeStamp> time;

  void Describe(auto& io) {
    io.Optional("account", account);
    io.Optional("host_name", host_name);
    io.Optional("chat", chat);
    io.Optional("info", info);
    io.Optional("time", time);
  }
};

struct GardenChatPost {
  std::string account;  // the board's owner
  std::string msg;
  bool whisper = false;
  // Counts only together with `whisper`; a plain message is free, so Garden::c2sSendGardenChat
  // ignores it there.
  bool use_item = false;  // pays the whisper with the item, not with one of the day's free ones

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("msg", msg);
    io.Flag("whisper", whisper);
    io.Flag("use_item", use_item);
  }
};

// When the sender is silenced or black-listed, `msg` says so.
struct GardenChatReceipt : GardenChatPost {
  // When false, Garden::s2cSendGardenChat gives back what a whisper cost. It picks the item or the
  // daily use by the `whisper` and `use_item` inherited from the post, so the receipt has to
  // repeat both.
  bool status = false;
  bool slience = false;
  bool black = false;
  TimeStamp time;

  void Describe(auto& io) {
    GardenChatPost::Describe(io);
    io.Flag("status", status);
    io.Flag("slience", slience);
    io.Flag("black", black);
    io.Required("time", time);
  }
};

struct GardenChatRemoval {
  // Names one message. With `clear_all` set, Garden::c2sClearGardenChat doesn't look at it and
  // asks instead that the board be the player's own.
  std::optional<int> id;
  bool clear_all = false;
  std::string account;  // the board's owner

  void Describe(auto& io) {
    io.Optional("id", id);
    io.Flag("clear_all", clear_all);
    io.Required("account", account);
  }
};

// Of the newest message on the player's own board.
struct GardenChatTime {
  std::optional<TimeStamp> time;

  void Describe(auto& io) { io.Optional("time", time); }
};

// A new message on the board of `garden_account` or, with `clear_msg`, news of a removal from that of `account`.
struct GardenChatPush {
  // The members are optional because the two kinds of news fill different ones. Test `clear_msg`
  // first to know which account to read.
  std::optional<std::string> garden_account;
  std::optional<GardenChatMessage> chat;
  std::optional<GardenChatSender> info;
  bool clear_msg = false;
  std::optional<std::string> account;

  void Describe(auto& io) {
    io.Optional("garden_account", garden_account);
    io.Optional("chat", chat);
    io.Optional("info", info);
    io.Flag("clear_msg", clear_msg);
    io.Optional("account", account);
  }
};

namespace action {
// The template argument is the payload sent; empty brackets mean none. Most names return in the
// message namespace for the answer, so the namespace tells the two directions apart.
inline constexpr Action<std::string> VISIT_GARDEN{"visit_garden"};
inline constexpr Action<GardenCareListType> GARDEN_CARE_LIST{"garden_care_list"};
inline constexpr Action<std::string> GET_GARDEN_LOG{"get_garden_log"};
inline constexpr Action<> GARDEN_RECORD_TIME{"garden_record_time"};
inline constexpr Action<GardenRankQuery> GET_GARDEN_RANK{"get_garden_rank"};
inline constexpr Action<GardenRankQuery> CHECK_GARDEN_RANK{"check_garden_rank"};
inline constexpr Action<GardenBoardOwner> QUERY_GARDEN_CHAT{"query_garden_chat"};
inline constexpr Action<GardenChatPost> SEND_GARDEN_CHAT{"send_garden_chat"};
// No message below has this name; a removal is reported through SYNC_GARDEN_CHAT with `clear_msg`
// set.
inline constexpr Action<GardenChatRemoval> CLEAR_GARDEN_CHAT{"clear_garden_chat"};
inline constexpr Action<> QUERY_GARDEN_CHAT_TIME{"query_garden_chat_time"};
}  // namespace action

namespace message {
inline constexpr Message<GardenVisitRecord> VISIT_GARDEN{"visit_garden"};
inline constexpr Message<GardenCareList> GARDEN_CARE_LIST{"garden_care_list"};
inline constexpr Message<GardenLog> GET_GARDEN_LOG{"get_garden_log"};
// Whether the log holds entries that the player hasn't seen.
inline constexpr Message<std::optional<bool>> GARDEN_RECORD_TIME{"garden_record_time"};
// The second argument is what the handler returns: the id of the drop in which
// Garden::s2cGetGardenRank hands out the reward.
inline constexpr Message<GardenRank, AsyncDropId> GET_GARDEN_RANK{"get_garden_rank"};
inline constexpr Message<GardenRankCheck> CHECK_GARDEN_RANK{"check_garden_rank"};
inline constexpr Message<GardenChatBoard> QUERY_GARDEN_CHAT{"query_garden_chat"};
inline constexpr Message<GardenChatReceipt> SEND_GARDEN_CHAT{"send_garden_chat"};
// Both the payload and the time inside it may be missing, so test the two in turn.
inline constexpr Message<std::optional<GardenChatTime>> QUERY_GARDEN_CHAT_TIME{"query_garden_chat_time"};
// Has no action of its own: the server sends it unasked.
inline constexpr Message<GardenChatPush> SYNC_GARDEN_CHAT{"sync_garden_chat"};
}  // namespace message

}  // namespace perlan::core
