// The exchange dialog, in which the player says how many she wants to buy, exchange, use or give:
//
//   ui.OpenWindow(UI_ITEM_EXCHANGE, {{GoodsKind::Item, id}, Exchange<TYPE_ITEM_USE>{.fnCallback = Keep(...)}});
//
// Amounts are for one unit.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "client/ui/window_id.h"
#include "core/shared/goods.h"
#include "core/shared/item_stack.h"

namespace perlan::client {

enum ExchangeType {
  TYPE_LOTTERY = 1,
  TYPE_GUILD,
  TYPE_DAILY_BUY,
  TYPE_HORN,
  TYPE_DAILY_EXCHANGE,
  TYPE_GARDEN_SHOP,
  TYPE_GARDEN_STAR,
  TYPE_STAR_EXCHANGE,
  TYPE_ITEM_USE,
  TYPE_MONEY3_BUY,
  TYPE_DRESS,
  TYPE_BUILD_BESTIE,
  TYPE_BESTIE_SHOP,
  TYPE_RANDOM_SHOP_COSTUME,
};

// Does the deed for the count that was chosen. Where a mode has a plain Callback instead, the dialog has done it.
using CountChosen = std::function<void(int count)>;

// The first that is above 0 is shown, in the order cash, paid diamonds, diamonds.
struct MoneyCost {
  Number cost_money1 = 0;
  Number cost_money2 = 0;
  Number cost_money3 = 0;
};

// The first that is above 0 is paid.
struct ShopPrice {
  Number price1 = 0;
  Number price2 = 0;
  Number price_garden_money = 0;
};

// What a mode needs to know.
template <ExchangeType>
struct Exchange;

template <>
struct Exchange<TYPE_LOTTERY> {
  core::ItemType goods_type = core::ITEM_TYPE_STUFF_ITEM;
  core::ItemStack cost_item;
  Callback fnCallback;
};

template <>
struct Exchange<TYPE_GUILD> {
  core::ItemType goods_type = core::ITEM_TYPE_STUFF_ITEM;
  Number cost_count = 0;  // academy money
  Number cost_money2 = 0;
  std::optional<core::ItemStack> cost_item;
  std::string item_icon;
  Callback fnCallback;
};

template <>
struct Exchange<TYPE_DAILY_BUY> {
  MoneyCost cost;
  CountChosen fnCallback;
};

// For the horn and the garden's whisper, whose prices are fixed.
template <>
struct Exchange<TYPE_HORN> {
  CountChosen fnCallback;
};

template <>
struct Exchange<TYPE_DAILY_EXCHANGE> {
  core::ItemStack cost_item;
  CountChosen fnCallback;
};

template <>
struct Exchange<TYPE_GARDEN_SHOP> {
  ShopPrice price;
  std::optional<int> single_limit_count;  // what the random shop has left
  CountChosen fnCallback;
};

template <>
struct Exchange<TYPE_GARDEN_STAR> {
  int star_id = 0;
  CountChosen fnCallback;
};

template <>
struct Exchange<TYPE_STAR_EXCHANGE> {
  core::ItemStack cost_item;
  CountChosen fnCallback;
};

template <>
struct Exchange<TYPE_ITEM_USE> {
  std::string btn_name = "使用";
  CountChosen fnCallback;
};

template <>
struct Exchange<TYPE_MONEY3_BUY> {
  Number cost_money3 = 0;
  int limit_count = 0;  // purchases still allowed; 0 for no limit
  CountChosen fnCallback;
};

template <>
struct Exchange<TYPE_DRESS> {
  int cost_count = 0;  // contest tokens
  std::string item_icon;
  std::function<bool(int count)> fnCallback;  // true closes the dialog
};

template <>
struct Exchange<TYPE_BUILD_BESTIE> {
  int limit_count = 1;  // the count, which can't be changed
  Number cost_money2 = 0;
  CountChosen fnCallback;
};

template <>
struct Exchange<TYPE_BESTIE_SHOP> {
  core::ItemType goods_type = core::ITEM_TYPE_STUFF_ITEM;
  std::optional<core::ItemStack> cost_item;
  Number cost_money2 = 0;
  std::string item_icon;
  bool no_send = false;  // it can't be a gift
  Callback fnCallback;
};

template <>
struct Exchange<TYPE_RANDOM_SHOP_COSTUME> {
  ShopPrice price;
  CountChosen fnCallback;
};

using ExchangeTerms =
    std::variant<Exchange<TYPE_LOTTERY>, Exchange<TYPE_GUILD>, Exchange<TYPE_DAILY_BUY>, Exchange<TYPE_HORN>,
                 Exchange<TYPE_DAILY_EXCHANGE>, Exchange<TYPE_GARDEN_SHOP>, Exchange<TYPE_GARDEN_STAR>,
                 Exchange<TYPE_STAR_EXCHANGE>, Exchange<TYPE_ITEM_USE>, Exchange<TYPE_MONEY3_BUY>, Exchange<TYPE_DRESS>,
                 Exchange<TYPE_BUILD_BESTIE>, Exchange<TYPE_BESTIE_SHOP>, Exchange<TYPE_RANDOM_SHOP_COSTUME>>;

struct ItemExchangeArgs {
  core::Goods goods;
  ExchangeTerms terms;
  int daily = 0;  // how many a day; 0 for no limit
};
inline constexpr WindowId<ItemExchangeArgs> UI_ITEM_EXCHANGE{"UI_ITEM_EXCHANGE"};

}  // namespace perlan::client
