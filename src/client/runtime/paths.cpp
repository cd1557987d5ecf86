#include "client/runtime/paths.h"

namespace perlan::client {

// A scan of the whole path for each byte that is refused, and one for each pair of dots, rather than a look at each
// byte: every save is checked at each read and write, and each scan takes a word of bytes at a step.
bool StaysInside(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  // Backslashes and colons separate folders and drives on a desktop.
  for (const char refused : {'\\', ':', '\0'}) {
    if (path.find(refused) != std::string_view::npos) return false;
  }
  for (size_t dots = path.find(".."); dots != std::string_view::npos; dots = path.find("..", dots + 1)) {
    const bool starts = dots == 0 || path[dots - 1] == '/';
    const bool ends = dots + 2 == path.size() || path[dots + 2] == '/';
    if (starts && ends) return false;
  }
  return true;
}

}  // namespace perlan::client
