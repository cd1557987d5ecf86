/*
 * Loads the bestie shop's goods, the tree's level needs and care rows, and the photo backgrounds
 * into one BestieSettings. The row types' Describe methods name the columns and check values, and
 * Load files the decoded rows under the keys by which the rules look them up.
 */
#include "core/bestie/settings.h"

#include "core/core.h"
#include "core/shared/columns.h"
#include "core/shared/level_progress.h"

namespace perlan::core {

void BestieGoods::Describe(Fields& io) {
  io.Optional("cost_count", cost_count);
  DescribeAmount(io, "cost_money2", cost_money2);
  io.Optional("bestie_level", bestie_level);
  io.Optional("daily", daily);
  io.Optional("cost_item_id", cost_item_id);
  io.Optional("cost_item_count", cost_item_count);
  DescribeSwitch(io, "no_send", no_send);
  DescribeAmount(io, "friendship_point", friendship_point);
  // The count defaults to 0, so a row that names a price item but leaves out its count fails here.
  io.Check(!cost_item_id || cost_item_count > 0, "cost_item_count", "not above 0");
}

void BestieCareSetting::Describe(Fields& io) {
  io.Required("type", type);
  io.Required("health_lower", health_lower);
  io.Required("health_upper", health_upper);
  DescribeAmount(io, "cost_money1", cost_money1);
  DescribeAmount(io, "cost_money2", cost_money2);
  io.Optional("cost_item_id", cost_item_id);
  io.Optional("add_exp", add_exp);
  io.Optional("add_health", add_health);
  io.Optional("add_item_id", add_item_id);
  // Must follow add_item_id, which decides whether this column is read at all.
  if (add_item_id) io.Optional("add_item_count", add_item_count);
  io.Optional("daily_count", daily_count);
  io.Check(type > 0, "type", "not above 0");
  io.Check(health_lower >= 0 && health_lower <= BESTIE_TREE_MAX_HEALTH, "health_lower", "out of range");
  // Strictly above the lower end: a row with two equal ends fails, and so does one that starts at
  // the maximum.
  io.Check(health_upper > health_lower && health_upper <= BESTIE_TREE_MAX_HEALTH, "health_upper", "out of range");
}

void BestiePhotoBgSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("img", img);
  io.Optional("show_img", show_img);
  io.Optional("icon", icon);
  io.Optional("name", name);
  io.Optional("desc", desc);
  io.Optional("bestie_level", bestie_level);
  DescribeAmount(io, "money2", money2);
  io.Optional("bestie_coin", bestie_coin);
}

BestieSettings BestieSettings::Load(const Core& core) {
  const SettingsReader& files = core.settings;
  BestieSettings all;
  all.pages = EmptyGoodsLists<BestieGoods>();
  files.ForEachRecord("/common/bestie/item_exchange.csv", [&](const Value& cells, const Place& place) {
    auto row = Decode<BestieGoods>(cells, place);
    // Replaces only the ShopGoods part and leaves the columns that Describe read. It has to come
    // after Decode, which makes the whole row.
    static_cast<ShopGoods&>(row) = ShopGoods::Read(core, cells, place);
    // Goods without an item are costumes of either kind and share one page, so a row's goods_type
    // can differ from the page it stands on.
    all.pages[row.item ? row.goods_type : ITEM_EXCHANGE_COSTUME].push_back(row);
    // The lookup goes by the row's own type, not its page. Of two rows with the same type and id
    // the later one is found here, while the page lists both.
    all.goods.insert_or_assign({row.goods_type, row.id}, row);
  });
  all.levelNeeds = LoadLevelNeeds(files, "/common/bestie/level.csv");
  for (const BestieCareSetting& row : files.Rows<BestieCareSetting>("/common/bestie/care_tree.csv")) {
    all.cares[row.type].push_back(row);
  }
  all.backgrounds = files.Rows<BestiePhotoBgSetting>("/common/bestie/bestie_photo_bg.csv");
  return all;
}

}  // namespace perlan::core
