/*
 * Works out what a VIP level grants and hands it out: daily tickets, free horns and whispers,
 * packs and welfare. Each claim checks the level and the record of earlier claims, then grants and
 * notes the claim, which is what refuses a repeat. Horns and whispers share the daily counters in
 * the helpers below, where a use can also be given back. The amounts come from the settings row of
 * a level, so a change of level shows at once in what is allowed.
 */
#include "core/achievement/constants.h"
#include "core/daily_reward/daily_reward.h"
#include "core/garden/constants.h"
#include "core/job/settings.h"
#include "core/pet/record.h"
#include "core/rules.h"
#include "core/vip/vip.h"

namespace perlan::core {

// `right` serves as the column in the level's settings and as the key in the player's record;
// `item` is what the claim adds. A right that isn't listed here can't be claimed.
const std::array<VipRightItem, 2> DAILY_VIP_RIGHT_ITEM{
    {{"garden_order_ticket", GARDEN_ORDER_REFRESH_TICKET}, {"quick_job_ticket", QUICK_JOB_TICKET}}};

namespace {

using FreeUseCount = DailyCount<Resets::OnLaterDay>;

int Allowance(const VipLevelSetting* level, std::string_view right) {
  // No row for the level, or a column that isn't a number, counts as 0 tickets; a fraction is
  // rounded down.
  const Number* tickets = level ? level->columns[right].AsNumber() : nullptr;
  return tickets ? FloorToInt(*tickets) : 0;
}

// The time stays that of the day's first use, so that giving back an older use doesn't turn the day back.
void TurnDay(FreeUseCount& uses, TimeStamp now) {
  if (IsNewDay(uses.tbTime, now, Resets::OnLaterDay)) uses = {0, now};
}

bool Use(FreeUseCount& uses, int allowed, TimeStamp now) {
  if (uses.On(now) >= allowed) return false;
  // Has to come before the increment, or today's use would be added to the count of an earlier
  // day.
  TurnDay(uses, now);
  ++uses.nCount;
  return true;
}

void GiveBack(FreeUseCount& uses, TimeStamp sent) {
  TurnDay(uses, sent);
  // Stops at 0, so giving back more than was used doesn't raise the day's allowance.
  if (uses.nCount > 0) --uses.nCount;
}

}  // namespace

int Vip::CalcVipLevel(Number recharge) const {
  for (int level = 1; const VipLevelSetting* row = GetVipLevelSetting(level); ++level) {
    // Rows must run from 1 without a gap and with rising totals. With rows at 10, 50 and 100, a
    // total of 60 first falls short at row 3 and gives level 2; exactly 50 also gives 2, and 9
    // gives 0.
    if (recharge < row->recharge) return level - 1;
  }
  return ACT_MAX_VIP_LV;
}

const VipLevelSetting& Vip::GetOwnVipSetting() const {
  // Returns a reference, so the player's level must have a row.
  return Require(GetVipLevelSetting(core().Get<Me>().GetNowVipLevel()), "no settings for the player's VIP level");
}

// A flag is listed only on the page of the level that first grants it.
bool Vip::CheckShowVipdesc(int level, std::string_view right) const {
  // A right without a starting level falls back to `level` itself and so is shown on every page.
  return FindOr(settings_.vipRightStarts, right, level) == level;
}

// A VIP level gained after the day's claim brings the difference.
int Vip::CheckVipRightsTicket(std::string_view right, TimeStamp now) const {
  if (!FindBy(DAILY_VIP_RIGHT_ITEM, &VipRightItem::right, right)) return 0;
  const int level = core().Get<Me>().GetNowVipLevel();
  const int allowance = Allowance(GetVipLevelSetting(level), right);
  const VipRightTicketRecord* last = Find(state().tbVipRightTicketRecord, right);
  if (!last || IsNewDay(last->tbTime, now, Resets::OnLaterDay)) return allowance;
  // If level 2 grants 3 and level 4 grants 5, a player who claimed at 2 and then reached 4 gets 2
  // more that day. The claim stores the new level, so the next check gives 0. The max keeps a
  // higher level with fewer tickets from going negative.
  return level > last->nVipLevel ? std::max(allowance - Allowance(GetVipLevelSetting(last->nVipLevel), right), 0) : 0;
}

FreeUses Vip::GetDailyHorn(TimeStamp now) const {
  return {state().tbChannelHorn.On(now), GetOwnVipSetting().channel_horn};
}

bool Vip::UseDailyHorn(TimeStamp now) { return Use(state().tbChannelHorn, GetOwnVipSetting().channel_horn, now); }

void Vip::BackDailyHorn(TimeStamp sent) { GiveBack(state().tbChannelHorn, sent); }

FreeUses Vip::GetDailyWhisper(TimeStamp now) const {
  return {state().tbGardenWhisper.On(now), GetOwnVipSetting().garden_whisper};
}

bool Vip::UseDailyWhisper(TimeStamp now) {
  return Use(state().tbGardenWhisper, GetOwnVipSetting().garden_whisper, now);
}

void Vip::BackDailyWhisper(TimeStamp sent) { GiveBack(state().tbGardenWhisper, sent); }

bool Vip::c2sRewardVipPack(TimeStamp now, std::optional<int> wanted) {
  const int level = wanted.value_or(FIRST_RECHARGE_PACK);
  const VipPackSetting* pack = GetVipPackSetting(level);
  // Rows may go past the top level, and so may the level a total reaches; packs stop at the top.
  if (!pack || level < 0 || level > ACT_MAX_VIP_LV || level > core().Get<Me>().GetNowVipLevel() ||
      state().tbVipPack.contains(level))
    return false;
  // This pack also asks for a recharge above 0, which the level test alone doesn't show.
  if (level == FIRST_RECHARGE_PACK && core().Get<Me>().GetBaseAttrib().nRecharge <= 0) return false;

  // The entry shows the player's standing before the reward.
  core().RecordLog("vip_pack", {{"pack", level},
                                {"money1", pack->reward_money1},
                                {"money2", pack->reward_money2},
                                {"energy", pack->reward_energy},
                                {"pet", pack->pet_id},
                                {"costume", pack->costume_id}});
  core().Get<Me>().AddMoney1(pack->reward_money1);
  core().Get<Me>().AddMoney2(pack->reward_money2);
  core().Get<Me>().AddEnergy(pack->reward_energy, true, now);
  if (pack->pet_id) {
    core().Get<Me>().SetPetInfo(*pack->pet_id, {.nPetId = *pack->pet_id});
    core().Get<Me>().AddAchieve(ACHIEVE_PET);
  }
  if (pack->costume_id) core().Get<Me>().AddCostume(*pack->costume_id);
  // Packs are kept by level without a date, so each can be claimed once and not once a day.
  state().tbVipPack.insert(level);
  return true;
}

bool Vip::c2sGetVipRightTicket(TimeStamp now, const std::string& right) {
  // Must be worked out before the record is written, since it reads the last claim from there.
  const int tickets = CheckVipRightsTicket(right, now);
  if (tickets <= 0) return false;
  state().tbVipRightTicketRecord[right] = {now, core().Get<Me>().GetNowVipLevel()};
  // FindBy can't give null here: for an unlisted right the check above has already returned 0
  // tickets.
  core().Get<Me>().AddItem(FindBy(DAILY_VIP_RIGHT_ITEM, &VipRightItem::right, right)->item, tickets);
  return true;
}

bool Vip::c2sGetVipWelfare(TimeStamp now, int id) {
  const VipWelfareSetting* welfare = GetVipWelfareSetting(id);
  if (!welfare || core().Get<Me>().IsGetVipWelfare(now, id) || core().Get<Me>().GetNowVipLevel() < welfare->req_vip)
    return false;

  core().Get<Me>().SetVipWelfareReward(now, id);
  core().Get<DailyReward>().GrantRewards(welfare->reward, now);
  // A copy, so that adding the id leaves the shared settings as they were.
  Record entry = welfare->logFields;
  entry.Set("id", id);
  core().RecordLog("vip_welfare", std::move(entry));
  return true;
}

}  // namespace perlan::core
