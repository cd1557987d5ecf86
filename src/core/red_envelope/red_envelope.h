// The rules of red envelopes.
#pragma once

#include "core/group.h"

namespace perlan::core {

class RedEnvelope final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core
