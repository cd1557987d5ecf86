// The social veteran's tour of the game's windows, each opened the way a player reaches it, counted under callgrind.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "journeys/live_social.h"
#include "standin/host/host.h"

namespace perlan::bench {

using client::SendSocialMail;
using client::SOCIAL_ROLE;

// From each starting place of the social veteran, at its time, and from her title screen, every thing on the screen is
// touched, and every thing on each window that a touch opened first, three touches deep; a scene that a touch took
// her to is a place of its own, reached by the same way. Each touch that opened windows not opened before on the tour
// is written to `file`, one a line, with the way that reached it, each place's as soon as it is toured. This is the
// tour itself, quick to run as it is. The standard output has a line "toured PLACE: N windows opened so far" as each
// place is done, then a line "opened ID" for each window that the tour opened and "unopened ID: WHY" for each other.
void WriteWindowWays(const std::filesystem::path& data, const std::filesystem::path& file);

// The touches of `file` that `WriteWindowWays` wrote, each as the tour reached it: a new app at the place and the way
// there, uninstrumented, then the touch, instrumented from the touch to the first frame after the game settled, a dump
// "open:UI_A,UI_B/1" of the windows that it opened first in this run. The arrival at a place is counted command by
// command. Then a line "by ID: ROLE" goes to the standard output for each window that it opened, with the sample role
// at whose place it opened, and a line "unopened ID: WHY" for each window that this run did not open. A run counts the
// `part`th WAYS_A_PART lines of the file, from 0, or without a part all of them: a run of callgrind grows with each new
// app that it starts.
void CountWindowOpenings(const std::filesystem::path& data, std::optional<int> part, const std::filesystem::path& file);

// The touches that one run counts.
constexpr int WAYS_A_PART = 10;

}  // namespace perlan::bench
