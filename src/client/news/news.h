// News pop-ups.
#pragma once

#include "client/group.h"

namespace perlan::client {

class News final : public Group {
 public:
  using Group::Group;

  void SetLoading(bool loading);
  // No news pop-up, achievement banner or star banner is showing, so one of them may.
  bool LeftCanShow() const;
};

}  // namespace perlan::client
