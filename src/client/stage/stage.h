// The stages of the lessons.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Stage final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client
