// Besties.
#pragma once

#include <optional>

#include "base/number.h"
#include "client/group.h"

namespace perlan::client {

// What the next rename of the bestie tree costs, and how many were made.
struct BestieRenamePrice {
  Number money2 = 0;
  int count = 0;
};

class Bestie final : public Group {
 public:
  using Group::Group;

  // Nothing when the tree can't be renamed again.
  std::optional<BestieRenamePrice> GetChangeNamePrice() const;
};

}  // namespace perlan::client
