/*
 * Applies the costs and rewards of time spent with a star. Tap checks and charges first, then pays
 * experience on each tap and the rest when the bubble is finished, while DropReward pays a whole
 * reward at once. Both bring the favour speed-up to the current time before DropFavor multiplies
 * by it.
 */
#include "core/shared/star_company.h"

#include "core/achievement/constants.h"
#include "core/activity/activity.h"
#include "core/rules.h"
#include "core/view.h"

namespace perlan::core {

void CompanyReward::Describe(Fields& io) {
  DescribeAmount(io, "exp", exp);
  DescribeAmount(io, "fame", fame);
  DescribeAmount(io, "favor", favor);
}

// Describe is not virtual, so a derived reward has to call the base's own to keep the shared
// columns.
void CompanyEndReward::Describe(Fields& io) {
  CompanyReward::Describe(io);
  DescribeAmount(io, "news_fame", news_fame);
}

void CompanyTap::Describe(Fields& io) {
  CompanyReward::Describe(io);
  io.Required("cost_energy", cost_energy);
  io.Check(cost_energy > 0, "cost_energy", "not above 0");
  DescribeAmount(io, "cost_money1", cost_money1);
  DescribeAmount(io, "star", star);
}

void DescribeChatOptions(Fields& io, std::vector<ChatOption>& options) {
  for (std::string_view column : {"right1", "right2", "wrong1", "wrong2"}) {
    // An empty column adds no option, and its emoji and reply are then not read either. For
    // "right1" those are "right1_emoji" and "right1_reply".
    if (!io.Has(column)) continue;
    ChatOption& option = options.emplace_back();
    option.right = column.starts_with("right");
    io.Required(column, option.text);
    io.Optional(Text(column, "_emoji"), option.emoji);
    io.Optional(Text(column, "_reply"), option.reply);
  }
}

// A speed-up of 0.5 gives 1.5, and none gives 1.
Number FavorFactor(const View& core, TimeStamp now) {
  return 1 + core.Get<Me>().CheckAcceleration(PLAYER_ACCELERATION_REWARD_FAVOR, std::nullopt, now);
}

// Every refusal comes before the first change, with energy tested ahead of the cash so that a
// tired player is not charged. A bubble of 5 hits at 20 cash takes 100 on the first tap; later
// taps return 0, which still means success.
std::optional<Number> StarCompany::Tap(PopMap& open, const PopSetting& pop, const CompanyTap& tap, DropType progress) {
  Me& me = core().Get<Me>();
  PopState* bubble = Find(open, pop.id);
  if (!bubble || me.GetBaseAttrib().nEnergy < tap.cost_energy) return std::nullopt;
  // Copied because erasing the bubble below leaves `bubble` dangling while the final rewards still
  // need the number.
  const int hits = bubble->nHitMax;
  const Number cash = bubble->nHitNum == 0 ? tap.cost_money1 * hits : 0;
  if (cash > 0 && !me.CostMoney(cash, 0, now_)) return std::nullopt;

  me.CostEnergy(tap.cost_energy, now_);
  core().Get<Activity>().UpdateAcceleration(PLAYER_ACCELERATION_REWARD_FAVOR, now_);
  me.DropReward(PLAYER_DROP_EXP, tap.exp);
  if (++bubble->nHitNum < hits) return cash;

  open.erase(pop.id);
  me.DropReward(progress, tap.star * hits);
  me.DropReward(PLAYER_DROP_FAME, tap.fame * hits);
  DropFavor(tap.favor * hits);
  me.AddAchieve(ACHIEVE_POP, pop.achievement, 1);
  return cash;
}

void StarCompany::DropReward(const CompanyReward& reward) {
  core().Get<Activity>().UpdateAcceleration(PLAYER_ACCELERATION_REWARD_FAVOR, now_);
  core().Get<Me>().DropReward(PLAYER_DROP_EXP, reward.exp);
  core().Get<Me>().DropReward(PLAYER_DROP_FAME, reward.fame);
  DropFavor(reward.favor);
}

// Without a star the favour is dropped silently, so callers need not ask whether there is a host.
void StarCompany::DropFavor(Number amount) {
  if (starId_) core().Get<Me>().DropReward(PLAYER_DROP_FAVOR, *starId_, amount * FavorFactor(core(), now_));
}

}  // namespace perlan::core
