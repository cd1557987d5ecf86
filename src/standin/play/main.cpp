// Plays the game in the terminal, against the stand-in servers in this same process.
#include <fcntl.h>
#include <sys/file.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>

#include "base/text.h"
#include "standin/host/editions.h"
#include "standin/terminal/driver.h"
#include "standin/terminal/start.h"
#include "standin/terminal/terminal.h"

namespace perlan::standin {
namespace {

namespace fs = std::filesystem;

// Set by the handler and polled by the function that Main hands to Play; nothing sets it back to
// 0. A handler may portably write little else than a volatile sig_atomic_t.
volatile std::sig_atomic_t interrupted = 0;

// Without SA_RESTART a signal also ends the read that waits for the next command.
void CatchSignals() {
  // The empty braces zero sa_flags, which is what leaves SA_RESTART out.
  struct sigaction action {};
  action.sa_handler = [](int) { interrupted = 1; };
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaction(signal, &action, nullptr);
}

// An XDG_DATA_HOME that is set but empty counts as unset: with HOME=/home/ann the result is then
// /home/ann/.local/share/perlan.
fs::path DefaultHome() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return fs::path(data) / "perlan";
  const char* home = std::getenv("HOME");
  Ensure(home && *home, "HOME is not set: give --home");
  return fs::path(home) / ".local/share/perlan";
}

// Held until the process ends.
void Lock(const fs::path& home) {
  // A folder that already exists leaves this clear, so only a real failure stops the start.
  std::error_code made;
  fs::create_directories(home, made);
  Ensure(!made, Text("cannot write to ", home.string(), ": ", made.message()));
  // The descriptor is deliberately left open, since closing it would drop the lock. What counts is
  // the kernel's lock, not the file, so a lock file left behind by an earlier run blocks nobody.
  const int lock = open((home / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  Ensure(lock >= 0, Text("cannot write to ", home.string(), ": ", std::strerror(errno)));
  Ensure(flock(lock, LOCK_EX | LOCK_NB) == 0, Text("another game is running in ", home.string()));
}

int Main(int argc, char** argv) {
  // An empty optional means that the option was not given, which the choices below depend on.
  std::optional<std::string> home, now, role, script, edition;
  Seed seed = std::random_device()();
  bool lively = false;

  CLI::App options("Plays Perlan in the terminal, on the sample settings and against stand-in servers.", "play");
  options
      .add_option("--home", home,
                  "Where saves are kept (default: $XDG_DATA_HOME/perlan, and for a sample role its own "
                  "$XDG_DATA_HOME/perlan/roles/NAME; a script starts afresh and keeps none)")
      ->type_name("DIR");
  options.add_option("--seed", seed, "Makes all chance repeatable")->type_name("N");
  options.add_option("--now", now, "The time to start at, in UTC+8: \"2026-01-05 10:00:00\"")->type_name("TIME");
  // The emptied description keeps the validator's own words out of the help, which then shows just
  // FILE.
  options.add_option("--script", script, "Takes the commands from a file, and stops at the first that fails")
      ->type_name("FILE")
      ->check(CLI::ExistingFile.description(""));
  options
      .add_option("--role", role,
                  Text("Starts from a sample save of data/server/saves/: ", Join(Host::SampleRoles(), ", "),
                       "; the editions ", Join(RoleEditions(), ", "),
                       " play it, and the others, which log in to accounts of their own, refuse it"))
      ->type_name("NAME");
  options
      .add_option("--edition", edition,
                  Text("Plays the app of that edition: ", Join(EditionNames(), ", "),
                       " (default: channel). The developer edition logs in as dev01, password perlan1; maker as "
                       "maker9701, password perlan9701; own registers a phone number with the code that the phone "
                       "shows"))
      ->type_name("NAME");
  options.add_flag("--lively", lively,
                   "The other players greet, chat, give and blow the horn by themselves now and then");
  options.footer(Text("Commands:\n", Driver::HELP));
  // Returns from Main on --help or a bad option, before any folder is made or locked.
  CLI11_PARSE(options, argc, argv);

  const Edition& build = FindEdition(edition.value_or("channel"));
  CheckRoleEdition(role, build);
  HostOptions setup{.seed = seed, .platform = std::string(build.platform)};
  if (role) Host::CheckSampleRole(*role);
  const bool ownHome = role && !home && !script;
  // An explicit --home wins, even with a script. A script alone leaves home empty, so nothing is
  // locked; a role alone gets its own folder, and a plain start the default one.
  if (home || !script) setup.home = home ? fs::path(*home) : ownHome ? RoleHome(DefaultHome(), *role) : DefaultHome();
  // The lock comes before StartTime is given the disk, so that no other game holds this folder by
  // then.
  if (setup.home) Lock(*setup.home);
  setup.now = StartTime(now, Disk(setup.home));
  std::ifstream file;
  if (script) file.open(*script);
  Ensure(!script || file.is_open(), Text("cannot read ", script.value_or("")));

  // From here on a signal no longer kills the process but sets the flag, so Play can return and
  // the time still be kept below.
  CatchSignals();
  Host host(setup);
  UseEdition(host, build);
  for (const std::string& note : Begin(host, role, ownHome)) std::cout << "note: " << note << '\n';
  if (lively) host.population().Liven();
  const int status = Play(host, {script ? file : std::cin, std::cout, script, [] { return interrupted != 0; }});
  host.world.KeepTime();
  return status;
}

}  // namespace
}  // namespace perlan::standin

int main(int argc, char** argv) {
  try {
    return perlan::standin::Main(argc, argv);
  } catch (const std::exception& error) {
    // Bad options don't come here: CLI11_PARSE has already turned them into a status of its own.
    std::cerr << "play: " << error.what() << '\n';
    return 2;
  }
}
