// The actions and messages of besties. Every action is sent at once and answered under its own name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/protocol.h"
#include "core/bestie/pair.h"
#include "core/shared/goods.h"

namespace perlan::core {

struct BestieCandidate {
  std::string name;
  Sex sex = PLAYER_FEMALE;
  int level = 1;
  int vip = 0;
  Number fame = 0;
  int rank = 1;
  std::optional<TimeStamp> active_time;
  std::optional<std::string> portrait;
  std::vector<int> wearing;
  std::optional<int> photo_frame;
  std::optional<std::string> bestie_account;  // the client copies it in from the answer's list

  void Describe(auto& io) {
    io.Optional("name", name);
    io.Optional("sex", sex);
    io.Optional("level", level);
    io.Optional("vip", vip);
    io.Optional("fame", fame);
    io.Optional("rank", rank);
    io.Optional("active_time", active_time);
    io.Optional("portrait", portrait);
    io.Optional("wearing", wearing);
    io.Optional("photo_frame", photo_frame);
    io.Optional("bestie_account", bestie_account);
  }
};

struct BestieCandidates {
  struct Tie {
    std::string account;
    std::optional<std::string> bestie_account;

    void Describe(auto& io) {
      io.Required("account", account);
      io.Optional("bestie_account", bestie_account);
    }
  };

  TextMap<BestieCandidate> player_info;  // by account
  std::vector<Tie> list;

  void Describe(auto& io) {
    io.Optional("player_info", player_info);
    io.Optional("list", list);
  }
};

// Also sent unasked, whenever the pair's record changes.
struct BestieNews {
  std::optional<BestieRecord> bestie_info;
  std::optional<TimeStamp> time;

  void Describe(auto& io) {
    io.Optional("bestie_info", bestie_info);
    io.Optional("time", time);
  }
};

struct BestieAnswer {
  MsgStatus nStatus = MSG_STATUS_SUCCESS;
  std::optional<TimeStamp> time;

  void Describe(auto& io) {
    io.Required("nStatus", nStatus);
    io.Optional("time", time);
  }
};

struct BestieApplication {
  std::string account;

  void Describe(auto& io) { io.Required("account", account); }
};

struct BestieAcceptance {
  std::string account;  // the applicant
  bool refuse = false;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Flag("refuse", refuse);
  }
};

struct BestieBuildAnswer : BestieAnswer {
  std::string name;  // the applicant's

  void Describe(auto& io) {
    BestieAnswer::Describe(io);
    io.Optional("name", name);
  }
};

// With neither `force` nor `answer` it asks the partner.
struct BestieSeparation {
  std::string account;
  bool force = false;
  std::optional<int> answer;  // the mailbox reply to the partner's request

  void Describe(auto& io) {
    io.Required("account", account);
    io.Flag("force", force);
    io.Optional("answer", answer);
  }
};

struct BestieSeparationAnswer : BestieAnswer {
  bool force = false;
  std::optional<int> answer;  // 1 when the partner's request was accepted
  Value apply;                // set when asking was enough, because the partner had long been away

  void Describe(auto& io) {
    BestieAnswer::Describe(io);
    io.Flag("force", force);
    io.Optional("answer", answer);
    io.Optional("apply", apply);
  }
};

struct BestieCare {
  BestieCareType type = BESTIE_TREE_CARE_TYPE_WATER;
  std::optional<int> item_id;  // the fertilizer

  void Describe(auto& io) {
    io.Required("type", type);
    io.Optional("item_id", item_id);
  }
};

struct BestieCareAnswer : BestieAnswer, BestieCare {
  Number times = 0;  // the multiplier of growth and coins
  Number add_health = 0;

  void Describe(auto& io) {
    BestieAnswer::Describe(io);
    BestieCare::Describe(io);
    io.Optional("times", times);
    io.Optional("add_health", add_health);
  }
};

struct BestieTreeName {
  std::string name;
  int count = 0;  // the tree's renames as the player knows them, so that two crossing renames can't pay one price

  void Describe(auto& io) {
    io.Required("name", name);
    io.Optional("count", count);
  }
};

struct BestiePurchase : ExchangeOrder {
  bool bestie = false;  // a gift

  void Describe(auto& io) {
    ExchangeOrder::Describe(io);
    io.Flag("bestie", bestie);
  }
};

struct BestiePurchaseAnswer : BestieAnswer, BestiePurchase {
  std::optional<std::string> account;  // who got the gift

  void Describe(auto& io) {
    BestieAnswer::Describe(io);
    io.Optional("type", type);
    io.Optional("id", id);
    io.Optional("count", count);
    io.Flag("bestie", bestie);
    io.Optional("account", account);
  }
};

struct BestieSlot {
  int pos = 0;

  void Describe(auto& io) { io.Required("pos", pos); }
};

struct BestieBackground {
  int id = 0;

  void Describe(auto& io) { io.Required("id", id); }
};

// Stores `info`, or does one thing to the slot `pos`: takes or gives back its edit lock, names or removes its photo.
struct BestiePhotoEdit {
  std::optional<int> pos;
  bool busy = false;
  bool no_busy = false;
  std::optional<BestiePhoto> info;
  std::optional<std::string> name;
  bool remove = false;

  void Describe(auto& io) {
    io.Optional("pos", pos);
    io.Flag("busy", busy);
    io.Flag("no_busy", no_busy);
    io.Optional("info", info);
    io.Optional("name", name);
    io.Flag("delete", remove);
  }
};

struct BestiePhotoAnswer : BestiePhotoEdit {
  MsgStatus nStatus = MSG_STATUS_SUCCESS;

  void Describe(auto& io) {
    BestiePhotoEdit::Describe(io);
    io.Required("nStatus", nStatus);
  }
};

namespace action {
inline constexpr Action<> QUERY_BESTIE_LIST{"query_bestie_list"};
inline constexpr Action<> QUERY_BESTIE_INFO{"query_bestie_info"};
inline constexpr Action<BestieApplication> BESTIE_APPLY{"bestie_apply"};
inline constexpr Action<BestieAcceptance> BESTIE_BUILD{"bestie_build"};
inline constexpr Action<BestieSeparation> DEL_BESTIE{"del_bestie"};
inline constexpr Action<> BESTIE_PLANT{"bestie_plant"};
inline constexpr Action<BestieCare> BESTIE_CARE_TREE{"bestie_care_tree"};
inline constexpr Action<BestieTreeName> BESTIE_CHANGE_NAME{"bestie_change_name"};
inline constexpr Action<BestiePurchase> BESTIE_EXCHANGE{"bestie_exchange"};
inline constexpr Action<BestieSlot> BUY_BESTIE_PHOTO_POS{"buy_bestie_photo_pos"};
inline constexpr Action<BestieBackground> BUY_BESTIE_PHOTO_BG{"buy_bestie_photo_bg"};
inline constexpr Action<BestiePhotoEdit> UPDATE_BESTIE_PHOTO{"update_bestie_photo"};
}  // namespace action

namespace message {
inline constexpr Message<BestieCandidates> QUERY_BESTIE_LIST{"query_bestie_list"};
inline constexpr Message<BestieNews> QUERY_BESTIE_INFO{"query_bestie_info"};
inline constexpr Message<BestieAnswer, AsyncDropId> BESTIE_APPLY{"bestie_apply"};
inline constexpr Message<BestieBuildAnswer, AsyncDropId> BESTIE_BUILD{"bestie_build"};
inline constexpr Message<BestieSeparationAnswer, AsyncDropId> DEL_BESTIE{"del_bestie"};
inline constexpr Message<BestieAnswer> BESTIE_PLANT{"bestie_plant"};
inline constexpr Message<BestieCareAnswer, AsyncDropId> BESTIE_CARE_TREE{"bestie_care_tree"};
inline constexpr Message<BestieAnswer, AsyncDropId> BESTIE_CHANGE_NAME{"bestie_change_name"};
inline constexpr Message<BestiePurchaseAnswer, AsyncDropId> BESTIE_EXCHANGE{"bestie_exchange"};
inline constexpr Message<BestieAnswer, AsyncDropId> BUY_BESTIE_PHOTO_POS{"buy_bestie_photo_pos"};
inline constexpr Message<BestieAnswer, AsyncDropId> BUY_BESTIE_PHOTO_BG{"buy_bestie_photo_bg"};
inline constexpr Message<BestiePhotoAnswer> UPDATE_BESTIE_PHOTO{"update_bestie_photo"};
}  // namespace message

}  // namespace perlan::core
