/*
 * Fills the item settings from CSV files and cross-checks them while they load. ItemSettings::Load
 * fixes the order: the families go into one table of items, then pointers to its rows are taken,
 * and the exchange, split, merge and dye tables follow. LoadMerges looks its ids up in the table
 * of items, so the families must come first. Rows describe their own columns; the functions here
 * add what takes several rows or another service, such as cumulative chances, a coupon's dates and
 * the link between a costume and the item that stands for it.
 */
#include "core/item/settings.h"

#include "core/player/player.h"
#include "core/rules.h"
#include "core/shared/columns.h"

namespace perlan::core {
namespace {

constexpr std::array<std::string_view, 16> FAMILIES{"stuff_item", "design_map",       "present",         "portion",
                                                    "quest_key",  "stuff_pack",       "event_item",      "stuff_random",
                                                    "quickcard",  "stuff_costume",    "garden_seed",     "garden_item",
                                                    "flower",     "photo_frame_item", "activity_coupon", "bestie_item"};

constexpr std::array<std::string_view, 3> COUPON_EVENT_TYPES{"time_limited_buy", "daily_buy", "money3_buy"};

std::string ItemFile(std::string_view name) { return Text("/common/item/", name, ".csv"); }

// Turns weights into chances that rise to 1.
template <class Row>
void Accumulate(std::vector<Row>& rows, std::string_view path) {
  Number total = 0;
  // The sum is stored while it grows, then divided by the total: weights 1, 3 and 4 become 1, 4
  // and 8, then 0.125, 0.5 and 1. The last row is the total over itself, hence exactly 1. An empty
  // list passes untouched.
  for (Row& row : rows) row.channce = total += row.channce;
  if (!rows.empty() && total <= 0) Place::InSettings(path).Fail("no row has any weight");
  for (Row& row : rows) row.channce /= total;
}

void LoadDropLibrary(const SettingsReader& files, ItemSetting& box, ItemSettings& all) {
  const std::string path = ItemFile(box.random_lib_src);
  box.random = files.Rows<RandomBoxDropRow>(path);
  // Drops what an earlier row with the same id left behind, so the maps describe just this library
  // and its numbers are compared only with each other.
  all.sureCounts.erase(box.id);
  all.sureRewards.erase(box.id);
  for (int line = 1; const RandomBoxDropRow& row : box.random) {
    ++line;
    if (row.sure_count <= 0) continue;
    if (!row.rid) Fail(Text(path, "：第", line, "行：保底道具必须配置rid字段！"));
    const auto [earlier, isNew] = all.sureCounts[box.id].emplace(row.sure_count, *row.rid);
    if (!isNew) Fail(Text(path, "：第", line, "行：保底次数不能相同(与第rid这", earlier->second, "的道具相同)"));
    all.sureRewards[box.id][*row.rid] = row.sure_count;
  }
  Accumulate(box.random, path);
}

void ReadCoupon(const host::Calendar& calendar, Fields io, ItemSetting& coupon) {
  const auto demand = [&](bool condition, std::string_view problem) {
    if (!condition) Fail(Text("common/item/activity_coupon.csv:id ", coupon.id, problem));
  };
  const auto readDate = [&](std::string_view column, std::string_view problem) {
    const std::string* text = io.Raw(column).AsText();
    const std::optional<TimeStamp> date = text ? Time::MakeTime(calendar, *text) : std::nullopt;
    demand(date.has_value(), problem);
    return *date;
  };
  const auto isOn = [&](std::string_view column) {
    bool on = false;
    DescribeSwitch(io, column, on);
    return on;
  };

  coupon.begin_date = readDate("begin_date", " 请正确填写begin_date");
  coupon.end_date = readDate("end_date", " 请正确填写end_date");
  coupon.deadline = readDate("deadline", " 请正确填写deadline");
  for (const MoneyType money : {MONEY_TYPE_MONEY1, MONEY_TYPE_MONEY2, MONEY_TYPE_MONEY3}) {
    if (isOn(Text("support_money", money))) coupon.moneyTypes.insert(money);
  }
  for (const std::string_view eventType : COUPON_EVENT_TYPES) {
    if (isOn(eventType)) coupon.eventTypes.emplace(eventType);
  }
  io.Optional("discount", coupon.discount);
  demand(!coupon.moneyTypes.empty(), " 至少支持一种货币");
  demand(!coupon.eventTypes.empty(), " 至少支持一种活动");
  // The discount is in tenths of the price, so 8 means that 80 percent is paid, and 0 is accepted.
  // The field starts at 10, outside this range, so the column has to supply a value.
  demand(coupon.discount >= 0 && coupon.discount < 10, " 请正确填写discount");
}

void LoadFamily(const Core& core, std::string_view family, ItemSettings& all) {
  using Items = decltype(all.items);
  const auto read = [&](Items::node_type node, const TableRow& cells, const Place& place) {
    ItemSetting& row = node.mapped();
    const int id = row.id;
    row.name = core.Get<Player>().TransformString(row.name);
    row.desc = core.Get<Player>().TransformString(row.desc);
    if (row.type == ITEM_TYPE_RANDOM_ITEM) LoadDropLibrary(core.settings, row, all);
    if (row.type == ITEM_TYPE_QUICKCARD_ITEM) all.quickCards[row.quick_type] = id;
    if (row.type == ITEM_TYPE_ACTIVITY_DISCOUNT) ReadCoupon(core.calendar, Fields(cells, place), row);
    if (family == "stuff_costume" && row.costume) all.duplicates[*row.costume].push_back(id);
    // A node handle lets the key change in place, so the row with its many strings need not be
    // rebuilt under its id.
    node.key() = id;
    PutRow(all.items, std::move(node));
  };
  core.settings.ForEachRowNode<Items>(ItemFile(family), read);
}

void LoadExchange(const Core& core, ItemSettings& all) {
  const std::string path = ItemFile("item_exchange");
  std::vector<std::pair<int, LotteryExchangeGoods>> rows;  // with their lottery types
  std::map<int, int> duplicates;                           // on offer, by costume
  core.settings.ForEachRecord(path, [&](const Value& cells, const Place& place) {
    auto& [lotteryType, goods] = rows.emplace_back(0, LotteryExchangeGoods{ShopGoods::Read(core, cells, place)});
    Fields io(cells, place);
    io.Required("type", lotteryType);
    io.Required("cost_item", goods.cost_item);
    io.Optional("cost_count", goods.cost_count);
    io.Check(goods.item || io.Has("cost_count"), "cost_count", "missing");
    if (goods.type() == ITEM_TYPE_COSTUME_ITEM) duplicates[*goods.item->costume] = goods.id;
  });

  // A second pass, because the item standing for a costume may come later in the file than the
  // costume itself.
  for (auto& [lotteryType, goods] : rows) {
    if (!goods.item && duplicates.contains(goods.id)) goods.duplicate = duplicates[goods.id];
    auto& lists = all.exchangeLists.try_emplace(lotteryType, EmptyGoodsLists<LotteryExchangeGoods>()).first->second;
    // An item that stands for a costume is left out of the lists and reached through the costume's
    // duplicate, but it stays in exchangeGoods so that an order for it is found.
    if (goods.type() != ITEM_TYPE_COSTUME_ITEM) lists[goods.goods_type].push_back(goods);
    all.exchangeGoods[{goods.goods_type, goods.id}] = goods;
  }
  for (const auto& [costumeId, itemId] : duplicates) {
    if (all.exchangeGoods.contains({ITEM_EXCHANGE_COSTUME, costumeId})) continue;
    Place::InSettings(path).Fail(Text("item ", itemId, " is offered without its costume"));
  }
}

void LoadSplits(const SettingsReader& files, ItemSettings& all) {
  const std::string path = ItemFile("costume_split");
  for (const CostumeSplitRow& row : files.Rows<CostumeSplitRow>(path)) {
    all.splits[{row.splite_type, row.level, row.value_type}].push_back(row);
  }
  // Chances are shared out within one combination of split type, level and value type, so this
  // waits until all rows are grouped.
  for (auto& [key, group] : all.splits) Accumulate(group, path);
}

void LoadMerges(const SettingsReader& files, ItemSettings& all) {
  constexpr std::string_view PATH = "/common/item/item_merge.csv";
  std::set<int> targets;
  for (int line = 1; const ItemMergeRow& row : files.Rows<ItemMergeRow>(PATH)) {
    ++line;
    const auto demand = [&](bool condition, std::string_view problem) {
      if (!condition) Fail(Text(PATH, " 第", line, problem));
    };
    demand(all.items.contains(row.id), "行 id无效");
    demand(!all.merges.contains(row.id), "行 id在之前行的id已经出现！");
    // Together with the merge_to_id tests below, this keeps an item from being both source and
    // result: 1 to 2 followed by 2 to 3 fails here, and the reverse order fails at the last test.
    // c2sMergeItem can therefore finish in one pass. Several sources may share one result.
    demand(!targets.contains(row.id), "行 id在之前行的merge_to_id已经出现,不能再作为id！");
    // c2sMergeItem divides by this count.
    demand(row.count > 0, "行 count必须大于0");
    demand(all.items.contains(row.merge_to_id), "行 merge_to_id无效");
    demand(row.merge_to_id != row.id, "行 merge_to_id与id相同");
    demand(row.merge_to_count > 0, "行 merge_to_count必须大于0");
    demand(!all.merges.contains(row.merge_to_id), "行 merge_to_id在之前的id中已经出现，不能再作为merge_to_id！");
    all.merges[row.id] = row;
    targets.insert(row.merge_to_id);
  }
}

}  // namespace

void ItemSettings::Load(const Core& core) {
  for (const std::string_view family : FAMILIES) LoadFamily(core, family, *this);
  // One walk over the table's nodes for both: each is a cache miss in a large table.
  std::vector<std::pair<int, const ItemSetting*>> rows;
  rows.reserve(items.size());
  for (const auto& [id, row] : items) {
    rows.emplace_back(id, &row);
    // Map nodes keep their address when others are added, so these pointers hold as long as the
    // rows stay in the table.
    byType[row.type].push_back(&row);
  }
  itemRows = IdTable<const ItemSetting*>(rows);
  LoadExchange(core, *this);
  LoadSplits(core.settings, *this);
  LoadMerges(core.settings, *this);
  dyeSchemes = core.settings.RowsBy("/common/dye/dye_scheme.csv", &DyeScheme::id);
  dyeRecipes = core.settings.RowsBy("/common/dye/dye_meterial.csv", &DyeRecipe::id);
}

}  // namespace perlan::core
