// Items and the backpack.
#pragma once

#include <string>

#include "client/group.h"

namespace perlan::client {

enum ShowType { SHOW_TYPE_SIZE1, SHOW_TYPE_SIZE2, SHOW_TYPE_SIZE3, SHOW_TYPE_DROP };

class Item final : public Group {
 public:
  using Group::Group;

  std::string GetItemShowPic(int itemId, ShowType type) const;
};

}  // namespace perlan::client
