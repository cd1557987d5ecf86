// Adoption, feeding, levels and growing up.
#include "core/baby/baby.h"
#include "core/pray/pray.h"
#include "core/rules.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

constexpr PerChild<DropType> EXP_DROP{PLAYER_DROP_BABYEXP_GIRL, PLAYER_DROP_BABYEXP_BOY};

// Log entries name only the kind of money that was chosen.
Record PaidWith(bool cash, const Spent& spent, Record fields) {
  fields.Merge(cash ? Record{{"money1", spent.money1}} : Record{{"money2", spent.money2}, {"money3", spent.money3}});
  return fields;
}

}  // namespace

Number Baby::GetBabyMaxExp(int level) const { return FindOr(settings_.levels, level).exp; }

Number Baby::GetBabyLevelUpFame(int level) const { return FindOr(settings_.levels, level).reward_fame; }

// Returns false for an absent child or a zero amount, and true once experience is booked, even
// into nItemExp. Below the cap, 30 gained at 90 of 100 passes the level and leaves 20 towards the
// next.
bool Baby::AddExp(Sex sex, Number amount, bool noFame) {
  BabyAttrib* baby = child(sex);
  if (!baby) return false;
  Ensure(amount >= 0, "a child's experience can't go down");
  if (amount == 0) return false;
  if (baby->WaitsToGrowUp()) {
    baby->nItemExp += amount;
    return true;
  }

  // The cap branch below overwrites nItemExp, so a grown child's earlier surplus is first put back
  // into nExp and measured again; otherwise it would be lost.
  if (baby->bGrowup) baby->nExp += std::exchange(baby->nItemExp, 0);
  baby->nExp += amount;
  const int cap = baby->bGrowup ? BABY_LEVEL_MAX : BABY_LEVEL_MAX_BABY;
  while (baby->nExp >= baby->nMaxExp) {
    // At the cap, 120 of 100 puts 20 into nItemExp and sets nExp to 99. That is the exact value by
    // which WaitsToGrowUp knows a baby that is ready.
    if (baby->nLevel == cap) {
      baby->nItemExp = baby->nExp - baby->nMaxExp;
      baby->nExp = baby->nMaxExp - 1;
      break;
    }
    if (!noFame) core().Get<Me>().AddFame(GetBabyLevelUpFame(baby->nLevel));
    baby->nExp -= baby->nMaxExp;
    baby->nMaxExp = GetBabyMaxExp(++baby->nLevel);
  }
  if (baby->bGrowup) {
    for (const ArtSkill skill : ART_SKILLS) UpdateSkill(*baby, skill);
  }
  core().Get<Me>().SetUpdatePublic();
  return true;
}

bool Baby::AddFans(Number amount, std::optional<Sex> sex) {
  Ensure(amount >= 0, "a child's fans can't go down");
  if (amount == 0 || (sex && !core().Get<Me>().IsBabyGrowUp(sex))) return false;
  for (auto& [own, status] : state().tbBabyStatus) {
    if (sex.value_or(own) != own || !status.tbBaseAttrib.bGrowup) continue;
    status.tbBaseAttrib.nFans += amount;
    core().Get<Me>().SetUpdatePublic();
  }
  return true;
}

// The index operator creates the entry at level 1 before nMaxExp and nSort are derived. Callers
// have to make sure that the sex is still free, since an existing entry would be reused.
BabyAttrib& Baby::Adopt(Sex sex) {
  BabyAttrib& baby = state().tbBabyStatus[sex].tbBaseAttrib;
  baby.nSex = sex;
  baby.nMaxExp = GetBabyMaxExp(baby.nLevel);
  baby.nSort = core().Get<Me>().GetBabyCount();
  return baby;
}

// Cash wins if both flags are set. The child is created after the payment has gone through, so a
// refused payment adds no child.
bool Baby::c2sAdoptBaby(TimeStamp now, const AdoptOrder& order) {
  if (core().Get<Me>().GetBabyCount() != 0 || !(order.money1 || order.money2)) return false;
  const Price price =
      order.money1 ? Price{.cash = BABY_ADOPT_PRICE_MONEY1} : Price{.diamonds = BABY_ADOPT_PRICE_MONEY2};
  const std::optional<Spent> spent = PayPrice(core(), price, now);
  if (!spent) return false;

  const BabyAttrib& baby = Adopt(core().Get<Pray>().GetPrayStatus().nBabySex);
  core().Get<Me>().DropReward(PLAYER_DROP_FAME, BABY_ADOPT_REWARD_FAME);
  core().RecordLog("adopt_baby", PaidWith(order.money1, *spent, {{"sex", baby.nSex}}));
  return true;
}

bool Baby::c2sAdoptSecondBaby(TimeStamp now, SecondAdoption kind) {
  if (core().Get<Me>().GetBabyCount() != 1 || !core().Get<Me>().IsBabyGrowUp()) return false;
  const bool grown = kind == ADOPT_SECOND_CHILD;
  const Price price =
      grown ? Price{.diamonds = SECOND_CHILD_ADOPT_PRICE_MONEY2} : Price{.cash = SECOND_BABY_ADOPT_PRICE_MONEY1};
  const std::optional<Spent> spent = PayPrice(core(), price, now);
  if (!spent) return false;

  BabyAttrib& second = Adopt(child(PLAYER_FEMALE) ? PLAYER_MALE : PLAYER_FEMALE);
  if (grown) {
    second.bGrowup = true;
    // c2sGrowUp brings a baby to this same level, one past the baby cap. Adopt derived nMaxExp for
    // level 1, so it is set again, and the skills follow once the level stands.
    second.nLevel = BABY_LEVEL_MAX_BABY + 1;
    second.nMaxExp = GetBabyMaxExp(second.nLevel);
    for (const ArtSkill skill : ART_SKILLS) UpdateSkill(second, skill);
    PutOn(second, DefaultAppearance(second.nSex));
    PutOn(second, DefaultCostume(second.nSex));
    core().Get<Me>().SetUpdatePublic();
  }
  core().Get<Me>().DropReward(PLAYER_DROP_FAME, SECOND_BABY_ADOPT_REWARD_FAME);
  core().RecordLog("adopt_baby", WithSpent(*spent, {{"sex", second.nSex}}));
  return true;
}

// Counts past the last row use that row: with rows 1 to 5, the eighth feeding is priced as the
// fifth. Null means no such child, no food rows or a gap in the counts.
const BabyFoodSetting* Baby::GetBabyFoodSetting(Sex sex, int count) const {
  const BabyStatus* status = GetBabyStatus(sex);
  if (!status) return nullptr;
  const auto& foods = status->tbBaseAttrib.bGrowup ? settings_.childFood : settings_.babyFood;
  return foods.empty() ? nullptr : Find(foods, std::min(count, foods.rbegin()->first));
}

Number Baby::GetCashFeedPrice() const {
  return core().Get<Me>().GetBabyCount() == 2 ? BABY_FEED_MONEY1_COST / TWO_BABY_FOOD_DISCOUNT : BABY_FEED_MONEY1_COST;
}

bool Baby::IsBabyHungry(Sex sex, TimeStamp now) const {
  const std::optional<BabyFeed> feed = core().Get<Me>().GetBabyFeedInfo(sex, now);
  if (!feed || feed->nMoney1Count >= BABY_DAILY_FEED_TIMES) return false;
  return !feed->tbMoney1Time || Time::CalcTimeStampDiff(now, *feed->tbMoney1Time) > BABY_FEED_CD;
}

bool Baby::c2sFeedBaby(TimeStamp now, const FeedBabyOrder& order) {
  BabyStatus* status = Find(state().tbBabyStatus, order.sex);
  if (!status) return false;
  // Without money1 the order is paid in diamonds, whatever money2 says.
  const std::optional<Spent> spent = order.money1 ? FeedForCash(*status, now) : FeedForDiamonds(*status, now);
  if (!spent) return false;
  core().RecordLog("feed_baby",
                   PaidWith(order.money1, *spent, {{"sex", order.sex}, {"level", status->tbBaseAttrib.nLevel}}));
  return true;
}

std::optional<Spent> Baby::FeedForCash(BabyStatus& status, TimeStamp now) {
  const Sex sex = status.tbBaseAttrib.nSex;
  if (!IsBabyHungry(sex, now)) return std::nullopt;
  const std::optional<Spent> spent = PayPrice(core(), {.cash = GetCashFeedPrice()}, now);
  if (!spent) return std::nullopt;

  // The stored count belongs to the day of tbMoney1Time, so the count as of now is asked for
  // before that time is moved.
  status.tbFeed.nMoney1Count = core().Get<Me>().GetBabyFeedInfo(sex, now)->nMoney1Count + 1;
  status.tbFeed.tbMoney1Time = now;
  core().Get<Me>().DropReward(EXP_DROP[sex], BABY_FEED_MONEY1_EXP);
  return spent;
}

std::optional<Spent> Baby::FeedForDiamonds(BabyStatus& status, TimeStamp now) {
  const Sex sex = status.tbBaseAttrib.nSex;
  const int today = core().Get<Me>().GetBabyFeedInfo(sex, now)->nMoney2Count;
  if (today >= core().Get<Vip>().GetOwnVipSetting().max_feed_times) return std::nullopt;
  // Food rows are counted from 1, so after two feedings today the third looks up row 3. Without a
  // row nothing is paid.
  const BabyFoodSetting* food = GetBabyFoodSetting(sex, today + 1);
  const std::optional<Spent> spent = food ? PayPrice(core(), {.diamonds = food->price}, now) : std::nullopt;
  if (!spent) return std::nullopt;

  status.tbFeed.nMoney2Count = today + 1;
  status.tbFeed.tbMoney2Time = now;
  core().Get<Me>().DropReward(EXP_DROP[sex], food->exp);
  core().Get<Me>().DropReward(PLAYER_DROP_ENERGY, food->energy);
  return spent;
}

// Drops as many exchange items as the experience pays for, and leaves the rest of it.
int Baby::ExchangeItemExp(Number& itemExp) {
  // If an item took 100, an itemExp of 250 would give 2 items and keep 50.
  const int count = FloorToInt(itemExp / BABY_EXCHANGE_ITEM_EXP);
  core().Get<Me>().DropReward(PLAYER_DROP_ITEM, BABY_EXCHANGE_ITEM_ID, count);
  itemExp -= count * BABY_EXCHANGE_ITEM_EXP;
  return count;
}

bool Baby::c2sExchangeExp(Sex sex) {
  BabyAttrib* baby = child(sex);
  if (!baby || baby->nItemExp < BABY_EXCHANGE_ITEM_EXP) return false;
  const int count = ExchangeItemExp(baby->nItemExp);
  core().RecordLog("exchange_exp", {{"sex", sex}, {"level", baby->nLevel}, {"count", count}});
  return true;
}

bool Baby::c2sGrowUp(Sex sex) {
  BabyAttrib* baby = child(sex);
  if (!baby || !baby->WaitsToGrowUp()) return false;

  // The surplus is taken out before bGrowup is set, because AddExp would pour a grown child's
  // nItemExp straight into its level and leave nothing to exchange for items.
  Number itemExp = std::exchange(baby->nItemExp, 0);
  baby->bGrowup = true;
  baby->nFans = 0;
  // The baby stands one point short of its level, so this point carries it to BABY_LEVEL_MAX_BABY
  // + 1 with nExp at 0. It needs bGrowup set, or AddExp would book the point as nItemExp.
  AddExp(sex, 1);
  ExchangeItemExp(itemExp);
  AddExp(sex, itemExp);
  PutOn(*baby, DefaultCostume(sex));
  PutOn(*baby, DefaultAppearance(sex));
  return true;
}

std::optional<Number> Baby::GetBabyGrowUpCost(int level) const {
  const Number* cost = Find(settings_.growUpCosts, level);
  return cost ? std::optional(*cost) : std::nullopt;
}

// Only brings the baby to the point where it waits to grow up.
bool Baby::c2sDirectGrowUp(TimeStamp now, Sex sex) {
  const BabyAttrib* baby = child(sex);
  if (!baby || baby->WaitsToGrowUp()) return false;
  const int level = baby->nLevel;
  // This also turns away a grown child: growing up leaves the level above BABY_LEVEL_MAX_BABY, and
  // the price rows can't go beyond that level.
  const std::optional<Number> price = GetBabyGrowUpCost(level);
  if (!price) return false;

  // The amount fills each level up to the baby cap, less what is already there. If levels 2 and 3
  // took 20 and 30 and 3 were the cap, a baby at level 2 with 5 would need 45; AddExp then passes
  // level 2 and stops at 29 of 30, waiting to grow up.
  Number amount = 0;
  for (int ahead = level; ahead <= BABY_LEVEL_MAX_BABY; ++ahead) amount += GetBabyMaxExp(ahead);
  amount -= baby->nExp;
  const std::optional<Spent> spent = amount > 0 ? PayPrice(core(), {.diamonds = *price}, now) : std::nullopt;
  if (!spent) return false;

  AddExp(sex, amount, true);
  core().Get<Me>().AddFame(*price * DIRECT_GROW_UP_FAME_PER_DIAMOND);
  core().RecordLog("direct_grow_up", PaidWith(false, *spent, {{"ori_level", level}, {"add_exp", amount}}));
  return true;
}

}  // namespace perlan::core
