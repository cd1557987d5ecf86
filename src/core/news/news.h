// The rules of news.
#pragma once

#include "core/group.h"

namespace perlan::core {

class News final : public Group {
 public:
  using Group::Group;
};

}  // namespace perlan::core
