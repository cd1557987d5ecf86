#include "client/runtime/paths.h"

namespace perlan::client {

// One look at each byte: every save is checked at each read and write.
bool StaysInside(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  size_t folder = 0;  // where the name of the folder or file at hand begins
  for (size_t at = 0; at <= path.size(); ++at) {
    if (at == path.size() || path[at] == '/') {
      if (path.substr(folder, at - folder) == "..") return false;
      folder = at + 1;
      continue;
    }
    // Backslashes and colons separate folders and drives on a desktop.
    if (path[at] == '\\' || path[at] == ':' || path[at] == '\0') return false;
  }
  return true;
}

}  // namespace perlan::client
