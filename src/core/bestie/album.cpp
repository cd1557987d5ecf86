// The slots and backgrounds of the pair's album. The photos themselves are edited on the server.
#include "core/bestie/bestie.h"
#include "core/rules.h"

namespace perlan::core {

// Null for an unknown id, which c2sBuyBestiePhotoBg relies on to refuse the order.
const BestiePhotoBgSetting* Bestie::GetBestiePhotoBgSetting(int id) const {
  return FindBy(settings_.backgrounds, &BestiePhotoBgSetting::id, id);
}

const BestiePhotoSlots* Bestie::GetBestiePhotoSetting(int level) {
  const BestiePhotoSlots* reached = nullptr;
  for (const BestiePhotoSlots& row : BESTIE_PHOTO_OPEN_COUNT) {
    // The last match wins, so the rows must stand in rising order of level. Null if the level is
    // below every row.
    if (row.level <= level) reached = &row;
  }
  return reached;
}

const BestiePhotoSlots* Bestie::GetBestiePhotoSlotSetting(int pos) {
  // Takes the first row that reaches the slot, so counts must rise too. With counts 4 and 8, slot
  // 5 gives the second row, and slot 9 gives null.
  return FindIf(BESTIE_PHOTO_OPEN_COUNT, [pos](const BestiePhotoSlots& row) { return row.count >= pos; });
}

std::optional<BestiePhotoCount> Bestie::GetBestiePhotoCount(const BestieRecord& pair) const {
  const BestiePhotoSlots* row = GetBestiePhotoSetting(GetLevelByExp(pair.TreeExp()).level);
  if (!row) return std::nullopt;
  // First the slots the pair has, bought and free together, then the most that its level allows.
  return BestiePhotoCount{pair.buy_photo_count + row->free_count, row->count};
}

bool Bestie::c2sBuyBestiePhotoPos(TimeStamp now, const BestieSlot& slot) {
  const BestiePhotoSlots* row = GetBestiePhotoSlotSetting(slot.pos);
  // Slots up to the free count are not for sale, which also turns away zero and negative
  // positions.
  if (!row || slot.pos <= row->free_count) return false;
  return Begin(&BestieState::tbBuyBestiePhotoPos, now, row->money2, {{"pos", slot.pos}});
}

AsyncDropId Bestie::s2cBuyBestiePhotoPos(const BestieAnswer& answer) {
  return FinishOnPick("buy_bestie_photo_pos", &BestieState::tbBuyBestiePhotoPos, answer, "buy_bestie_photo_pos");
}

bool Bestie::c2sBuyBestiePhotoBg(TimeStamp now, const BestieBackground& background) {
  const BestiePhotoBgSetting* row = GetBestiePhotoBgSetting(background.id);
  if (!row) return false;
  // A background costs bestie coins besides money2, so the coins are passed as a stack as well as
  // logged.
  return Begin(&BestieState::tbBuyBestiePhotoBg, now, row->money2,
               {{"id", row->id}, {"item_id", BESTIE_COIN_ITEM}, {"item_count", row->bestie_coin}},
               ItemStack{BESTIE_COIN_ITEM, row->bestie_coin});
}

AsyncDropId Bestie::s2cBuyBestiePhotoBg(const BestieAnswer& answer) {
  return FinishOnPick("buy_bestie_photo_bg", &BestieState::tbBuyBestiePhotoBg, answer, "buy_bestie_photo_bg");
}

}  // namespace perlan::core
