// The gift boxes that the current player has sent and opened.
#pragma once

#include "core/group.h"

namespace perlan::core {

struct GiftHistory;
struct GiftState;

class MeGifts : public Rules<MeGifts, CorePart> {
 public:
  using Rules::Rules;

  const GiftState& GetGiftHistory() const;
  GiftHistory GetGiftHistory(int giftId) const;
};

}  // namespace perlan::core
