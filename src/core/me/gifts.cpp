/*
 * Looks up a box's sending and opening separately, so one may be found without the other.
 */
#include "core/me/gifts.h"

#include "core/gift/record.h"
#include "core/player/player_info.h"

namespace perlan::core {

const GiftState& MeGifts::GetGiftHistory() const { return *player().gift; }

GiftHistory MeGifts::GetGiftHistory(int giftId) const {
  return {Find(player().gift->tbGiftSendHistory, giftId), Find(player().gift->tbGiftOpenHistory, giftId)};
}

}  // namespace perlan::core
