// The mall and recharging.
#pragma once

#include "client/group.h"

namespace perlan::client {

class IbShop final : public Group {
 public:
  using Group::Group;

  void OnRechargeCallback();
};

}  // namespace perlan::client
