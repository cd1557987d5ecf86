/*
 * Reads the tables of the shops, the random shop, the dye powders and the catalogue into one
 * ShopSettings. The shop list comes first, because each shop's name leads to the file with its
 * goods. Filtering those goods looks up costumes in Avatar, whose settings must therefore be
 * loaded earlier.
 */
#include "core/shop/settings.h"

#include "core/avatar/avatar.h"
#include "core/rules.h"
#include "core/shared/columns.h"

namespace perlan::core {
namespace {

constexpr std::string_view POWDER_FILE = "/common/item/dye_power.csv";

void LoadGoods(const Core& core, const ShopInfo& shop, ShopSettings& all) {
  std::vector<int> goods;
  core.settings.ForEachPlainRow(Text("/common/shop/", shop.name, ".csv"), [&](const Value& cells, const Place& place) {
    goods.push_back(FirstCell(cells, place));
  });
  // Keeps the full list, so it has to be stored before the filter below drops unknown costumes and
  // those flagged audit.
  all.goods[shop.shopid] = goods;
  std::erase_if(goods, [&](int id) {
    const CostumeSetting* costume = core.Get<Avatar>().GetCostumeSetting(id);
    return !costume || costume->audit;
  });
  all.auditedGoods[shop.shopid] = std::move(goods);
}

void CheckSaleTickets() {
  std::set<std::pair<int, MoneyType>> seen;
  for (const SaleTicketInfo& ticket : SHOP_SALE_TICKET_LIST) {
    // The pair is the key, so ticket 114 may serve two currencies.
    if (seen.emplace(ticket.item_id, ticket.sale_type).second) continue;
    // Up to the first repeat, seen holds one entry per row: a repeat in row 4 finds three entries
    // and reports 4.
    Fail(Text("core/shop/settings.h[SHOP_SALE_TICKET_LIST]的第", Count(seen) + 1,
              "行出现同一种道具对同一种货币有两种打折方式！"));
  }
}

}  // namespace

void DyePowder::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("cost_vim", cost_vim);
  io.Optional("make_up_time", make_up_time);
  io.Optional("making_img", making_img);
  io.Optional("desc", desc);
}

void IllutrateSet::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("name", name);
  io.Optional("image", image);
  io.Optional("reward_pic", reward_pic);
  io.Split("costume_list", costume_list);
  io.Optional("reward_money1", reward_money1);
  io.Optional("reward_money2", reward_money2);
  io.Optional("reward_fame", reward_fame);
  io.Optional("reward_item", reward_item);
  io.Optional("reward_count", reward_count);
}

ShopSettings ShopSettings::Load(const Core& core) {
  const SettingsReader& files = core.settings;
  ShopSettings all;
  all.shops = files.Rows<ShopInfo>("/common/shop/shoplist.csv");
  for (const ShopInfo& shop : all.shops) LoadGoods(core, shop, all);
  for (const RandomShopGoods& row : files.Rows<RandomShopGoods>("/common/dye/random_shop.csv")) {
    // The type becomes the key under which GetRandomShopSellItems looks up its rows.
    all.randomGoods[row.type].push_back(row);
  }

  all.powders = files.Rows<DyePowder>(POWDER_FILE);
  // The loop below reads twelve rows by index, so a shorter file has to stop here. Further rows
  // stay in powders but don't reach the workshop.
  if (Count(all.powders) < DYE_POWDER_COUNT) Place::InSettings(POWDER_FILE).Fail("fewer than twelve powders");
  for (int i = 0; i < DYE_POWDER_COUNT; ++i) all.workshop.tbRansefenmo[i] = all.powders[i].id;

  all.catalogue = files.RowsBy("/common/dye/costume_illutrate.csv", &IllutrateSet::id);
  CheckSaleTickets();
  return all;
}

}  // namespace perlan::core
