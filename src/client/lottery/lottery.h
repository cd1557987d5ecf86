// The lottery, the draws and the reward pop-ups.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Lottery final : public Group {
 public:
  using Group::Group;

  void Register() override;
};

}  // namespace perlan::client
