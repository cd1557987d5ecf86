/*
 * Loads and saves the player's items and answers lookups in the item tables. Init has to load the
 * tables before OnLoad runs, since OnLoad looks up each saved id in them. Saved rows pass through
 * SavedItems into the state, and OnSave builds the same structure from the state again. In the
 * state, a vector holds the entries and a map gives each id's position in it, so the two must
 * change together. Lookups that find nothing return null, an empty span or, for a count of uses,
 * 0.
 */
#include "core/item/item.h"

#include "core/rules.h"
#include "core/shared/daily_count.h"

namespace perlan::core {
namespace {

// An entry as it is written; SavedInventory reads it.
struct SavedEntry {
  ItemStack stack;
  std::optional<TimeStamp> deadline;  // read, and never written

  void Describe(auto& io) {
    stack.Describe(io);
    io.Optional("deadline", deadline);
  }
};

// The saved inventory. A veteran holds a thousand kinds: read, each entry's members are found in one walk of its record
// and read in the order of SavedEntry's field list, which names the first of several faults; written, each entry by
// that list.
struct SavedInventory {
  std::vector<SavedEntry> entries;

  // Gathers pointers to the members first and reads them afterwards, so the order of keys in a
  // record has no effect on which fault is reported.
  static SavedInventory FromValue(const Value& value, const Place& place) {
    const List& rows = codec::ListAt(value, place);
    codec::CheckCount(rows.size(), place);
    SavedInventory inventory;
    inventory.entries.reserve(rows.size());
    // Counted from 1, so a fault in the first row names element 1.
    for (size_t position = 1; const Value& row : rows) {
      const Place at = place.Element(position++);
      const Value* id = nullptr;
      const Value* count = nullptr;
      const Value* deadline = nullptr;
      const Record* record = row.AsRecord();
      for (const auto& [key, member] : record ? *record : codec::RecordAt(row, at)) {
        if (IsKey(key, "id")) {
          id = &member;
        } else if (IsKey(key, "count")) {
          count = &member;
        } else if (IsKey(key, "deadline")) {
          deadline = &member;
        }
      }
      SavedEntry& entry = inventory.entries.emplace_back();
      // Relies on Fail not returning, since the next line dereferences id. The same goes for count
      // below.
      if (!id) at.Member("id").Fail("missing");
      Codec<int>::Read(*id, entry.stack.id, at.Member("id"));
      if (!count) at.Member("count").Fail("missing");
      Codec<int>::Read(*count, entry.stack.count, at.Member("count"));
      // Zero passes: an item once held and used up is saved with a count of 0.
      if (entry.stack.count < 0) at.Member("count").Fail("negative");
      if (deadline) entry.deadline = Decode<TimeStamp>(*deadline, at.Member("deadline"));
    }
    return inventory;
  }

  Value ToValue() const { return Encode(entries); }
};

// One box's opening count and early guaranteed drops. The box id, a map key in the state, becomes
// a field of the row here.
struct SavedOpenInfo {
  int item_id = 0;
  RandomBoxOpenInfo info;

  void Describe(auto& io) {
    io.Required("item_id", item_id);
    io.Optional("open_count", info.nOpenCount);
    io.Sparse("get_list", info.tbGetList);
  }
};

// When all three lists are empty the whole encodes to an empty table, which OnSave turns into no
// value at all.
struct SavedItems {
  SavedInventory inventory;
  std::vector<ItemUseRecord> usehis;
  std::vector<SavedOpenInfo> random_item_open;

  void Describe(auto& io) {
    io.Sparse("inventory", inventory);
    io.Sparse("usehis", usehis);
    io.Sparse("random_item_open", random_item_open);
  }
};

}  // namespace

void Item::Register(Sync& sync) {
  sync.Add(action::SELL_ITEM, this, &Item::c2sSellItem);
  sync.Add(action::BUY_ITEM, this, &Item::c2sBuyItem);
  sync.Add(action::USE_ITEM, this, &Item::c2sUseItem);
  sync.Add(action::MANUFACTURE, this, &Item::c2sManufacture);
  sync.Add(action::EXCHANGE_ITEM, this, &Item::c2sExchangeItem);
  sync.Add(action::MERGE_ITEM, this, &Item::c2sMergeItem);
  sync.Add(action::BUY_CHANNEL_HORN, this, &Item::c2sBuyChannelHorn);
  sync.Add(action::BUY_GARDEN_WHISPER, this, &Item::c2sBuyGardenWhisper);
  sync.Add(action::BUY_GARDEN_ITEM, this, &Item::c2sBuyGardenItem);
  sync.Add(action::OPEN_RANDOM_BOX, this, &Item::c2sOpenRandomBox);
  sync.Add(action::SPLIT_COSTUME_ITEM, this, &Item::c2sSplitCostumeItem);
  // The callback empties the waiting slot without crediting anything. While a slot is full,
  // SendForRoll refuses further requests of that kind. The cut-up below has its own slot and
  // callback.
  sync.Add(message::OPEN_RANDOM_BOX, this, &Item::s2cOpenRandomBox, [this] { state().tbOpenRandomBoxItem.reset(); });
  sync.Add(message::SPLIT_COSTUME_ITEM, this, &Item::s2cSplitCostumeItem,
           [this] { state().tbSplitCostumeItem.reset(); });
}

void Item::Init() { settings_.Load(core()); }

void Item::OnLoad(const Saved& saved) {
  SavedItems items = saved.ReadOrEmpty<SavedItems>();
  // A veteran holds a thousand kinds: room for them all, made once.
  state().tbInventory.reserve(items.inventory.entries.size());
  state().tbInventoryMap.reserve(items.inventory.entries.size());
  for (const auto& [stack, deadline] : items.inventory.entries) {
    // A saved id without a row in the tables stops the load and names the id, instead of the item
    // being dropped silently.
    if (!GetItemSetting(stack.id)) Fail(Text("玩家存档中道具ID ", stack.id, " 配置中不存在！"));
    // Compared by day, not by hour: an item still counts when the login falls on the day of its
    // deadline, and is gone on the next.
    const bool expired = deadline && Time::CompareDay(*deadline, player().tbLoginTime) < 0;
    // An expired item keeps its entry with a count of 0, so GetItemInfo still finds it. The count
    // is assigned, not added, so the last of several rows with one id wins.
    state().Entry(stack.id).nCount = expired ? 0 : stack.count;
  }
  state().tbUseHis = std::move(items.usehis);
  for (SavedOpenInfo& row : items.random_item_open) state().tbRandomItemOpenInfo[row.item_id] = std::move(row.info);
}

Value Item::OnSave(std::optional<TimeStamp>) const {
  SavedItems items{.usehis = state().tbUseHis};
  // Entries with a count of 0 are written too, which keeps "held once" apart from "never held"
  // after the next load.
  for (const InventoryEntry& entry : GetInventory()) {
    items.inventory.entries.push_back({.stack = {entry.nId, entry.nCount}});
  }
  for (const auto& [boxId, info] : state().tbRandomItemOpenInfo) items.random_item_open.push_back({boxId, info});
  Value record = Encode(items);
  return record.IsEmptyTable() ? Value() : std::move(record);
}

const ItemSetting* Item::GetItemSetting(int itemId) const {
  // The index stores pointers to rows, so Find returns a pointer to a pointer, null when the id is
  // unknown.
  const ItemSetting* const* row = settings_.itemRows.Find(itemId);
  return row ? *row : nullptr;
}

std::span<const ItemSetting* const> Item::GetItemSettingByType(ItemType type) const {
  const auto* rows = Find(settings_.byType, type);
  return rows ? *rows : std::span<const ItemSetting* const>();
}

const ItemSetting* Item::GetQuickCardItemSetting(int quickType) const {
  const int* itemId = Find(settings_.quickCards, quickType);
  return itemId ? GetItemSetting(*itemId) : nullptr;
}

const std::map<int, int>* Item::GetRandomSureCountSetting(int boxId) const { return Find(settings_.sureCounts, boxId); }

const GoodsLists<LotteryExchangeGoods>* Item::GetExchangeItemSetting(int lotteryType) const {
  return Find(settings_.exchangeLists, lotteryType);
}

const LotteryExchangeGoods* Item::GetExchangeGoods(ItemType kind, int id) const {
  // The kind is part of the key, which keeps an item and a costume with the same id apart.
  return Find(settings_.exchangeGoods, std::pair(kind, id));
}

std::span<const CostumeSplitRow> Item::GetSplitCostumeItemSetting(int spliteType, int level, int valueType) const {
  const auto* group = Find(settings_.splits, std::tuple(spliteType, level, valueType));
  return group ? *group : std::span<const CostumeSplitRow>();
}

const ItemMergeRow* Item::GetMergeItemSetting(int itemId) const { return Find(settings_.merges, itemId); }

const DyeScheme* Item::GetRanseCostumeList(int costumeId) const { return Find(settings_.dyeSchemes, costumeId); }

std::span<const int> Item::GetDuplicateItems(int costumeId) const {
  const std::vector<int>* items = Find(settings_.duplicates, costumeId);
  return items ? *items : std::span<const int>();
}

const ItemSetting* Item::GetRanseCostume2ItemList(int costumeId) const {
  const std::span<const int> items = GetDuplicateItems(costumeId);
  // The empty case must be caught first, as back() on an empty span is undefined.
  return items.empty() ? nullptr : GetItemSetting(items.back());
}

const DyeRecipe* Item::GetRanseCaiLiaoList(int costumeId) const { return Find(settings_.dyeRecipes, costumeId); }

const std::vector<InventoryEntry>& Item::GetInventory() const { return state().tbInventory; }

// The map holds positions, not pointers, because the vector may move its entries as it grows. For
// the same reason the returned pointer should not be kept across a change that can add an entry.
const InventoryEntry* Item::GetItemInfo(int itemId) const {
  const size_t* place = Find(state().tbInventoryMap, itemId);
  return place ? &state().tbInventory[*place] : nullptr;
}

const ItemUseRecord* Item::GetItemUseHis(int itemId) const {
  return FindBy(state().tbUseHis, &ItemUseRecord::nId, itemId);
}

int Item::GetUsesToday(int itemId, TimeStamp now) const {
  const ItemUseRecord* uses = GetItemUseHis(itemId);
  // nNum belongs to the day of tbLastTime. Three uses yesterday count as 0 today, though the
  // record still says 3.
  return uses ? DailyCount<Resets::OnOtherDay>::On(uses->nNum, uses->tbLastTime, now) : 0;
}

bool Item::HasMaterials(std::span<const ItemStack> materials) const {
  std::map<int, Number> needed;
  for (const ItemStack& material : materials) {
    // Sums up per id while walking the list. With 4 held of an item named for 2 and then 3, the
    // first passes and the second fails, as 5 is more than 4.
    if ((needed[material.id] += material.count) > core().Get<Me>().GetItemCount(material.id)) return false;
  }
  return true;
}

// Ignores what RemoveItem returns, so call it only after HasMaterials has said yes to the same
// list.
void Item::RemoveMaterials(std::span<const ItemStack> materials) {
  for (const ItemStack& material : materials) core().Get<Me>().RemoveItem(material.id, material.count);
}

// Dereferences player().item, which therefore has to exist before OnLoad or a handler runs.
ItemState& Item::state() { return *player().item; }
const ItemState& Item::state() const { return *player().item; }

}  // namespace perlan::core
