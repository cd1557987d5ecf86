// A session of the stand-in game server with the test in its client's place.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/codec.h"
#include "base/protocol.h"
#include "base/text.h"
#include "core/player/session.h"
#include "standin/host/world.h"
#include "standin/server/game_server.h"

namespace perlan::test {

class Session {
 public:
  // Connects, and logs that role in when one is named.
  explicit Session(standin::GameServer& server, const std::string& account = {}) : server(server) {
    server.Connect([this](const ProtocolMessage& message) { heard.push_back(message); });
    if (!account.empty()) Ask("login", Encode(core::LoginRequest{server.FindAccount(account).value()}));
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Forgets what was heard, sends as the client would and gives the first answer, or null.
  Value Ask(std::string name, Value data = {}) {
    heard.clear();
    server.Receive({std::move(name), std::move(data)});
    return heard.empty() ? Value() : heard.front().data;
  }
  // One action in a batch of its own, stamped now.
  void Act(std::string name, Value data = {}) {
    Ask("sync", Encode(std::vector<SyncRecord>{{std::move(name), std::move(data), server.Now()}}));
  }
  // The last message of that name heard since the last request, or null.
  Value Heard(std::string_view name) const {
    for (auto message = heard.rbegin(); message != heard.rend(); ++message) {
      if (message->name == name) return message->data;
    }
    return Value();
  }

  standin::GameServer& server;
  std::vector<ProtocolMessage> heard;
};

// The server's tables on the disk, each file with what it holds.
inline std::map<std::string, std::string> ServerFiles(const standin::World& world) {
  std::map<std::string, std::string> files;
  for (const std::string& path : world.disk.List("server")) files[path] = world.disk.Read(path).value_or("");
  return files;
}

// What a hostile request may not change: every file but the asking role's own save, and what that role holds.
struct Untouched {
  std::map<std::string, std::string> files;
  std::vector<Number> holdings;  // cash, bound and paid diamonds, energy

  static Untouched Of(const standin::World& world, standin::GameServer& server, std::string_view account) {
    const std::string own = Text("server/saves/", account, ".json");
    Untouched state{ServerFiles(world), {}};
    state.files.erase(own);
    const Value base = server.StoredSave(account)["base"];
    for (const char* field : {"money1", "money2", "money3", "energy"})
      state.holdings.push_back(base[field].AsNumber() ? *base[field].AsNumber() : 0);
    return state;
  }
  bool operator==(const Untouched&) const = default;
};

}  // namespace perlan::test
