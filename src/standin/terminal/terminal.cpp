#include "standin/terminal/terminal.h"

#include <istream>
#include <ostream>

#include "base/text.h"
#include "standin/terminal/driver.h"

namespace perlan::standin {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

class Terminal {
 public:
  Terminal(Host& host, const Sitting& sitting) : host_(host), sitting_(sitting), out_(sitting.out) {}

  int Run() {
    host_.Start();
    host_.Settle();
    Show();
    for (std::string line; !Stopped() && Read(line) && Trim(line) != "quit";) Obey(Trim(line));
    host_.Quit();
    ShowErrors();
    ShowVerdict();
    return failed_ || !host_.Problems().empty() ? 1 : 0;
  }

 private:
  bool Stopped() const { return !host_.IsRunning() || sitting_.interrupted() || (sitting_.script && failed_); }

  // What the command brought is on the disk before the next is asked for, or the player hears why not.
  bool Read(std::string& line) {
    for (GameServer* session : host_.lobby().Sessions()) session->KeepSave();
    ShowErrors();
    if (!sitting_.script) out_ << "> " << std::flush;
    ++lineNumber_;
    if (!std::getline(sitting_.in, line)) {
      out_ << '\n';
      return false;
    }
    // An editor may begin the file with a byte-order mark, which no one sees: it is no part of the first command.
    if (lineNumber_ == 1 && line.starts_with(BYTE_ORDER_MARK)) line.erase(0, BYTE_ORDER_MARK.size());
    return true;
  }

  void Obey(std::string_view command) {
    if (command.empty() || command.starts_with('#')) return;
    if (sitting_.script) out_ << "> " << command << '\n';
    Driver driver(host_);
    if (command == "help") {
      out_ << Driver::HELP;
    } else if (const Driver::Complaint complaint = driver.Run(command)) {
      out_ << Where() << *complaint << '\n';
      failed_ |= sitting_.script.has_value();
    } else if (!command.starts_with("expect")) {
      Show();
    }
    for (const std::string& note : driver.noted) out_ << Where() << "note: " << ReplaceAll(note, "\n", " ") << '\n';
    ShowWarnings();
  }

  std::string Where() const {
    return sitting_.script && lineNumber_ > 0 ? Text(*sitting_.script, ":", lineNumber_, ": ") : "";
  }

  void Show() {
    out_ << host_.Look().text;
    ShowErrors();
  }

  // Each on one line, as it comes: a window that doesn't open, a refused action, anything the log warns of.
  void ShowWarnings() {
    // One that comes back every frame is shown once for each command.
    TextSet shown;
    const auto show = [&](const MemoryLog& log, size_t& seen, std::string_view side) {
      for (; seen < log.warnings.size(); ++seen) {
        const std::string line = Text(side, "warning: ", ReplaceAll(log.warnings[seen], "\n", " "));
        if (shown.insert(line).second) out_ << Where() << line << '\n';
      }
    };
    show(host_.world.services.log, clientWarnings_, "");
    show(host_.server.log, serverWarnings_, "server ");
  }

  // One that comes back every frame is shown once.
  void ShowErrors() {
    ShowWarnings();
    for (const std::string& problem : host_.Problems()) {
      if (shown_.insert(problem).second) out_ << Where() << "error: " << problem << '\n';
      failed_ = true;
    }
  }

  void ShowVerdict() {
    const Audit& audit = host_.audit;
    if (!audit.differences.empty()) {
      out_ << "The client's and the server's records differ at " << audit.differences.front() << '.';
    } else if (audit.compared > 0) {
      out_ << "The client's and the server's records agree.";
    } else {
      out_ << "No role was logged out over a working link, so there were no records to compare.";
    }
    if (const int lost = host_.link.lostActions) {
      out_ << ' ' << lost << (lost == 1 ? " action was" : " actions were") << " lost with a dropped link.";
    }
    out_ << '\n';
  }

  Host& host_;
  const Sitting& sitting_;
  std::ostream& out_;
  int lineNumber_ = 0;
  bool failed_ = false;
  TextSet shown_;
  size_t clientWarnings_ = 0;
  size_t serverWarnings_ = 0;
};

}  // namespace

int Play(Host& host, const Sitting& sitting) { return Terminal(host, sitting).Run(); }

}  // namespace perlan::standin
