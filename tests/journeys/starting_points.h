// Where the deepest ways in begin: a sitting of the random player may first go there by fixed commands, and play at
// random from there.
#pragma once

#include <span>
#include <string_view>

namespace perlan::client {

// A sample role at a time of the calendar, and the commands of ./play that take it to a place where deep ways begin: a
// venue while its party runs, a garden, a workshop. A starting point takes her no further than the place, at most one
// likely touch short of a window that chance seldom reaches: what is there to open, she has to find, and the windows
// that the way opened don't count as found.
struct StartingPoint {
  std::string_view name;      // "the party venue on Saturday night"
  std::string_view role;      // a sample role, as ./play --role names it
  std::string_view now;       // in UTC+8, as ./play --now takes it
  std::string_view commands;  // one a line, as a script of ./play has them; "#" starts a comment
};

std::span<const StartingPoint> StartingPoints();

}  // namespace perlan::client
