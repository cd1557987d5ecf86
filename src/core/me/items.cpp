/*
 * Counts, gains, removes and buys items in the inventory, with the settings deciding what exists,
 * what is unique and what is for sale. BuyItem only checks and prices a purchase, and leaves the
 * rest to the item rules.
 */
#include "core/me/items.h"

#include "core/item/item.h"
#include "core/rules.h"

namespace perlan::core {

int MeItems::GetItemCount(int itemId) const {
  const InventoryEntry* entry = core().Get<Item>().GetItemInfo(itemId);
  return entry ? entry->nCount : 0;
}

int MeItems::GetChannelHornCount() const { return GetItemCount(ITEM_ID_CHANNEL_HORN); }

bool MeItems::AddItem(int itemId, int count) {
  const ItemSetting* item = core().Get<Item>().GetItemSetting(itemId);
  if (!item || count <= 0) return false;
  // Already owning a unique item counts as success, though nothing changes.
  if (item->unique && core().Get<Item>().GetItemInfo(itemId)) return true;

  InventoryEntry& entry = player().item->Entry(itemId);
  // Summed as a Number, because two large counts could overflow an int.
  entry.nCount = item->unique ? 1 : FloorToInt(static_cast<Number>(entry.nCount) + count);
  return true;
}

bool MeItems::RemoveItem(int itemId, int count) {
  if (count <= 0 || GetItemCount(itemId) < count) return false;
  // The entry stays even when its count falls to 0.
  player().item->Entry(itemId).nCount -= count;
  return true;
}

bool MeItems::BuyItem(int itemId, int count, TimeStamp now, const PriceFunction& discount) {
  const ItemSetting* item = core().Get<Item>().GetItemSetting(itemId);
  if (count <= 0 || !item || !item->buyable) return false;
  // Unlike AddItem this refuses, so that nobody pays for a unique item twice.
  if (item->unique && core().Get<Item>().GetItemInfo(itemId)) return false;
  // Must come before the price, or a unique item would be charged several times.
  if (item->unique) count = 1;

  Price price{item->buy1 * count, item->buy2 * count};
  // The discount gets the total: 3 items at 100 pass 300, not 100 three times, which matters if it
  // rounds.
  if (discount) price = {discount(price.cash), discount(price.diamonds)};
  return core().Get<Item>().BuyAtPrice({itemId, count}, price, now);
}

const std::map<int, RandomBoxOpenInfo>& MeItems::GetRandomItemOpenInfo() const {
  return player().item->tbRandomItemOpenInfo;
}

const RandomBoxOpenInfo* MeItems::GetRandomItemOpenInfo(int boxId) const {
  return Find(GetRandomItemOpenInfo(), boxId);
}

void MeItems::SetRandomItemOpenInfo(int boxId, RandomBoxOpenInfo info) {
  player().item->tbRandomItemOpenInfo[boxId] = std::move(info);
}

}  // namespace perlan::core
