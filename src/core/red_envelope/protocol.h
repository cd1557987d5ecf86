// The actions and messages of red envelopes and fixed-time welfare.
#pragma once

#include "base/protocol.h"
#include "core/red_envelope/envelope.h"
#include "core/red_envelope/settings.h"

namespace perlan::core {

// Carries requests to create, grab and list envelopes and to claim welfare one way, as actions,
// and the answers back, as messages. An action and the message that answers it share one name
// string. The payload structs list their own fields in Describe, and RedEnvelope registers a
// handler for each action and message. The status values are numbered 0 to 4 by position, so one
// inserted in the middle renumbers those after it.
enum RedEnvelopeStatus : int {
  RED_ENVELOPE_SUCESS = 0,
  RED_ENVELOPE_ERROR,  // for a grab without an envelope: it has expired
  RED_ENVELOPE_GUILD_MISMATCHING,
  RED_ENVELOPE_LATE,
  RED_ENVELOPE_NEED_WELFARE_POINT,
};

// An academy's welfare envelope names no channel and no shares.
struct RedEnvelopeOrder {
  int id = 0;
  std::optional<RedEnvelopeChannel> type;
  std::string msg;
  std::optional<int> number;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Optional("type", type);
    io.Optional("msg", msg);
    io.Optional("number", number);
  }
};

struct RedEnvelopeAnswer {
  // Starts as an error, so an answer built without a status does not pass for a success.
  RedEnvelopeStatus status = RED_ENVELOPE_ERROR;
  std::optional<RedEnvelopeRecord> info;
  std::optional<TimeStamp> time;

  void Describe(auto& io) {
    io.Required("status", status);
    io.Optional("info", info);
    io.Optional("time", time);
  }
};

struct RedEnvelopeCreated : RedEnvelopeAnswer {
  int id = 0;  // for a welfare envelope, the tier that the server really sent

  void Describe(auto& io) {
    // This Describe hides the base one, so without the call status, info and time would be left
    // out.
    RedEnvelopeAnswer::Describe(io);
    io.Required("id", id);
  }
};

struct RedEnvelopeSettled {
  std::optional<AsyncDropId> refund;  // to be picked, when the send failed
};

struct RedEnvelopeGrabOrder {
  std::string sRedEnvelopeNo;
  bool bNoGrab = false;  // only look

  void Describe(auto& io) {
    io.Required("sRedEnvelopeNo", sRedEnvelopeNo);
    io.Flag("bNoGrab", bNoGrab);
  }
};

struct RedEnvelopeList {
  RedEnvelopeChannel type = RED_ENVELOPE_CHANNEL_TYPE_ALL;
  std::optional<std::vector<RedEnvelopeRecord>> list;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Optional("list", list);
  }
};

struct FixedTimeWelfareClaim {
  int id = 0;

  void Describe(auto& io) { io.Required("id", id); }
};

// Also the row format of the player's save, so a renamed field or a tighter check affects stored
// records as well as answers.
struct FixedTimeWelfareGrant {
  int id = 0;
  Number money2 = 0;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("money2", money2);
    io.Check(money2 >= 0, "money2", "negative");
  }
};

namespace action {
inline constexpr Action<RedEnvelopeOrder> CREATE_RED_ENVELOPE{"create_red_envelope"};
inline constexpr Action<RedEnvelopeGrabOrder> GRAB_RED_ENVELOPE{"grab_red_envelope"};
inline constexpr Action<RedEnvelopeChannel> QUERY_RED_ENVELOPE{"query_red_envelope"};
inline constexpr Action<> QUERY_MY_RED_ENVELOPE{"query_my_red_envelope"};
inline constexpr Action<FixedTimeWelfareClaim> FIXED_TIME_WELFARE{"fixed_time_welfare"};
}  // namespace action

namespace message {
// The second type is what the handler returns; the messages without one have handlers that return
// bool.
inline constexpr Message<RedEnvelopeCreated, RedEnvelopeSettled> CREATE_RED_ENVELOPE{"create_red_envelope"};
inline constexpr Message<RedEnvelopeAnswer> GRAB_RED_ENVELOPE{"grab_red_envelope"};
inline constexpr Message<RedEnvelopeList> QUERY_RED_ENVELOPE{"query_red_envelope"};
inline constexpr Message<std::optional<std::vector<RedEnvelopeRecord>>> QUERY_MY_RED_ENVELOPE{"query_my_red_envelope"};
inline constexpr Message<FixedTimeWelfareGrant> FIXED_TIME_WELFARE{"fixed_time_welfare"};
}  // namespace message

}  // namespace perlan::core
