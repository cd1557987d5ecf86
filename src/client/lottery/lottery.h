// The lottery, the draws and the reward pop-ups.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Lottery final : public Group {
 public:
  static constexpr int SLOT = 50;
  using Group::Group;

  void Register() override;
  // The boards of the wheel and the recharge lottery must fit their screens.
  void Init() override;
};

}  // namespace perlan::client
