// The academy.
#pragma once

#include <optional>
#include <string>

#include "client/group.h"
#include "core/guild/constants.h"

namespace perlan::client {

class Guild final : public Group {
 public:
  using Group::Group;

  // The name of the academy whose adviser of that kind serves this logic week.
  std::optional<std::string> GetAdviserBelong(AdviserType type) const;
};

}  // namespace perlan::client
