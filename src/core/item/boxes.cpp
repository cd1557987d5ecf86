// Opening random boxes and cutting up duplicates: the request takes the items, and the server rolls the outcome.
#include "core/item/item.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

// Caps the entries that one opening writes. If 1200 costumes come out, the player gets all 1200
// and the log names the first 1000.
constexpr int MAX_OPENING_LOG_ENTRIES = 1000;
constexpr int LOGGED_SPLIT_PIECES = 3;

}  // namespace

bool Item::c2sOpenRandomBox(const ItemUse& use) { return SendForRoll(state().tbOpenRandomBoxItem, use); }

bool Item::c2sSplitCostumeItem(const ItemUse& use) { return SendForRoll(state().tbSplitCostumeItem, use); }

bool Item::IsOpeningBoxes() const { return state().tbOpenRandomBoxItem.has_value(); }

bool Item::IsCuttingUp() const { return state().tbSplitCostumeItem.has_value(); }

// Takes the items at once and keeps what was taken in the slot until the answer comes. The slot is
// tested before RemoveItem, so a request made while another waits is refused without costing
// anything.
bool Item::SendForRoll(std::optional<PendingItemRequest>& pending, const ItemUse& use) {
  if (pending || !core().Get<Me>().RemoveItem(use.item_id, use.item_count)) return false;
  pending = PendingItemRequest{use.item_id, use.item_count};
  return true;
}

bool Item::s2cOpenRandomBox(const RandomBoxReward& reward) {
  // Emptying the slot first lets one request be credited once: a further answer finds it empty,
  // returns false and adds nothing.
  const std::optional<PendingItemRequest> boxes = std::exchange(state().tbOpenRandomBoxItem, std::nullopt);
  if (!boxes) return false;

  for (const ItemStack& item : reward.item) core().Get<Me>().AddItem(item.id, item.count);
  for (const int costumeId : reward.costume) core().Get<Me>().AddCostume(costumeId);
  core().Get<Me>().AddMoney1(reward.money1.value_or(0));
  core().Get<Me>().AddMoney2(reward.money2.value_or(0));
  if (reward.energy) core().Get<Me>().AddEnergy(*reward.energy, true, reward.time);
  CountGuarantees(*boxes, reward.sure_item_list);
  LogOpening(*boxes, reward);
  return true;
}

bool Item::s2cSplitCostumeItem(const std::vector<ItemStack>& pieces) {
  const std::optional<PendingItemRequest> cut = std::exchange(state().tbSplitCostumeItem, std::nullopt);
  if (!cut) return false;

  Record entry{{"split_item", cut->id}, {"open_count", cut->count}};
  for (int n = 0; const ItemStack& piece : pieces) {
    core().Get<Me>().AddItem(piece.id, piece.count);
    // Goes on instead of breaking off, because pieces after the third still have to be added to
    // the inventory.
    if (++n > LOGGED_SPLIT_PIECES) continue;
    entry.Merge({{Text("item", n, "_id"), piece.id}, {Text("item", n, "_count"), piece.count}});
  }
  core().RecordLog("split_costune_item", std::move(entry));
  return true;
}

// A guaranteed drop that came early is remembered until its turn has passed.
void Item::CountGuarantees(const PendingItemRequest& boxes, const std::vector<int>& given) {
  // A box without guaranteed drops keeps no opening count.
  const std::map<int, int>* turns = Find(settings_.sureRewards, boxes.id);
  if (!turns) return;

  RandomBoxOpenInfo info = FindOr(core().Get<Me>().GetRandomItemOpenInfo(), boxes.id);
  // Adding in Number keeps the sum itself from overflowing an int.
  info.nOpenCount = FloorToInt(static_cast<Number>(info.nOpenCount) + boxes.count);
  info.tbGetList.insert(given.begin(), given.end());
  // A drop due at opening 10 stays in the list while the count is 10 and leaves it at 11.
  std::erase_if(info.tbGetList, [&](int rid) { return FindOr(*turns, rid) < info.nOpenCount; });
  core().Get<Me>().SetRandomItemOpenInfo(boxes.id, std::move(info));
}

// An entry has room for one costume and one item. Only the first carries the count and the amounts.
void Item::LogOpening(const PendingItemRequest& boxes, const RandomBoxReward& reward) const {
  // Two costumes and three items make three entries, the last without a costume. The lower bound
  // of 1 gets an opening logged that gave only money or energy.
  const int entries = std::clamp(std::max(Count(reward.costume), Count(reward.item)), 1, MAX_OPENING_LOG_ENTRIES);
  Record common = UseLog(boxes);
  common.Merge({{"money1", reward.money1}, {"money2", reward.money2}, {"energy", reward.energy}});
  for (int n = 1; n <= entries; ++n) {
    Record entry = common;
    if (const int* costumeId = Nth(reward.costume, n)) entry.Set("costume", *costumeId);
    if (const ItemStack* item = Nth(reward.item, n)) {
      entry.Merge({{"reward_item", item->id}, {"reward_count", item->count}});
    }
    core().RecordLog("use_item", std::move(entry));
    // Zeroed after the first entry is recorded, so that adding up the entries of one opening gives
    // its true totals.
    common.Merge({{"open_count", 0}, {"money1", 0}, {"money2", 0}, {"energy", 0}});
  }
}

}  // namespace perlan::core
