/*
 * Carries messages between the client and the game server, and answers web requests, in virtual
 * time. What the client posts reaches the server within the call, while the server's messages go
 * through Deliver and are reported to the client later. Disconnect raises the connection's number,
 * and a callback that was scheduled under an older number does nothing. Http asks the web at once
 * but stores the body only when the answer is reported.
 */
#include "standin/host/network.h"

#include <cmath>

#include "standin/server/addresses.h"

namespace perlan::standin {
namespace {

constexpr Number DEFAULT_TIMEOUT = 60;

}  // namespace

// True means only that the attempt began; GetConnectStatus tells how it ended. Whether the server
// can be reached is settled here, not when the answer comes.
bool Link::Connect(std::string_view address, int port) {
  Disconnect();
  if (refusesToStart) return false;
  status_ = host::LinkStatus::Connecting;
  const bool reached = serverReachable && address == GAME_SERVER_HOST && port == GAME_SERVER_PORT;
  world_.scheduler.After(0, Pace::Answer, [this, reached, connection = connection_] {
    if (connection != connection_) return;
    status_ = reached ? host::LinkStatus::Connected : host::LinkStatus::Failed;
    if (reached) server_.Connect([this](const ProtocolMessage& message) { Deliver(message); });
  });
  return true;
}

bool Link::PostProtocol(const ProtocolMessage& message) {
  if (status_ != host::LinkStatus::Connected) {
    if (message.name == "sync" && message.data.AsList()) lostActions += Count(*message.data.AsList());
    return false;
  }
  if (message.name == "logout" && beforeLogout) beforeLogout();
  server_.Receive(Carry(message));
  return true;
}

// Like a real connection it keeps their order: a message never overtakes one sent before it, when the lag shrinks.
void Link::Deliver(const ProtocolMessage& sent) {
  // Only a tamper, which changes what was sent, needs a copy of it.
  ProtocolMessage carried = tamper ? Carry(Tampered(sent)) : Carry(sent);
  ++inFlight_;
  const Milliseconds now = world_.scheduler.elapsed();
  // A message sent at 1000 ms with a lag of 2 arrives at 3000. One sent at 1500 with a lag of 0.5
  // would arrive at 2000, so it is held until 3000, a delay of 1.5 seconds.
  lastArrival_ = std::max<Milliseconds>(now + std::llround(lag * 1000), lastArrival_);
  const Number delay = static_cast<Number>(lastArrival_ - now) / 1000;
  world_.Report(
      [this, carried = std::move(carried), connection = connection_](host::Entries& client) {
        if (connection != connection_) return;
        // Counted before the client hears it: if the client disconnects in there, the count goes
        // to 0, and lowering it afterwards would give -1.
        --inFlight_;
        client.OnProtocol(carried);
      },
      delay, delay > 0 ? Pace::Background : Pace::Answer);
}

ProtocolMessage Link::Tampered(ProtocolMessage message) const {
  tamper(message);
  return message;
}

ProtocolMessage Link::Carry(const ProtocolMessage& message) const {
  const LibraryCodecs& codecs = world_.services.codecs;
  return Decode<ProtocolMessage>(codecs.ParseJson(codecs.WriteJson(Encode(message))).value());
}

void Link::Disconnect() {
  server_.Disconnect();
  status_ = host::LinkStatus::Closed;
  ++connection_;
  inFlight_ = 0;
  lastArrival_ = 0;
}

bool Link::Drop() {
  if (status_ != host::LinkStatus::Connected) return false;
  Disconnect();
  world_.Report(&host::Entries::OnDrop);
  return true;
}

std::optional<int> Http::Start(std::string_view url, Number timeout, std::function<int(const WebAnswer&)> store) {
  if (refusesToStart) return std::nullopt;
  WebAnswer answer = web_.Get(url);
  // The caller's timeout is in milliseconds and the web's delay in seconds: 5000 gives 5, and 0
  // gives the default.
  const Number patience = timeout > 0 ? timeout / 1000 : DEFAULT_TIMEOUT;
  if (answer.delay > patience) answer = {host::KV_HTTP_INVALID, "", patience};
  const int id = ++lastRequest_;
  world_.Report([id, answer, store](host::Entries& client) { client.OnDownloadDone(id, store(answer)); }, answer.delay,
                answer.delay > 0 ? Pace::Background : Pace::Answer);
  return id;
}

std::optional<int> Http::AsyncGet(std::string_view url, Number timeout) {
  return Start(url, timeout, [this, address = std::string(url)](const WebAnswer& answer) {
    bodies_[address] = answer.body;
    return answer.status;
  });
}

std::optional<std::string> Http::GetDownloadText(std::string_view url) const {
  const std::string* body = Find(bodies_, url);
  return body ? std::optional(*body) : std::nullopt;
}

std::optional<int> Http::AsyncDownload(std::string_view url, const host::FilePath& file, host::ByteRange range,
                                       Number timeout) {
  ranges.push_back(range);
  return Start(url, timeout, [this, file, range](const WebAnswer& answer) {
    if (answer.status != host::KV_HTTP_OK) return answer.status;
    const auto offset = static_cast<size_t>(range.offset);
    if (offset > answer.body.size()) return host::KV_HTTP_INVALID;
    std::string bytes = files_.Read(file).value_or("");
    // Keeps what the file has before the offset, padded with zero bytes if it is shorter. With 100
    // bytes on disk and a range of 30 from 40, the file ends up with 70, or fewer if the body ends
    // sooner.
    bytes.resize(offset);
    files_.Write(file, bytes.append(answer.body, offset, static_cast<size_t>(range.size)));
    return host::KV_HTTP_PARTIAL_CONTENT;
  });
}

}  // namespace perlan::standin
