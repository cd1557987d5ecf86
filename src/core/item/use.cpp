// Using potions, story keys and material packs.
#include "core/baby/baby.h"
#include "core/baby/constants.h"
#include "core/item/item.h"
#include "core/lottery/lottery.h"
#include "core/rules.h"

namespace perlan::core {

bool Item::c2sUseItem(TimeStamp now, const ItemUse& use) {
  const ItemSetting* item = GetItemSetting(use.item_id);
  const int count = use.item_count;
  // Removal is the last test and also the cost: past this line the items are gone, so whatever
  // could refuse the use belongs in CanUse.
  if (!item || !CanUse(*item, count, now) || !core().Get<Me>().RemoveItem(item->id, count)) return false;

  if (item->type == ITEM_TYPE_PORTION) {
    CountUse(*item, now);
    GrantPortion(*item, count, now);
    // Follows the grant, so that its look at the player's energy includes what the potion just
    // gave.
    StartPortionEffects(*item, now);
  } else if (item->type == ITEM_TYPE_QUEST_KEY) {
    core().Get<Me>().SetTaskProperty(item->property, now);
  } else {
    // Only packs get here, as CanUse turns away the remaining types.
    for (const ItemStack& material : item->material)
      core().Get<Me>().AddItem(material.id, Times(material.count, count));
  }

  Record entry = UseLog({item->id, count});
  entry.Merge({{"money1", item->reward_money1 * count},
               {"money2", item->reward_money2 * count},
               {"money3", item->reward_money3 * count},
               {"energy", item->reward_energy * count}});
  core().RecordLog("use_item", std::move(entry));
  return true;
}

bool Item::CanUse(const ItemSetting& item, int count, TimeStamp now) const {
  if (item.type == ITEM_TYPE_STUFF_PACKGE) return true;
  if (item.type == ITEM_TYPE_QUEST_KEY) return count == 1;
  if (item.type != ITEM_TYPE_PORTION) return false;

  for (const PortionEffect& effect : PORTION_EFFECTS) {
    // A potion with a timed effect is used singly, and not while an effect of the same kind runs;
    // one of another kind does not block it.
    if (item.*effect.rate > 0 && (count > 1 || core().Get<Me>().GetItemAccelerationInfo(effect.kind, now)))
      return false;
  }
  if (item.id == BABY_EXCHANGE_ITEM_ID && !core().Get<Me>().IsBabyGrowUp()) return false;
  const std::optional<int> limit = GetDailyUseLimit(item);
  // Where a limit applies, units go one at a time even if several are left today. With a limit of
  // 3, two earlier uses allow one more and three refuse it.
  return !limit || (count == 1 && GetUsesToday(item.id, now) < *limit);
}

std::optional<int> Item::GetDailyUseLimit(const ItemSetting& portion) {
  const std::optional<int> own = portion.daily_use > 0 ? std::optional(portion.daily_use) : std::nullopt;
  if (portion.id != BABY_EXCHANGE_ITEM_ID) return own;
  // The constant caps this item whatever its row says: the row can lower the limit but not raise
  // it, and a daily_use of 0 leaves the cap alone.
  return std::min(own.value_or(BABY_EXCHANGE_ITEM_DAILY_USE_NUM), BABY_EXCHANGE_ITEM_DAILY_USE_NUM);
}

void Item::CountUse(const ItemSetting& portion, TimeStamp now) {
  if (!GetDailyUseLimit(portion)) return;
  // Adding 1 is enough because CanUse allows a limited potion only singly. Today's count is taken
  // before the stored record is overwritten.
  const ItemUseRecord uses{portion.id, GetUsesToday(portion.id, now) + 1, now};
  ItemUseRecord* stored = FindBy(state().tbUseHis, &ItemUseRecord::nId, portion.id);
  (stored ? *stored : state().tbUseHis.emplace_back()) = uses;
}

void Item::GrantPortion(const ItemSetting& portion, int count, TimeStamp now) {
  core().Get<Me>().AddEnergy(portion.reward_energy * count, true, now);
  core().Get<Me>().AddMoney1(portion.reward_money1 * count);
  core().Get<Me>().AddMoney2(portion.reward_money2 * count);
  core().Get<Me>().AddMoney3(portion.reward_money3 * count);
  core().Get<Me>().AddFame(portion.fame * count);
  core().Get<Baby>().AddFans(portion.reward_fans * count);
  core().Get<Me>().AddExp(portion.reward_exp * count, now);

  for (const PortionReward& reward : portion.rewards) {
    GrantRewardCostume(GoodsKind::Costume, reward.reward_costume, count);
    GrantRewardCostume(GoodsKind::BabyCostume, reward.reward_baby_costume, count);
    GrantRewardCostume(GoodsKind::StarCostume, reward.reward_star_costume, count);
    if (reward.reward_item_id) core().Get<Me>().AddItem(*reward.reward_item_id, Times(reward.reward_item_count, count));
  }
}

// Each copy beyond the player's first turns into the lottery's exchange for it.
void Item::GrantRewardCostume(GoodsKind kind, std::optional<int> costumeId, int count) {
  if (!costumeId) return;
  // For a count of 3 and an exchange of 5 pieces, a new costume is granted once and the other 2
  // copies give 10; an owned one gives 15. Without an exchange the surplus copies give nothing.
  if (const Goods costume{kind, *costumeId}; !OwnsGoods(core(), costume)) {
    GrantGoods(core(), costume);
    --count;
  }
  const ExistExchange* exchange = core().Get<Lottery>().GetExistCostumeExchange(*costumeId);
  if (exchange) core().Get<Me>().AddItem(exchange->item, Times(exchange->count, count));
}

void Item::StartPortionEffects(const ItemSetting& portion, TimeStamp now) {
  const TimeStamp end = Time::AddTime(now, {.seconds = portion.second});
  for (const PortionEffect& effect : PORTION_EFFECTS) {
    const Number rate = portion.*effect.rate;
    if (rate > 0) core().Get<Me>().AddAcceleration(effect.kind, PLAYER_ACCELERATION_SOURCE_PORTION, rate, end, now);
  }

  // Energy that stood at the old limit starts to come back.
  const BaseAttrib& base = core().Get<Me>().GetBaseAttrib();
  // Needs the effects to be added already, so that GetEnergyLimit includes the raise. With an old
  // limit of 100 and a new one of 120, energy of 100 sets the recovery time to now, while 80 and
  // 130 leave it as it was.
  if (portion.add_energy_limit > 0 && base.nEnergy >= base.nMaxEnergy &&
      base.nEnergy < core().Get<Me>().GetEnergyLimit(now)) {
    player().tbRecoverStatus.tbEnergyTime = now;
  }
}

Record Item::UseLog(const ItemStack& used) const {
  // The total is read at the time of the call, so callers take the items away first: merging 6 of
  // 7 logs a total of 1.
  return {{"item", used.id}, {"open_count", used.count}, {"total_count", core().Get<Me>().GetItemCount(used.id)}};
}

}  // namespace perlan::core
