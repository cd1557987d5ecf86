// The dye workshop: its scene, its screens, and the way of its answers to them.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Dye final : public Group {
 public:
  static constexpr int SLOT = 53;
  using Group::Group;

  void Register() override;
  // A catalogue set must say what its reward looks like.
  void Init() override;
};

}  // namespace perlan::client
