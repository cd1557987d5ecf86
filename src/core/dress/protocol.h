// The actions and messages of the styling contest.
#pragma once

#include "base/protocol.h"
#include "core/constants.h"
#include "core/dress/record.h"
#include "core/shared/goods.h"

namespace perlan::core {

struct DressEntry {
  WornList wearing;

  void Describe(auto& io) { io.Required("wearing", wearing); }
};

// The vote log takes its account from the answer, not from this request.
struct DressVote {
  std::string account;

  void Describe(auto& io) { io.Required("account", account); }
};

// Without the flag the query is for the current contest.
struct DressRankQuery {
  bool last = false;  // the previous contest's

  void Describe(auto& io) { io.Flag("last", last); }
};

// The answer to a query, a change or a vote.
struct DressAnswer {
  MsgStatus status = MSG_STATUS_SUCCESS;
  // After a successful info or change answer this replaces the record that Dress holds, so it must
  // be the whole record and not just the difference.
  std::optional<DressContestRecord> info;
  std::optional<TimeStamp> time;       // of a change
  std::optional<std::string> account;  // voted for

  // Looks at the status alone: a successful answer may still lack info, which is why s2cDressVote
  // tests both.
  bool Succeeded() const { return status == MSG_STATUS_SUCCESS; }

  // Only the status is required, because one type serves three messages and each may leave out
  // what does not apply to it.
  void Describe(auto& io) {
    io.Required("status", status);
    io.Optional("info", info);
    io.Optional("time", time);
    io.Optional("account", account);
  }
};

// The time must be present; a missing name leaves the string empty.
struct DressVoteNote {
  std::string name;
  TimeStamp time;

  void Describe(auto& io) {
    io.Optional("name", name);
    io.Required("time", time);
  }
};

struct DressVoteRecords {
  MsgStatus status = MSG_STATUS_SUCCESS;
  std::vector<DressVoteNote> vote_list;   // cast
  std::vector<DressVoteNote> voted_list;  // received

  void Describe(auto& io) {
    io.Required("status", status);
    io.Optional("vote_list", vote_list);
    io.Optional("voted_list", voted_list);
  }
};

// A row of both the ranking and the friends' list. Only the account is required, so code that uses
// a row must allow for a score without a time.
struct DressScore {
  std::string account;
  Number score = 0;
  std::optional<TimeStamp> score_time;
  WornList wearing;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Optional("score", score);
    io.Optional("score_time", score_time);
    io.Optional("wearing", wearing);
  }
};

struct DressPlayerInfo {
  std::string account;
  std::string name;
  std::optional<std::string> portrait;
  Number fame = 0;
  std::optional<int> photo_frame;
  int vip = 0;

  void Describe(auto& io) {
    io.Optional("account", account);
    io.Optional("name", name);
    io.Optional("portrait", portrait);
    io.Optional("fame", fame);
    io.Optional("photo_frame", photo_frame);
    io.Optional("vip", vip);
  }
};

// The rows identify players by account only; names and portraits come from player_info under the
// same account. Both parts are optional, so a row can lack its entry there.
struct DressRanking {
  MsgStatus status = MSG_STATUS_SUCCESS;
  std::vector<DressScore> rank;
  TextMap<DressPlayerInfo> player_info;  // by account

  void Describe(auto& io) {
    io.Required("status", status);
    io.Optional("rank", rank);
    io.Optional("player_info", player_info);
  }
};

// Row needs a Describe of its own, as DressContestant and DressScore have.
template <class Row>
struct DressList {
  MsgStatus status = MSG_STATUS_SUCCESS;
  std::vector<Row> list;

  void Describe(auto& io) {
    io.Required("status", status);
    io.Optional("list", list);
  }
};

// Travels as an empty record.
struct DressInfoQuery {
  // The argument is not looked at, so whatever arrives reads as a valid query.
  static DressInfoQuery FromValue(const Value&, const Place&) { return {}; }
  Value ToValue() const { return Record(); }
};

namespace action {
inline constexpr Action<DressInfoQuery> DRESS_INFO{"dress_info"};
inline constexpr Action<DressEntry> CHANGE_DRESS{"change_dress"};
inline constexpr Action<DressVote> DRESS_VOTE{"dress_vote"};
inline constexpr Action<> DRESS_VOTE_RECORD{"dress_vote_record"};
inline constexpr Action<DressRankQuery> GET_DRESS_RANK{"get_dress_rank"};
inline constexpr Action<> GET_VOTED_PLAYER{"get_voted_player"};
inline constexpr Action<> DRESS_FRIEND{"dress_friend"};
inline constexpr Action<ExchangeOrder> DRESS_EXCHANGE_ITEM{"dress_exchange_item"};
}  // namespace action

namespace message {
inline constexpr Message<DressAnswer> DRESS_INFO{"dress_info"};
// The handler returns the id of a queued drop instead of a bool, so the second type argument must
// match s2cChangeDress.
inline constexpr Message<DressAnswer, AsyncDropId> CHANGE_DRESS{"change_dress"};
inline constexpr Message<DressAnswer> DRESS_VOTE{"dress_vote"};
inline constexpr Message<DressVoteRecords> DRESS_VOTE_RECORD{"dress_vote_record"};
inline constexpr Message<DressRanking> GET_DRESS_RANK{"get_dress_rank"};
inline constexpr Message<DressList<DressContestant>> GET_VOTED_PLAYER{"get_voted_player"};
inline constexpr Message<DressList<DressScore>> DRESS_FRIEND{"dress_friend"};
}  // namespace message

}  // namespace perlan::core
