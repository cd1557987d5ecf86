// The commands that a player, a script and a test all play with.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/host/host.h"

namespace perlan::standin {

// "90s", "5m", "3h" or "2d", in seconds.
std::optional<Number> ParseDuration(std::string_view text);

class Driver {
 public:
  // What was wrong with a command, which then changed nothing.
  using Complaint = std::optional<std::string>;

  static const std::string_view HELP;

  explicit Driver(Host& host) : host_(host) {}

  // Carries out one command, and lets the game settle. "help" and "quit" are the terminal's own.
  Complaint Run(std::string_view line);

  // By number; by name ("BtnOk", or "UI_MSGBOX.BtnOk"); or by label. Of several the topmost is taken.
  Complaint Tap(std::string_view target);
  bool CanTap(std::string_view target);
  Complaint Type(std::string_view text);

  // What the log noted while the game took a touch that changed nothing on the screen: an action that was refused, a
  // request that failed.
  std::vector<std::string> noted;

 private:
  Complaint Wait(std::string_view duration);
  Complaint Pause(std::string_view duration);
  Complaint Lag(std::string_view duration);
  Complaint Location(std::string_view setting);
  Complaint Upload(std::string_view outcome);
  Complaint ShareOutcome(std::string_view outcome);
  Complaint ChannelFriend(std::string_view friendAndRole);
  Complaint Drop();
  Complaint Restart();
  Complaint Expect(std::string_view text);
  Complaint Settled();

  Host& host_;
};

}  // namespace perlan::standin
