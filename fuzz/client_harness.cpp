/*
 * Puts one JSON server message at a time before a whole running client and aborts the process when
 * a check fails. The constructor starts the host and logs the role in once. Run then swaps the
 * input into what the server says through host.link.tamper, or pushes it, and checks the logs, the
 * device's files and the record afterwards. The session lives on from input to input, so each run
 * closes its windows and empties the logs for the next.
 */
#include "client_harness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/text.h"
#include "client/activity/windows.h"
#include "client/login/login.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"
#include "client/ui/windows.h"
#include "core/me/me.h"
#include "core/view.h"
#include "json_mutator.h"
#include "standin/server/addresses.h"

namespace perlan::fuzz {
namespace {

// The device's own files: what the game keeps there.
constexpr std::string_view SAVES = "device/save";
// How long the seeds are recorded among lively other players.
constexpr int SEED_MINUTES = 60;

}  // namespace

// The names serve twice: Run turns away messages outside them, and the mutator gets them as words.
// With the seed folder set, RecordSeeds starts the host itself and ends the process, so the start
// below is reached only when no seeds are recorded.
ClientSession::ClientSession(ClientTarget target) : target_(std::move(target)) {
  for (const ProtocolMessage& row : sample_.core.Get<core::Sync>().ListMessages()) {
    if (target_.takes(row.name)) names_.insert(row.name);
  }
  if (target_.takes("sync_event")) names_.emplace("sync_event");
  AddMutationWords({names_.begin(), names_.end()});
  host.AddSampleRole(target_.role);
  if (const char* folder = std::getenv("PERLAN_FUZZ_SEEDS")) RecordSeeds(folder);
  host.Start();
  host.Settle();
  LogIn();
}

// The hook changes nothing in what the server sends, and it is set before the start so that the
// login's messages are written too. One counter runs across all names, as in real-A-1, real-B-2,
// so no two files of a run share a name.
void ClientSession::RecordSeeds(const std::string& folder) {
  std::filesystem::create_directories(folder);
  int written = 0;
  host.link.tamper = [&](ProtocolMessage& sent) {
    if (!target_.takes(sent.name)) return;
    const std::string text = host.world.services.codecs.WriteJson(Encode(sent));
    std::ofstream(std::filesystem::path(folder) / Text("real-", sent.name, "-", ++written)) << text;
  };
  host.Start();
  host.Settle();
  LogIn();
  target_.open(host);
  host.Settle();
  // The other players chat, mail, give and blow the horn meanwhile.
  host.population().Liven();
  // Up to 60 waits of 60 seconds each; it ends early once the player is no longer in the game.
  for (int minute = 0; minute < SEED_MINUTES && Playing(); ++minute) host.Wait(60);
  host.link.tamper = {};
  std::fprintf(stderr, "%d records written to %s\n", written, folder.c_str());
  std::exit(0);
}

// Run calls this again when an earlier input ended the play. The closing Forget keeps what a login
// logged from being blamed on the input that follows.
void ClientSession::LogIn() {
  client::Game& game = host.game();
  const std::optional<core::GameAccount> role = host.server.FindBoundRole(host.channel.auth.value());
  if (!role) Fault("the sample role has no account");
  game.Get<client::Login>().LoginWith(standin::GAME_SERVER_HOST, standin::GAME_SERVER_PORT, *role);
  host.Settle();
  for (int second = 0; second < 10 && game.Get<client::Ui>().WindowVisible(client::UI_LOADING); ++second) host.Wait(1);
  // What a login opens by itself is no target's.
  for (int round = 0; round < 3; ++round) {
    // A window that appears while one round settles is closed by the next round.
    game.Get<client::Ui>().CloseWindow(client::UI_DAILY_SIGNIN);
    game.Get<client::Ui>().CloseWindow(client::UI_DAILYREWARD);
    game.Get<client::Ui>().CloseWindow(client::UI_ACTIVITY);
    host.Settle();
  }
  if (!game.core.Get<core::Me>().GetPlayer()) Fault(Text("the sample role ", target_.role, " no longer logs in"));
  Forget();
}

// A file that cannot be read counts as empty, which Run reports as not whole.
TextMap<std::string> ClientSession::DeviceFiles() const {
  TextMap<std::string> files;
  for (const std::string& path : host.world.disk.List(SAVES)) files[path] = host.world.disk.Read(path).value_or("");
  return files;
}

std::optional<Value> ClientSession::Record() const { return host.game().core.GetSaveData(host.game().Now()); }

// The server's rules never saw the input, so its record and its view of what the client sends may rightly differ.
std::vector<std::string> ClientSession::Faults(bool& unreadable) const {
  // The flag is only ever set to true here, so the caller must start it at false.
  std::vector<std::string> faults = host.app.errors;
  Append(faults, host.audit.refusals);
  for (const auto& [kind, line] : host.world.services.log.faults) {
    if (kind == host::WarningKind::UnreadableMessage) {
      unreadable = true;
      continue;
    }
    faults.push_back(Text(standin::KindName(kind), ": ", line));
  }
  return faults;
}

// The order matters: the game is asked for its player only while the app runs.
bool ClientSession::Playing() const { return host.IsRunning() && host.game().core.Get<core::Me>().GetPlayer(); }

void ClientSession::Close() {
  if (!host.IsRunning()) return;
  for (const client::WindowKey window : target_.windows) host.game().Get<client::Ui>().CloseWindow(window);
  host.Settle();
}

void ClientSession::Forget() {
  for (standin::MemoryLog* log : {&host.world.services.log, &host.server.log}) {
    log->lines.clear();
    log->warnings.clear();
    log->faults.clear();
    log->entries.clear();
  }
  host.app.errors.clear();
  host.server.problems.clear();
  host.server.received.clear();
  host.audit.differences.clear();
  host.audit.refusals.clear();
}

// Input that does not parse, does not decode or has a foreign name returns before anything is
// touched. The snapshots are taken after any new login, so that what the login itself writes does
// not count as the input's change.
void ClientSession::Run(std::string_view input) {
  const std::optional<Value> wire = host.world.services.codecs.ParseJson(input);
  if (!wire) return;
  const std::optional<ProtocolMessage> message = TryDecode<ProtocolMessage>(*wire);
  if (!message || !names_.contains(message->name)) return;

  if (!Playing()) {
    if (!host.IsRunning()) host.Start();
    LogIn();
  }
  const TextMap<std::string> files = DeviceFiles();
  const std::optional<Value> record = Record();

  // The first time the server says it, the input is said instead; if no screen asked, the server pushes it.
  bool said = false;
  // Only the data is replaced, and only once; later messages of that name go through as the server
  // made them.
  host.link.tamper = [&](ProtocolMessage& sent) {
    if (said || sent.name != message->name) return;
    sent.data = message->data;
    said = true;
  };
  target_.open(host);
  host.Settle();
  if (!said && Playing()) {
    host.server.Push(message->name, message->data);
    host.Settle();
  }
  // The hook refers to locals of this call, so it must be gone before Run returns.
  host.link.tamper = {};
  // What arrived is shown again by screens that open afresh.
  Close();
  if (Playing()) {
    target_.open(host);
    host.Settle();
  }

  bool unreadable = false;
  if (const std::vector<std::string> faults = Faults(unreadable); !faults.empty()) {
    Fault(Text("the message ", message->name, " brought ", faults.front()));
  }
  const TextMap<std::string> after = DeviceFiles();
  // A mark holds only its name; what begins like JSON must be whole.
  for (const auto& [path, bytes] : after) {
    // For example, "[1," begins like JSON but does not parse and is a fault, while a plain "abc"
    // passes. An empty file is always a fault.
    const size_t start = bytes.find_first_not_of(" \t\r\n");
    const bool json = start != std::string::npos && (bytes[start] == '{' || bytes[start] == '[');
    if (bytes.empty() || (json && !host.world.services.codecs.ParseJson(bytes))) {
      Fault(Text("the file ", path, " is no longer whole"));
    }
  }
  if (target_.keeps) {
    if (const std::string lost = target_.keeps(files, after); !lost.empty()) Fault(lost);
  }
  if (Playing()) {
    const std::optional<Value> now = Record();
    // Only an unreadable message must leave everything as it was; a readable one may change record
    // and files.
    if (unreadable && record && now) {
      if (const auto difference = FirstDifference(*record, *now)) {
        Fault(Text("the unreadable message ", message->name, " changed the record at ", *difference));
      }
      if (files != after) Fault(Text("the unreadable message ", message->name, " changed the device's files"));
    }
    // The save is loaded into the separate core of sample_, so the running game is not disturbed.
    if (now) ExpectSettled(sample_, *now, host.game().Now());
  }
  Close();
  Forget();
}

// Faults abort instead of returning, so 0 also covers input that Run turned away.
int RunClientInput(ClientSession& session, const std::uint8_t* data, size_t size) {
  session.Run(Bytes(data, size));
  return 0;
}

}  // namespace perlan::fuzz
