#include "standin/server/game_server.h"

#include "base/text.h"

namespace perlan::standin {

GameServer::GameServer(World& world, Seed seed, std::string platform, Lobby& lobby)
    : seeds_(seed),
      core({world.services.settings, world.services.codecs, world.services.calendar, seeds_, log, std::move(platform)}),
      random(seeds_, seeds_.MakeSeed()),
      world_(world),
      lobby_(lobby) {}

// As late as this, so that a test can change the settings first.
// A core that fails to start stays down: what arrives afterwards is refused rather than played on a core half made.
void GameServer::Start() {
  if (std::exchange(started_, true)) return;
  core.Init();
  ready_ = true;
}

void GameServer::Prepare() {
  Guard("start", [&] { Start(); });
}

void GameServer::Guard(std::string_view what, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    problems.push_back(Text("server, ", what, ": ", error.what()));
  }
}

void GameServer::Connect(std::function<void(const ProtocolMessage&)> toClient) {
  Disconnect();
  Guard("start", [&] { Start(); });
  toClient_ = std::move(toClient);
}

void GameServer::Disconnect() {
  toClient_ = {};
  registering_.reset();
  Guard("logout", [&] { Logout(); });
}

void GameServer::Receive(const ProtocolMessage& message) {
  received.push_back(message);
  Guard(message.name, [&] { Dispatch(message); });
}

void GameServer::Dispatch(const ProtocolMessage& message) {
  Ensure(ready_, "its rule core did not start");
  const auto& [name, data] = message;
  if (name == "sync") return Replay(data);
  if (name == "login") return Login(Decode<core::LoginRequest>(data));
  if (name == "logout") return Logout();
  if (name == "register") return Register(Decode<core::RegisterRequest>(data));
  if (name == "change_captcha") return AskCaptcha();
  if (name == "answer_captcha") return AnswerCaptcha(data);
  Fail("unknown message");
}

namespace {

// The refusals of a batch that are told one by one; the rest are counted, so that a batch of many refused actions
// leaves one line more, not one for each.
constexpr int REPORTED_REFUSALS = 3;

}  // namespace

void GameServer::Replay(const Value& data) {
  if (account_.empty()) return;
  // A batch has the bound of an action's lists, far more than an honest client sends in one; what each action holds
  // is for its rule to read.
  const List* list = data.AsList();
  const auto batch =
      list && list->size() <= MAX_ACTION_ELEMENTS ? TryDecode<std::vector<SyncRecord>>(data) : std::nullopt;
  // The client ran the batch already and is ahead of this side, which refuses it whole: the login ends with the save
  // as it stands, and the next starts from it.
  if (!batch) {
    problems.push_back("the server refused an unreadable batch and ended the login");
    Push("logout", Value());
    return Logout();
  }
  std::vector<std::pair<const SyncRecord*, std::function<void()>>> accepted;
  int refused = 0;
  for (const SyncRecord& action : *batch) {
    const Check* check = Find(checks_, action.name);
    if ((!check || check->allows(action.data)) && core.Sync2Server(action.timestamp, action.name, action.data, Now())) {
      if (check) check->takes(action.data);
      accepted.emplace_back(&action, ReadAnswer(action));
      continue;
    }
    if (++refused <= REPORTED_REFUSALS) {
      problems.push_back(
          Text("the server refused ", action.name, " ", Content(action.data), ", which the client accepted"));
    }
    if (!core.SetCurrentPlayer(account_)) return Drop();
  }
  if (refused > REPORTED_REFUSALS) {
    problems.push_back(Text("the server refused ", refused - REPORTED_REFUSALS, " more actions of the batch"));
  }
  // The client had run the whole batch before it could hear any answer, and so must this side.
  for (auto& [action, read] : accepted) Answer(*action, std::move(read));
  unkept_ = true;
}

// A rule that failed took the record with it, which may have been changed halfway: the save stays as last written,
// without what came since, and the client is sent off to start from it again.
void GameServer::Drop() {
  unkept_ = false;
  ++session_;
  lobby_.Leave(*this);
  account_.clear();
  Push("logout", Value());
}

std::function<void()> GameServer::ReadAnswer(const SyncRecord& action) {
  const auto* reader = Find(readers_, action.name);
  std::function<void()> work;
  if (reader) Guard(action.name, [&] { work = (*reader)(action.data); });
  return work;
}

void GameServer::Answer(const SyncRecord& action, std::function<void()> read) {
  const auto* answer = Find(answers_, action.name);
  if (!answer && !read) return;
  const auto run = [this, answer, read = std::move(read), action, session = session_] {
    if (session != session_) return;
    Guard(action.name, [&] { read ? read() : (*answer)(action.data); });
  };
  if (const auto delay = delays_.extract(action.name)) {
    world_.scheduler.After(delay.mapped(), Pace::Background, run);
  } else {
    run();
  }
}

void GameServer::SendRaw(std::string_view name, const Value& data) {
  if (account_.empty()) return;
  core.Sync2Client(name, data);
  Push(name, data);
}

bool GameServer::OfferRaw(std::string_view name, const Value& data) {
  if (account_.empty() || !core.Sync2Client(name, data).verdict) return false;
  Push(name, data);
  return true;
}

void GameServer::Push(std::string_view name, const Value& data) {
  if (toClient_) toClient_({std::string(name), data});
}

Value GameServer::ReadTable(std::string_view name) const { return world_.ReadJson(Text("server/", name, ".json")); }

void GameServer::WriteTable(std::string_view name, const Value& table) {
  world_.WriteJson(Text("server/", name, ".json"), table);
}

}  // namespace perlan::standin
