// The rules of costumes and outfits: the catalogue, what goes with what, and the wardrobe's purchases.
#pragma once

#include <algorithm>
#include <functional>
#include <span>

#include "core/avatar/protocol.h"
#include "core/avatar/record.h"
#include "core/avatar/settings.h"
#include "core/group.h"

namespace perlan::core {

class Avatar final : public Rules<Avatar> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 4;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::map<int, CostumeSetting>& GetCostumeSetting() const { return settings_.CostumeTable; }
  const CostumeSetting* GetCostumeSetting(int costumeId) const;
  // Its classid, without reading its row.
  std::optional<int> GetCostumeClass(int costumeId) const;
  // What the wardrobe sells, in file order. A store reviewer gets less.
  const std::vector<int>& GetBuyableList() const;
  bool GetBuyableList(int costumeId) const { return std::ranges::binary_search(settings_.BuyableTable, costumeId); }
  const std::map<int, DiySetting>& GetDiyList(int classId) const;
  const std::vector<SpecialSuitSetting>& GetSpecialSuitSetting() const { return settings_.specialSuits; }
  const SpecialSuitSetting* GetSpecialSuitSetting(int suitId) const;
  const std::map<int, int>& GetSpecialAvatar2Suit() const { return settings_.SpecialAvatar2Suit; }
  std::optional<int> GetSpecialAvatar2Suit(int costumeId) const;
  // The bodies that come with a costume; none for most.
  std::span<const int> GetGiftBodies(const CostumeSetting& costume) const;
  bool IsOfClass(int costumeId, int classId) const;

  // The place of a costume's class in the drawing order; 0 for an unknown costume.
  int GetClassRank(int costumeId) const;
  template <class Element, class GetId = std::identity>
  void SortCostumeList(std::vector<Element>& list, GetId getId = {}) const {
    std::stable_sort(list.begin(), list.end(), [&](const Element& a, const Element& b) {
      return GetClassRank(std::invoke(getId, a)) < GetClassRank(std::invoke(getId, b));
    });
  }

  // Whether two pieces may be worn together. Two of one class never may, nor an unknown costume with anything.
  bool CostumeCompossible(int a, int b) const;
  // Whether every piece is a known costume of that sex and goes with all the others. Owning them is not asked.
  bool IsOutfitFor(std::span<const int> outfit, Sex sex) const;
  // The same for the player, who must also own every piece.
  bool CanWear(std::span<const int> outfit) const;
  // The same ids, in any order.
  static bool CompareCostumeList(WornList a, WornList b);

  bool isCostumeWear(int costumeId) const;
  // Used up by dyeing.
  bool IsRanse(int costumeId) const;
  // The lower diamond price of a costume whose gift bodies the player has already.
  std::optional<Number> GetOwnBodyPrice(int costumeId) const;
  // The outfit, followed by the default body when it has none.
  WornList WithBody(WornList outfit) const;
  // The outfit, followed by an owned starting piece for each class that a figure can't go without.
  WornList SupplyAvatar(WornList outfit) const;
  // How many outfits the player may save.
  int GetCostumeSetLimit() const;

 private:
  bool c2sCostumeBuy(TimeStamp now, const CostumeOrder& order);
  bool c2sBuyDiy(TimeStamp now, const DiyOrder& order);
  bool c2sChangeCostumeSet(const CostumeSetChange& change);
  bool c2sExtendCostumeSet(TimeStamp now);
  bool c2sMarkLikeCostume(const LikeMark& mark);

  bool HasClass(const WornList& outfit, int classId) const;
  bool MayBuy(const CostumeSetting& costume) const;
  std::vector<const CostumeSetting*> ListDiyCostumes(const std::vector<int>& rows) const;
  bool FitsSpecialSuit(const WornList& outfit, int suitId) const;

  AvatarState& state();
  const AvatarState& state() const;

  AvatarSettings settings_;
};

}  // namespace perlan::core
