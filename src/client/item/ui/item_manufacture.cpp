// A designer makes costumes from the design maps that the player holds or has used.
#include <algorithm>

#include "client/item/ui/backpack.h"
#include "client/item/ui/screens.h"
#include "client/shared/goods_view.h"
#include "client/shared/price_question.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int COLUMNS = 4;

// DrawCell sets TAG_MARK only for an entry that is complete or has its materials; the other three
// images are set for each cell.
enum CellTag { TAG_BG = 1, TAG_ICON, TAG_MARK, TAG_FRAME };

// setting points at the core's item setting and is not owned. The two flags are a snapshot taken
// by RefreshDrawingList, which is why Make asks for the materials again before it spends them.
struct DrawingEntry {
  const core::ItemSetting* setting = nullptr;
  bool bComplete = false;
  bool bEnoughMat = false;
};

class ItemManufacture final : public Window {
 public:
  using Window::Window;

  // args_ has to be stored before RefreshDrawingList runs, because the list is filtered by
  // args_.nNpcId. RefreshDrawingList also selects the first entry, and the rest of this method
  // only replaces that choice.
  void OnOpen(const ManufactureArgs& args) {
    args_ = args;
    CloseOn("BtnClose");
    OnClick("BtnMake", [this] { Make(); });
    for (int i = 1; i <= MATERIAL_LINKS; ++i) OnClick(Text("BtnGoto", i), [this, i] { OpenMaterial(i); });
    grid_.OnTouch([this](int index) { Select(index + 1); });
    const ManufactureShopRow* shop = game.Get<Item>().GetManufactureShopInfo(args.nNpcId);
    SetImage("ImgNpc", shop ? shop->designer_portrait : "image/ui/item/kr_designer_portrait");
    const core::NpcRelation relation = core.Get<core::Npc>().GetNpcRelation(args.nNpcId);
    SetTxt("TxtRelationLv", relation.nLevel);
    // With a maximum of 0 the division is skipped and the bar stays at 0.
    Bind<Progress>("PrgRelation")
        .SetProgress(relation.nMaxIntimate > 0 ? relation.nCurIntimate / relation.nMaxIntimate : 0);
    SetTxt("TxtRelation", Text(relation.nCurIntimate, "/", relation.nMaxIntimate));
    RefreshDrawingList();
    // A selected item is passed when the player comes back from a material's detail, see
    // OpenDetailOf. If that design is no longer listed, the first entry stays selected.
    if (!args.nSelectedItem) return;
    const auto found = std::find_if(list_.begin(), list_.end(),
                                    [&](const DrawingEntry& e) { return e.setting->id == *args.nSelectedItem; });
    if (found == list_.end()) return;
    // The list counts from 0 and selected_ from 1, so a design found at list_[2] gives 3.
    selected_ = static_cast<int>(found - list_.begin()) + 1;
    grid_.ReloadData();
    RefreshManuInfo(args.nMaterial);
  }

 private:
  // Lists a design when this NPC's shop offers it and the player either holds the map or already
  // has its costume. A used map therefore stays visible as complete. Called on opening and after
  // each successful make.
  void RefreshDrawingList() {
    list_.clear();
    const std::span<const int> shop = game.Get<Item>().GetManufactureShopSetting(args_.nNpcId);
    for (const core::ItemSetting* design : core.Get<core::Item>().GetItemSettingByType(core::ITEM_TYPE_DESIGN_MAP)) {
      if (std::find(shop.begin(), shop.end(), design->id) == shop.end()) continue;
      // A design without a costume never counts as complete, so it is listed only while the map is
      // held.
      const bool complete = design->costume && core.Get<core::Me>().GetCostumeStatus(*design->costume);
      if (core.Get<core::Me>().GetItemCount(design->id) <= 0 && !complete) continue;
      list_.push_back({design, complete, core.Get<core::Item>().HasMaterials(design->material)});
    }
    // Designs still to be made come first, and within each group those with enough materials lead.
    // For A complete, B short of materials and C ready, the order becomes C, B, A. Equal entries
    // keep the order of the settings.
    std::stable_sort(list_.begin(), list_.end(), [](const DrawingEntry& a, const DrawingEntry& b) {
      if (a.bComplete != b.bComplete) return !a.bComplete;
      return a.bEnoughMat && !b.bEnoughMat;
    });
    // Set before the grid is filled, because DrawCell compares each index with it to choose the
    // frame.
    selected_ = list_.empty() ? 0 : 1;
    SetVisible("TxtNoDrawingHint", list_.empty());
    grid_.Fill(Count(list_), COLUMNS, [this](const Cell& cell, int index) { DrawCell(cell, index); });
    RefreshManuInfo(std::nullopt);
  }

  void DrawCell(const Cell& cell, int index) {
    const DrawingEntry& entry = list_[index];
    cell.SetImageObj(TAG_BG, CELL_BACKGROUND);
    cell.SetImageObj(TAG_ICON, game.Get<Item>().GetItemIcon(entry.setting->id, 1));
    // The complete mark wins over the materials mark when both flags are set.
    if (entry.bComplete) {
      cell.SetImageObj(TAG_MARK, "image/ui/item/item_drawing_complete_icon");
    } else if (entry.bEnoughMat) {
      cell.SetImageObj(TAG_MARK, "image/ui/common/notify_icon_style_1");
    }
    cell.SetImageObj(TAG_FRAME, index + 1 == selected_ ? CELL_SELECTED : entry.setting->frame);
  }

  // Takes a position counted from 1 and ignores one outside the list. The grid is reloaded so that
  // the selection frame moves to the new cell.
  void Select(int position) {
    if (position < 1 || position > Count(list_)) return;
    selected_ = position;
    grid_.ReloadData();
    RefreshManuInfo(std::nullopt);
  }

  // Shows the selected entry in one of three states: nothing selected, costume already owned, or
  // ready to make with its cost. A material id is passed only on the way back from that material's
  // detail.
  void RefreshManuInfo(std::optional<int> material) {
    const DrawingEntry* entry = Nth(list_, selected_);
    const AvatarView costume = Bind<AvatarView>("AvtCostume");
    costume.SetVisible(entry != nullptr);
    SetTxt("TxtName", entry && entry->setting->costume ? CostumeName(game, *entry->setting->costume) : "");
    if (entry && entry->setting->costume) costume.SetClipped(FitCostumeIcon(game, *entry->setting->costume));
    if (entry) {
      ShowMaterialRows(*this, *entry->setting, materials_,
                       [this](int id) { return core.Get<core::Me>().GetItemCount(id); });
    } else {
      // Emptied so that a material link cannot open a material of the entry shown before.
      materials_.clear();
      for (int i = 1; i <= MATERIAL_LINKS; ++i) Hide(Text("TxtStuff", i), Text("TxtStuffCount", i));
    }
    if (!entry) return Hide("TxtHint", "BtnMake");
    if (entry->bComplete) {
      SetTxt("TxtHint", "您已拥有此服饰");
      Show("TxtHint");
      return Hide("BtnMake");
    }
    const core::ItemSetting& design = *entry->setting;
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    // A cost_money1 above 0 decides the currency, even if cost_money2 is set too. Otherwise
    // nMoney2 and nMoney3 are added up: holdings of 200 and 300 cover a cost of 500, so the label
    // is green.
    const bool cash = design.cost_money1 > 0;
    const Number cost = cash ? design.cost_money1 : design.cost_money2;
    const Number holding = cash ? base.nMoney1 : base.nMoney2 + base.nMoney3;
    const Label total = Bind<Label>("TxtCost");
    total.SetTxt(cost);
    total.SetColor(holding < cost ? "#F8405F" : "#00FF00");
    SetImage("ImgCostType", cash ? MONEY1_ICON : MONEY2_ICON);
    Hide("TxtHint");
    Show("BtnMake");
    SetVisible("ImgCostType", cost > 0);
    SetVisible("TxtCost", cost > 0);
    SetVisible("ImgLine", cost > 0);
    // The label stands beside the cost, and alone in the middle of the button when there is nothing to pay.
    makeLabel_.SetPosition(cost > 0 ? makeLabelPlace_ : Bind("BtnMake").GetPosition());
    // A complete entry has returned above, so the detail opens again only for a design that can
    // still be made.
    if (material) OpenDetailOf(*material);
  }

  void Make() {
    const DrawingEntry* entry = Nth(list_, selected_);
    if (!entry) return;
    if (!core.Get<core::Item>().HasMaterials(entry->setting->material))
      return game.Get<Ui>().Notice("制作", "材料不足！");
    // Success rebuilds the list, since the flags and the order may have changed. The selection
    // then returns to the first entry.
    if (game.Get<Item>().Manufacture(entry->setting->id)) RefreshDrawingList();
  }

  void OpenMaterial(int index) {
    const core::ItemSetting* const* material = Nth(materials_, index);
    if (material && *material) OpenDetailOf((*material)->id);
  }

  // The callback captures the arguments by value and the Ui by reference, not this window, so it
  // can reopen the screen with the same NPC, design and material after this one has closed.
  void OpenDetailOf(int materialId) {
    const DrawingEntry* entry = Nth(list_, selected_);
    const ManufactureArgs back{args_.nNpcId, entry ? std::optional(entry->setting->id) : std::nullopt, materialId};
    Ui& ui = game.Get<Ui>();
    game.Get<Ui>().OpenWindow(UI_ITEM_DETAIL, {.nItemId = materialId, .fnCallback = [&ui, back] {
                                                 ui.OpenWindow(UI_ITEM_MANUFACTURE, back);
                                               }});
  }

  ManufactureArgs args_;
  std::vector<DrawingEntry> list_;
  // Counts from 1; 0 means that the list is empty.
  int selected_ = 0;
  std::vector<const core::ItemSetting*> materials_;
  Grid grid_ = Bind<Grid>("GrdDrawingList");
  Label makeLabel_ = Bind<Label>("TxtMake");
  // Must be declared after makeLabel_, from which it is initialised. It keeps the label's first
  // position, because RefreshManuInfo moves the label when a design costs nothing.
  Point makeLabelPlace_ = makeLabel_.GetPosition();
};

}  // namespace

void RegisterItemManufacture(Ui& ui) { ui.AddClass<ItemManufacture>(UI_ITEM_MANUFACTURE); }

}  // namespace perlan::client
