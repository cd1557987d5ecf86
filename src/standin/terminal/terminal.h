// One sitting at the terminal, from the start of the app to the verdict on the records.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "standin/host/host.h"

namespace perlan::standin {

struct Sitting {
  std::istream& in;
  std::ostream& out;
  std::optional<std::string> script;  // the name of the file that `in` reads; the first command that fails ends it
  std::function<bool()> interrupted = [] { return false; };
};

// Gives the exit status.
int Play(Host& host, const Sitting& sitting);

}  // namespace perlan::standin
