// News pop-ups.
#pragma once

#include "client/group.h"

namespace perlan::client {

class News final : public Group {
 public:
  using Group::Group;

  void SetLoading(bool loading);
  // Whether the lower right corner is free for a pop-up.
  bool LeftCanShow() const;
};

}  // namespace perlan::client
