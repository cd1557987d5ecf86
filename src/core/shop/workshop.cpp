// From petals to powder to dye. A request pays and waits; whatever is drawn at random comes with the server's answer.
#include <numeric>

#include "core/rules.h"
#include "core/shared/daily_count.h"
#include "core/shop/shop.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

// Both sides are shifted to UTC+8, so the day turns at that zone's midnight. A record without a
// stamp is never on a later day, and its counts stand as they are.
bool IsLaterDay(const DyeWorkshopRecord& workshop, TimeStamp now) {
  return workshop.tbTimeSpan && IsNewDay(workshop.tbTimeSpan->shifted, Zone8Stamp::Of(now).shifted, Resets::OnLaterDay);
}

}  // namespace

const DyeWorkshopRecord& Shop::GetRanSeCaiLiao() const { return state().tbRanseCailiao; }

const DyePowder* Shop::GetDyePowerList(int position) const { return Nth(settings_.powders, position); }

const DyePowder* Shop::GetDyePowerListById(int itemId) const {
  return FindBy(settings_.powders, &DyePowder::id, itemId);
}

// Only reads: on a new day it answers zeros while the record still holds the old counts, which
// stay there until TurnCounterDay clears them. Limits have to be tested against this result and
// not against the record.
DyePicks Shop::GetDyePicks(TimeStamp now) const {
  const DyeWorkshopRecord& workshop = GetRanSeCaiLiao();
  return IsLaterDay(workshop, now) ? DyePicks{} : DyePicks{workshop.ncollect, workshop.nfree_collect};
}

// Both moments carry the same eight-hour shift, so it cancels out. A powder that takes 3600
// seconds and was filled 600 seconds ago has 3000 left; after 4000 seconds the result is -400.
std::optional<Number> Shop::GetBottleSecondsLeft(const DyeBottle& bottle, TimeStamp now) const {
  const DyePowder* powder = bottle.item ? GetDyePowerListById(*bottle.item) : nullptr;
  if (!powder || !bottle.time) return std::nullopt;
  return powder->make_up_time - Zone8Stamp::Of(now).SecondsSince(*bottle.time);
}

int Shop::DrawCollectItemCount() const {
  const auto [fewest, most] = settings_.workshop.collectItemCount;
  return core().MakeRand(core().random.MakeSeed()).Random(fewest, most);
}

// Draws a place in the list and not a powder, because chanceList[i] is the weight of
// tbRansefenmo[i]. The two lists have to keep the same order, with DYE_POWDER_COUNT entries each.
int Shop::DrawPowder() const {
  const RanseCailiaoSetting& setting = settings_.workshop;
  std::array<int, DYE_POWDER_COUNT> places{};
  std::iota(places.begin(), places.end(), 0);
  RandomBase rand = core().MakeRand(core().random.MakeSeed());
  return setting.tbRansefenmo[Math::RandomFromList(rand, places, [&](int i) { return setting.chanceList[i]; })];
}

// The day is turned only after a request that succeeded. PickPetals has already turned it by then,
// and the second call finds today's stamp and changes nothing.
bool Shop::c2sRanSeCaiLiao(TimeStamp now, const RanliaoRequest& request) {
  if (!RunWorkshopRequest(now, request)) return false;
  TurnCounterDay(now);
  return true;
}

bool Shop::RunWorkshopRequest(TimeStamp now, const RanliaoRequest& request) {
  // Nth counts from 1, so a request that names no bottle asks for place 0 and gets none. The cases
  // that need a bottle then fail, and the others ignore it.
  DyeBottle* bottle = Nth(state().tbRanseCailiao.bottle_list, request.nbottle.value_or(0));
  switch (request.ntype) {
    case TYPE_RANLIAO_GETT1:
      return PickPetals(now);
    case TYPE_RANLIAO_GETT2:
      return StirPetals(now);
    case TYPE_RANLIAO_BUYBOTTLE:
      return bottle && BuyBottle(now, *bottle);
    case TYPE_RANLIAO_ADDT2:
      return bottle && request.nId && FillBottle(now, *bottle, *request.nId);
    case TYPE_RANLIAO_TIMER:
      return bottle && FinishBottle(now, *bottle);
    case TYPE_RANLIAO_GETT3:
      return bottle && EmptyBottle(now, *bottle);
    case TYPE_RANLIAO_ALLFIRE:
      return AccelerateBottles(now);
    case TYPE_RANLIAO_USE99:
      return request.use99_count && EatVimItems(now, *request.use99_count);
    case TYPE_RANLIAO_USECOLLECTITEM:
      return request.useCollectItem_count && UsePickTickets(*request.useCollectItem_count);
    case TYPE_RANLIAO_GUDIE_NEXT:
      return request.nGuide && AdvanceGuide(*request.nGuide);
    // These two have nothing of their own to do, but they must succeed so that the caller goes on
    // to turn the counters' day.
    case TYPE_RANLIAO_VIMSELFUP:
    case TYPE_RANLIAO_TIME_REFRESH:
      break;
  }
  return true;
}

// The stamp is replaced only when it is missing or its day is over, and it is the 08:00 of the
// current day and not the moment of the request.
void Shop::TurnCounterDay(TimeStamp now) {
  DyeWorkshopRecord& workshop = state().tbRanseCailiao;
  if (IsLaterDay(workshop, now)) {
    workshop.ncollect = 0;
    workshop.nfree_collect = 0;
    workshop.tbTimeSpan.reset();
  }
  if (!workshop.tbTimeSpan) workshop.tbTimeSpan = GetRanSeVimTimeSpan(now);
}

// A free pick counts in both counters. With 3 free picks and 10 in all, picks 4 to 10 cost
// collectMoney and the 11th is refused. Paying is the last test, so a pick that is refused for the
// limit or a pending answer costs nothing.
bool Shop::PickPetals(TimeStamp now) {
  const VipLevelSetting& vip = core().Get<Vip>().GetOwnVipSetting();
  const DyePicks picks = GetDyePicks(now);
  const bool free = picks.free < vip.max_free_collect;
  BusyFlag& busy = state().dyeRequests.CollectRanseCailiao;
  if (busy || picks.all >= vip.max_collect) return false;
  if (!free && !core().Get<Me>().CostMoney(settings_.workshop.collectMoney, 0, now)) return false;

  // Has to come before the counting. Otherwise this pick would be added to yesterday's counts, and
  // c2sRanSeCaiLiao would then clear it along with them.
  TurnCounterDay(now);
  ++state().tbRanseCailiao.ncollect;
  if (free) ++state().tbRanseCailiao.nfree_collect;
  return busy.Take();
}

// Everything is tested before the flag is taken, and the flag is taken before anything is paid. A
// refused stir therefore leaves the flag free, and a second stir before the answer costs neither
// petals nor vim.
bool Shop::StirPetals(TimeStamp now) {
  const RanseCailiaoSetting& setting = settings_.workshop;
  if (core().Get<Me>().GetVim(now) < setting.costVim) return false;
  if (core().Get<Me>().GetItemCount(setting.collectItemId) < setting.costT1count) return false;
  if (!state().dyeRequests.MakeRanseCailiao.Take()) return false;

  core().Get<Me>().RemoveItem(setting.collectItemId, setting.costT1count);
  return core().Get<Me>().UseVim(now, setting.costVim);
}

bool Shop::BuyBottle(TimeStamp now, DyeBottle& bottle) {
  // Ownership is tested first, so a bottle that is already owned isn't paid for again.
  if (bottle.owner || !PayPrice(core(), {.diamonds = DYE_BOTTLE_COST_MONEY2}, now)) return false;
  bottle.owner = true;
  bottle.style = BOTTLE_EMPTY;
  return true;
}

bool Shop::FillBottle(TimeStamp now, DyeBottle& bottle, int powderId) {
  const DyePowder* powder = GetDyePowerListById(powderId);
  if (!powder || core().Get<Me>().GetItemCount(powderId) < 1 || !bottle.owner || bottle.style != BOTTLE_EMPTY)
    return false;
  // Vim is used only once the powder, the bottle and its state have passed, since this test also
  // pays.
  if (!core().Get<Me>().UseVim(now, powder->cost_vim)) return false;

  // Replaces the whole record, so nothing of an earlier filling is left. GetBottleSecondsLeft
  // counts from the time set here.
  bottle = {true, BOTTLE_PROCESSING, powderId, Zone8Stamp::Of(now)};
  return core().Get<Me>().RemoveItem(powderId, 1);
}

// The time is worked out again here, so a request that comes too early is refused.
// AccelerateBottles also calls this for bottles that may not be over yet.
bool Shop::FinishBottle(TimeStamp now, DyeBottle& bottle) {
  if (bottle.style != BOTTLE_PROCESSING || !IsBottleOver(bottle, now)) return false;
  bottle.style = BOTTLE_DONE;
  return true;
}

// The powder stays on record, since the server's answer goes by it.
bool Shop::EmptyBottle(TimeStamp now, DyeBottle& bottle) {
  // The flag comes last, so that a bottle that isn't ready doesn't leave it taken with no answer
  // to release it.
  if (bottle.style != BOTTLE_DONE || !IsBottleOver(bottle, now) || !state().dyeRequests.GetT3.Take()) return false;
  bottle.style = BOTTLE_EMPTY;
  return true;
}

// One payment covers all the bottles, however many are processing, and it is refused when none is.
bool Shop::AccelerateBottles(TimeStamp now) {
  auto& bottles = state().tbRanseCailiao.bottle_list;
  if (!FindBy(bottles, &DyeBottle::style, BOTTLE_PROCESSING)) return false;
  if (!core().Get<Me>().UseVim(now, settings_.workshop.costVimAllReduceTime)) return false;

  for (DyeBottle& bottle : bottles) {
    if (bottle.style != BOTTLE_PROCESSING || !bottle.time) continue;
    // Moves the start back and leaves the powder's own time alone. If the step were 30 minutes, a
    // bottle with 5000 seconds left would go to 3200, and one with 1800 or less would be over.
    bottle.time->shifted = Time::AddTime(bottle.time->shifted, {.minutes = -DYE_ACCELERATE_MINUTES});
    // The result doesn't matter here: a bottle that still has time left just stays in processing.
    FinishBottle(now, bottle);
  }
  return true;
}

// No more are eaten than fill the bar.
bool Shop::EatVimItems(TimeStamp now, int count) {
  const RanseCailiaoSetting& setting = settings_.workshop;
  const Number missing = static_cast<Number>(VIM_MAX) - core().Get<Me>().GetVim(now);
  // The player must hold the full count asked for, even if fewer will be eaten. A full bar refuses
  // the request before the flag is taken.
  if (missing <= 0 || count < 0 || core().Get<Me>().GetItemCount(setting.addVimItemId) < count) return false;
  if (!state().dyeRequests.USE99.Take()) return false;

  // Rounds up, so the last item may be worth more than what is missing. With 25 missing and 10 an
  // item, a request for 5 eats 3, and one for 2 eats 2.
  const int eaten = std::min(count, CeilToInt(missing / setting.addVimValue));
  core().Get<Me>().AddVim(now, Times(setting.addVimValue, eaten));
  core().Get<Me>().RemoveItem(setting.addVimItemId, eaten);
  return true;
}

// The answer takes the tickets.
bool Shop::UsePickTickets(int count) {
  if (count < 0 || core().Get<Me>().GetItemCount(settings_.workshop.addCollectItemId) < count) return false;
  return state().dyeRequests.USECOLLECT.Take();
}

// The later of the recorded and the shown step decides whether the guide is over, but the record
// moves by just one. From the last step it still moves on, to one past it, and is refused from
// then on.
bool Shop::AdvanceGuide(int shownStep) {
  int& step = state().tbRanseCailiao.nGuide;
  if (std::max(step, shownStep) > DYE_GUIDE_LAST_STEP || !state().dyeRequests.GUIDENEXTBUSY.Take()) return false;
  ++step;
  return true;
}

// Exactly 0 seconds left counts as over. A bottle that isn't owned, or has no known powder or no
// start time, is never over.
bool Shop::IsBottleOver(const DyeBottle& bottle, TimeStamp now) const {
  const std::optional<Number> left = GetBottleSecondsLeft(bottle, now);
  return bottle.owner && left && *left <= 0;
}

bool Shop::s2cRanSeCaiLiao(const RanliaoAnswer& answer) {
  TakeWorkshopAnswer(answer);
  const DyeWorkshopRecord& workshop = GetRanSeCaiLiao();
  // Picks were counted when they were requested, so the totals logged here already include the
  // pick being answered.
  core().RecordLog("ranliao", {{"free_collect", workshop.nfree_collect},
                               {"collect", workshop.ncollect},
                               {"collect_count", answer.item_count.value_or(0)},
                               {"costedVim", workshop.nVim},
                               {"T2Id", answer.T2Id},
                               {"bottle", answer.nbottle},
                               {"costT2Id", answer.nId},
                               {"use99_count", answer.use99_count.value_or(0)}});
  return true;
}

// Each kind of request that took a busy flag gets it released here; without that the next request
// of its kind would be refused.
void Shop::TakeWorkshopAnswer(const RanliaoAnswer& answer) {
  const RanseCailiaoSetting& setting = settings_.workshop;
  DyeRequests& busy = state().dyeRequests;
  // Gives nothing when the item or its count is missing, so an answer without goods still goes on
  // to release its flag.
  const auto gain = [this](std::optional<int> itemId, std::optional<int> count) {
    if (itemId && count) core().Get<Me>().AddItem(*itemId, *count);
  };
  switch (answer.ntype) {
    case TYPE_RANLIAO_GETT1:
      gain(setting.collectItemId, answer.item_count);
      busy.CollectRanseCailiao.Release();
      break;
    case TYPE_RANLIAO_GETT2:
      gain(answer.T2Id, answer.item_count);
      busy.MakeRanseCailiao.Release();
      break;
    case TYPE_RANLIAO_GETT3: {
      // A bottle that was filled again meanwhile keeps its new powder.
      DyeBottle* bottle = Nth(state().tbRanseCailiao.bottle_list, answer.nbottle.value_or(0));
      // Only the ownership is carried over; the powder and its start time are dropped.
      if (bottle && bottle->style == BOTTLE_EMPTY) *bottle = {.owner = bottle->owner};
      gain(answer.reward_item_id, answer.reward_item_count);
      busy.GetT3.Release();
      break;
    }
    // The items were eaten and the vim added at the request, so only the flag is left to release.
    case TYPE_RANLIAO_USE99:
      busy.USE99.Release();
      break;
    case TYPE_RANLIAO_USECOLLECTITEM:
      gain(setting.collectItemId, answer.item_count);
      // Takes the number that the answer names, or none if it names none, and not the number
      // requested.
      core().Get<Me>().RemoveItem(setting.addCollectItemId, answer.useCollectItem_count.value_or(0));
      busy.USECOLLECT.Release();
      break;
    case TYPE_RANLIAO_GUDIE_NEXT:
      busy.GUIDENEXTBUSY.Release();
      break;
    default:
      break;
  }
}

}  // namespace perlan::core
