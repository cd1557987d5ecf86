// The connection to the game server. Messages arrive through OnProtocol, and its loss through OnDrop.
#pragma once

#include <string_view>

#include "base/protocol.h"

namespace perlan::host {

enum class LinkStatus { Closed, Connecting, Connected, Failed };

class Link {
 public:
  virtual ~Link() = default;

  // Whether the attempt started. Its outcome is polled.
  virtual bool Connect(std::string_view address, int port) = 0;
  virtual LinkStatus GetConnectStatus() const = 0;
  // Whether the link took the message.
  virtual bool PostProtocol(const ProtocolMessage& message) = 0;
  // What was posted before still reaches the server; nothing more arrives, and no drop is reported.
  virtual void Disconnect() = 0;
};

}  // namespace perlan::host
