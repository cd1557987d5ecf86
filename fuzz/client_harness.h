// What the fuzz targets of the client's inputs share: the whole client on the stand-in host, a sample role logged in
// against the stand-in servers, and a server message that the input puts in place of what the server says.
//
// The input is a message as it crosses the link, JSON text with a name and data. The screens that show it are opened
// by the target, so that an answer arrives while its window waits for it; what no window asked for arrives as a push.
// A message that does not decode must be reported as unreadable and leave the record and the device's files as they
// were; one that decodes must throw at no entry operation, leave every file of the device whole, and leave a record
// that saves and loads again unchanged.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/game.h"
#include "client/ui/window_id.h"
#include "harness.h"
#include "standin/host/host.h"

namespace perlan::fuzz {

struct ClientTarget {
  // The role of data/server/saves/ that plays: the social veteran has friends who chatted, mail, an academy and a
  // party.
  std::string role = "veteran";
  // The messages of the target, by name; others are not its input.
  std::function<bool(std::string_view)> takes;
  // Opens the screens that ask for the messages or show them; they are closed after each input.
  std::function<void(standin::Host&)> open;
  std::vector<client::WindowKey> windows;
  // What must hold of the device's files afterwards besides their being whole, given those before: for instance that
  // no chat line was lost. Empty when nothing is wrong.
  std::function<std::string(const TextMap<std::string>& before, const TextMap<std::string>& after)> keeps;
};

class ClientSession {
 public:
  // With PERLAN_FUZZ_SEEDS set to a folder, it writes there what the stand-in server says of the target's messages
  // at the login and when the screens open: the real records from which the seeds are taken.
  explicit ClientSession(ClientTarget target);

  void Run(std::string_view input);

  standin::Host host{{.now = START_TIME}};

 private:
  void LogIn();
  [[noreturn]] void RecordSeeds(const std::string& folder);
  TextMap<std::string> DeviceFiles() const;
  std::optional<Value> Record() const;
  // The faults that the host and both logs hold, but for the unreadable message that is the input's proper end.
  std::vector<std::string> Faults(bool& unreadable) const;
  void Forget();
  bool Playing() const;
  void Close();

  ClientTarget target_;
  TextSet names_;
  SampleCore sample_;
};

// The input of a target, as LLVMFuzzerTestOneInput passes it on.
int RunClientInput(ClientSession& session, const std::uint8_t* data, size_t size);

}  // namespace perlan::fuzz
