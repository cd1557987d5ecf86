// One party of the party club, as the server keeps it and sends it to its members.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/lists.h"
#include "base/value.h"
#include "core/bee/constants.h"
#include "core/constants.h"

namespace perlan::core {

struct BeeFurniture {
  int pos = 0;
  std::vector<int> style;  // the first is the one shown

  void Describe(auto& io) {
    io.Required("pos", pos);
    io.Optional("style", style);
  }
};

// A party in lists, and the head of its record.
struct BeeSummary {
  std::string id;
  std::string account;  // the host
  int type = 0;
  std::string scene;  // the host's home; the venue is that scene's hold_scene
  std::string theme;
  std::string notice;
  std::vector<BeeFurniture> furniture;
  int num = 0;  // members
  std::optional<TimeStamp> create_time;
  Number hot = 0;
  std::optional<TimeStamp> hot_time;
  bool my_bee = false;
  bool is_apply = false;
  bool apply = false;  // this and its time are for the list of the player's own applications
  std::optional<TimeStamp> apply_time;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("account", account);
    io.Optional("type", type);
    io.Optional("scene", scene);
    io.Optional("theme", theme);
    io.Optional("notice", notice);
    io.Optional("furniture", furniture);
    io.Optional("num", num);
    io.Optional("create_time", create_time);
    io.Optional("hot", hot);
    io.Optional("hot_time", hot_time);
    io.Flag("my_bee", my_bee);
    io.Flag("is_apply", is_apply);
    io.Flag("apply", apply);
    io.Optional("apply_time", apply_time);
  }
};

struct BeeInviteEntry {
  std::string id;
  std::string account;
  std::string theme;
  TimeStamp invite_time;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("account", account);
    io.Optional("theme", theme);
    io.Optional("invite_time", invite_time);
  }
};

// What a member scored in one round.
struct BeeRightRecord {
  BeeGameType type = BEE_GAME_TYPE_ANSWER;
  int round = 0;
  int max_index = 0;  // the last question scored
  int right_count = 0;
  TimeStamp time;
  std::optional<TimeStamp> reward_time;  // once the reward is claimed

  void Describe(auto& io) {
    io.Required("type", type);
    io.Required("round", round);
    io.Optional("max_index", max_index);
    io.Optional("right_count", right_count);
    io.Optional("time", time);
    io.Optional("reward_time", reward_time);
  }
};

struct BeeMember {
  std::string account;
  std::optional<TimeStamp> join_time;
  std::optional<TimeStamp> enter_time;
  std::optional<std::vector<int>> wearing;  // frozen at the first entry
  Number hot = 0;
  std::optional<TimeStamp> hot_time;  // of two members with equal hot, the one who got there first ranks higher
  int chat_reward_count = 0;
  int send_gift_count = 0;
  std::vector<BeeRightRecord> right_list;

  void Describe(auto& io) {
    io.Optional("account", account);
    io.Optional("join_time", join_time);
    io.Optional("enter_time", enter_time);
    io.Optional("wearing", wearing);
    io.Optional("hot", hot);
    io.Optional("hot_time", hot_time);
    io.Optional("chat_reward_count", chat_reward_count);
    io.Optional("send_gift_count", send_gift_count);
    io.Optional("right_list", right_list);
  }
};

struct BeeQuestion {
  int index = 0;             // its place in the round, from 1
  std::optional<int> id;     // quiz
  std::optional<int> count;  // quick-spot: the differences between the two outfits
  std::vector<int> wearing;
  std::vector<int> cmp_wearing;
  std::optional<int> costume;  // fashion: the costume to find on a member

  void Describe(auto& io) {
    io.Required("index", index);
    io.Optional("id", id);
    io.Optional("count", count);
    io.Sparse("wearing", wearing);
    io.Sparse("cmp_wearing", cmp_wearing);
    io.Optional("costume", costume);
  }
};

struct BeeAnswerMessage {
  std::string account;
  std::optional<std::string> msg;
  TimeStamp time;
  std::optional<int> round;  // this and num only while a question was live
  std::optional<int> num;
  bool reward = false;                // the answer was right
  std::optional<std::string> answer;  // the member picked in the fashion game

  void Describe(auto& io) {
    io.Required("account", account);
    io.Optional("msg", msg);
    io.Optional("time", time);
    io.Optional("round", round);
    io.Optional("num", num);
    io.Flag("reward", reward);
    io.Optional("answer", answer);
  }
};

struct BeeGamePurchase {
  std::string account;
  BeeGameType type = BEE_GAME_TYPE_ANSWER;
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("type", type);
    io.Optional("time", time);
  }
};

struct BeeGameState {
  BeeGameType id = BEE_GAME_TYPE_ANSWER;
  int round = 0;  // 0 before the first
  std::optional<TimeStamp> begin_time;
  std::vector<BeeQuestion> question_list;
  std::vector<BeeAnswerMessage> msg;
  int buy_count = 0;
  std::vector<BeeGamePurchase> buy_list;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Optional("round", round);
    io.Optional("begin_time", begin_time);
    io.Optional("question_list", question_list);
    io.Optional("msg", msg);
    io.Optional("buy_count", buy_count);
    io.Optional("buy_list", buy_list);
  }
};

struct BeeChatMessage {
  std::string account;
  std::string msg;
  TimeStamp time;
  std::optional<Number> reward_hot;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Optional("msg", msg);
    io.Optional("time", time);
    io.Optional("reward_hot", reward_hot);
  }
};

struct BeePraiseEntry {
  TimeStamp time;
  Number hot = 0;

  void Describe(auto& io) {
    io.Optional("time", time);
    io.Optional("hot", hot);
  }
};

struct BeeGiftEntry {
  std::string account;  // the giver
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Optional("time", time);
  }
};

struct BeeRemarkEntry {
  std::string account;  // the member remarked on
  std::string msg;
  TimeStamp time;
  std::optional<Number> hot;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Optional("msg", msg);
    io.Optional("time", time);
    io.Optional("hot", hot);
  }
};

struct BeeRecord {
  std::string id;
  BeeSummary holder;
  TextMap<BeeMember> member_list;  // the host included
  TextMap<TimeStamp> apply_list;
  Record invite_list;                                // an account is invited by being here
  std::vector<BeeChatMessage> msg_list;              // oldest first
  TextMap<TextMap<BeePraiseEntry>> praise_list;      // by who praised, then by whom
  TextMap<std::vector<BeeGiftEntry>> gift_list;      // by receiver
  TextMap<std::vector<BeeRemarkEntry>> remark_list;  // by writer
  std::map<BeeGameType, BeeGameState> game;
  std::optional<Number> total_hot;

  // As the server last said, or else the sum over the members.
  Number TotalHot() const;
  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("holder", holder);
    io.Optional("member_list", member_list);
    io.Optional("apply_list", apply_list);
    io.Optional("invite_list", invite_list);
    io.Optional("msg_list", msg_list);
    io.Optional("praise_list", praise_list);
    io.Optional("gift_list", gift_list);
    io.Optional("remark_list", remark_list);
    io.Optional("game", game);
    io.Optional("total_hot", total_hot);
  }
};

struct BeePlayerBrief {
  std::string account;
  std::string name;
  Sex sex = PLAYER_FEMALE;
  int level = 1;
  int rank = 1;
  int vip = 0;
  Number fame = 0;
  std::optional<std::string> portrait;
  std::optional<int> chat_pop;
  std::optional<int> photo_frame;
  std::vector<int> wearing;

  void Describe(auto& io) {
    io.Optional("account", account);
    io.Optional("name", name);
    io.Optional("sex", sex);
    io.Optional("level", level);
    io.Optional("rank", rank);
    io.Optional("vip", vip);
    io.Optional("fame", fame);
    io.Optional("portrait", portrait);
    io.Optional("chat_pop", chat_pop);
    io.Optional("photo_frame", photo_frame);
    io.Optional("wearing", wearing);
  }
};

// What a member did, as the hot rules take it. Each rule reads its own few fields.
struct BeeDeed {
  TimeStamp time;
  std::optional<std::string> account;  // the member acted on, or picked
  std::optional<std::string> msg;
  std::optional<std::vector<int>> wearing;
  std::optional<BeeGameType> type;

  void Describe(auto& io) {
    io.Required("time", time);
    io.Optional("account", account);
    io.Optional("msg", msg);
    io.Optional("wearing", wearing);
    io.Optional("type", type);
  }
};

}  // namespace perlan::core
