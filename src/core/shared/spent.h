// What a payment took from the three purses.
#pragma once

#include "base/number.h"

namespace perlan::core {

struct Spent {
  Number money1 = 0;  // cash
  Number money2 = 0;  // bound diamonds
  Number money3 = 0;  // paid diamonds

  Number Diamonds() const { return money2 + money3; }
  bool operator==(const Spent&) const = default;
};

}  // namespace perlan::core
