/*
 * Reads the garden's tables from CSV into typed settings. Each Describe takes a row's cells by
 * column name and then checks them, so a faulty row is reported against the column to blame.
 * GardenSettings::Load ties each table to its path; the lists keep plain rows, while the maps are
 * keyed by an id from the row. The extra seed rewards are read record by record, because several
 * rows may belong to one seed and a row without a seed number is passed over.
 */
#include "core/garden/settings.h"

#include "base/lists.h"
#include "base/text.h"
#include "common/settings.h"
#include "core/garden/constants.h"
#include "core/shared/columns.h"
#include "core/shared/level_progress.h"

namespace perlan::core {
namespace {

// Columns are numbered from 1, so the prefix cost_item reads cost_item_id_1 and cost_item_count_1
// up to cost_item_id_3 and cost_item_count_3.
constexpr int ORDER_ITEM_COLUMNS = 3;

// Only the column pairs whose id and count are both above 0.
std::vector<ItemStack> ReadOrderItems(Fields& io, std::string_view prefix) {
  std::vector<ItemStack> items;
  for (int column = 1; column <= ORDER_ITEM_COLUMNS; ++column) {
    ItemStack item;
    io.Optional(Text(prefix, "_id_", column), item.id);
    io.Optional(Text(prefix, "_count_", column), item.count);
    // Gaps are closed up: with pair 1 at count 0 and pair 2 filled, the item of pair 2 comes first
    // in the list.
    if (item.id > 0 && item.count > 0) items.push_back(item);
  }
  return items;
}

// An empty optional compares as less than 0, so absent fields need no test of their own. An item
// needs both halves: an id without a count gives nothing.
bool GivesAnything(const HarvestExtra& extra) {
  return extra.money1 > 0 || extra.money2 > 0 || extra.energy > 0 || extra.exp > 0 || extra.fame > 0 ||
         (extra.item_id > 0 && extra.item_count > 0);
}

std::map<int, std::vector<SeedExtraRewardSetting>> LoadSeedExtraRewards(const SettingsReader& files) {
  constexpr std::string_view PATH = "/common/garden/garden_seed_extra_reward.csv";
  std::map<int, std::vector<SeedExtraRewardSetting>> bySeed;
  int line = 1;
  files.ForEachRecord(PATH, [&](const Value& cells, const Place& place) {
    ++line;
    if (!cells["seed_id"].AsNumber()) return;
    const Number* chance = cells["chance"].AsNumber();
    const HarvestExtra reward = Decode<HarvestExtra>(cells, place);
    Ensure(GivesAnything(reward), Text(PATH, "第", line, "行至少有一种奖励"));
    // Also catches a chance that isn't a number, for which the pointer is null. It has to stand
    // before the dereference below.
    Ensure(chance && *chance > 0, Text(PATH, "第", line, "行概率值必须大于0"));
    // Rows that share a seed_id gather in one list, in the order they are read.
    bySeed[Decode<int>(cells["seed_id"], place.Member("seed_id"))].push_back({reward, *chance});
  });
  return bySeed;
}

}  // namespace

void FlowerpotSetting::Describe(Fields& io) {
  io.Required("pos", pos);
  io.Optional("name", name);
  DescribeAmount(io, "price1", price1);
  DescribeAmount(io, "price2", price2);
  DescribeAmount(io, "price_garden_money", price_garden_money);
  io.Optional("garden_level", garden_level);
  io.Optional("req_rank", req_rank);
  DescribeAmount(io, "fame", fame);
  DescribeSwitch(io, "no_buy", no_buy);
  io.Check(pos > 0, "pos", "not above 0");
  // Prices of 100 and 0 pass, as do 0 and 0, but 100 and 5 fail. The garden money price takes no
  // part in this.
  io.Check(price1 <= 0 || price2 <= 0, "price2", "a pot costs cash or diamonds, never both");
}

void GardenOrderSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("type", type);
  io.Optional("garden_level", garden_level);
  io.Optional("times", times);
  io.Optional("chance", chance);
  DescribeAmount(io, "reward_money1", reward_money1);
  DescribeAmount(io, "reward_money2", reward_money2);
  DescribeAmount(io, "reward_garden_coin", reward_garden_coin);
  DescribeAmount(io, "reward_garden_exp", reward_garden_exp);
  cost_item_list = ReadOrderItems(io, "cost_item");
  reward_item_list = ReadOrderItems(io, "reward_item");

  const Number amounts = reward_money1 + reward_money2 + reward_garden_coin + reward_garden_exp;
  // A new order type must be in GARDEN_ORDER_TYPE before a row can use it.
  io.Check(FindBy(GARDEN_ORDER_TYPE, &GardenOrderType::type, type), "type", "no such order type");
  // The list is already filtered, so an order whose pairs all have a count of 0 fails here too.
  io.Check(!cost_item_list.empty(), "cost_item_id_1", "an order must ask for something");
  io.Check(amounts > 0 || !reward_item_list.empty(), "reward_money1", "an order must reward something");
}

void GardenExchangeSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("price_garden_money", price_garden_money);
  io.Optional("garden_level", garden_level);
  io.Optional("name", name);
  io.Optional("req_rank", req_rank);
  io.Check(price_garden_money > 0, "price_garden_money", "not above 0");
}

void GardenStarSetting::Describe(Fields& io) {
  io.Required("star_id", star_id);
  DescribeSwitch(io, "event", event);
  io.Optional("picture", picture);
}

void HelpWaterRewardSetting::Describe(Fields& io) {
  io.Required("money1", money1);
  io.Optional("item_id", item_id);
  // Without an item the count stays 0, whatever its column holds.
  if (item_id) io.Optional("item_count", item_count);
  io.Optional("chance", chance);
  io.Check(money1 > 0, "money1", "not above 0");
}

void StarExchangeSetting::Describe(Fields& io) {
  io.Optional("item_id", item_id);
  io.Optional("costume_id", costume_id);
  io.Optional("star_costume_id", star_costume_id);
  io.Required("cost_item", cost_item);
  io.Required("cost_count", cost_count);
  // One kind of goods is enough, and the check doesn't forbid naming more.
  io.Check(item_id || costume_id || star_costume_id, "item_id", "the row names no goods");
  io.Check(cost_count > 0, "cost_count", "not above 0");
}

void HarvestExtra::Describe(Fields& io) {
  const auto amount = [&io](std::string_view name, std::optional<Number>& field) {
    io.Optional(name, field);
    // An absent amount passes as 0 but stays absent in the field; -1 fails.
    io.Check(field.value_or(0) >= 0, name, "negative");
  };
  amount("money1", money1);
  amount("money2", money2);
  amount("energy", energy);
  amount("exp", exp);
  amount("fame", fame);
  io.Optional("item_id", item_id);
  io.Optional("item_count", item_count);
}

GardenSettings GardenSettings::Load(const SettingsReader& files) {
  // Designated initializers must follow the order in which GardenSettings declares its members, so
  // a member moved there has to move here as well.
  return {
      .flowerpots = files.Rows<FlowerpotSetting>("/common/garden/flowerpot.csv"),
      .LevelUpExp = LoadLevelNeeds(files, "/common/garden/level.csv"),
      .orders = files.RowsBy("/common/garden/garden_order.csv", &GardenOrderSetting::id),
      .GardenExchangeList = files.RowsBy("/common/garden/exchange_list.csv", &GardenExchangeSetting::id),
      .stars = files.RowsBy("/common/garden/garden_star.csv", &GardenStarSetting::star_id),
      .helpWaterRewards = files.Rows<HelpWaterRewardSetting>("/common/garden/help_water_reward.csv"),
      .StarExchangeList = files.Rows<StarExchangeSetting>("/common/garden/star_exchange.csv"),
      .seedExtraRewards = LoadSeedExtraRewards(files),
  };
}

}  // namespace perlan::core
