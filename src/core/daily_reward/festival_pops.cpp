// A festival's bubbles in the scenes: a few a day, each paid with energy and coins for a small reward.
#include "core/daily_reward/daily_reward.h"
#include "core/rules.h"

namespace perlan::core {

// Everything that can refuse stands before the lines that take energy and raise the count, and the
// payment in money comes last of these checks. With a daily_count of 3, the counts 0, 1 and 2 pass
// and 3 refuses.
bool DailyReward::c2sDoFestivalPop(TimeStamp now) {
  const FestivalActivitySetting* festival = GetFestivalActivitySetting(now);
  if (!festival || state().tbFestivalPop.On(now) >= festival->daily_count) return false;
  if (core().Get<Me>().GetBaseAttrib().nEnergy < festival->cost_energy) return false;
  if (!core().Get<Me>().CostMoney(festival->cost_money1, 0, now)) return false;

  // The energy was compared above, so the result of this call isn't looked at. A change that moves
  // the comparison has to keep it before this line.
  core().Get<Me>().CostEnergy(festival->cost_energy, now);
  state().tbFestivalPop.Add(now);
  core().Get<Me>().DropReward(PLAYER_DROP_MONEY1, festival->reward_money1);
  core().Get<Me>().DropReward(PLAYER_DROP_MONEY2, festival->reward_money2);
  core().Get<Me>().DropReward(PLAYER_DROP_FAME, festival->reward_fame);
  core().Get<Me>().DropReward(PLAYER_DROP_ENERGY, festival->reward_energy);
  // The item is optional: without an id nothing is dropped for it, while the log below still gets
  // both item fields.
  if (festival->reward_item_id)
    core().Get<Me>().DropReward(PLAYER_DROP_ITEM, *festival->reward_item_id, festival->reward_item_count);
  core().RecordLog("festival_pop", {{"cost_energy", festival->cost_energy},
                                    {"cost_money1", festival->cost_money1},
                                    {"reward_money1", festival->reward_money1},
                                    {"reward_money2", festival->reward_money2},
                                    {"reward_fame", festival->reward_fame},
                                    {"reward_energy", festival->reward_energy},
                                    {"reward_item_id", festival->reward_item_id},
                                    {"reward_item_count", festival->reward_item_count}});
  return true;
}

}  // namespace perlan::core
