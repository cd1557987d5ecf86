// The pair's tree: its level and health, planting, care and renaming.
#include <cmath>

#include "common/names.h"
#include "core/bestie/bestie.h"
#include "core/rules.h"

namespace perlan::core {

std::span<const BestieCareSetting> Bestie::GetCareTreeSetting(BestieCareType type) const {
  const auto* rows = Find(settings_.cares, type);
  return rows ? *rows : std::span<const BestieCareSetting>();
}

// With an item, picks the row that costs this item. Without one, the type must have exactly one
// row; with several the choice would be open, so the result is null and the care is refused.
const BestieCareSetting* Bestie::GetCareTreeSetting(BestieCareType type, std::optional<int> itemId) const {
  const std::span<const BestieCareSetting> rows = GetCareTreeSetting(type);
  if (itemId) return FindBy(rows, &BestieCareSetting::cost_item_id, itemId);
  return rows.size() == 1 ? &rows.front() : nullptr;
}

// Empty when the list has no need for that level, so callers must check it before using the
// number.
std::optional<Number> Bestie::GetMaxExp(int level) const {
  const Number* need = Nth(settings_.levelNeeds, level);
  return need ? std::optional(*need) : std::nullopt;
}

LevelProgress Bestie::GetLevelByExp(Number exp) const { return WalkLevels(settings_.levelNeeds, exp); }

// Takes the last stage whose level isn't above the given one, so BESTIE_TREE must be in rising
// order. With stages from levels 1, 5 and 10, level 7 gets the one from 5. A level below them all
// gets the first, so there is always a stage.
const BestieTreeStage& Bestie::GetTreeLevelSetting(int level) {
  const BestieTreeStage* stage = &BESTIE_TREE.front();
  for (const BestieTreeStage& row : BESTIE_TREE) {
    if (row.level <= level) stage = &row;
  }
  return *stage;
}

Number Bestie::GetBestieHealthPoint(const BestieRecord* pair, TimeStamp now) {
  // -1 means that there is no tree, which keeps it apart from 0, the lowest health a tree can fall
  // to.
  if (!pair || !pair->tree) return -1;
  // The saved health is that of the last care, and the loss since then is worked out at each
  // reading. Only whole drop times count: after 2.5 of them a health of 50 reads 48.
  const Number lost = std::floor(Time::CalcTimeStampDiff(now, pair->tree->care_time) / BESTIE_TREE_HEALTH_DROP_TIME);
  return std::max<Number>(pair->tree->health - lost, 0);
}

const BestieHealthLevel* Bestie::GetBestieHealthLevelSetting(Number health) {
  // Both ends belong to a row, so where two rows share a border value the earlier one is taken.
  return FindIf(HEALTH_LEVEL_LIST, [&](const BestieHealthLevel& row) { return row.low <= health && health <= row.up; });
}

// Takes the number of renames already made. A row's price holds from the rename that its count
// names until the next row's count: with rows for 1 and 3, one past rename makes this the second,
// and 1 < 3 - 1 returns the row for 1. The rows must be in rising order.
const BestieRenameCost* Bestie::GetChangeNamePrice(int renames) {
  const BestieRenameCost* price = nullptr;
  for (const BestieRenameCost& row : BESTIE_TREE_CHANGE_NAME_COST_MONEY2) {
    if (renames < row.count - 1) return price;
    price = &row;
  }
  return nullptr;
}

const BestieRenameCost* Bestie::GetChangeNamePrice(const BestieRecord* pair) {
  // Without a pair or a tree the price is that of a first rename.
  return GetChangeNamePrice(pair && pair->tree ? pair->tree->change_name_count : 0);
}

bool Bestie::c2sBestiePlant() { return state().bBestiePlant.Take(); }

bool Bestie::s2cBestiePlant() { return state().bBestiePlant.Release(); }

// Whether the care suits the tree's health is for the server to say.
bool Bestie::c2sBestieCareTree(TimeStamp now, const BestieCare& care) {
  const BestieCareSetting* row = GetCareTreeSetting(care.type, care.item_id);
  // A care still waiting for its answer blocks the next one, which would otherwise overwrite its
  // payment and reward.
  if (!row || state().tbBestieCareTree || core().Get<Me>().BestieCareTreeLeftCount(now, care.type).left <= 0)
    return false;

  std::optional<ItemStack> fertilizer;
  if (row->cost_item_id) fertilizer = {*row->cost_item_id, 1};
  std::optional<PendingStep> step = Pay(now, {row->cost_money1, row->cost_money2}, fertilizer,
                                        {{"type", care.type},
                                         {"money1", row->cost_money1},
                                         {"cost_item_id", row->cost_item_id},
                                         {"add_item_id", row->add_item_id},
                                         {"add_item_count", row->add_item_count}});
  if (!step) return false;

  // Counted at once, not on the answer, so the daily count includes the care while it is pending.
  // DoneCare takes the 1 back if the server refuses. It comes after Pay, so a care that can't be
  // paid for uses up no turn.
  core().Get<Me>().BestieCareTreeAddCount(now, care.type, 1);
  std::optional<ItemStack> reward;
  // The reward is only noted here; DoneCare hands it out, since the server's answer brings the
  // factor for its count.
  if (row->add_item_id) reward = {*row->add_item_id, row->add_item_count};
  state().tbBestieCareTree = {std::move(*step), care.type, reward};
  return true;
}

AsyncDropId Bestie::s2cBestieCareTree(const BestieCareAnswer& answer) {
  return core().Get<Me>().AddAsyncDrop("bestie_care_tree", [this, answer] { return DoneCare(answer, answer.times); });
}

bool Bestie::DoneCare(const BestieAnswer& answer, Number times) {
  // Taking the care out first means that a repeated answer neither gives a second reward nor takes
  // back a second count.
  std::optional<PendingCare> care = std::exchange(state().tbBestieCareTree, std::nullopt);
  if (!care) return false;

  if (answer.nStatus != MSG_STATUS_SUCCESS) {
    core().Get<Me>().BestieCareTreeAddCount(answer.time.value_or(care->time), care->type, -1);
  } else if (care->reward) {
    // Rounded down to whole pieces: 3 pieces times 1.5 make 4.
    const int count = FloorToInt(care->reward->count * times);
    core().Get<Me>().AddItem(care->reward->id, count);
    // The entry made at the request holds the row's count, so the granted one is set here before
    // Settle.
    care->log.Set("add_item_count", count);
  }
  Settle(*care, answer, "bestie_care_tree");
  return true;
}

// The tree's name is shown to both besties.
bool Bestie::c2sBestieChangeName(TimeStamp now, const BestieTreeName& request) {
  // The request gives the renames made so far, while the log names the coming one: with a count of
  // 2 the entry says 3.
  const BestieRenameCost* price = GetChangeNamePrice(request.count);
  return price && Names::IsShowable(request.name) &&
         Begin(&BestieState::tbBestieChangeName, now, price->money2,
               {{"count", request.count + 1}, {"name", request.name}});
}

AsyncDropId Bestie::s2cBestieChangeName(const BestieAnswer& answer) {
  return FinishOnPick("bestie_change_name", &BestieState::tbBestieChangeName, answer, "bestie_change_name");
}

}  // namespace perlan::core
