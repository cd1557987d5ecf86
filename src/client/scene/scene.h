// The scenes of the world: entering, leaving and what stands in them.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Scene final : public Group {
 public:
  using Group::Group;

  void Refresh();
};

}  // namespace perlan::client
