// The typed names of what client and game server say to each other.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/time_stamp.h"
#include "base/value.h"

namespace perlan {

class Place;

// The data of an action or message that carries none. Whatever does arrive is ignored.
struct NoData {
  static NoData FromValue(const Value&, const Place&) { return {}; }
  Value ToValue() const { return {}; }
};

// What a rule answers: whether it accepted, or else its result, which is absent for a refusal.
template <class Result>
using Outcome = std::conditional_t<std::is_same_v<Result, bool>, bool, std::optional<Result>>;

// Something the player does. Its rule runs on the client at once and on the server when the batch arrives.
template <class Data = NoData, class Result = bool>
struct Action {
  std::string_view name;
};

// Something the server says. Its rule runs on both sides, and then the client's handler gets the rule's result.
template <class Data = NoData, class Result = bool>
struct Message {
  std::string_view name;
};

// One message on the link, in either direction.
struct ProtocolMessage {
  std::string name;
  Value data;

  void Describe(auto& io) {
    io.Required("name", name);
    io.Optional("data", data);
  }
};

// One accepted action. A list of these is the data of the message "sync".
struct SyncRecord {
  std::string name;
  Value data;
  TimeStamp timestamp;

  void Describe(auto& io) {
    io.Required("name", name);
    io.Optional("data", data);
    io.Required("timestamp", timestamp);
  }
};

}  // namespace perlan
