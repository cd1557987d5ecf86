// The academy.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Guild final : public Group {
 public:
  using Group::Group;

  void Register() override;
};

}  // namespace perlan::client
