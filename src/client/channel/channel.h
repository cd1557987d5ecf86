// Chat channels and the marquee.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Channel final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::client
