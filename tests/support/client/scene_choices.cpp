/*
 * Cuts the choice lines out of a terminal screen and returns their entries in screen order, with
 * one pass over the lines and no state kept.
 */
#include "support/client/scene_choices.h"

#include <algorithm>

#include "base/text.h"

namespace perlan::client {

std::vector<std::string> SceneChoices(std::string_view screen) {
  constexpr std::string_view TITLE = "  choose: ";
  constexpr std::string_view GAP = "   ";
  std::vector<std::string> rows;
  for (const std::string_view line : Lines(screen)) {
    if (!line.starts_with(TITLE)) continue;
    std::string_view rest = line.substr(TITLE.size());
    while (!rest.empty()) {
      const size_t end = std::min(rest.find(GAP), rest.size());
      const std::string_view entry = rest.substr(0, end);
      // Only the first "] " ends the number, so "[2] Stay (list/2)" gives "Stay (list/2)" and
      // brackets within a label remain.
      const size_t number = entry.starts_with('[') ? entry.find("] ") : std::string_view::npos;
      rows.emplace_back(number == std::string_view::npos ? entry : entry.substr(number + 2));
      rest.remove_prefix(std::min(end + GAP.size(), rest.size()));
    }
  }
  return rows;
}

}  // namespace perlan::client
