// The gift boxes that the current player has sent and opened.
#pragma once

#include "core/group.h"

namespace perlan::core {

struct GiftHistory;
struct GiftState;

class MeGifts : public CorePart {
 public:
  using CorePart::CorePart;

  const GiftState& GetGiftHistory() const;
  GiftHistory GetGiftHistory(int giftId) const;
};

}  // namespace perlan::core
