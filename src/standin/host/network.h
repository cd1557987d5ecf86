// The stand-in's link and web requests. What the client sends arrives at once, and answers come in the next frame, or
// as late as the link's lag says.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/http.h"
#include "host/link.h"
#include "standin/host/device.h"
#include "standin/server/game_server.h"
#include "standin/server/web.h"

namespace perlan::standin {

// Everything crosses it as JSON text.
class Link final : public host::Link {
 public:
  Link(World& world, GameServer& server) : world_(world), server_(server) {}

  bool Connect(std::string_view address, int port) override;
  host::LinkStatus GetConnectStatus() const override { return status_; }
  bool PostProtocol(const ProtocolMessage& message) override;
  void Disconnect() override;

  // The connection breaks. False when there is none.
  bool Drop();
  // Messages that the server has sent and the client has yet to hear.
  int inFlight() const { return inFlight_; }

  bool refusesToStart = false;
  bool serverReachable = true;
  // How many seconds the server's messages take from now on. While they are late the player may go on playing.
  Number lag = 0;
  // Actions in batches that were sent into a broken connection.
  int lostActions = 0;
  // Runs when the client says "logout", while both sides still hold the role.
  std::function<void()> beforeLogout;
  // Changes what the server says before it leaves, as a broken or hostile server would.
  std::function<void(ProtocolMessage&)> tamper;

 private:
  ProtocolMessage Carry(const ProtocolMessage& message) const;
  // A copy, changed as `tamper` says.
  ProtocolMessage Tampered(ProtocolMessage message) const;
  void Deliver(const ProtocolMessage& message);

  World& world_;
  GameServer& server_;
  host::LinkStatus status_ = host::LinkStatus::Closed;
  int connection_ = 0;
  int inFlight_ = 0;
  Milliseconds lastArrival_ = 0;
};

class Http final : public host::Http {
 public:
  Http(World& world, Web& web, Files& files) : world_(world), web_(web), files_(files) {}

  std::optional<int> AsyncGet(std::string_view url, Number timeout) override;
  std::optional<std::string> GetDownloadText(std::string_view url) const override;
  std::optional<int> AsyncDownload(std::string_view url, const host::FilePath& file, host::ByteRange range,
                                   Number timeout) override;

  bool refusesToStart = false;
  std::vector<host::ByteRange> ranges;  // of every download

 private:
  // `store` keeps the body and gives the status to report.
  std::optional<int> Start(std::string_view url, Number timeout, std::function<int(const WebAnswer&)> store);

  World& world_;
  Web& web_;
  Files& files_;
  int lastRequest_ = 0;
  TextMap<std::string> bodies_;
};

}  // namespace perlan::standin
