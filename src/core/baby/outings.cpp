// Outings to the theme park. Each child has two turns, each a short talk and then its bubbles, and a task runs
// alongside.
#include "core/baby/baby.h"
#include "core/rules.h"
#include "core/task/task.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

constexpr PerChild<DropType> CLOSE_DROP{PLAYER_DROP_BABYCLOSE_GIRL, PLAYER_DROP_BABYCLOSE_BOY};

// Turns a missing sex into both children, so callers can loop without a special case.
std::vector<Sex> Company(std::optional<Sex> sex) {
  return sex ? std::vector{*sex} : std::vector{PLAYER_FEMALE, PLAYER_MALE};
}

}  // namespace

const BabyPopSetting* Baby::GetDisneySetting(int popId) const {
  return FindBy(settings_.parkPops, &BabyPopSetting::id, popId);
}

int Baby::GetDisneyCount(TimeStamp now) const { return state().tbDisneyPark ? state().tbDisneyPark->CountOn(now) : 0; }

bool Baby::IsDisneyTaskActive() const {
  return IsTaskActive(DISNEY_ONE_BABY_TASK) || IsTaskActive(DISNEY_TWO_BABY_TASK);
}

bool Baby::CanEnterDisney(std::optional<Sex> sex, TimeStamp now) const {
  // The task and the outing are tracked separately, and either one still under way blocks a new
  // start.
  if (IsDisneyTaskActive() || core().Get<Me>().GetDisneyCurInfo()) return false;
  // An outing with both children needs both of them grown.
  const bool grown = std::ranges::all_of(Company(sex), [this](Sex one) { return core().Get<Me>().IsBabyGrowUp(one); });
  return grown && GetDisneyCount(now) < DISNEY_DAILY_ENTER_COUNT;
}

Price Baby::GetDisneyPrice(std::optional<Sex> sex, bool quick) {
  Price price =
      sex ? Price{.cash = ONE_BABY_ENTER_DISNEY_COST_MONEY1} : Price{.diamonds = TWO_BABY_ENTER_DISNEY_COST_MONEY2};
  // A quick outing pays for its taps in advance. One child costs 500 + 1 * 2 * 5 * 30 = 800 cash;
  // both cost 20 diamonds and 2 * 2 * 5 * 30 = 600 cash.
  if (quick)
    price.cash += Count(Company(sex)) * DISNEY_TURNS_PER_CHILD * QUICK_DISNEY_TAPS_PER_TURN * DISNEY_POP_COST_MONEY1;
  return price;
}

// An outing, quick or not, starts from home. Also counts the outing. Gives the fields of its log entry.
std::optional<Record> Baby::PayForOuting(TimeStamp now, std::optional<Sex> sex, bool quick) {
  const std::optional<Spent> spent =
      IsAtHome() && CanEnterDisney(sex, now) ? PayPrice(core(), GetDisneyPrice(sex, quick), now) : std::nullopt;
  if (!spent) return std::nullopt;
  // Written with no running outing, which is all a quick one needs; c2sEnterDisney fills it in
  // afterwards.
  state().tbDisneyPark = {{GetDisneyCount(now) + 1, now, std::nullopt}};
  return WithSpent(*spent, {{"baby_sex", sex}});
}

bool Baby::c2sEnterDisney(TimeStamp now, std::optional<Sex> sex) {
  const int taskId = sex ? DISNEY_ONE_BABY_TASK : DISNEY_TWO_BABY_TASK;
  // Tested before PayForOuting, so that no fee is taken for an outing whose task can't start.
  if (!core().Get<Task>().CanStartTask(now, taskId)) return false;
  std::optional<Record> entry = PayForOuting(now, sex, false);
  if (!entry) return false;

  state().tbDisneyPark->tbCur = RunningOuting{};
  outing()->nBabySex = sex;
  core().RecordLog("enter_disney", std::move(*entry));
  return core().Get<Task>().c2sStartTask(now, taskId);
}

bool Baby::s2cEnterDisney(std::vector<DisneyTurnRank> ranks) {
  RunningOuting* running = outing();
  if (!running || Count(ranks) < DISNEY_TURNS_PER_CHILD) return false;

  // The two types with the highest num1 become the turns. The sort is stable, so equal ranks keep
  // the order they came in.
  std::ranges::stable_sort(ranks, std::greater(), &DisneyTurnRank::num1);
  running->tbDialog = {ranks[0].type, ranks[1].type};
  if (running->nBabySex) return true;

  std::ranges::stable_sort(ranks, std::greater(), &DisneyTurnRank::num2);
  // With both children the turns alternate between num1 and num2. For A (5, 1), B (3, 9) and C (1,
  // 4), num1 gives A, B and num2 gives B, C, so the turns are A, B, B, C. The list on the right is
  // complete before it replaces the old one.
  running->tbDialog = {running->tbDialog[0], ranks[0].type, running->tbDialog[1], ranks[1].type};
  return true;
}

bool Baby::c2sDisneyChat() {
  RunningOuting* running = outing();
  // nDialog counts turns from 1. There is no type while bubbles are open or before the ranks have
  // arrived, and the talk is then refused.
  const int* type = running && running->bDialog ? Nth(running->tbDialog, running->nDialog) : nullptr;
  if (!type) return false;

  running->tbPop.clear();
  for (const BabyPopSetting& row : settings_.parkPops) {
    if (row.type == *type) running->tbPop.push_back({row.id, 0, row.hit_num});
  }
  running->bDialog = false;
  return true;
}

bool Baby::c2sDisneyHitPop(TimeStamp now, int popId) {
  RunningOuting* running = outing();
  DisneyPop* pop = running ? FindBy(running->tbPop, &DisneyPop::nPopId, popId) : nullptr;
  if (!pop) return false;

  // A bubble that needs 3 taps costs 30 and gives 2 closeness each time, and bursts on the third.
  // One that needs none skips the payment and bursts at once.
  if (pop->nHitNum < pop->nHitMax) {
    if (!core().Get<Me>().CostMoney(DISNEY_POP_COST_MONEY1, 0, now)) return false;
    ++pop->nHitNum;
    core().Get<Me>().DropReward(CLOSE_DROP[running->TurnChild()], DISNEY_POP_REWARD_CLOSE);
  }
  if (pop->nHitNum < pop->nHitMax) return true;

  // The pointer's distance from the start gives the position. After the erase, pop must not be
  // used.
  running->tbPop.erase(running->tbPop.begin() + (pop - running->tbPop.data()));
  ++running->nHitPopCount;
  if (!running->tbPop.empty()) return true;

  // Another talk opens the next turn; after the last one the outing ends, and running is no longer
  // valid.
  if (running->nDialog < Count(running->tbDialog)) {
    ++running->nDialog;
    running->bDialog = true;
  } else {
    state().tbDisneyPark->tbCur.reset();
  }
  return true;
}

bool Baby::c2sQuickDisney(TimeStamp now, std::optional<Sex> sex) {
  if (!core().Get<Vip>().GetOwnVipSetting().quick_disney) return false;
  std::optional<Record> entry = PayForOuting(now, sex, true);
  if (!entry) return false;

  const std::vector<Sex> company = Company(sex);
  for (const Sex one : company) {
    core().Get<Me>().DropReward(CLOSE_DROP[one],
                                DISNEY_POP_REWARD_CLOSE * DISNEY_TURNS_PER_CHILD * QUICK_DISNEY_TAPS_PER_TURN);
    core().Get<Me>().DropReward(PLAYER_DROP_FAME, QUICK_DISNEY_FAME_PER_CHILD);
  }
  // One child takes the first entry, both take the second.
  const ItemStack& item = DISNEY_REWARD_ITEM[company.size() - 1];
  core().Get<Me>().AddItem(item.id, item.count);

  entry->Merge({{"quick_disney", 1}, {"item_id", item.id}, {"item_count", item.count}});
  core().RecordLog("enter_disney", std::move(*entry));
  return true;
}

// Dereferences tbDisneyPark and tbCur on the strength of GetDisneyCurInfo, so that lookup must
// stay null whenever either is empty.
RunningOuting* Baby::outing() { return core().Get<Me>().GetDisneyCurInfo() ? &*state().tbDisneyPark->tbCur : nullptr; }

}  // namespace perlan::core
