/*
 * Decides whether the player may buy a costume, singly or through diy rows, and changes the saved
 * outfits. Both ways of buying share MayBuy; a single purchase leaves payment to Shop, while a diy
 * order adds up its prices, pays, logs and grants here. The handlers that pay or write state here
 * make their refusals before the first change, so a new check belongs above PayPrice or the first
 * write. Outfits live in state(), while owned costumes and bought outfit places are reached
 * through Me.
 */
#include "core/avatar/avatar.h"
#include "core/news/record.h"
#include "core/rules.h"
#include "core/shop/shop.h"

namespace perlan::core {

bool Avatar::c2sCostumeBuy(TimeStamp now, const CostumeOrder& order) {
  if (!GetBuyableList(order.id)) return false;
  const CostumeSetting& costume = *GetCostumeSetting(order.id);
  return MayBuy(costume) &&
         core().Get<Shop>().BuyCostume(costume, Shop::GetWardrobeMoneyType(costume), order.sale_item, now);
}

bool Avatar::c2sBuyDiy(TimeStamp now, const DiyOrder& order) {
  const std::vector<const CostumeSetting*> costumes = ListDiyCostumes(order.diy);
  // An empty list means a refused row as well as an order without rows. A sale item needs exactly
  // one costume, counted after shared ones are merged, so two rows that both give the same single
  // costume still qualify.
  if (costumes.empty() || (order.sale_item && costumes.size() != 1)) return false;

  Price total;
  for (const CostumeSetting* costume : costumes) {
    const auto price =
        core().Get<Shop>().GetCostumePrice(*costume, Shop::GetWardrobeMoneyType(*costume), order.sale_item);
    // One costume that can't be had refuses the whole order; nothing has been paid at this point.
    if (!price || !MayBuy(*costume) || !costume->FitsSex(core().Get<Me>().GetPlayerSex())) return false;
    total.cash += price->cash;
    total.diamonds += price->diamonds;
  }
  const std::optional<Spent> spent = PayPrice(core(), total, now);
  if (!spent) return false;

  // Logged first, since a costume's fame can raise the rank.
  Record entry = WithSpent(*spent, core().Get<Shop>().TakeSaleTicket(order.sale_item));
  // One record serves the whole order: "diy" is set anew for each costume, while the spending is
  // that of the full order, not one costume's share. A costume with neither price above 0 is
  // granted without a log entry.
  for (const CostumeSetting* costume : costumes) {
    entry.Set("diy", costume->id);
    if (costume->price1 > 0 || costume->price2 > 0) core().RecordLog("buy_diy", entry);
  }
  for (const CostumeSetting* costume : costumes) {
    core().Get<Me>().AddCostume(costume->id);
    core().Get<Me>().AddCostumeNews(costume->id, NEWS_DIY);
  }
  return true;
}

bool Avatar::c2sChangeCostumeSet(const CostumeSetChange& change) {
  std::vector<CostumeSet>& outfits = state().tbCostumeSet;
  CostumeSet* slot = Nth(outfits, change.index.value_or(0));
  // A new outfit needs pieces and a free place, while an existing one may change its name alone.
  // Special suits are stored apart, so this limit doesn't touch them.
  if (!change.id && !slot && (!change.wearing || Count(outfits) >= GetCostumeSetLimit())) return false;
  if (change.name) {
    const int length = core().codecs.CharNum(*change.name);
    if (length < COSTUME_SET_NAME_MIN_CHARS || length > COSTUME_SET_NAME_MAX_CHARS) return false;
  }
  if (change.wearing && (change.wearing->empty() || !CanWear(*change.wearing))) return false;
  if (change.id && !(change.wearing && FitsSpecialSuit(*change.wearing, *change.id))) return false;

  // An id wins over an index. A new outfit is appended only now, after the last refusal, so a
  // refused change leaves no blank one behind.
  CostumeSet& outfit = change.id ? state().tbCostumeSpecialSet[*change.id] : slot ? *slot : outfits.emplace_back();
  if (change.name) outfit.sName = change.name;
  if (change.wearing) outfit.tbCostume = *change.wearing;
  return true;
}

bool Avatar::c2sExtendCostumeSet(TimeStamp now) {
  if (core().Get<Me>().GetBuyCostumeSet() >= COSTUME_SET_MAX_COUNT) return false;
  const std::optional<Spent> spent = PayPrice(core(), {.diamonds = COSTUME_SET_EXTEND_COST_MONEY2}, now);
  if (!spent) return false;

  core().Get<Me>().AddBuyCostumeSet();
  core().RecordLog(
      "extend_costume_set",
      {{"costume_set", core().Get<Me>().GetBuyCostumeSet()}, {"money2", spent->money2}, {"money3", spent->money3}});
  return true;
}

bool Avatar::c2sMarkLikeCostume(const LikeMark& mark) {
  return core().Get<Me>().GetCostumeStatus(mark.costume) && core().Get<Me>().MarkLikeCostume(mark.costume, mark.like);
}

bool Avatar::MayBuy(const CostumeSetting& costume) const {
  const BaseAttrib& base = core().Get<Me>().GetBaseAttrib();
  return !core().Get<Me>().GetCostumeStatus(costume.id) && base.nLevel >= costume.req_lv &&
         base.nRank >= costume.req_rank;
}

// Empty when a row can't be bought or is named twice. A costume that several tones share is listed once.
std::vector<const CostumeSetting*> Avatar::ListDiyCostumes(const std::vector<int>& rows) const {
  std::vector<const CostumeSetting*> costumes;
  std::set<int> named;
  for (const int rowId : rows) {
    const DiySetting* row = Find(settings_.DiyList, rowId);
    if (!row || row->non_buyable || !named.insert(rowId).second) return {};
    for (const int id : row->costume) {
      const CostumeSetting* costume = GetCostumeSetting(id);
      if (!costume) return {};
      // Rows with costumes {1, 2} and {2, 3} give 1, 2, 3, so costume 2 is charged and granted
      // once.
      if (!Contains(costumes, costume)) costumes.push_back(costume);
    }
  }
  return costumes;
}

// A piece fits if the suit lists it or allows its class. The class lookup doesn't check for null,
// so each id must have a setting; c2sChangeCostumeSet calls CanWear first.
bool Avatar::FitsSpecialSuit(const WornList& outfit, int suitId) const {
  const SpecialSuitSetting* suit = GetSpecialSuitSetting(suitId);
  if (!suit) return false;
  const WornList pieces = SupplyAvatar(suit->list);
  return std::all_of(outfit.begin(), outfit.end(), [&](int id) {
    return Contains(pieces, id) || suit->can_dress_class.contains(GetCostumeSetting(id)->classid);
  });
}

}  // namespace perlan::core
