// The columns of the item settings' rows.
#include "base/text.h"
#include "core/item/settings.h"
#include "core/shared/columns.h"

namespace perlan::core {
namespace {

constexpr int MAX_MATERIALS = 4;
constexpr int MAX_PORTION_REWARDS = 10;
constexpr int PLAIN_FRAME_LEVELS = 3;

// One numbered group of material columns. The quantity stays empty when its column is blank,
// because the two users differ on that case: DescribeMaterials takes a blank as 1, while DyeRecipe
// stores 0 and marks the recipe incomplete.
struct MaterialColumns {
  int id = 0;
  std::optional<int> quantity;

  void Describe(Fields& io) {
    io.Required("material_#", id);
    io.Optional("quantity_#", quantity);
  }
};

std::vector<MaterialColumns> ReadMaterials(Fields& io) {
  std::vector<MaterialColumns> columns;
  io.Numbered("material_#", columns, MAX_MATERIALS);
  return columns;
}

// Needs row.level, so ItemSetting::Describe reads the level first. An empty pic gets no prefix,
// since emptiness is how a row says that it has no icon.
void DescribePictures(Fields& io, ItemSetting& row) {
  io.Optional("pic", row.pic);
  if (!row.pic.empty()) row.pic.insert(0, "image/ui/item/");

  io.Optional("frame", row.frame);
  if (!row.frame.empty()) {
    row.frame.insert(0, "image/ui/item/");
  } else if (row.level > PLAIN_FRAME_LEVELS) {
    // Numbered outlines start above the plain levels: level 4 gets outline 1 and level 5 gets
    // outline 2, while levels up to 3 take the gray one.
    row.frame = Text("image/ui/common/frame_outline_drawing_", row.level - PLAIN_FRAME_LEVELS);
  } else {
    row.frame = "image/ui/common/frame_outline_drawing_gray";
  }
}

void DescribeTrade(Fields& io, ItemSetting& row) {
  DescribeAmount(io, "sell1", row.sell1);
  DescribeAmount(io, "sell2", row.sell2);
  DescribeAmount(io, "buy1", row.buy1);
  DescribeAmount(io, "buy2", row.buy2);
  DescribeSwitch(io, "sellable", row.sellable);
  DescribeSwitch(io, "buyable", row.buyable);
  DescribeSwitch(io, "unique", row.unique);
  io.Optional("send_item_id", row.send_item_id);
  io.Optional("send_limit_count", row.send_limit_count);
  io.Optional("send_req_level", row.send_req_level);

  io.Flag("no_buy", row.no_buy);
  DescribeAmount(io, "price1", row.price1);
  DescribeAmount(io, "price2", row.price2);
  DescribeAmount(io, "price_garden_money", row.price_garden_money);
  io.Optional("garden_level", row.garden_level);
}

void DescribeMaterials(Fields& io, ItemSetting& row) {
  for (const MaterialColumns& columns : ReadMaterials(io)) {
    // A blank quantity means one piece, and 0 or less drops the material: quantities of blank, 0
    // and 3 leave two entries, with counts 1 and 3.
    const int quantity = columns.quantity.value_or(1);
    if (quantity > 0) row.material.push_back({columns.id, quantity});
  }
}

void DescribeDesignMap(Fields& io, ItemSetting& row) {
  DescribeMaterials(io, row);
  io.Optional("material_price1", row.material_price1);
  io.Optional("material_price2", row.material_price2);
  io.Optional("favor_lv", row.favor_lv);
  DescribeAmount(io, "cost_money1", row.cost_money1);
  DescribeAmount(io, "cost_money2", row.cost_money2);
}

void DescribePortion(Fields& io, ItemSetting& row) {
  DescribeAmount(io, "reward_energy", row.reward_energy);
  DescribeAmount(io, "reward_money1", row.reward_money1);
  DescribeAmount(io, "reward_money2", row.reward_money2);
  DescribeAmount(io, "reward_money3", row.reward_money3);
  DescribeAmount(io, "reward_fans", row.reward_fans);
  DescribeAmount(io, "reward_exp", row.reward_exp);
  io.Optional("recover_energy", row.recover_energy);
  io.Optional("reward_favor", row.reward_favor);
  io.Optional("add_energy_limit", row.add_energy_limit);
  io.Optional("add_flower_count", row.add_flower_count);
  io.Optional("second", row.second);
  io.Optional("daily_use", row.daily_use);
  // Looks through the four rate columns by member pointer, so it has to follow the reads of all of
  // them and of second. A timed potion without a duration is refused because StartPortionEffects
  // would end its effect no later than the moment of use.
  const bool timed = FindIf(PORTION_EFFECTS, [&](const PortionEffect& effect) { return row.*effect.rate > 0; });
  io.Check(!timed || row.second > 0, "second", "not above 0");

  // Goes through all ten groups without stopping at a blank one, so groups 1 and 3 may be filled
  // with 2 left empty. A group that names neither a costume nor an item is dropped, even if it has
  // a count.
  for (int n = 1; n <= MAX_PORTION_REWARDS; ++n) {
    PortionReward reward;
    io.Optional(Text("reward_costume", n), reward.reward_costume);
    io.Optional(Text("reward_baby_costume", n), reward.reward_baby_costume);
    io.Optional(Text("reward_star_costume", n), reward.reward_star_costume);
    io.Optional(Text("reward_item_id", n), reward.reward_item_id);
    io.Optional(Text("reward_item_count", n), reward.reward_item_count);
    if (reward.reward_costume || reward.reward_baby_costume || reward.reward_star_costume || reward.reward_item_id) {
      row.rewards.push_back(reward);
    }
  }
}

void DescribeGardenGoods(Fields& io, ItemSetting& row) {
  // The three prices were read by DescribeTrade, which must run first; otherwise they would still
  // be 0 and each seed and garden item would fail here. One price above 0 is enough.
  io.Check(row.price1 > 0 || row.price2 > 0 || row.price_garden_money > 0, "price1", "no price is above 0");
  io.Optional("chance", row.chance);
  DescribeAmount(io, "exp", row.exp);
  io.Optional("acc", row.acc);
}

void DescribeSeed(Fields& io, ItemSetting& row) {
  DescribeGardenGoods(io, row);
  DescribeAmount(io, "sweat", row.sweat);
  io.Optional("grow_time", row.grow_time);
  io.Optional("water_count", row.water_count);
  io.Optional("water_up_time", row.water_up_time);
  io.Optional("flower_id", row.flower_id);
  DescribePath(io, "seedling_img", row.seedling_img, "image/ui/garden/");
  DescribePath(io, "grow_img", row.grow_img, "image/ui/garden/");
  DescribePath(io, "ripe_img", row.ripe_img, "image/ui/garden/");
}

// A coupon's own columns are read with the file, since its dates need the calendar.
void DescribeByType(Fields& io, ItemSetting& row) {
  switch (row.type) {
    case ITEM_TYPE_DESIGN_MAP:
      return DescribeDesignMap(io, row);
    case ITEM_TYPE_PRESENT:
      return DescribeAmount(io, "favor", row.favor);
    case ITEM_TYPE_PORTION:
      return DescribePortion(io, row);
    case ITEM_TYPE_QUEST_KEY:
      io.Optional("property", row.property);
      io.Optional("req_star_id", row.req_star_id);
      return io.Optional("req_star_favor", row.req_star_favor);
    case ITEM_TYPE_STUFF_PACKGE:
      return DescribeMaterials(io, row);
    case ITEM_TYPE_RANDOM_ITEM:
      return io.Required("random_lib_src", row.random_lib_src);
    case ITEM_TYPE_QUICKCARD_ITEM:
      return io.Optional("quick_type", row.quick_type);
    case ITEM_TYPE_COSTUME_ITEM:
      // The column was already read as optional for every row. Requiring it here lets LoadExchange
      // dereference the costume of such an item without a test.
      io.Required("costume", row.costume);
      return io.Required("splite_type", row.splite_type);
    case ITEM_TYPE_FLOWER_SEED:
      return DescribeSeed(io, row);
    case ITEM_TYPE_GARDEN_ITEM:
      return DescribeGardenGoods(io, row);
    case ITEM_TYPE_FLOWER:
      DescribeAmount(io, "point", row.point);
      return DescribeAmount(io, "send_fame", row.send_fame);
    case ITEM_TYPE_PHOTO_FRAME:
      return io.Optional("photo_frame", row.photo_frame);
    default:
      return;
  }
}

// What a drop row and a split row have in common.
void DescribeDrop(Fields& io, auto& row) {
  DescribeAmount(io, "money1", row.money1);
  DescribeAmount(io, "money2", row.money2);
  DescribeAmount(io, "energy", row.energy);
  // Still a plain weight at this point. Accumulate rewrites it as a cumulative chance once all
  // rows that compete with each other are known.
  io.Required("channce", row.channce);
}

}  // namespace

void ItemSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("type", type);
  io.Optional("name", name);
  io.Optional("desc", desc);
  io.Optional("level", level);
  io.Optional("req_lv", req_lv);
  io.Optional("req_rank", req_rank);
  io.Optional("costume", costume);
  DescribeAmount(io, "fame", fame);
  DescribePictures(io, *this);
  DescribeTrade(io, *this);
  DescribeByType(io, *this);
}

void RandomBoxDropRow::Describe(Fields& io) {
  io.Optional("item_id", item_id);
  io.Optional("item_count", item_count);
  io.Optional("costume_id", costume_id);
  io.Optional("sure_count", sure_count);
  io.Optional("rid", rid);
  DescribeDrop(io, *this);
}

void CostumeSplitRow::Describe(Fields& io) {
  io.Required("splite_type", splite_type);
  io.Required("level", level);
  io.Required("value_type", value_type);
  io.Optional("item1_id", item1_id);
  io.Optional("item1_count", item1_count);
  io.Optional("item2_id", item2_id);
  io.Optional("item2_count", item2_count);
  DescribeDrop(io, *this);

  // The common stuff has no columns of its own: the split type picks the item, and level with
  // value type picks the count in two steps. A level outside the table leaves counts null, so the
  // second step is skipped and count is null too.
  const int* stuff = Nth(SPLIT_COMMON_STUFF, splite_type);
  const auto* counts = Nth(SPLIT_COMMON_STUFF_COUNT, level);
  const int* count = counts ? Nth(*counts, value_type) : nullptr;
  io.Check(stuff != nullptr, "splite_type", "has no common stuff");
  io.Check(count && *count > 0, "value_type", "has no count of common stuff at this level");
  // These dereferences depend on a failed Check not returning; a null stuff or count would
  // otherwise reach them.
  common_item = *stuff;
  common_item_count = *count;
}

// The columns are optional here because LoadMerges does the refusing, with the line number in its
// message. A blank count, for one, stays 0 and fails the test there.
void ItemMergeRow::Describe(Fields& io) {
  io.Optional("id", id);
  io.Optional("count", count);
  io.Optional("merge_to_id", merge_to_id);
  io.Optional("merge_to_count", merge_to_count);
}

void DyeStyle::Describe(Fields& io) {
  io.Required("style#", style);
  io.Optional("scheme#_btn", btn);
  io.Optional("scheme#_btn_selected", btn_selected);
}

void DyeScheme::Describe(Fields& io) {
  io.Required("id", id);
  io.Numbered("style#", styles, 3);
}

void DyeRecipe::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("cost_money1", cost_money1);
  io.Optional("cost_money2", cost_money2);
  // A missing cost passes as 0 in the check yet stays empty in the field, so a blank can still be
  // told from a price of 0.
  io.Check(cost_money1.value_or(0) >= 0, "cost_money1", "negative");
  io.Check(cost_money2.value_or(0) >= 0, "cost_money2", "negative");
  for (const MaterialColumns& columns : ReadMaterials(io)) {
    // Unlike DescribeMaterials, it keeps a material whose quantity is 0 or blank. Only the blank
    // clears complete: quantities of 2 and blank give counts 2 and 0 in an incomplete recipe.
    material.push_back({columns.id, columns.quantity.value_or(0)});
    if (!columns.quantity) complete = false;
  }
}

}  // namespace perlan::core
