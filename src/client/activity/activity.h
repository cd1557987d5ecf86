// Timed events, VIP and sign-in.
#pragma once

#include "base/value.h"
#include "client/group.h"

namespace perlan::client {

class Activity final : public Group {
 public:
  using Group::Group;

  void AutoShowActivityUi();

  void SyncEventSetting(const Value& events);
};

}  // namespace perlan::client
