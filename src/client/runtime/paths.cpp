#include "client/runtime/paths.h"

#include "base/lists.h"
#include "base/text.h"

namespace perlan::client {

bool StaysInside(std::string_view path) {
  // Backslashes and colons separate folders and drives on a desktop.
  constexpr std::string_view FORBIDDEN("\\:\0", 3);
  if (path.empty() || path.front() == '/' || path.find_first_of(FORBIDDEN) != path.npos) return false;
  return !Contains(Split(path, '/'), "..");
}

}  // namespace perlan::client
