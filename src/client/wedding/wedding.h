// The wedding.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Wedding final : public Group {
 public:
  using Group::Group;

  bool GetSceneChange() const;
};

}  // namespace perlan::client
