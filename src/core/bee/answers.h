// What the server says about parties. A failure sets one of the flags of its answer, or none when it gives no reason.
#pragma once

#include "core/bee/party_record.h"

namespace perlan::core {

// What any answer may carry.
struct BeeReply {
  bool success = false;
  std::optional<TimeStamp> time;
  std::optional<BeeRecord> bee;
  TextMap<BeePlayerBrief> player_info;

  void Describe(auto& io) {
    io.Flag("success", success);
    io.Optional("time", time);
    io.Optional("bee", bee);
    io.Sparse("player_info", player_info);
  }
};

struct BeeCreateAnswer : BeeReply {
  std::optional<int> type;
  bool in_bee = false;
  bool not_bee_day = false;

  void Describe(auto& io) {
    BeeReply::Describe(io);
    io.Optional("type", type);
    io.Flag("in_bee", in_bee);
    io.Flag("not_bee_day", not_bee_day);
  }
};

struct BeeInfoAnswer : BeeReply {
  std::vector<BeeSummary> apply_bee_list;
  std::vector<BeeInviteEntry> invite_bee_list;
  Number max_hot = 0;
  std::optional<std::string> bee_id;  // when asked by id
  bool last = false;
  std::optional<BeeRecord> last_bee;

  void Describe(auto& io) {
    BeeReply::Describe(io);
    io.Sparse("apply_bee_list", apply_bee_list);
    io.Sparse("invite_bee_list", invite_bee_list);
    io.Sparse("max_hot", max_hot);
    io.Optional("bee_id", bee_id);
    io.Flag("last", last);
    io.Optional("last_bee", last_bee);
  }
};

struct BeeListAnswer : BeeReply {
  std::vector<BeeSummary> list;
  bool last = false;

  void Describe(auto& io) {
    BeeReply::Describe(io);
    io.Optional("list", list);
    io.Flag("last", last);
  }
};

struct BeeApplyAnswer : BeeReply {
  std::string bee_id;
  bool cancel = false;
  bool not_bee_day = false;
  bool in_bee = false;
  bool no_bee = false;
  bool bee_applied = false;
  bool bee_full = false;
  bool apply_full = false;

  void Describe(auto& io) {
    BeeReply::Describe(io);
    io.Sparse("bee_id", bee_id);
    io.Flag("cancel", cancel);
    io.Flag("not_bee_day", not_bee_day);
    io.Flag("in_bee", in_bee);
    io.Flag("no_bee", no_bee);
    io.Flag("bee_applied", bee_applied);
    io.Flag("bee_full", bee_full);
    io.Flag("apply_full", apply_full);
  }
};

// To inviting, to deciding on an invitation or an application, and to leaving.
struct BeeMembershipAnswer : BeeReply {
  std::optional<std::string> account;
  bool refuse = false;
  bool not_bee_day = false;
  bool in_bee = false;
  bool not_in_bee = false;
  bool level_not_enough = false;
  bool bee_full = false;
  bool not_bee_holder = false;
  bool bee_invited = false;

  void Describe(auto& io) {
    BeeReply::Describe(io);
    io.Optional("account", account);
    io.Flag("refuse", refuse);
    io.Flag("not_bee_day", not_bee_day);
    io.Flag("in_bee", in_bee);
    io.Flag("not_in_bee", not_in_bee);
    io.Flag("level_not_enough", level_not_enough);
    io.Flag("bee_full", bee_full);
    io.Flag("not_bee_holder", not_bee_holder);
    io.Flag("bee_invited", bee_invited);
  }
};

struct BeeEnterAnswer : BeeReply {
  bool not_bee_game_time = false;

  void Describe(auto& io) {
    BeeReply::Describe(io);
    io.Flag("not_bee_game_time", not_bee_game_time);
  }
};

// To a praise, a gift or a remark.
struct BeeDeedAnswer : BeeReply {
  std::string account;
  bool no_bee_time = false;
  bool praised = false;
  bool max_rcv_count = false;
  bool rewark_too_many = false;

  void Describe(auto& io) {
    BeeReply::Describe(io);
    io.Sparse("account", account);
    io.Flag("no_bee_time", no_bee_time);
    io.Flag("praised", praised);
    io.Flag("max_rcv_count", max_rcv_count);
    io.Flag("rewark_too_many", rewark_too_many);
  }
};

// To buying, starting or answering in a game.
struct BeeGameAnswer : BeeReply {
  std::optional<BeeGameType> type;
  bool no_bee_game_time = false;   // so spelt for a purchase,
  bool not_bee_game_time = false;  // and so for a start
  bool need_update = false;
  bool hot_not_enough = false;
  bool no_enter_bee = false;
  bool not_bee_holder = false;
  bool count_not_enough = false;
  bool other_game_run = false;
  bool too_quick = false;
  bool game_over = false;

  void Describe(auto& io) {
    BeeReply::Describe(io);
    io.Optional("type", type);
    io.Flag("no_bee_game_time", no_bee_game_time);
    io.Flag("not_bee_game_time", not_bee_game_time);
    io.Flag("need_update", need_update);
    io.Flag("hot_not_enough", hot_not_enough);
    io.Flag("no_enter_bee", no_enter_bee);
    io.Flag("not_bee_holder", not_bee_holder);
    io.Flag("count_not_enough", count_not_enough);
    io.Flag("other_game_run", other_game_run);
    io.Flag("too_quick", too_quick);
    io.Flag("game_over", game_over);
  }
};

struct BeeGameReward {
  std::optional<Number> exp;
  std::optional<Number> fame;

  void Describe(auto& io) {
    io.Optional("exp", exp);
    io.Optional("fame", fame);
    io.Check(exp.value_or(0) >= 0, "exp", "negative");
    io.Check(fame.value_or(0) >= 0, "fame", "negative");
  }
};

struct BeeRound {
  BeeGameType type = BEE_GAME_TYPE_ANSWER;
  int round = 0;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Required("round", round);
  }
};

struct BeeClaimAnswer : BeeReply {
  std::optional<BeeGameReward> reward;
  std::optional<BeeGameType> type;  // the round of a single claim
  std::optional<int> round;
  std::vector<BeeRound> get_list;  // the rounds of a claim of all
  bool already_get = false;

  void Describe(auto& io) {
    BeeReply::Describe(io);
    io.Optional("reward", reward);
    io.Optional("type", type);
    io.Optional("round", round);
    io.Sparse("get_list", get_list);
    io.Flag("already_get", already_get);
  }
};

// The push that tells of a change in a party.
struct BeeNotify : BeeDeed {
  std::string notify_type;  // the name of the action that caused it; with any other, `bee` is the whole party
  std::string attach;       // who acted, or left
  std::optional<Number> total_hot;
  std::optional<BeeRecord> bee;
  TextMap<BeePlayerBrief> player_info;
  std::optional<BeeGameState> bee_game;

  void Describe(auto& io) {
    BeeDeed::Describe(io);
    io.Optional("notify_type", notify_type);
    io.Optional("attach", attach);
    io.Optional("total_hot", total_hot);
    io.Optional("bee", bee);
    io.Sparse("player_info", player_info);
    io.Optional("bee_game", bee_game);
  }
};

}  // namespace perlan::core
