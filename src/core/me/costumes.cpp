/*
 * Adds costumes to the player's wardrobe, changes the outfit, and keeps the likes and costume
 * sets. Pieces used up by dyeing stay in the stored lists, so GetCostumeStatus, GetWearing and
 * SetWearing ask IsDyeUsedCostume before they treat a piece as usable. SetWearing also remembers
 * the outfit worn before a suit and marks the public data for an update.
 */
#include "core/me/costumes.h"

#include "core/achievement/constants.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/rules.h"
#include "core/shop/record.h"

namespace perlan::core {

const std::vector<int>& MeCostumes::GetCostumeList() const { return player().avatar->tbCostumeList; }

const CostumeStatusMap& MeCostumes::GetHoldCostume() const { return player().avatar->tbCostumeStatus; }

std::optional<CostumeStatus> MeCostumes::GetCostumeStatus(int costumeId) const {
  const CostumeStatus* status = Find(GetHoldCostume(), costumeId);
  if (!status || core().Get<Me>().IsDyeUsedCostume(costumeId)) return std::nullopt;
  return *status;
}

bool MeCostumes::AddCostume(int costumeId) {
  // A costume that dyeing had used up is taken off that list and counts as gained. It brings no
  // duplicate item, bodies or achievement here.
  if (player().shop->tbRanSe.tbCostCostume.erase(costumeId) > 0) return true;
  const CostumeSetting* costume = core().Get<Avatar>().GetCostumeSetting(costumeId);
  if (!costume) return false;

  AvatarState& wardrobe = *player().avatar;
  // Hold refuses what is owned already. The duplicate item is given where the costume has one, and
  // the answer is false either way.
  if (!wardrobe.Hold(costumeId)) {
    if (const ItemSetting* duplicate = core().Get<Item>().GetRanseCostume2ItemList(costumeId))
      core().Get<Me>().AddItem(duplicate->id, 1);
    return false;
  }
  for (const int body : core().Get<Avatar>().GetGiftBodies(*costume)) wardrobe.Hold(body);
  if (const auto achieveClass = AchieveClassOfCostume(costume->classid)) core().Get<Me>().AddAchieve(*achieveClass);
  return true;
}

WornList MeCostumes::GetWearing() const {
  WornList outfit = player().avatar->tbWearing;
  // Changed in a copy: the stored outfit keeps the used-up hairstyle.
  for (int& id : outfit) {
    if (core().Get<Me>().IsDyeUsedCostume(id) && core().Get<Avatar>().IsOfClass(id, CLASS_HAIR)) id = DEFAULT_HAIR;
  }
  return outfit;
}

const WornList& MeCostumes::GetLastWearing() const { return player().avatar->tbLastWearing; }

bool MeCostumes::SetWearing(WornList outfit) {
  AvatarState& wardrobe = *player().avatar;
  if (Avatar::CompareCostumeList(outfit, wardrobe.tbWearing)) return false;
  if (FindIf(outfit, [this](int id) { return core().Get<Me>().IsDyeUsedCostume(id); })) return false;

  const auto isOfSuit = [this](int id) { return core().Get<Avatar>().GetSpecialAvatar2Suit(id).has_value(); };
  // Kept before PutOn replaces the outfit, and not while a suit is worn. Going from everyday
  // clothes to one suit and then another still leaves the everyday clothes as the last outfit.
  if (!FindIf(wardrobe.tbWearing, isOfSuit)) wardrobe.tbLastWearing = wardrobe.tbWearing;
  wardrobe.PutOn(core().Get<Avatar>().WithBody(std::move(outfit)));
  core().Get<Me>().SetUpdatePublic();
  return true;
}

const std::vector<CostumeSet>& MeCostumes::GetCostumeSet() const { return player().avatar->tbCostumeSet; }

const std::map<int, CostumeSet>& MeCostumes::GetCostumeSpecialSet() const {
  return player().avatar->tbCostumeSpecialSet;
}

const CostumeSet* MeCostumes::GetCostumeSpecialSet(int suitId) const { return Find(GetCostumeSpecialSet(), suitId); }

int MeCostumes::GetBuyCostumeSet() const { return player().avatar->nBuyCostumeSet; }

void MeCostumes::AddBuyCostumeSet() { ++player().avatar->nBuyCostumeSet; }

const std::set<int>& MeCostumes::GetLikeCostume() const { return player().avatar->tbLikeCostumeList; }

bool MeCostumes::GetLikeCostume(int costumeId) const { return GetLikeCostume().contains(costumeId); }

bool MeCostumes::MarkLikeCostume(int costumeId, bool like) {
  std::set<int>& liked = player().avatar->tbLikeCostumeList;
  if (like) {
    liked.insert(costumeId);
  } else {
    liked.erase(costumeId);
  }
  // True even when the like already was as asked; repeating a request does no harm to a set.
  return true;
}

}  // namespace perlan::core
