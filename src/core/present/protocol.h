// The actions and messages of presents.
#pragma once

#include "base/protocol.h"
#include "core/constants.h"

namespace perlan::core {

struct PresentOrder {
  std::string account;  // the receiver
  int present_id = 0;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("present_id", present_id);
  }
};

// The server's answer to a send. DoneSend takes the present from its own pending record, not from
// present_id here.
struct PresentReceipt {
  // Starts as an error, so that a receipt nobody filled in does not count as a present sent.
  MsgStatus status = MSG_STATUS_ERROR;
  int present_id = 0;
  std::string account;
  std::string recv_name;
  bool is_friend = false;
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("status", status);
    io.Optional("present_id", present_id);
    io.Optional("account", account);
    io.Optional("recv_name", recv_name);
    io.Flag("is_friend", is_friend);
    // Needed on failure too, since a free present that comes back is booked to the day of this
    // time.
    io.Required("time", time);
  }
};

struct PresentDrawOrder {
  std::optional<std::string> account;  // the player on whose present screen the draw was made
  int present_id = 0;                  // the kind of draw

  void Describe(auto& io) {
    io.Optional("account", account);
    io.Required("present_id", present_id);
  }
};

struct PresentDraw {
  MsgStatus status = MSG_STATUS_ERROR;
  int present_id = 0;
  std::optional<int> reward_id;
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("status", status);
    io.Optional("present_id", present_id);
    io.Optional("reward_id", reward_id);
    io.Required("time", time);
    // DoneDraw dereferences reward_id on success, so a successful draw must carry one, while a
    // failed draw may leave it out.
    io.Check(status != MSG_STATUS_SUCCESS || reward_id, "reward_id", "missing");
  }
};

namespace action {
inline constexpr Action<PresentOrder> SEND_PRESENT{"send_present"};
inline constexpr Action<PresentDrawOrder> RANDOM_PRESENT{"random_present"};
}  // namespace action

namespace message {
// The second type is what the handler returns: s2cSendPresent queues a drop and passes on its
// AsyncDropId.
inline constexpr Message<PresentReceipt, AsyncDropId> SEND_PRESENT{"send_present"};
inline constexpr Message<PresentDraw, AsyncDropId> RANDOM_PRESENT{"random_present"};
}  // namespace message

}  // namespace perlan::core
