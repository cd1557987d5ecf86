// The current player's items.
#pragma once

#include <functional>
#include <map>

#include "core/group.h"

namespace perlan::core {

struct RandomBoxOpenInfo;

// Turns a total list price into what is paid.
using PriceFunction = std::function<Number(Number)>;

class MeItems : public Rules<MeItems, CorePart> {
 public:
  using Rules::Rules;

  int GetItemCount(int itemId) const;
  int GetChannelHornCount() const;

  // Both refuse a count below 1 and an unknown item. A unique item is gained once, ever.
  bool AddItem(int itemId, int count);
  bool RemoveItem(int itemId, int count);
  // Pays a buyable item's own prices, books the spending and logs the purchase.
  bool BuyItem(int itemId, int count, TimeStamp now, const PriceFunction& discount = {});

  const std::map<int, RandomBoxOpenInfo>& GetRandomItemOpenInfo() const;
  const RandomBoxOpenInfo* GetRandomItemOpenInfo(int boxId) const;
  void SetRandomItemOpenInfo(int boxId, RandomBoxOpenInfo info);
};

}  // namespace perlan::core
