// The player's inventory.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "base/time_stamp.h"
#include "core/shared/item_stack.h"

namespace perlan::core {

// At count 0 it stands for an item once held, and is never erased.
struct InventoryEntry {
  int nId = 0;
  int nCount = 0;
};

// The uses of a potion with a daily limit, on the day of the last one.
struct ItemUseRecord {
  int nId = 0;
  int nNum = 0;
  TimeStamp tbLastTime;

  void Describe(auto& io) {
    io.Required("id", nId);
    io.Required("num", nNum);
    io.Required("time", tbLastTime);
  }
};

struct RandomBoxOpenInfo {
  int nOpenCount = 0;
  std::set<int> tbGetList;  // guaranteed drops that came before their turn
};

using PendingItemRequest = ItemStack;

struct ItemState {
  std::vector<InventoryEntry> tbInventory;         // in the order first gained
  std::unordered_map<int, size_t> tbInventoryMap;  // item to its place in the list
  std::vector<ItemUseRecord> tbUseHis;
  std::map<int, RandomBoxOpenInfo> tbRandomItemOpenInfo;

  // Taken from the inventory and waiting for the server's roll. Never saved.
  std::optional<PendingItemRequest> tbOpenRandomBoxItem;
  std::optional<PendingItemRequest> tbSplitCostumeItem;

  // Appends an empty one for an item never held.
  InventoryEntry& Entry(int itemId) {
    const auto [place, isNew] = tbInventoryMap.emplace(itemId, tbInventory.size());
    if (isNew) tbInventory.push_back({.nId = itemId});
    return tbInventory[place->second];
  }
};

}  // namespace perlan::core
