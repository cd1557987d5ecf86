// Two small windows of the workshop: the vim panel with its add button, and the bag from which a powder is chosen
// for a bottle.
#include "client/dye/ui/screens.h"
#include "client/dye/windows.h"
#include "client/item/item.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/shop/shop.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Two windows that hand their result back through a callback given on opening: the vim panel
// passes on a touch of its add button, the bag passes on the chosen powder. The panel compares vim
// with the value last drawn. The bag keeps its own list of powders with a parallel list of counts,
// which drawing the cells fills and Choose reads.
constexpr int COLUMNS = 4;
constexpr int TAG_BG = 1;
constexpr int TAG_ICON = 2;
constexpr int TAG_COUNT = 3;
constexpr int TAG_SELECTED = 4;

class RanliaoVim final : public Window, public RanliaoVimApi {
 public:
  using Window::Window;

  void OnOpen(const RanliaoVimArgs& args) {
    add_ = args.fnAdd;
    Show("btnAddVim");
    Hide("BtnGuide");
    OnClick("btnAddVim", [this] {
      if (add_) add_();
    });
    UpdateVim();
  }

  void UpdateVim() override {
    const int vim = core.Get<core::Me>().GetVim(game.Now());
    // shown_ starts empty, so the first call draws whatever the value is, 0 included.
    if (vim == shown_) return;
    shown_ = vim;
    SetTxt("txtVim", Text(vim, "/100"));
    // Dividing by 100.0 keeps the fraction: 37 gives 0.37, where whole numbers would give 0.
    Bind<Progress>("PrgVim").SetProgress(vim / 100.0);
  }

 protected:
  // Vim comes back by itself, so the panel looks every frame; it draws only what changed.
  void OnRefresh() override { UpdateVim(); }

 private:
  Callback add_;
  std::optional<int> shown_;
};

class RanliaoBag final : public Window {
 public:
  using Window::Window;

  void OnOpen(const RanliaoBagArgs& args) {
    choose_ = args.fnChoose;
    powders_ = core.Get<core::Shop>().GetDyePowerList();
    // Must match powders_ in length before Reload, as DrawCell writes counts_ by the same index.
    counts_.assign(powders_.size(), 0);
    selected_ = 0;
    grid_.OnTouch([this](int index) {
      // Ignores a touch past the last powder, which would leave selected_ outside both lists.
      if (index >= Count(powders_)) return;
      selected_ = index;
      // Draws the whole grid again, which moves the selection mark off the old cell.
      Reload();
    });
    OnClick("BtnFunc", [this] { Choose(); });
    CloseOn("BtnClose");
    Reload();
  }

 protected:
  void OnClose() override {
    selected_ = 0;
    choose_ = nullptr;
  }

 private:
  void Reload() {
    grid_.Fill(Count(powders_), COLUMNS, [this](const Cell& cell, int index) { DrawCell(cell, index); });
    ShowSelected();
  }

  void DrawCell(const Cell& cell, int index) {
    const core::DyePowder& powder = powders_[index];
    counts_[index] = core.Get<core::Me>().GetItemCount(powder.id);
    cell.SetImageObj(TAG_BG, CELL_BACKGROUND);
    cell.SetImageObj(TAG_ICON, game.Get<Item>().GetItemIcon(powder.id, 2));
    cell.SetTextObj(TAG_COUNT, counts_[index]);
    if (index == selected_) cell.SetImageObj(TAG_SELECTED, CELL_SELECTED);
  }

  void ShowSelected() {
    // selected_ counts from 0 and Nth from 1. An empty list gives no powder and leaves the details
    // untouched.
    const core::DyePowder* powder = Nth(powders_, selected_ + 1);
    if (!powder) return;
    const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(powder->id);
    SetImage("ImgIcon", game.Get<Item>().GetItemIcon(powder->id, 2));
    SetTxt("TxtName", item ? item->name : "");
    ShowLevelStars(*this, item ? item->level : 1);
    SetTxt("TxtCount", Text("拥有", core.Get<core::Me>().GetItemCount(powder->id), "件"));
    SetTxt("TxtDesc", powder->desc);
  }

  void Choose() {
    const core::DyePowder* powder = Nth(powders_, selected_ + 1);
    // The test for powder comes first, so counts_ is not read with an index out of range.
    if (!powder || counts_[selected_] <= 0) return game.Get<Ui>().Notice("提示", "材料数量不足!");
    const core::DyePowder chosen = *powder;
    // A copy, because OnClose clears choose_: the function stays alive while it runs, even if it
    // closes this window.
    const auto choose = choose_;
    if (choose) choose(chosen);
    Close();
  }

  Grid grid_ = Bind<Grid>("GrdItems");
  std::function<void(const core::DyePowder&)> choose_;
  std::vector<core::DyePowder> powders_;
  std::vector<int> counts_;
  int selected_ = 0;
};

}  // namespace

void RegisterRanliaoVim(Ui& ui) { ui.AddClass<RanliaoVim>(UI_RANLIAO_VIM); }
void RegisterRanliaoBag(Ui& ui) { ui.AddClass<RanliaoBag>(UI_RANLIAO_BAG); }

}  // namespace perlan::client
