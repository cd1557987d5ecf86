/*
 * Carries a star from the proposal through marriage and care to divorce, and hands out the wedding
 * candy. Proposals and the current wedding are read from task properties of the story, while the
 * marriage itself is the bMarried mark in the star's status. A care runs in two steps that share
 * the flag bCareStarStatus: the request drops the energy and takes the flag, and the server's
 * message brings any item and releases it.
 */
#include "core/achievement/constants.h"
#include "core/home/home.h"
#include "core/item/item.h"
#include "core/money_history/money_history.h"
#include "core/relation/constants.h"
#include "core/rules.h"
#include "core/shared/cool_down.h"
#include "core/star/star.h"

namespace perlan::core {
namespace {

// Set by the story while a star is proposing of its own accord.
constexpr std::string_view PROPOSE_PROPERTY = "propose";
// The 45-diamond offer thus brings 450 fame.
constexpr Number FAME_PER_CANDY_DIAMOND = 10;

struct CandyOffer {
  Number price = 0;
  int extra = 0;
};
// The entry with price 0 makes the free candy a valid choice; a price that is not listed here is
// refused.
constexpr std::array<CandyOffer, 4> CANDY_OFFERS{
    {{WEDDING_CANDY_5_MONEY2, 5}, {WEDDING_CANDY_10_MONEY2, 10}, {WEDDING_CANDY_20_MONEY2, 20}, {0, 0}}};

}  // namespace

// Refuses while the player is married, while a star is proposing, or while the accept property of
// any star is set, so that only one engagement runs at a time. The star must then have enough
// favour.
bool Star::CanMarryStar(int starId) const {
  const Me& me = core().Get<Me>();
  if (me.GetMarriedStar() || me.JudgeTaskProperty(PROPOSE_PROPERTY)) return false;
  for (const auto& [id, star] : settings_.stars) {
    if (star.accept_property && me.JudgeTaskProperty(*star.accept_property)) return false;
  }
  const StarStatus* status = me.GetStarStatus(starId);
  if (!status || status->nFavorLevel < STAR_PROPOSE_FAVOR_LEVEL) return false;
  const StarSetting& star = *GetStarSetting(starId);
  // A star without an accept property can't be proposed to. Without a dependtask there is no task
  // to finish, and a task with no status counts as unfinished.
  return star.accept_property && (!star.dependtask || me.GetTaskStatus(*star.dependtask).value_or(false));
}

// Setting the property closes the way for further proposals, since CanMarryStar looks for it
// across the stars.
bool Star::c2sSetMarryProperty(TimeStamp now, int starId) {
  if (!CanMarryStar(starId)) return false;
  core().Get<Me>().SetTaskProperty(*GetStarSetting(starId)->accept_property, now);
  return true;
}

// Stars are walked by rising id, so the lowest id wins if several signals are set.
std::optional<int> Star::GetWeddingStar() const {
  for (const auto& [id, star] : settings_.stars) {
    if (!star.belong && star.married_signal && core().Get<Me>().JudgeTaskProperty(*star.married_signal)) return id;
  }
  return std::nullopt;
}

bool Star::c2sMarryStar(TimeStamp now, int starId) {
  StarStatus* status = Find(state().tbStarStatus, starId);
  if (!status || status->bLocked || status->nFavorLevel < STAR_MARRY_FAVOR_LEVEL) return false;
  // An unmarried player falls back to starId and passes. One married to star 3 is refused for star
  // 5, but not for star 3.
  if (core().Get<Me>().GetMarriedStar().value_or(starId) != starId) return false;
  const std::optional<int> home = core().Get<Home>().GetHighestHome();
  if (!home) return false;

  core().Get<Me>().MoveToScene(core().Get<Home>().GetHomeSetting(*home)->scene);
  // Care time starts at the marriage, so the first care has to wait for a full care_interval.
  status->tbCareTime = status->tbActiveTime = status->tbCheck = now;
  status->bMarried = true;
  core().Get<Me>().AddAchieve(ACHIEVE_MARRIED, starId, 1);
  if (state().tbtWeddingProvence.nStarId == starId) KeepWeddingPhoto(*status);
  core().RecordLog("marry_star", {{"star", starId}});
  return true;
}

// Copies both outfits as they are at this moment, so later changes of clothes leave the wedding
// picture alone. Called only when the recorded wedding is with this spouse.
void Star::KeepWeddingPhoto(const StarStatus& spouse) {
  WeddingProvenceInfo& wedding = state().tbtWeddingProvence;
  wedding.tbPlayerCostume = core().Get<Me>().GetWearing();
  wedding.tbStarCostume = spouse.tbWearing;
  if (Contains(player().tbPhotoFrame.tbList, STAR_WEDDING_PROVENCE_PHOTO_FRAME)) wedding.bPhotoFrame = true;
  core().Get<Me>().SetUpdatePublic();
}

// No answer counts as an unfriendly divorce. The friendly one must be paid for and leaves favour
// and level as they were. The unfriendly one is free but drops the star to level 4 with no favour,
// below the level 6 that a new proposal needs.
bool Star::c2sDivorceStar(TimeStamp now, std::optional<bool> friendly) {
  const std::optional<int> starId = core().Get<Me>().GetMarriedStar();
  if (!starId) return false;
  StarStatus& spouse = state().tbStarStatus.at(*starId);

  Record entry{{"star", starId}};
  if (friendly.value_or(false)) {
    const std::optional<Spent> spent = core().Get<Me>().CostMoney(0, STAR_FRIENDLY_DIVORCE_COST_MONEY2, now);
    // Leaves before the marriage is touched, so a player who can't pay stays married.
    if (!spent) return false;
    core().Get<Me>().DropReward(PLAYER_DROP_FAME, STAR_FRIENDLY_DIVORCE_FAME);
    core().Get<MoneyHistory>().UpdateSpendingRecord(*spent, now);
    entry.Merge({{"money2", spent->money2}, {"money3", spent->money3}});
  } else {
    spouse.nFavor = 0;
    SetFavorLevel(spouse, STAR_DIVORCED_FAVOR_LEVEL);
    spouse.tbActiveTime = now;
  }
  spouse.bMarried = false;
  spouse.tbCareTime.reset();
  core().Get<Me>().SetWeddingProvence();
  core().Get<Me>().SetUpdatePublic();
  core().RecordLog("divorce_star", std::move(entry));
  return true;
}

// Gives nothing for an unmarried player, for a spouse without a care_interval, or before that
// interval has run since the last care.
std::optional<StarCare> Star::CanCareStar(TimeStamp now) const {
  const std::optional<int> starId = core().Get<Me>().GetMarriedStar();
  if (!starId) return std::nullopt;
  const StarSetting& star = *GetStarSetting(*starId);
  const std::optional<TimeStamp>& last = core().Get<Me>().GetStarStatus(*starId)->tbCareTime;
  if (!star.care_interval || !HasPassed(*star.care_interval, last, now)) return std::nullopt;
  return StarCare{*starId, star.care_energy};
}

std::optional<Number> Star::c2sCareStar(TimeStamp now) {
  const std::optional<StarCare> care = CanCareStar(now);
  // The flag is taken only once the care is known to be due; taken earlier, a refused care would
  // leave it held with no answer to release it. While it is held, a second care is refused.
  if (!care || !state().bCareStarStatus.Take()) return std::nullopt;
  core().Get<Me>().DropReward(PLAYER_DROP_ENERGY, care->care_energy);
  state().tbStarStatus.at(care->nStarId).tbCareTime = now;
  return care->care_energy;
}

// A message without a pending care is refused, so its item is not given. An empty reward still
// releases the flag.
bool Star::s2cCareStar(const std::optional<CareStarItem>& reward) {
  if (!state().bCareStarStatus) return false;
  if (reward && reward->item_id) core().Get<Me>().AddItem(*reward->item_id, reward->item_count);
  return state().bCareStarStatus.Release();
}

// The bounds are running totals, so each entry wins in proportion to its own share. With bounds
// 10, 40 and 100, a draw of 25 passes over the first and hits the second. The last entry stands in
// if no bound lies above the draw.
std::optional<ItemStack> Star::LotLuckCareStar() const {
  const std::vector<CareRouletteEntry>& roulette = settings_.careRoulette;
  if (roulette.empty()) return std::nullopt;
  const Number draw = core().MakeRand(core().random.MakeSeed()).Random() * roulette.back().bound;
  const CareRouletteEntry* hit = FindIf(roulette, [&](const CareRouletteEntry& entry) { return entry.bound > draw; });
  return (hit ? *hit : roulette.back()).item;
}

// Price 45 gives 10 + 10 = 20 portions, and price 0 gives the basic 10.
std::optional<int> Star::GetCandyCount(Number price) {
  const CandyOffer* offer = FindBy(CANDY_OFFERS, &CandyOffer::price, price);
  if (!offer) return std::nullopt;
  return WEDDING_CANDY_DEFAULT + offer->extra;
}

bool Star::c2sRewardCandy(TimeStamp now, Number price) {
  const std::optional<int> portions = GetCandyCount(price);
  WeddingProvenceInfo& wedding = state().tbtWeddingProvence;
  // nStarId is tested by itself because two empty optionals compare equal: with no wedding on
  // either side, the comparison alone would let the candy through. bCandy limits it to once per
  // wedding.
  if (!portions || !wedding.nStarId || wedding.nStarId != GetWeddingStar() || wedding.bCandy) return false;

  // The free candy is logged like the bought ones, with nothing paid.
  Spent spent;
  if (price > 0) {
    const std::optional<Spent> paid = core().Get<Me>().CostMoney(0, price, now);
    if (!paid) return false;
    spent = *paid;
    core().Get<Me>().AddFame(price * FAME_PER_CANDY_DIAMOND);
    core().Get<MoneyHistory>().UpdateSpendingRecord(spent, now);
  }
  // For price 45, portions is 20 and extra is 10: the player gets 20 to give away and 10 + 1 = 11
  // of the received kind.
  const int extra = *portions - WEDDING_CANDY_DEFAULT;
  wedding.bCandy = true;
  core().Get<Me>().AddItem(WEDDING_CANDY_ITEM_ID, *portions);
  core().Get<Me>().AddItem(WEDDING_CANDY_RCV_ITEM_ID, extra + WEDDING_CANDY_USE_DEFAULT);
  core().RecordLog("buy_item", {{"item", WEDDING_CANDY_ITEM_ID},
                                {"count", extra},
                                {"total_count", core().Get<Me>().GetItemCount(WEDDING_CANDY_ITEM_ID)},
                                {"money2", spent.money2},
                                {"money3", spent.money3}});
  return true;
}

// A friend's first gift is not held to the limit.
bool Star::CanSendCandy(int itemId, std::string_view account, int count) const {
  // With a limit of 5 and 3 already given, a gift of 2 passes and one of 3 does not.
  const ItemSetting* item = core().Get<Item>().GetItemSetting(itemId);
  const int* given = Find(core().Get<Me>().GetSendCandyInfo(itemId), account);
  return item && (!given || count <= item->send_limit_count - *given);
}

bool Star::c2sSendWeddingCandy(const CandyGift& gift) {
  // A count of zero or less would leave the friend's tally unchanged or lower it.
  if (gift.count <= 0 || gift.account.empty() || Count(gift.account) > MAX_ACCOUNT_SIZE) return false;
  // RemoveItem comes last, so candy leaves the bag only for a gift that is allowed.
  if (!CanSendCandy(gift.id, gift.account, gift.count) || !core().Get<Me>().RemoveItem(gift.id, gift.count))
    return false;
  // A first gift creates the entry at 0 before adding, and from then on CanSendCandy applies the
  // limit.
  state().tbSendCandyList[gift.id][gift.account] += gift.count;
  return true;
}

}  // namespace perlan::core
