// Praying for a child: the three actions of the prayer, which the prayer window and the temple post.
#pragma once

#include "client/group.h"
#include "core/pray/protocol.h"

namespace perlan::client {

class Pray final : public Group {
 public:
  static constexpr int SLOT = 36;
  using Group::Group;

  void Register() override;

  // Each gives the rule's answer.
  bool DoPray(core::PrayType type);
  bool PrayFinish();
  bool ChangeBabySex();
};

}  // namespace perlan::client
