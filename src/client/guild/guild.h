// The academy.
#pragma once

#include "client/group.h"
#include "core/item/constants.h"

namespace perlan::client {

class Guild final : public Group {
 public:
  using Group::Group;

  // The academy shop: true when the rule took the order, which then shows what it gave.
  bool ExchangeItem(ItemType goodsType, int goodsId, int count);
};

}  // namespace perlan::client
