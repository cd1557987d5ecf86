// Red envelopes.
#pragma once

#include "client/group.h"

namespace perlan::client {

class RedEnvelope final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client
