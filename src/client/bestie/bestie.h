// Besties.
#pragma once

#include <string>

#include "client/group.h"
#include "core/item/constants.h"

namespace perlan::client {

// What the last query told of the bestie.
struct BestieInfo {
  std::string account;
  std::string name;
};

class Bestie final : public Group {
 public:
  using Group::Group;

  // Null before the first answer, and without a bestie.
  const BestieInfo* GetBestieInfo() const;
  // -1 without a bestie or a tree.
  int GetHealthPoint() const;
  // The bestie shop. False when the rule refused; a gift goes to the bestie.
  bool Exchange(ItemType goodsType, int goodsId, int count, bool asGift);
};

}  // namespace perlan::client
