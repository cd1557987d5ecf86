// Film jobs.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Job final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client
