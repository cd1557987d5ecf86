// The backpack's class, which its two source files share.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "client/item/item.h"
#include "client/item/windows.h"
#include "client/relation/windows.h"
#include "client/ui/screen.h"

namespace perlan::client {

inline constexpr int MATERIAL_LINKS = 4;

// An item held, with its row.
struct BackpackEntry {
  int nId = 0;
  int nCount = 0;
  // Points at a row held elsewhere and owns nothing. The function button follows it without a null
  // check, so an entry that can be selected must have it set.
  const core::ItemSetting* setting = nullptr;
};

// Fills "TxtStuff1" to "TxtStuff4" and their counts with a design map's materials, whose rows it gives.
void ShowMaterialRows(const Window& window, const core::ItemSetting& design,
                      std::vector<const core::ItemSetting*>& materials, const std::function<int(int)>& held);

// What the function button does depends on how the window was opened: the pick mode in the
// arguments and the offered ids are weighed along with the item's own type.
class Backpack final : public Window, public ItemApi {
 public:
  using Window::Window;

  bool OnOpen(const ItemArgs& args);
  void RefreshCurSelItem() override;

 private:
  void OnClose() override;

  bool OfferByMode(std::optional<ItemTab>& tab);
  bool OfferFertilizer();
  bool IsPicking() const;
  ItemTab TabOf(int itemId) const;

  void RefreshItemList();
  const std::vector<BackpackEntry>& CurrentList() const;
  const BackpackEntry* Selected() const;
  void SetTab(ItemTab tab, bool force = false);
  void DrawGrid();
  void DrawCell(const Cell& cell, int index);
  void Select(int position);
  void AutoSelectItem(int itemId, std::optional<int> material);
  void OpenDetail(int shownId, const ItemArgs& back);

  void HidePanel();
  void ShowPanel();
  void FillItemInfo();
  std::string FunctionLabel(const core::ItemSetting& item);
  void ShowCouponDates(const core::ItemSetting& item);
  void ShowMaterials(const core::ItemSetting& design);
  std::string ShowConditions(const core::ItemSetting& key);
  void UpdateLeftTime(bool start);
  static std::string GetTimeStringMarked(Number seconds);

  void Merge();
  void Sell();

  // The function button and the material links.
  void OnFunction();
  // The index counts into curMaterials_. An index with no material behind it, or no selection,
  // does nothing.
  void OpenMaterial(int index);
  void Give(const core::ItemSetting& item);
  bool GiveTo(int itemId, const FriendEntry& friendly);
  void Pick(const core::ItemSetting& item);
  void UseSome(const core::ItemSetting& item, const std::function<bool(int count)>& use);
  void Plant(const core::ItemSetting& seed, const PickSeed& mode);
  void Feed(const core::ItemSetting& item, const PickGardenItem& mode);
  void GiveFlowers(const core::ItemSetting& flower, const PickFlower& mode);
  void FillSlot(const core::ItemSetting& piece, const PickPuzzlePiece& mode);
  void Use(const core::ItemSetting& item);
  // False means the player has already been told why, so the caller just stops.
  bool CheckUse(const core::ItemSetting& item);

  ItemArgs args_;
  // When set and holding the selected id, the button hands the item to the pick mode's callback
  // instead of using it. Unset, it diverts nothing.
  std::optional<std::set<int>> offered_;
  std::map<ItemTab, std::vector<BackpackEntry>> lists_;
  std::map<int, BackpackEntry> held_;
  ItemTab current_ = TAB_STUFFS;
  bool shownOnce_ = false;
  int curSel_ = 0;
  bool panelShown_ = false;
  std::optional<Point> salePlace_;
  // An element may be null, so OpenMaterial tests the pointer as well as the index. The rows
  // belong elsewhere.
  std::vector<const core::ItemSetting*> curMaterials_;
  TimerId potionTimer_;
  Grid grid_ = Bind<Grid>("GrdItems");
  Label portionText_ = Bind<Label>("TxtPortionDesc");
};

}  // namespace perlan::client
