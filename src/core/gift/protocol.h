// The actions and messages of gift boxes.
#pragma once

#include "base/protocol.h"
#include "core/constants.h"

namespace perlan::core {

// A status that isn't listed counts as a failure too.
enum GiftStatus : int { GIFT_OK = 0, GIFT_ERROR = 1, GIFT_RECV_LIMIT_OVER = 2 };

struct GiftOrder {
  int id = 0;
  std::string account;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("account", account);
  }
};

struct GiftReceipt {
  int id = 0;
  GiftStatus status = GIFT_ERROR;
  std::string account;
  std::string recv_name;
  bool is_friend = false;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("status", status);
    io.Optional("account", account);
    io.Optional("recv_name", recv_name);
    io.Flag("is_friend", is_friend);
  }
};

struct GiftSettled {
  std::optional<AsyncDropId> refund;  // absent for a box that was delivered
};

// The answer to the mailbox reply that opens a box.
struct GiftOpening {
  int id = 0;
  std::string account;  // the sender
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Optional("account", account);
    io.Required("time", time);
  }
};

namespace action {
inline constexpr Action<GiftOrder> SEND_GIFT{"send_gift"};
}  // namespace action

namespace message {
inline constexpr Message<GiftReceipt, GiftSettled> SEND_GIFT{"send_gift"};
inline constexpr Message<GiftOpening, AsyncDropId> OPEN_GIFT{"open_gift"};
}  // namespace message

}  // namespace perlan::core
