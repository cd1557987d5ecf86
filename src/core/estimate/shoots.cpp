// A shoot from its booking to its reward.
#include "core/achievement/constants.h"
#include "core/activity/duty.h"
#include "core/avatar/avatar.h"
#include "core/baby/record.h"
#include "core/estimate/estimate.h"
#include "core/item/item.h"
#include "core/news/record.h"
#include "core/rules.h"
#include "core/task/task.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

// The "type" of a "buy_estimate" log entry.
enum class Bought { Deposit = 1, AdvancedTip, SuperTip };

}  // namespace

// Level, child and property must all pass. The child's closeness and level count only when the
// theme names a sex, and then the lack of such a child closes the theme.
bool Estimate::IsThemeOpen(const EstimateTheme& theme) const {
  if (core().Get<Me>().GetBaseAttrib().nLevel < theme.req_lv) return false;
  if (theme.baby_sex) {
    const BabyAttrib* child = core().Get<Me>().GetBabyBaseAttrib(*theme.baby_sex);
    if (!child || child->nClose < theme.baby_close || child->nLevel < theme.baby_level) return false;
  }
  return !theme.property || core().Get<Me>().JudgeTaskProperty(*theme.property);
}

int Estimate::GetFreeShootsLeft(TimeStamp now) const {
  const EstimateCount* count = core().Get<Me>().GetEstimateCountInfo();
  // Clamped, because the allowance can be lower than what is already counted: 2 allowed and 3 used
  // gives 0, not -1. A player without a count has used none.
  return std::max(core().Get<Vip>().GetOwnVipSetting().max_estimate - (count ? count->On(now) : 0), 0);
}

bool Estimate::c2sDepositEstimate(TimeStamp now) {
  if (!IsFemale()) return false;
  EstimateInfo* info = core().Get<Me>().GetEstimateInfo();
  // Without a record the deposit costs nothing and leaves no log entry. The record made here sends
  // the next call down the paid path.
  if (!info) {
    core().Get<Me>().SetEstimateInfo({.bDeposit = true});
    return true;
  }
  // A paid deposit is taken only while no free shoot is left and no other deposit waits. These
  // checks stand before PayPrice, so a refusal costs nothing.
  if (IsNewDay(info->count.tbTime, now, Resets::OnOtherDay) || GetFreeShootsLeft(now) > 0 || info->bDeposit)
    return false;
  const std::optional<Spent> spent = PayPrice(core(), {.diamonds = ESTIMATE_DEPOSIT}, now);
  if (!spent) return false;

  info->bDeposit = true;
  core().RecordLog("buy_estimate", {{"type", Bought::Deposit}, {"money2", spent->money2}, {"money3", spent->money3}});
  return true;
}

bool Estimate::c2sOrderEstimate(TimeStamp now, int themeId) {
  if (!CanBook(now, themeId)) return false;
  Book(now, themeId);
  return true;
}

// Succeeds once per shoot. It also opens the way for c2sQuitEstimate, which refuses a shoot whose
// tip is unread.
bool Estimate::c2sReadEstimateTip() {
  EstimateShoot* shoot = CurrentShoot();
  if (!shoot || shoot->bTips) return false;
  shoot->bTips = true;
  return true;
}

bool Estimate::c2sQuitEstimate() {
  const EstimateShoot* shoot = CurrentShoot();
  if (!shoot || !shoot->bTips) return false;
  // Only the shoot itself goes. The free shoot or deposit that Book used up is not given back, and
  // the history stays as it was.
  core().Get<Me>().GetEstimateInfo()->tbCurrent.reset();
  return true;
}

bool Estimate::c2sDoEstimate(const ShootOutfit& outfit) {
  EstimateShoot* shoot = CurrentShoot();
  const EstimateTheme* theme = shoot ? Find(themes_, shoot->nId) : nullptr;
  const WornList childPieces = outfit.baby_wearing.value_or(WornList{});
  // Without a current shoot the theme is null too, so this one test covers both cases.
  if (!theme || !core().Get<Avatar>().CanWear(outfit.wearing) || !CanChildWear(childPieces, *theme)) return false;

  // Both outfits are rated as one list but stored apart, since s2cEndEstimate copies them into
  // separate fields of the history. A further accepted call overwrites the stars and both outfits.
  WornList pieces = outfit.wearing;
  Append(pieces, childPieces);
  shoot->nStar = Rate(theme->id, pieces);
  shoot->tbWearing = outfit.wearing;
  shoot->tbBabyWearing = outfit.baby_wearing;
  return true;
}

// Only notes the time of the request; s2cEndEstimate pays the reward when the answer comes. While
// that time is set, a second request is refused.
bool Estimate::c2sEndEstimate(TimeStamp now) {
  if (!CurrentShoot() || !GetEstimateReward() || state().tbEndEstimateTime) return false;
  state().tbEndEstimateTime = now;
  return true;
}

bool Estimate::c2sQuickEstimate(TimeStamp now, int themeId) {
  const EstimateHistory* history = core().Get<Me>().GetEstimateHistory(themeId);
  // The checks that cost nothing run first, because RemoveItem below uses up a card and nothing
  // after it can fail.
  if (state().tbQuickEstimateTime || !CanBook(now, themeId)) return false;
  if (!history || history->nMaxStar != ESTIMATE_STAR_MAX) return false;
  if (!core().Get<Vip>().GetOwnVipSetting().unlock_quick_estimate) {
    const ItemSetting* card = core().Get<Item>().GetQuickCardItemSetting(QUICK_CARD_TYPE_COMMON);
    if (!card || !core().Get<Me>().RemoveItem(card->id, 1)) return false;
  }
  // Booked like an ordinary shoot, so it uses the same deposit or free shoot, and s2cQuickEstimate
  // finds a current shoot to settle.
  Book(now, themeId);
  state().tbQuickEstimateTime = now;
  return true;
}

bool Estimate::c2sBuyEstimateTip(TimeStamp now, EstimateTip tip) {
  EstimateInfo* info = core().Get<Me>().GetEstimateInfo();
  if (!IsFemale() || !info) return false;
  // The tip belongs to the shoot under way, or else to the theme settled last. That theme must
  // already have a history, which Settle creates, so there is no tip to buy during the first shoot
  // of a theme.
  const std::optional<int> themeId = info->tbCurrent ? info->tbCurrent->nId : info->nLastId;
  EstimateHistory* history = themeId ? Find(info->tbHistory, *themeId) : nullptr;
  if (!history) return false;

  const bool advanced = tip == ESTIMATE_MORE_TIPS;
  // The advanced tip costs 500 in the first field of the price, the super tip 5 in the second. A
  // value other than ESTIMATE_MORE_TIPS is handled as the super tip.
  const auto spent = PayPrice(core(), advanced ? Price{ESTIMATE_ADVANCED, 0} : Price{0, ESTIMATE_SUPER}, now);
  if (!spent) return false;

  Record entry{{"estimate", themeId}};
  if (advanced) {
    history->bMoreTips = true;
    entry.Merge({{"type", Bought::AdvancedTip}, {"money1", spent->money1}});
  } else {
    history->bMostTips = true;
    entry.Merge({{"type", Bought::SuperTip}, {"money2", spent->money2}, {"money3", spent->money3}});
  }
  core().RecordLog("buy_estimate", std::move(entry));
  return true;
}

bool Estimate::s2cEndEstimate(const EstimateReward& reward) {
  // The exchange clears the pending request even if the answer is refused below, so a new request
  // can follow and a repeated answer finds nothing to settle.
  const std::optional<TimeStamp> end = std::exchange(state().tbEndEstimateTime, std::nullopt);
  const EstimateShoot* shoot = CurrentShoot();
  if (!end || !shoot) return false;

  // Equalling the best result replaces its outfit, and the bought tips go with it.
  EstimateHistory& history = core().Get<Me>().GetEstimateInfo()->tbHistory[shoot->nId];
  // With a best of 3, another 3 replaces the entry and a 2 leaves it alone. This has to run before
  // Settle: the assignment resets nId, nStar and tbTime, which Settle then fills in, and Settle
  // ends the shoot that the pointer refers to.
  if (history.nMaxStar <= shoot->nStar) {
    history = {.nMaxStar = shoot->nStar, .tbCostume = shoot->tbWearing, .tbBabyCostume = shoot->tbBabyWearing};
  }
  Settle(*end, shoot->nStar, reward);
  return true;
}

bool Estimate::s2cQuickEstimate(const EstimateReward& reward) {
  const std::optional<TimeStamp> end = std::exchange(state().tbQuickEstimateTime, std::nullopt);
  if (!end || !CurrentShoot()) return false;
  // No outfit was rated, so the full stars are passed directly. The best outfit and the bought
  // tips in the history stay untouched.
  Settle(*end, ESTIMATE_STAR_MAX, reward);
  return true;
}

bool Estimate::IsFemale() const { return core().Get<Me>().GetPlayerSex() == PLAYER_FEMALE; }

// The pointer leads into the player's record and is void once tbCurrent is reset. It is null for a
// player who isn't female, even if a shoot is stored.
EstimateShoot* Estimate::CurrentShoot() {
  EstimateInfo* info = core().Get<Me>().GetEstimateInfo();
  return IsFemale() && info && info->tbCurrent ? &*info->tbCurrent : nullptr;
}

// The very first booking is free whatever the VIP level allows.
bool Estimate::CanBook(TimeStamp now, int themeId) const {
  const EstimateTheme* theme = Find(themes_, themeId);
  if (!IsFemale() || !theme || !IsThemeOpen(*theme)) return false;
  const EstimateInfo* info = core().Get<Me>().GetEstimateInfo();
  return !info || (!info->tbCurrent && (info->bDeposit || GetFreeShootsLeft(now) > 0));
}

// Expects that CanBook has passed, since it overwrites tbCurrent without a check.
void Estimate::Book(TimeStamp now, int themeId) {
  EstimateInfo* existing = core().Get<Me>().GetEstimateInfo();
  EstimateInfo& info = existing ? *existing : core().Get<Me>().SetEstimateInfo({});
  // A deposit adds 0 to the count, so it is used before the free shoots: with one free shoot left
  // and a deposit, one is still left afterwards. The flag must be read here before the next line
  // clears it.
  info.count.Add(now, info.bDeposit ? 0 : 1);
  info.bDeposit = false;
  info.tbCurrent = EstimateShoot{.nId = themeId};
}

bool Estimate::CanChildWear(const WornList& outfit, const EstimateTheme& theme) const {
  // An empty outfit passes even for a theme without a child, which lets c2sDoEstimate treat a
  // missing outfit as an empty one.
  if (outfit.empty()) return true;
  if (!theme.baby_sex || FindIf(outfit, [this](int id) { return !core().Get<Me>().GetBabyCostumeStatus(id); }))
    return false;
  return core().Get<Avatar>().IsOutfitFor(outfit, *theme.baby_sex);
}

// The common end of both kinds of shoot. It needs a record with a current shoot, which both
// callers check, and it dates everything with the time of the request.
void Estimate::Settle(TimeStamp end, int stars, const EstimateReward& reward) {
  EstimateInfo& info = *core().Get<Me>().GetEstimateInfo();
  const int themeId = info.tbCurrent->nId;
  const Number fame = reward.FameWithBonus();
  core().Get<Me>().DropReward(PLAYER_DROP_ENERGY, reward.nEnergy);
  core().Get<Me>().DropReward(PLAYER_DROP_MONEY1, reward.nMoney1);
  core().Get<Me>().DropReward(PLAYER_DROP_MONEY2, reward.nMoney2);
  core().Get<Me>().DropReward(PLAYER_DROP_FAME, fame);
  // The duty needs full stars and the daily activity at least one, while the achievement and the
  // task count below are updated even for 0 stars.
  if (stars == ESTIMATE_STAR_MAX) core().Get<Me>().RecordDuty(end, DUTY_CLASS_FINISH_ESTIMATE, 1);
  if (stars >= 1) core().Get<Me>().AddDailyActive(end, DAILY_TYPE_ESTIMATE);

  // Records the latest result only; the best one is the concern of s2cEndEstimate. The theme's id
  // was copied above because tbCurrent is gone after this block.
  EstimateHistory& history = info.tbHistory[themeId];
  history.nId = themeId;
  history.nStar = stars;
  history.tbTime = end;
  info.nLastId = themeId;
  info.tbCurrent.reset();

  core().Get<Me>().AddAchieve(ACHIEVE_ESTIMATE);
  core().Get<Task>().UpdateEstimateTaskCount();
  core().RecordLog("estimate_reward", {{"estimate", themeId},
                                       {"star", stars},
                                       {"money1", reward.nMoney1},
                                       {"money2", reward.nMoney2},
                                       {"energy", reward.nEnergy},
                                       {"fame", fame}});
  if (stars < ESTIMATE_STAR_MAX) return;
  core().Get<Me>().AddNews(
      {.nType = NEWS_ESTIMATE, .nEstimateId = themeId, .nStar = stars, .nFame = fame, .nMoney1 = reward.nMoney1});
}

}  // namespace perlan::core
