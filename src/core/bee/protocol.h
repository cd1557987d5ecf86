// The actions and messages of the party club.
#pragma once

#include "base/protocol.h"
#include "core/bee/answers.h"

namespace perlan::core {

// The order to found a party. c2sCreatBee looks up type in the party type settings, which give the
// price and the fame, and accepts scene only if it has a venue row and is a home the player owns.
// The theme and the notice may be left out and then stay empty.
struct BeeCreateOrder {
  std::string scene;
  int type = 0;
  std::string theme;
  std::string notice;

  void Describe(auto& io) {
    io.Required("scene", scene);
    // Required although the field starts at 0: a valid type row has an id above 0, so a silent
    // default could match no type.
    io.Required("type", type);
    io.Optional("theme", theme);
    io.Optional("notice", notice);
  }
};

// Carries the whole new text and not a difference. An order without a notice reads as an empty
// one.
struct BeeNoticeChange {
  std::string bee_id;
  std::string notice;

  void Describe(auto& io) {
    io.Required("bee_id", bee_id);
    io.Optional("notice", notice);
  }
};

// With nothing set it asks for the player's own party.
struct BeeInfoQuery {
  std::optional<std::string> bee_id;
  bool last = false;   // the player's party of the last party day
  bool first = false;  // the automatic query of each day

  void Describe(auto& io) {
    io.Optional("bee_id", bee_id);
    io.Flag("last", last);
    io.Flag("first", first);
  }
};

// The same flag as in BeeInfoQuery, here for the list. Left out, it reads as false.
struct BeeListQuery {
  bool last = false;

  void Describe(auto& io) { io.Flag("last", last); }
};

// One order serves both to apply and to withdraw: cancel turns it round, and left out it means a
// new application.
struct BeeApplication {
  std::string bee_id;
  bool cancel = false;

  void Describe(auto& io) {
    io.Required("bee_id", bee_id);
    io.Flag("cancel", cancel);
  }
};

// Here account is the one invited, while in BeeDecision it is the host or the applicant.
struct BeeInvitation {
  std::string account;
  std::string bee_id;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("bee_id", bee_id);
  }
};

// On an invitation, with the host's account, or on an application, with the applicant's.
struct BeeDecision {
  std::string account;
  std::string bee_id;
  bool refuse = false;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("bee_id", bee_id);
    io.Flag("refuse", refuse);
  }
};

struct BeeQuitOrder {
  std::string bee_id;
  // Empty when the sender leaves by her own choice, so its presence is what tells a removal from a
  // departure.
  std::optional<std::string> account;  // the member whom the host removes

  void Describe(auto& io) {
    io.Required("bee_id", bee_id);
    io.Optional("account", account);
  }
};

// Sets or clears a mark in the player's own record. A mark is stored with the time of the choice,
// and clearing it stores no time. With show left out the order clears.
struct BeeShowOrder {
  std::string account;
  bool show = false;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Optional("show", show);
  }
};

// c2sBeeSendChat checks only the time since the last chat and sees neither of these fields.
struct BeeChatOrder {
  std::string msg;
  std::string bee_id;

  void Describe(auto& io) {
    io.Required("msg", msg);
    io.Optional("bee_id", bee_id);
  }
};

// The account must differ from the player's own, or c2sBeePraise refuses the order.
struct BeePraiseOrder {
  std::string account;

  void Describe(auto& io) { io.Required("account", account); }
};

struct BeeGiftOrder {
  std::string account;
  // The price is looked up by this number, so it decides what the giver pays. Below 1 it is
  // refused before any money is taken.
  int send_gift_count = 0;  // this gift's number among the giver's, from 1

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("send_gift_count", send_gift_count);
  }
};

struct BeeRemarkOrder {
  std::string account;
  std::string msg;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("msg", msg);
  }
};

struct BeeBuyOrder {
  BeeGameType type = BEE_GAME_TYPE_ANSWER;
  // Counts paid openings only. If a game's first two openings are free and the third and fourth
  // have a price, the third is bought with 1 and the fourth with 2.
  int buy_count = 0;  // this purchase's number for the party, from 1

  void Describe(auto& io) {
    io.Required("type", type);
    io.Required("buy_count", buy_count);
  }
};

struct BeeStartOrder {
  BeeGameType type = BEE_GAME_TYPE_ANSWER;

  void Describe(auto& io) { io.Required("type", type); }
};

// A typed answer or game chat, or the member picked in the fashion game.
struct BeeGuess {
  // Required on reading, so the default never stands in for a missing type.
  BeeGameType type = BEE_GAME_TYPE_ANSWER;
  // Neither this nor account is required, since which one is filled depends on the game. Code that
  // takes a guess must test the one it needs.
  std::optional<std::string> msg;
  std::optional<std::string> account;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Optional("msg", msg);
    io.Optional("account", account);
  }
};

struct BeeClaim {
  BeeGameType type = BEE_GAME_TYPE_ANSWER;
  // The round is part of the claim because a member keeps a separate score, with its own reward
  // time, for each type and round.
  int round = 0;
  std::string bee_id;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Required("round", round);
    io.Optional("bee_id", bee_id);
  }
};

// Names no game or round, unlike BeeClaim. It has an action and a busy sign of its own, so it does
// not share the pending state of a single claim.
struct BeeClaimAll {
  std::string bee_id;

  void Describe(auto& io) { io.Optional("bee_id", bee_id); }
};

namespace action {
// Each constant ties a name on the wire to the type of its order. The names also serve as keys for
// the busy signs, so a request and its answer must go by the same string.
inline constexpr Action<BeeCreateOrder> CREATE_BEE{"create_bee"};
inline constexpr Action<BeeNoticeChange> BEE_CHANGE_INFO{"bee_change_info"};
inline constexpr Action<BeeInfoQuery> BEE_INFO{"bee_info"};
inline constexpr Action<BeeListQuery> BEE_LIST{"bee_list"};
inline constexpr Action<BeeApplication> BEE_APPLY{"bee_apply"};
inline constexpr Action<BeeInvitation> BEE_INVITE{"bee_invite"};
inline constexpr Action<BeeDecision> BEE_ACCEPT_INVITE{"bee_accept_invite"};
inline constexpr Action<BeeDecision> BEE_AGREE_APPLY{"bee_agree_apply"};
inline constexpr Action<BeeQuitOrder> BEE_QUIT{"bee_quit"};
// Has no order type, because entering carries no data.
inline constexpr Action<> BEE_ENTER{"bee_enter"};
// The one action here with no message of the same name below: the mark lives in the player's own
// record, and no answer is handled for it.
inline constexpr Action<BeeShowOrder> BEE_SET_SHOW{"bee_set_show"};
inline constexpr Action<BeeChatOrder> BEE_SEND_CHAT{"bee_send_chat"};
inline constexpr Action<BeePraiseOrder> BEE_PRAISE{"bee_praise"};
inline constexpr Action<BeeGiftOrder> BEE_SEND_GIFT{"bee_send_gift"};
inline constexpr Action<BeeRemarkOrder> BEE_REMARK{"bee_remark"};
inline constexpr Action<BeeBuyOrder> BEE_BUY_GAME{"bee_buy_game"};
inline constexpr Action<BeeStartOrder> BEE_START_GAME{"bee_start_game"};
inline constexpr Action<BeeGuess> BEE_ANSWER{"bee_answer"};
inline constexpr Action<BeeClaim> BEE_GET_GAME_REWARD{"bee_get_game_reward"};
inline constexpr Action<BeeClaimAll> BEE_GET_ALL_REWARD{"bee_get_all_reward"};
}  // namespace action

namespace message {
// AsyncDropId as the second argument marks the messages whose handler returns the id of a drop.
// Such a handler changes nothing itself: the payment is settled, or the reward given, when the
// drop is picked.
inline constexpr Message<BeeCreateAnswer, AsyncDropId> CREATE_BEE{"create_bee"};
inline constexpr Message<BeeReply> BEE_CHANGE_INFO{"bee_change_info"};
inline constexpr Message<BeeInfoAnswer> BEE_INFO{"bee_info"};
inline constexpr Message<BeeListAnswer> BEE_LIST{"bee_list"};
inline constexpr Message<BeeApplyAnswer> BEE_APPLY{"bee_apply"};
inline constexpr Message<BeeMembershipAnswer> BEE_INVITE{"bee_invite"};
inline constexpr Message<BeeMembershipAnswer> BEE_ACCEPT_INVITE{"bee_accept_invite"};
inline constexpr Message<BeeMembershipAnswer> BEE_AGREE_APPLY{"bee_agree_apply"};
inline constexpr Message<BeeMembershipAnswer> BEE_QUIT{"bee_quit"};
inline constexpr Message<BeeEnterAnswer> BEE_ENTER{"bee_enter"};
inline constexpr Message<BeeReply> BEE_SEND_CHAT{"bee_send_chat"};
inline constexpr Message<BeeDeedAnswer> BEE_PRAISE{"bee_praise"};
inline constexpr Message<BeeDeedAnswer, AsyncDropId> BEE_SEND_GIFT{"bee_send_gift"};
inline constexpr Message<BeeDeedAnswer> BEE_REMARK{"bee_remark"};
inline constexpr Message<BeeGameAnswer, AsyncDropId> BEE_BUY_GAME{"bee_buy_game"};
inline constexpr Message<BeeGameAnswer> BEE_START_GAME{"bee_start_game"};
inline constexpr Message<BeeGameAnswer> BEE_ANSWER{"bee_answer"};
// Must keep the same string as the action, because the claim's drop and its busy sign both go by
// the action's name.
inline constexpr Message<BeeClaimAnswer, AsyncDropId> BEE_GET_GAME_REWARD{"bee_get_game_reward"};
inline constexpr Message<BeeClaimAnswer, AsyncDropId> BEE_GET_ALL_REWARD{"bee_get_all_reward"};
// Has no action of its own name, so it answers no request. Its total hot may be absent, which
// counts as 0.
inline constexpr Message<BeeNotify> NOTIFY_BEE_INFO{"notify_bee_info"};
}  // namespace message

}  // namespace perlan::core
