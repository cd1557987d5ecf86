// What the mall sells: diamonds for real money, and cash and energy for diamonds.
#pragma once

#include <optional>
#include <string>

#include "base/codec.h"

namespace perlan::core {

inline constexpr int IBSHOP_BUY_MONEY1 = 1;
inline constexpr int IBSHOP_BUY_ENERGY = 2;

// A month card is not renewed while it has this many days left.
inline constexpr int MONTH_CARD_MAX_DAYS_LEFT = 60;

// A one-yuan pack counts this much as recharged, whatever it gives.
inline constexpr Number ONE_YUAN_PACK_RECHARGE = 10;
constexpr bool IsOneYuanPack(int goodsId) { return goodsId >= 900 && goodsId <= 905; }

struct RechargeGoods {
  int id = 0;
  Number price = 0;  // yuan
  Number reward_money3 = 0;
  Number return_money2 = 0;
  Number first_money2 = 0;
  Number daily_money2 = 0;
  int lifetime = 0;  // days
  std::optional<int> reward_item;
  std::string picture;
  std::string pic_audit;

  bool IsMonthCard() const { return daily_money2 > 0; }
  void Describe(Fields& io);
};

struct IbGoods {
  int id = 0;
  Number price2 = 0;
  Number reward_energy = 0;
  Number reward_money1 = 0;

  void Describe(Fields& io);
};

}  // namespace perlan::core
