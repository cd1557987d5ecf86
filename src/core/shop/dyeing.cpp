// Dyeing a sample costume, and the rewards of the collection catalogue.
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/rules.h"
#include "core/shop/shop.h"

namespace perlan::core {

// Zero means not owned, or nothing left to dye. An owned costume counts as one copy, and the items
// that stand for its duplicates come on top: owned with two such items gives 3. Without a
// duplicate item in the settings the answer is 1.
int Shop::GetSampleCopies(int costumeId) const {
  if (!core().Get<Me>().GetCostumeStatus(costumeId)) return 0;
  const ItemSetting* duplicate = core().Get<Item>().GetRanseCostume2ItemList(costumeId);
  return duplicate ? FloorToInt(1.0 + core().Get<Me>().GetItemCount(duplicate->id)) : 1;
}

const IllutrateSet* Shop::GetIllutrateList(int setId) const { return Find(settings_.catalogue, setId); }

bool Shop::GetRanSeTujianGetInfo(int setId) const { return state().tbRanSe.tbRanseTuJian.contains(setId); }

// Counts entries of the list, so an id listed twice counts twice, just as it does in the length
// that c2sRanSeTuJian compares with.
int Shop::CountOwned(const IllutrateSet& set) const {
  int owned = 0;
  for (const int id : set.costume_list) owned += core().Get<Me>().GetCostumeStatus(id) ? 1 : 0;
  return owned;
}

bool Shop::c2sRanSe(TimeStamp now, const DyeOrder& order) {
  const int sample = order.ranseCostumeId;
  const int target = order.tobeCostumeId;
  const DyeScheme* scheme = core().Get<Item>().GetRanseCostumeList(sample);
  const DyeRecipe* recipe = core().Get<Item>().GetRanseCaiLiaoList(target);
  if (!scheme || !FindBy(scheme->styles, &DyeStyle::style, target)) return false;
  if (!recipe || !recipe->complete || !core().Get<Item>().HasMaterials(recipe->material)) return false;
  if ((!recipe->cost_money1 && !recipe->cost_money2) || core().Get<Me>().GetCostumeStatus(target)) return false;
  const int copies = GetSampleCopies(sample);
  // Dyeing the last copy uses up the costume itself, so it must not be the one being worn. With a
  // spare copy the worn one stays.
  if (copies == 0 || (copies == 1 && core().Get<Avatar>().isCostumeWear(sample))) return false;
  // Payment is the last step that can refuse. Nothing has been taken before it, and the steps
  // below no longer fail.
  const auto spent = PayPrice(core(), {recipe->cost_money1.value_or(0), recipe->cost_money2.value_or(0)}, now);
  if (!spent) return false;

  if (copies == 1) {
    state().tbRanSe.tbCostCostume.insert(sample);
  } else {
    // The item exists here: more than one copy can only come from a duplicate item that
    // GetSampleCopies found.
    core().Get<Me>().RemoveItem(core().Get<Item>().GetRanseCostume2ItemList(sample)->id, 1);
  }
  core().Get<Item>().RemoveMaterials(recipe->material);
  GrantGoodsWithNews(core(), {GoodsKind::Costume, target});

  Record entry = WithSpent(*spent, {{"costCostume", sample}, {"tobeCostume", target}});
  // Numbers the log fields from 1: material_1 with quantity_1, then material_2 with quantity_2.
  for (int n = 1; const ItemStack& material : recipe->material) {
    entry.Merge({{Text("material_", n), material.id}, {Text("quantity_", n), material.count}});
    ++n;
  }
  core().RecordLog("ranse", std::move(entry));
  return true;
}

bool Shop::c2sRanSeTuJian(const TujianClaim& claim) {
  const IllutrateSet* set = GetIllutrateList(claim.id);
  if (!set || GetRanSeTujianGetInfo(set->id) || CountOwned(*set) < Count(set->costume_list)) return false;

  state().tbRanSe.tbRanseTuJian.insert(set->id);
  // The order of the branches decides: a set with both reward_money1 and reward_item pays the
  // money alone. A set without a reward is still marked as claimed.
  if (set->reward_money1) {
    core().Get<Me>().AddMoney1(*set->reward_money1);
  } else if (set->reward_money2) {
    core().Get<Me>().AddMoney2(*set->reward_money2);
  } else if (set->reward_fame) {
    core().Get<Me>().AddFame(*set->reward_fame);
  } else if (set->reward_item) {
    core().Get<Me>().AddItem(*set->reward_item, set->reward_count);
  }
  return true;
}

}  // namespace perlan::core
