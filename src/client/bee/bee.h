// The party club.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Bee final : public Group {
 public:
  using Group::Group;

  void LoginQueryBeeInfo(bool oncePerDay);
};

}  // namespace perlan::client
