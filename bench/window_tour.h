// The social veteran's tour of the game's windows, each opened the way a player reaches it, counted under callgrind.
#pragma once

#include <filesystem>
#include <string_view>

#include "standin/host/host.h"

namespace perlan::bench {

// The sample role of the generated tree with 500 friends, an academy, a party, a bestie, a garden and two children.
constexpr std::string_view SOCIAL_ROLE = "social";

// Gives that role, before the app starts, the 1,000 mails and 200 chats that wait for her on the server, as the other
// players sent them.
void SendSocialMail(standin::Host& host, std::string_view role);

// From each starting place of the social veteran, at its time, and from her title screen, every thing on the screen is
// touched, and every thing on each window that a touch opened first, three touches deep; a scene that a touch took
// her to is a place of its own, reached by the same way. Each of these touches, and each command of the first way to
// a starting place, is counted: instrumented from the command to the first frame after the game settled, and a dump
// "open:UI_A,UI_B/1" if it opened windows not counted before; the rest runs uninstrumented. Then a
// line "unopened ID: WHY" goes to the standard output for each window that the tour never opened. The places are dealt
// out to `parts` runs side by side, the first to a run of its own, of which this is the `part`th from 0; each run names
// the windows that it did not open.
void CountWindowOpenings(const std::filesystem::path& data, int part = 0, int parts = 1);

}  // namespace perlan::bench
