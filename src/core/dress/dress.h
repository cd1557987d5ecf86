// The rules of the weekly styling contest. The server holds the contest itself; here are its prices, its requests,
// the daily reward for voting, and the shop paid in contest tokens.
#pragma once

#include "core/dress/constants.h"
#include "core/dress/protocol.h"
#include "core/dress/record.h"
#include "core/group.h"

namespace perlan::core {

struct DressGoods : ShopGoods {
  int index = 0;  // its row in the file, from 1
  int cost_count = 1;
};

struct DressChangePrice {
  DressChangeCost cost;
  int count = 0;  // the number of the coming change in its week
};

class Dress final : public Rules<Dress> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 42;

  void Register(Sync& sync) override;
  void Init() override;

  const GoodsLists<DressGoods>& GetDressExchangeSetting() const { return listing_; }
  // Every day but Sunday, when the results stand.
  static bool InDressRange(TimeStamp time);
  static DressChangePrice GetChangeDressMoney(TimeStamp now, std::optional<TimeStamp> lastChange, int usedCount);

 private:
  bool c2sDressInfo();
  bool c2sChangeDress(TimeStamp now);
  bool c2sDressVote();
  bool c2sDressExchangeItem(const ExchangeOrder& order);
  bool s2cDressInfo(const DressAnswer& answer);
  AsyncDropId s2cChangeDress(const DressAnswer& answer);
  bool s2cDressVote(const DressAnswer& answer);

  bool DoneChangeDress(const DressAnswer& answer);

  DressState& state();

  GoodsLists<DressGoods> listing_;
  GoodsLookup<DressGoods> lookup_;
};

}  // namespace perlan::core
